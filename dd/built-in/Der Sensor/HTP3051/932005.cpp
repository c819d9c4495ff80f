// Der Sensor HTP3051 pressure transmitter, device revision 5: the hook,
// writers of the meter and sensor data blocks, pressure trims guarded against
// a large deviation, zero trim and its cancellation, data backup and restore,
// and the fixed-current presets. Every procedure shows a success and a failure
// text of its own; the library's DataRecovery stays beside DataRestore.
#include <optional>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/current_presets.hpp"
#include "dd/shapes/finite.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::Assign;
using shapes::ConfirmedAction;
using shapes::ReReads;

HART_COMMAND(PRIVATE_COMMAND_147);  // read the meter data
HART_COMMAND(PRIVATE_COMMAND_187);  // write the meter data
HART_COMMAND(PRIVATE_COMMAND_148);  // read the sensor data
HART_COMMAND(PRIVATE_COMMAND_188);  // write the sensor data
HART_COMMAND(PRIVATE_COMMAND_150);  // further device read of the hook
HART_COMMAND(PRIVATE_COMMAND_163);  // data backup
HART_COMMAND(PRIVATE_COMMAND_164);  // data restore
HART_COMMAND(PRIVATE_COMMAND_190);  // pressure trim of the kind in VAR_PRESSURE_TRIM_TYPE
HART_COMMAND(PRIVATE_COMMAND_185);  // trim reset of the kind in VAR_TRIM_RESET_TYPE
HART_COMMAND(UNIVERSAL_COMMAND_MEASURING);  // read the measured value, as the description names it

HART_VARIABLE(VAR_PRESSURE_TRIM_TYPE);  // 1 lower trim, 2 upper trim, 3 cancel the pressure trim
HART_VARIABLE(VAR_TRIM_RESET_TYPE);     // 1 cancels the zero trim
HART_VARIABLE(VAR_ACTUAL_VALUE);        // the actual pressure the user types
HART_VARIABLE(VAR_MEASURING_VALUE);     // the device's measured value
HART_VARIABLE(VAR_SENSOR_PWR);          // carried by the sensor data write and read
HART_VARIABLE(VAR_SENSOR_MAX_RESISTOR); // edited by the user for it

// ---- Device information, reads and block writers ----------------------------------

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo", {PRIVATE_COMMAND_147, PRIVATE_COMMAND_150}},
};

constexpr shapes::ReadRow kReads[] = {
    {{"ReadMeasuringValue"}, UNIVERSAL_COMMAND_MEASURING},
};

constexpr shapes::WriteRow kWrites[] = {
    {"WriteMeterData", PRIVATE_COMMAND_187, {PRIVATE_COMMAND_147, UNIVERSAL_COMMAND_15}, ReReads::after_success},
};

// The device's value comes back into the edited variable too.
void WriteSensorData(Host& h) {
  if (h.send_command(PRIVATE_COMMAND_188) == FAILURE_RESULT) return;
  h.ReadCommand(PRIVATE_COMMAND_148);
  h._vassign(VAR_SENSOR_MAX_RESISTOR, VAR_SENSOR_PWR);
  h.ReadCommand(UNIVERSAL_COMMAND_14);
}

// The write carries the edited value in the variable the command sends. Only
// a write the device took clears the edited states, so a refused value still
// shows as not written.
void WriteResistor(Host& h) {
  h._vassign(VAR_SENSOR_PWR, VAR_SENSOR_MAX_RESISTOR);
  if (h.send_command(PRIVATE_COMMAND_188) == FAILURE_RESULT) return;
  h.update_var_state(VAR_SENSOR_PWR, STATE_EDITED, 0);
  h.update_var_state(VAR_SENSOR_MAX_RESISTOR, STATE_EDITED, 0);
  h.ReadCommand(PRIVATE_COMMAND_148);
  h.ReadCommand(UNIVERSAL_COMMAND_14);
}

// ---- Confirmed actions ------------------------------------------------------------------

constexpr ConfirmedAction kConfirmedActions[] = {
    {.method = "DataBackup", .confirmations = {"确认进行数据备份? Confirm?"}, .command = PRIVATE_COMMAND_163,
     .completion = "数据备份完成.Finished.", .failure = "数据备份失败.Fail."},
    {.method = "PressureTrimCancel", .confirmations = {"确认取消压力微调? Confirm?"},
     .requests = {{VAR_PRESSURE_TRIM_TYPE, "3", Assign::integer}}, .command = PRIVATE_COMMAND_190,
     .completion = "压力微调已取消.Finished.", .failure = "压力微调取消失败.Fail."},
    {.method = "ZeroTrim", .confirmations = {"确认进行零点微调? Confirm?"}, .command = COMMON_COMMAND_43,
     .completion = "零点微调完成.Finished.", .failure = "零点微调失败.Fail."},
    {.method = "CancelZeroTrim", .confirmations = {"确认取消零点微调? Confirm?"},
     .requests = {{VAR_TRIM_RESET_TYPE, "1"}}, .command = PRIVATE_COMMAND_185,
     .completion = "零点微调已取消.Finished.", .failure = "零点微调取消失败.Fail."},
};

