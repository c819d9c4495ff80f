// Rows with faults the loud check names: a forward, a dispatch step, a guard,
// a paced-send method, a writer and a step method calling names the table
// lacks, selector codes without SetVarFlag, and a method defined by two rows. The names the rows refer to
// that the table does have (its own and the library's) are no fault.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
using shapes::MethodCall;
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_129);
HART_VARIABLE(VAR_MODE);

constexpr shapes::DispatchCase kModes[] = {
    {1, {MethodCall{"ReadLevel"}}},
    {2, {MethodCall{"ReadGone"}}},
};
constexpr shapes::Dispatch kByMode{VAR_MODE, kModes};

constexpr shapes::ReadRow kReads[] = {
    {{"ReadLevel"}, PRIVATE_COMMAND_128},
    {{"ReadSpan"}, shapes::Forward{"ReadMissing"}},
    {{"ReadLevel"}, shapes::kNoExchange},
};
constexpr shapes::WriteRow kWrites[] = {
    {.method = "WriteLevel",
     .command = PRIVATE_COMMAND_129,
     .re_reads = {MethodCall{"ReadLevel"}, kByMode},
     .when = shapes::ReReads::always,
     .guard = "IsLocked"},
    {.method = "WriteSpan", .command = PRIVATE_COMMAND_129, .selectors = {0x036401}, .send_method = "sendCmd"},
    {.method = "WriteBlock", .command = PRIVATE_COMMAND_129, .writer = "WriteBlockFields"},
};
constexpr shapes::StepMethod kSteps[] = {
    {"ReadDetailedInfo", {MethodCall{"ReadSpan"}, MethodCall{"ReadNowhere"}, MethodCall{"RefreshPV"}}},
};
}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_step_methods(package, kSteps);
}
