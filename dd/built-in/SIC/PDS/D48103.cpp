// SIC PDS, device revision 3: the revision 2 package with a hook of its own,
// which does not read the long tag.
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_COMMAND(PRIVATE_COMMAND_150_0);
HART_COMMAND(PRIVATE_COMMAND_150_1);
HART_COMMAND(PRIVATE_COMMAND_150_2);
HART_COMMAND(PRIVATE_COMMAND_150_3);

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo", {PRIVATE_COMMAND_150_0, PRIVATE_COMMAND_150_1, PRIVATE_COMMAND_150_2, PRIVATE_COMMAND_150_3}},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/SIC/PDS/D48102");
  hart::shapes::define_step_methods(package, kHook);
}
