// A full package with D/A trim steps of its own on analog channel 1, built on
// the shared trim step with its own texts: the library's DAtrim must run these.
#include "dd/shapes/loop_current.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_VARIABLE(VAR_AO_CH_CODE);
HART_VARIABLE(VAR_AO_CH_UNIT);
HART_VARIABLE(VAR_AO_CH_VALUE);

constexpr shapes::FixedOutput kChannel1{VAR_AO_CH_VALUE, COMMON_COMMAND_66,
                                        {{VAR_AO_CH_CODE, "1"}, {VAR_AO_CH_UNIT, "39"}}};
constexpr std::string_view kYesNo = "是;否";

constexpr shapes::TrimStep kStep4mA{
    {"channel 4 mA"}, kChannel1, "4.00", {"reading 4:", COMMON_COMMAND_67, "equal 4?", kYesNo}};
constexpr shapes::TrimStep kStep20mA{
    {"channel 20 mA"}, kChannel1, "20.00", {"reading 20:", COMMON_COMMAND_68, "equal 20?", kYesNo}};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define({
      {"methodDA4mA", [](hart::Host& h) { return hart::shapes::run_trim_step(h, kStep4mA); }},
      {"methodDA20mA", [](hart::Host& h) { return hart::shapes::run_trim_step(h, kStep20mA); }},
  });
}
