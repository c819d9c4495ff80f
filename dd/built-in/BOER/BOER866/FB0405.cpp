// BOER866 transmitter, device revision 5: the hook, a unit writer that sends
// the range command, readers and writers of two device blocks, and the
// fixed-current presets.
#include <string_view>

#include "dd/shapes/current_presets.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ReReads;

HART_COMMAND(PRIVATE_COMMAND_146);  // read the sensor information block
HART_COMMAND(PRIVATE_COMMAND_186);  // write the sensor information block
HART_COMMAND(PRIVATE_COMMAND_147);  // read the sensor run parameters
HART_COMMAND(PRIVATE_COMMAND_187);  // write the sensor run parameters
HART_COMMAND(PRIVATE_COMMAND_162);  // further device read of the hook

constexpr std::string_view kSetRangeAgain = "单位修改完成，请重新设定【变送器上/下限】。";

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo", {PRIVATE_COMMAND_146, PRIVATE_COMMAND_147, PRIVATE_COMMAND_162}},
};

constexpr shapes::ReadRow kReads[] = {
    {{"ReadSensorInfo"}, PRIVATE_COMMAND_146},
    {{"ReadSensorRunParams"}, PRIVATE_COMMAND_147},
};

// The block writers read their block back whatever the send gave.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteSensorInfo", PRIVATE_COMMAND_186, {PRIVATE_COMMAND_146}, ReReads::always},
    {"WriteSensorRunParams", PRIVATE_COMMAND_187, {PRIVATE_COMMAND_147}, ReReads::always},
};

// The device takes a new PV unit with the range command; after it the value,
// the sensor limits and the range come in the new unit, and the user is asked
// to set the range again.
void WritePvUnit(Host& h) {
  if (h.send_command(COMMON_COMMAND_35) == FAILURE_RESULT) return;
  h.ReadCommand(UNIVERSAL_COMMAND_1);
  h.ReadCommand(UNIVERSAL_COMMAND_14);
  h.ReadCommand(UNIVERSAL_COMMAND_15);
  h.DELAY(3, kSetRangeAgain);
}

constexpr shapes::CurrentPreset kPresets[] = {
    {"FixCurrent3_8", 3.8},   {"FixCurrent4_0", 4.0},   {"FixCurrent8_0", 8.0},   {"FixCurrent12_0", 12.0},
    {"FixCurrent16_0", 16.0}, {"FixCurrent20_0", 20.0}, {"FixCurrent20_5", 20.5},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  package.define("WritePvUnit", WritePvUnit);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_current_presets(package, kPresets);
}
