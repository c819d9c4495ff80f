// SIC PDS pressure transmitter, device revision 2: item reads and writes on
// commands 150 and 151 with the item's suffix 0 to 3, the long tag, the alarm
// code, write protection and a two-point calibration of the range.
#include <optional>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ConfirmedAction;
using shapes::ReReads;

HART_COMMAND(PRIVATE_COMMAND_150_0);  // variable display mode
HART_COMMAND(PRIVATE_COMMAND_150_1);  // cut-off point
HART_COMMAND(PRIVATE_COMMAND_150_2);  // transmitter type
HART_COMMAND(PRIVATE_COMMAND_150_3);  // display pressure type
HART_COMMAND(PRIVATE_COMMAND_151_0);
HART_COMMAND(PRIVATE_COMMAND_151_1);
HART_COMMAND(PRIVATE_COMMAND_151_2);
HART_COMMAND(PRIVATE_COMMAND_151_3);
HART_COMMAND(PRIVATE_COMMAND_140);  // write protection
HART_COMMAND(PRIVATE_COMMAND_141);  // alarm code
HART_COMMAND(PRIVATE_COMMAND_130);  // upper calibration point
HART_COMMAND(PRIVATE_COMMAND_131);  // lower calibration point

HART_VARIABLE(VAR_WRITE_PROTECT);
HART_VARIABLE(VAR_RANGE_ZERO_CALIB_VALUE);
HART_VARIABLE(VAR_RANGE_UPPER_CALIB_VALUE);
HART_VARIABLE(VAR_PV_RANGE_LOWER);
HART_VARIABLE(VAR_PV_RANGE_UPPER);

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {UNIVERSAL_COMMAND_20, PRIVATE_COMMAND_150_0, PRIVATE_COMMAND_150_1, PRIVATE_COMMAND_150_2,
      PRIVATE_COMMAND_150_3}},
};

constexpr shapes::ReadRow kReads[] = {
    {{"ReadVarDisMode"}, PRIVATE_COMMAND_150_0},
    {{"ReadCutoffPoint"}, PRIVATE_COMMAND_150_1},
    {{"ReadTransmitterType"}, PRIVATE_COMMAND_150_2},
    {{"ReadDisPressureType"}, PRIVATE_COMMAND_150_3},
    {{"ReadLongTag"}, UNIVERSAL_COMMAND_20},
};

// A new display mode changes the limits and range the device reports; the
// write protection shows in the reply of universal command 15. Both re-read
// whatever the result.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteVarDisMode", PRIVATE_COMMAND_151_0, {UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15}, ReReads::always},
    {"WriteCutoffPoint", PRIVATE_COMMAND_151_1},
    {"WriteTransmitterType", PRIVATE_COMMAND_151_2},
    {"WriteDisPressureType", PRIVATE_COMMAND_151_3},
    {"WriteLongTag", UNIVERSAL_COMMAND_22},
    {"WriteAlarmCode", PRIVATE_COMMAND_141},
    {"WriteWriteProtect", PRIVATE_COMMAND_140, {UNIVERSAL_COMMAND_15}, ReReads::always},
};

// Code 5 switches write protection on; universal command 15 carries the
// device's write-protect code, read after either text.
constexpr ConfirmedAction kSetWriteProtect[] = {
    {.method = "SetWriteProtect", .confirmations = {"该方法允许用户把设备设置成写保护模式，确认设置? Confirm?"},
     .requests = {{VAR_WRITE_PROTECT, "5"}}, .command = PRIVATE_COMMAND_140, .completion = "该设备已经在写保护模式",
     .re_reads = {UNIVERSAL_COMMAND_15}, .when = ReReads::always, .failure = "设置写保护模式失败"},
};

// The two points, lower first: the notice, the point's value (starting from
// the range value copied into it), the send; a failed point shows the failure
// text. A range value the device reported as no finite number, accepted as it
// stands, stops the run before that point is sent.
constexpr std::string_view kCalibrationFailed = "校准失败。 Failed.";
constexpr ConfirmedAction kCalibrationPoints[] = {
    {.method = "SetCalibrationPoint", .confirmations = {"请提供4mA输入。Please apply 4mA input!"},
     .command = PRIVATE_COMMAND_131,
     .entry = {"请输入新的校准零点 Please input new calibr zero point:", VAR_RANGE_ZERO_CALIB_VALUE,
               shapes::EntryValue::finite_number},
     .entry_place = shapes::EntryPlace::after_confirmation, .failure = kCalibrationFailed},
    {.method = "SetCalibrationPoint", .confirmations = {"请提供20mA输入。Please apply 20mA input!"},
     .command = PRIVATE_COMMAND_130,
     .entry = {"请输入新的校准上限 Please input new calibr high point:", VAR_RANGE_UPPER_CALIB_VALUE,
               shapes::EntryValue::finite_number},
     .entry_place = shapes::EntryPlace::after_confirmation, .failure = kCalibrationFailed},
};

// Stops at the first failed point or back-out; a lower point already sent
// stays in the device.
void SetCalibrationPoint(Host& h) {
  if (h.ACKNOWLEDGE("关于测试设备，仅用于制造商！About to test device,only for manufacture!") != UI_ACTION_OK) return;
  h.ReadCommand(UNIVERSAL_COMMAND_15);
  h._vassign(VAR_RANGE_ZERO_CALIB_VALUE, VAR_PV_RANGE_LOWER);
  h._vassign(VAR_RANGE_UPPER_CALIB_VALUE, VAR_PV_RANGE_UPPER);
  for (const ConfirmedAction& point : kCalibrationPoints) {
    const std::optional<Int> result = shapes::run_confirmed_action(h, point);
    if (!result || *result == FAILURE_RESULT) return;
  }
  h.ReadCommand(UNIVERSAL_COMMAND_15);
  h.DELAY(3, "校准完成。 Complete.");
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_confirmed_actions(package, kSetWriteProtect);
  package.define("SetCalibrationPoint", SetCalibrationPoint);
}