constexpr ConfirmedAction kDataRestore{
    .method = "DataRestore", .confirmations = {"确认进行数据恢复? Confirm?"}, .command = PRIVATE_COMMAND_164,
    .completion = "数据恢复完成.Finished.", .failure = "数据恢复失败.Fail."};

// The restored data take effect with a device reset, after the success text;
// its result is not looked at.
void DataRestore(Host& h) {
  const std::optional<Int> result = shapes::run_confirmed_action(h, kDataRestore);
  if (result && *result != FAILURE_RESULT) h.send_command(COMMON_COMMAND_42);
}

// ---- Guarded pressure trims ----------------------------------------------------------------

constexpr std::string_view kActualValuePrompt = "请输入当前实际压力值: Please input actual value:";
constexpr std::string_view kDeviationTooLarge =
    "偏差过大,无法进行压力微调. The deviation is too large, can not adjusting";

// The typed actual pressure must lie within 0.4 of the device's measured
// value, in the unit the store holds both in; the notice's answer is not used.
// A deviation counts as 0.4 within a tolerance far below any value a user
// types: the binary difference of typed decimals falls short of it (1.4 - 1.0
// is 0.3999999999999999). A value that is not a finite number (a measured
// value the device reported as NaN or an infinity) has no deviation to judge,
// and every comparison with NaN is false: it is refused as a large one is.
constexpr Real kLargestDeviation = 0.4;
constexpr Real kDeviationTolerance = 1e-9;
bool deviation_within_limit(Host& h) {
  const Real actual = h._fvar_value(VAR_ACTUAL_VALUE);
  const Real measured = h._fvar_value(VAR_MEASURING_VALUE);
  constexpr Real kRefusedFrom = kLargestDeviation - kDeviationTolerance;
  if (!shapes::all_finite({actual, measured}) || actual - measured >= kRefusedFrom ||
      measured - actual >= kRefusedFrom) {
    h.ACKNOWLEDGE(kDeviationTooLarge);
    return false;
  }
  return true;
}

constexpr ConfirmedAction kPressureTrims[] = {
    {.method = "PressureLowerTrim", .requests = {{VAR_PRESSURE_TRIM_TYPE, "1", Assign::integer}},
     .command = PRIVATE_COMMAND_190, .completion = "低点微调完成.Finished.",
     .entry = {kActualValuePrompt, VAR_ACTUAL_VALUE}, .failure = "低点微调失败.Fail.",
     .check = deviation_within_limit},
    {.method = "PressureUpperTrim", .requests = {{VAR_PRESSURE_TRIM_TYPE, "2", Assign::integer}},
     .command = PRIVATE_COMMAND_190, .completion = "高点微调完成.Finished.",
     .entry = {kActualValuePrompt, VAR_ACTUAL_VALUE}, .failure = "高点微调失败.Fail.",
     .check = deviation_within_limit},
};

// The range read comes first, so the measured value compared is the one the
// store holds after it.
void run_pressure_trim(Host& h, const ConfirmedAction& trim) {
  h.ReadCommand(UNIVERSAL_COMMAND_15);
  shapes::run_confirmed_action(h, trim);
}

// ---- Fixed-current presets -----------------------------------------------------------------

constexpr shapes::CurrentPreset kPresets[] = {
    {"FixCurrent3_8", 3.8},   {"FixCurrent4_0", 4.0},   {"FixCurrent8_0", 8.0},   {"FixCurrent12_0", 12.0},
    {"FixCurrent16_0", 16.0}, {"FixCurrent20_0", 20.0}, {"FixCurrent20_8", 20.8},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  package.define({
      {"WriteSensorData", WriteSensorData},
      {"WriteResistor", WriteResistor},
      {"DataRestore", DataRestore},
  });
  hart::shapes::define_confirmed_actions(package, kConfirmedActions);
  for (const ConfirmedAction& trim : kPressureTrims)
    package.define(trim.method, [&trim](hart::Host& h) { run_pressure_trim(h, trim); });
  hart::shapes::define_current_presets(package, kPresets);
}
