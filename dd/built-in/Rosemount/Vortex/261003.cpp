// Vortex flowmeter, device revision 3: part of the table is Rosemount/vortex_flow.hpp.
// The package also serves revision 1. It numbers its device-specific commands
// as the 8800D does and shares fifteen of its read and write methods. The
// device needs a pause around the sends of its procedures and of three
// writers: they go through SendCmdAndSleep. The read methods of the editable
// values make the copy themselves, so after a setter the editable value shows
// what the device reports.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "dd/built-in/Rosemount/commands.hpp"
#include "dd/built-in/Rosemount/vortex_flow.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/paced_send.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using namespace hart::rosemount;
using shapes::MethodCall;
using shapes::ReReads;

// ---- Identifiers ---------------------------------------------------------------

// The device-specific commands other Rosemount packages also name are in
// dd/built-in/Rosemount/commands.hpp.
// Command 44 with the unit variable of each class of flow unit.
HART_COMMAND(COMMON_COMMAND_44_VOLUME_FLOW_UNIT);
HART_COMMAND(COMMON_COMMAND_44_MASS_FLOW_UNIT);
HART_COMMAND(COMMON_COMMAND_44_STD_NORMAL_UNIT);
HART_COMMAND(COMMON_COMMAND_44_VELOCITY_UNIT);
HART_COMMAND(PRIVATE_COMMAND_131);
// Command 141 with the totalizer action it requests.
HART_COMMAND(PRIVATE_COMMAND_141_START_TOTALIZER);
HART_COMMAND(PRIVATE_COMMAND_141_STOP_TOTALIZER);
HART_COMMAND(PRIVATE_COMMAND_141_RESET_TOTALIZER);
// Action commands of the filters.
HART_COMMAND(CMD_LFC_INCREASE);
HART_COMMAND(CMD_LFC_DECREASE);
HART_COMMAND(CMD_LOWPASS_INCREASE_FILTERING);
HART_COMMAND(CMD_LOWPASS_INCREASE_SENSITIVITY);
HART_COMMAND(CMD_TRIGGER_INCREASE_FILTERING);
HART_COMMAND(CMD_TRIGGER_INCREASE_SENSITIVITY);
HART_COMMAND(CMD_AUTO_ADJUST_FILTER);

// Editable copies and the variables that receive the device's values.
HART_VARIABLE(VAR_PROCESS_TEMP);
HART_VARIABLE(VAR_PROCESS_TEMP_DISPLAY);
HART_VARIABLE(VAR_PIPE_ID);
HART_VARIABLE(VAR_PIPE_ID_DISPLAY);
HART_VARIABLE(VAR_PROCESS_DENSITY);
HART_VARIABLE(VAR_PROCESS_DENSITY_DISPLAY);
HART_VARIABLE(VAR_PROCESS_PRESSURE);
HART_VARIABLE(VAR_PROCESS_PRESSURE_DISPLAY);
HART_VARIABLE(VAR_PROCESS_COMPRESS);
HART_VARIABLE(VAR_PROCESS_COMPRESS_DISPLAY);
HART_VARIABLE(VAR_BASE_TEMP);
HART_VARIABLE(VAR_BASE_TEMP_DISPLAY);
HART_VARIABLE(VAR_BASE_PRESSURE);
HART_VARIABLE(VAR_BASE_PRESSURE_DISPLAY);
HART_VARIABLE(VAR_BASE_COMPRESS);
HART_VARIABLE(VAR_BASE_COMPRESS_DISPLAY);
HART_VARIABLE(VAR_FLOW_SIMULATION_MODE);
HART_VARIABLE(VAR_FLOW_SIMULATION_MODE_DISPLAY);
// Their units.
HART_VARIABLE(VAR_PROCESS_TEMP_UNITS);
HART_VARIABLE(VAR_PIPE_ID_UNIT);
HART_VARIABLE(VAR_PROCESS_DENSITY_UNITS);
HART_VARIABLE(VAR_PROCESS_PRESSURE_UNITS);
HART_VARIABLE(VAR_BASE_TEMP_UNITS);
HART_VARIABLE(VAR_BASE_PRESSURE_UNITS);

// The primary variable's unit and one unit variable per class of flow unit.
HART_VARIABLE(VAR_PV_UNIT);
HART_VARIABLE(VAR_VOLUMETRIC_UNITS);
HART_VARIABLE(VAR_MASS_FLOW_UNITS);
HART_VARIABLE(VAR_STD_NORMAL_UNITS);
HART_VARIABLE(VAR_VELOCITY_UNITS);

// The display flags, bits 0 to 3 of VAR_DISPLAY_BITS.
HART_VARIABLE(VAR_DISPLAY_PV);
HART_VARIABLE(VAR_DISPLAY_PERCENT_OF_RANGE);
HART_VARIABLE(VAR_DISPLAY_OUTPUT_CURRENT);
HART_VARIABLE(VAR_DISPLAY_TOTAL);

// Flow simulation request (the mode is VAR_FLOW_SIMULATION_MODE).
HART_VARIABLE(VAR_FLOW_SIMULATION_UNIT);
HART_VARIABLE(VAR_FLOW_SIMULATION_MIN_VALUE);
HART_VARIABLE(VAR_FLOW_SIMULATION_MAX_VALUE);
HART_VARIABLE(VAR_FLOW_SIMULATION_RAMP_TIME);

// Pulse output.
HART_VARIABLE(VAR_PULSE_OUTPUT_MODE);
HART_VARIABLE(VAR_PULSE_OUTPUT_VALUE);
HART_VARIABLE(VAR_PULSE_OUTPUT_FLOW);
HART_VARIABLE(VAR_PULSE_OUTPUT_FREQ);
HART_VARIABLE(VAR_PULSE_OUTPUT_TEST);
HART_VARIABLE(VAR_FILTER_ADJUST_DENSITY);

// ---- Paced send --------------------------------------------------------------------

constexpr std::string_view kPacedSend = "SendCmdAndSleep";

// The device takes a send only after a pause, and needs one after it, also
// when the send failed.
Int SendCmdAndSleep(Host& h, Command command) { return shapes::paced_send(h, command, 200, 500); }

// ---- Texts ---------------------------------------------------------------------------

constexpr std::string_view kDone = "操作完成.";
constexpr std::string_view kDoneFullStop = "操作完成。";
constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kZeroFlow = "0.00";
constexpr std::string_view kPressureUnits = "psi;bar;kg/Sqcm;kPa;MPa";
constexpr UnitCodes kPressureCodes{{"6", "7", "10", "12", "237"}};

// ---- Editable copies -------------------------------------------------------------------

constexpr EditableCopy kProcessTempCopy{VAR_PROCESS_TEMP, VAR_PROCESS_TEMP_DISPLAY};
constexpr EditableCopy kPipeIdCopy{VAR_PIPE_ID, VAR_PIPE_ID_DISPLAY};

constexpr CopyingReadMethod kCopyingReads[] = {
    {"ReadProcessTemp", {PRIVATE_COMMAND_133, {kProcessTempCopy}}},
    {"ReadPipeID", {PRIVATE_COMMAND_133, {kPipeIdCopy}}},
    {"ReadProcessDensity", {PRIVATE_COMMAND_149, {{VAR_PROCESS_DENSITY, VAR_PROCESS_DENSITY_DISPLAY}}}},
    {"ReadBaseConditions",
     {PRIVATE_COMMAND_160,
      {{VAR_BASE_TEMP, VAR_BASE_TEMP_DISPLAY},
       {VAR_BASE_PRESSURE, VAR_BASE_PRESSURE_DISPLAY},
       {VAR_BASE_COMPRESS, VAR_BASE_COMPRESS_DISPLAY}}}},
    {"ReadProcessPressure",
     {PRIVATE_COMMAND_162,
      {{VAR_PROCESS_PRESSURE, VAR_PROCESS_PRESSURE_DISPLAY}, {VAR_PROCESS_COMPRESS, VAR_PROCESS_COMPRESS_DISPLAY}}}},
    {"ReadFlowSimulationMode", {PRIVATE_COMMAND_190, {{VAR_FLOW_SIMULATION_MODE, VAR_FLOW_SIMULATION_MODE_DISPLAY}}}},
};

// ---- Reads and writes --------------------------------------------------------------------

// One row per read method without a copy, in the order of the commands;
// ReadDisplay splits the mask and stands with it below.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadTotalValue"}, COMMON_COMMAND_110},
    {{"ReadOPulseFreqVars"}, COMMON_COMMAND_110},
    kReadMaterial,
    kReadMeterBodyNumber,
    kReadBaseVolumeUnit,
    kReadBaseTimeUnit,
    kReadConversionNumber,
    {{"ReadUserDefinedUnit"}, PRIVATE_COMMAND_132},
    {{"ReadServiceType"}, PRIVATE_COMMAND_133},
    kReadKfactor,
    kReadLowFlowCutoff,
    kReadTriggerLevel,
    {{"ReadLowpassFilter"}, PRIVATE_COMMAND_146},
    kReadShedFreqAtURV,
    kReadSignalStrength,
    {{"ReadMinLowFlowCutoff"}, PRIVATE_COMMAND_152},
    kReadDensityRatio,
    {{"ReadMeterBodySuffix"}, PRIVATE_COMMAND_152},
    {{"ReadInstallEffect"}, PRIVATE_COMMAND_191},
};

// After a new unit the device reports the primary variable, the sensor limits,
// the range and the totals in it; a refused unit changed nothing.
constexpr shapes::Steps kAfterUnit{UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
                                        COMMON_COMMAND_110};

// One row per write method. The unit writes send plainly; the K factor is read
// back whatever the result, so the store shows what the device kept.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteVolumeFlowUnit", COMMON_COMMAND_44_VOLUME_FLOW_UNIT, kAfterUnit, ReReads::after_success},
    {"WriteMassFlowUnit", COMMON_COMMAND_44_MASS_FLOW_UNIT, kAfterUnit, ReReads::after_success},
    {"WriteStdNormalUnit", COMMON_COMMAND_44_STD_NORMAL_UNIT, kAfterUnit, ReReads::after_success},
    {"WriteVelocityUnit", COMMON_COMMAND_44_VELOCITY_UNIT, kAfterUnit, ReReads::after_success},
    kWriteMaterial,
    {"WriteMeterBodyNumber", PRIVATE_COMMAND_131},
    kWriteBaseVolumeUnit,
    kWriteBaseTimeUnit,
    kWriteConversionNumber,
    {.method = "WriteUserDefinedUnit", .command = PRIVATE_COMMAND_135, .send_method = kPacedSend},
    {"WriteServiceType", PRIVATE_COMMAND_144},
    {.method = "WriteKfactor",
     .command = PRIVATE_COMMAND_139,
     .re_reads = {PRIVATE_COMMAND_134},
     .when = ReReads::always,
     .send_method = kPacedSend},
    {.method = "WriteDensityRatio", .command = PRIVATE_COMMAND_164, .send_method = kPacedSend},
    {"WriteMeterBodySuffix", PRIVATE_COMMAND_165},
    {"WriteInstallEffect", PRIVATE_COMMAND_192},
};

// ---- Device-information hook ---------------------------------------------------------------

// The classes of flow unit, tested in this order; a code of none is volumetric.
struct UnitClass {
  Variable units;
  shapes::FixedList<Int, 5> codes;
  Int first = 1;  // a range of codes first..last, when first <= last
  Int last = 0;
};
constexpr UnitClass kUnitClasses[] = {
    {VAR_VELOCITY_UNITS, {20, 21}},
    {VAR_STD_NORMAL_UNITS, {123, 242, 245, 121, 246}},
    {VAR_MASS_FLOW_UNITS, {}, 73, 86},
};

Variable unit_class(Int code) {
  for (const UnitClass& row : kUnitClasses) {
    if (row.first <= code && code <= row.last) return row.units;
    for (const Int member : row.codes)
      if (member == code) return row.units;
  }
  return VAR_VOLUMETRIC_UNITS;
}

constexpr CopyingRead kHookCopies{PRIVATE_COMMAND_133, {kProcessTempCopy, kPipeIdCopy}};

constexpr Variable kMarkedClasses[] = {VAR_VOLUMETRIC_UNITS, VAR_MASS_FLOW_UNITS, VAR_STD_NORMAL_UNITS,
                                       VAR_VELOCITY_UNITS};

// The primary variable's unit goes into the variable of its class only here:
// the unit writes do not sort it again.
void ReadDetailedInfo(Host& h) {
  h.ReadCommand(PRIVATE_COMMAND_128);
  h.ReadCommand(PRIVATE_COMMAND_132);
  read_and_copy(h, kHookCopies);
  h.ReadCommand(PRIVATE_COMMAND_162);
  for (const Variable units : kMarkedClasses) h.update_var_state(units, STATE_INITIATED, 1);
  const Int pv_unit = h._ivar_value(VAR_PV_UNIT);
  const Variable units = unit_class(pv_unit);
  h._iassign(units, pv_unit);
  h.update_var_state(units, STATE_EDITED, 0);
  h.ReadCommand(COMMON_COMMAND_110);
}

// ---- Display bit mask ------------------------------------------------------------------------

constexpr shapes::Field kDisplayFlags[] = {
    {VAR_DISPLAY_PV, 0, 0},
    {VAR_DISPLAY_PERCENT_OF_RANGE, 1, 1},
    {VAR_DISPLAY_OUTPUT_CURRENT, 2, 2},
    {VAR_DISPLAY_TOTAL, 3, 3},
};

void ReadDisplay(Host& h) { read_display(h, kDisplayFlags); }
void WriteDisplay(Host& h, Int bit_number) { write_display(h, kDisplayFlags, bit_number); }

// ---- Unit writes and guided setters --------------------------------------------------------------

constexpr shapes::ConfirmedAction kSetPvUnitsToSpecial[] = {
    {.method = "SetPVUnitsToSpecial",
     .confirmations = {"设置主变量单位为特殊单位?"},
     .requests = {{VAR_VOLUMETRIC_UNITS, "253"}},
     .command = COMMON_COMMAND_44_VOLUME_FLOW_UNIT,
     .completion = kDone,
     .re_reads = {UNIVERSAL_COMMAND_1},
     .when = ReReads::after_success,
     .send_method = kPacedSend},
};

// The message comes before the re-read, which makes the editable copy again.
constexpr SetterStyle kSetterStyle{shapes::ReReadPlace::after_message, false, kPacedSend};

constexpr GuidedSetter kSetters[] = {
    {"SetProcessDensity",
     {{{"选择工艺密度单位：", "kg/Cum;lb/Cuft", VAR_PROCESS_DENSITY_UNITS, {{"92", "94"}}},
       {"输入工艺密度:(当前:", VAR_PROCESS_DENSITY, Shown::value_and_unit}}},
     PRIVATE_COMMAND_150, MethodCall{"ReadProcessDensity"}, kDone, kSetterStyle},
    {"SetProcessTemp",
     {{{"选择工艺温度单位：", "degC;degF", VAR_PROCESS_TEMP_UNITS, {{"32", "33"}}},
       {"输入工艺温度:(当前:", VAR_PROCESS_TEMP, Shown::value_and_unit}}},
     PRIVATE_COMMAND_142, MethodCall{"ReadProcessTemp"}, kDone, kSetterStyle},
    {"SetProcessPressure",
     {{{"选择工艺压强单位：", kPressureUnits, VAR_PROCESS_PRESSURE_UNITS, kPressureCodes},
       {"输入工艺压强:(当前:", VAR_PROCESS_PRESSURE, Shown::value_and_unit}},
      {{}, {"输入工艺压缩率:(当前:", VAR_PROCESS_COMPRESS, Shown::plain_value}}},
     PRIVATE_COMMAND_163, MethodCall{"ReadProcessPressure"}, kDone, kSetterStyle},
    {"SetMatingPipeID",
     {{{"选择管径单位：", "in;mm", VAR_PIPE_ID_UNIT, {{"47", "49"}}},
       {"输入管径尺寸:(当前:", VAR_PIPE_ID, Shown::value_and_unit}}},
     PRIVATE_COMMAND_143, MethodCall{"ReadPipeID"}, kDoneFullStop, kSetterStyle},
    {"SetBaseConditions",
     {{{"选择基准温度单位：", "degC;degF", VAR_BASE_TEMP_UNITS, {{}, 32}}, {"输入基准温度：", VAR_BASE_TEMP}},
      {{"选择基准压强单位：", kPressureUnits, VAR_BASE_PRESSURE_UNITS, kPressureCodes},
       {"输入基准压强：", VAR_BASE_PRESSURE}},
      {{}, {"输入基准压缩率：", VAR_BASE_COMPRESS}}},
     PRIVATE_COMMAND_161, MethodCall{"ReadBaseConditions"}, kDone, kSetterStyle},
};

// ---- Flow simulation -----------------------------------------------------------------------------

// The simulation request after the mode and the unit.
enum class Range {
  zero,   // minimum, maximum and ramp time "0.00"
  fixed,  // maximum := minimum, ramp time "0.00"
  typed,  // as typed
};

// The prompts go into the minimum, the maximum and the ramp time, in order.
constexpr Variable kRangeVariables[] = {VAR_FLOW_SIMULATION_MIN_VALUE, VAR_FLOW_SIMULATION_MAX_VALUE,
                                        VAR_FLOW_SIMULATION_RAMP_TIME};

struct SimulationEntry {
  std::string_view method;
  shapes::Dialogs confirmations;
  shapes::FixedList<std::string_view, 3> prompts;
  std::string_view mode;
  std::string_view unit;  // empty: a copy of VAR_PV_UNIT
  Range range;
};

constexpr std::string_view kPercentOfRange = "57";
constexpr shapes::FixedList<std::string_view, 3> kVaryingPrompts{"输入最小值：", "输入最大值：",
                                                                 "输入斜坡时间（以秒为单位）："};

constexpr SimulationEntry kSimulationEntries[] = {
    {"SimFlowSensorOffline", {kConfirm}, {}, "2", "0", Range::zero},
    {"SimFlowNormalFlow", {kConfirm}, {}, "0", "0", Range::zero},
    {"SimFlowFixedPercent", {}, {"输入百分比："}, "1", kPercentOfRange, Range::fixed},
    {"SimFlowFixedUnit", {}, {"输入流量："}, "1", {}, Range::fixed},
    {"SimFlowVaryingPercent", {}, kVaryingPrompts, "1", kPercentOfRange, Range::typed},
    {"SimFlowVaryingUnit", {}, kVaryingPrompts, "1", {}, Range::typed},
};

// The request is assigned only after every dialog was answered.
void run_simulation_entry(Host& h, const SimulationEntry& entry) {
  if (!shapes::confirm_all(h, entry.confirmations)) return;
  const std::string_view* prompt = entry.prompts.begin();
  for (const Variable variable : kRangeVariables) {
    if (prompt == entry.prompts.end()) break;
    if (h.GET_LOCAL_VAR_VALUE(*prompt++, variable) != UI_ACTION_OK) return;
  }
  h._fassign(VAR_FLOW_SIMULATION_MODE, entry.mode);
  if (entry.unit.empty())
    h._vassign(VAR_FLOW_SIMULATION_UNIT, VAR_PV_UNIT);
  else
    h._fassign(VAR_FLOW_SIMULATION_UNIT, entry.unit);
  switch (entry.range) {
    case Range::zero:
      h._fassign(VAR_FLOW_SIMULATION_MIN_VALUE, kZeroFlow);
      h._fassign(VAR_FLOW_SIMULATION_MAX_VALUE, kZeroFlow);
      h._fassign(VAR_FLOW_SIMULATION_RAMP_TIME, kZeroFlow);
      break;
    case Range::fixed:
      h._vassign(VAR_FLOW_SIMULATION_MAX_VALUE, VAR_FLOW_SIMULATION_MIN_VALUE);
      h._fassign(VAR_FLOW_SIMULATION_RAMP_TIME, kZeroFlow);
      break;
    case Range::typed: break;
  }
  h.call("SimFlowSendCmd");
}

void SimFlowSendCmd(Host& h) {
  if (shapes::send_through(h, kPacedSend, PRIVATE_COMMAND_189) == FAILURE_RESULT) return;
  h.DELAY(3, kDoneFullStop);
  h.call("ReadFlowSimulationMode");
}

// ---- Pulse output ----------------------------------------------------------------------------------

// Seconds in the time base of the primary variable's unit; every other unit
// gives 1. The per-minute mass units of the device's mass class (73 to 86)
// are 74, 77, 81 and 84; 71 and 72 lie outside that class and give 1.
constexpr TimeBase kTimeBases[] = {
    {60, {16, 15, 133, 18, 17, 131, 81, 84, 74, 77, 123, 245}},
    {3600, {136, 130, 134, 30, 138, 19, 82, 85, 75, 78, 242, 121}},
    {86400, {235, 27, 135, 31, 240, 29, 241, 253, 83, 86, 76, 79, 246}},
};

constexpr RateScaling kRateScaling{
    "请选择：", "设置流量;设置频率;继续", "输入流量：", VAR_PULSE_OUTPUT_FLOW, "输入频率：", VAR_PULSE_OUTPUT_FREQ,
};

// The scaling value goes only after the mode was taken; no repeat after a
// failure.
void send_scaled_mode(Host& h) {
  if (shapes::send_through(h, kPacedSend, PRIVATE_COMMAND_136) == FAILURE_RESULT) return;
  if (shapes::send_through(h, kPacedSend, PRIVATE_COMMAND_137) == FAILURE_RESULT) return;
  h.DELAY(3, kDoneFullStop);
}

void PulseOutputScale(Host& h) {
  constexpr Int kRateBased = 0;
  constexpr Int kUnitBased = 1;
  constexpr Int kDirect = 2;
  h.ReadCommand(PRIVATE_COMMAND_133);
  const Int way = h.SELECT_FROM_LIST("选择模式：", "基于速率;基于单位;直接");
  if (way == kRateBased) {
    const Int multiplier = time_base_multiplier(h._ivar_value(VAR_PV_UNIT), kTimeBases);
    // A back-out, or a refused "继续" (a frequency of 0, a value that is not a
    // finite number, a quotient that overflows), ends as a failure does:
    // nothing stored or sent.
    const RateOutcome outcome = ask_rate_scaling(h, kRateScaling, multiplier);
    if (outcome.kind != RateOutcome::Kind::scaled) return;
    h._fassign(VAR_PULSE_OUTPUT_VALUE, outcome.value);
    h._fassign(VAR_PULSE_OUTPUT_MODE, "2");
    send_scaled_mode(h);
  } else if (way == kUnitBased) {
    h._fassign(VAR_PULSE_OUTPUT_MODE, "2");
    if (h.GET_LOCAL_VAR_VALUE("输入脉冲值：", VAR_PULSE_OUTPUT_VALUE) != UI_ACTION_OK) return;
    send_scaled_mode(h);
  } else if (way == kDirect) {
    h._fassign(VAR_PULSE_OUTPUT_MODE, "1");
    if (shapes::send_through(h, kPacedSend, PRIVATE_COMMAND_136) != FAILURE_RESULT) h.DELAY(3, kDoneFullStop);
  }
}

constexpr PulseTest kPulseOutputTest = frequency_test(VAR_PULSE_OUTPUT_TEST, kPacedSend);

void PulseOutputTest(Host& h) { run_pulse_test(h, kPulseOutputTest); }

// ---- Confirmed actions and filters ------------------------------------------------------------------

// A confirmed action: the confirmation, the paced send, the message unless the
// failure result came; no re-read.
consteval shapes::ConfirmedAction confirmed_action(std::string_view method, Command command,
                                                   std::string_view completion) {
  return {.method = method,
          .confirmations = {kConfirm},
          .command = command,
          .completion = completion,
          .send_method = kPacedSend};
}

constexpr shapes::ConfirmedAction kConfirmedActions[] = {
    confirmed_action("StartTotalizer", PRIVATE_COMMAND_141_START_TOTALIZER, kDone),
    confirmed_action("StopTotalizer", PRIVATE_COMMAND_141_STOP_TOTALIZER, kDone),
    confirmed_action("ResetTotalizer", PRIVATE_COMMAND_141_RESET_TOTALIZER, kDone),
    confirmed_action("RecallFactoryTrim", PRIVATE_COMMAND_181, kDoneFullStop),
    confirmed_action("FilterRestore", CMD_RESTORE_DEFAULT_FILTER, kDoneFullStop),
};

// A filter step is silent: the confirmation, the paced send, no message, and
// the setting read back whatever the result.
consteval shapes::ConfirmedAction filter_step(std::string_view method, Command command, Command read_back) {
  return {.method = method,
          .confirmations = {kConfirm},
          .command = command,
          .completion = {},
          .re_reads = {read_back},
          .when = ReReads::always,
          .send_method = kPacedSend};
}

constexpr shapes::ConfirmedAction kFilterSteps[] = {
    filter_step("LFCIncrease", CMD_LFC_INCREASE, PRIVATE_COMMAND_138),
    filter_step("LFCDecrease", CMD_LFC_DECREASE, PRIVATE_COMMAND_138),
    filter_step("LowpassIncreaseFiltering", CMD_LOWPASS_INCREASE_FILTERING, PRIVATE_COMMAND_146),
    filter_step("LowpassIncreaseSensitivity", CMD_LOWPASS_INCREASE_SENSITIVITY, PRIVATE_COMMAND_146),
    filter_step("TriggerIncreaseFiltering", CMD_TRIGGER_INCREASE_FILTERING, PRIVATE_COMMAND_145),
    filter_step("TriggerIncreaseSensitivity", CMD_TRIGGER_INCREASE_SENSITIVITY, PRIVATE_COMMAND_145),
};

constexpr DensityClass kDensityClasses[] = {
    {92, "kg/Cum", kMetricDensityClasses, kMetricClassOffset},
    {94, "lb/Cuft", kImperialDensityClasses, kImperialClassOffset},
};

constexpr DensityClassChoice kAutoAdjustFilter{
    "选择一个最接近但不超过工艺密度的值来自动调节滤波。（工艺密度为：",
    VAR_PROCESS_DENSITY_UNITS,
    VAR_PROCESS_DENSITY,
    kDensityClasses,
    VAR_FILTER_ADJUST_DENSITY,
    CMD_AUTO_ADJUST_FILTER,
    kDoneFullStop,
    kPacedSend,
};

void AutoAdjustFilter(Host& h) { run_density_class_choice(h, kAutoAdjustFilter); }

}  // namespace

HART_PACKAGE {
  using namespace hart;
  package.load(COMMON_LIBRARY);
  package.define({
      {"SendCmdAndSleep", SendCmdAndSleep},
      {"ReadDetailedInfo", ReadDetailedInfo},
      {"ReadDisplay", ReadDisplay},
      {"WriteDisplay", WriteDisplay},
      {"SimFlowSendCmd", SimFlowSendCmd},
      {"PulseOutputScale", PulseOutputScale},
      {"PulseOutputTest", PulseOutputTest},
      {"AutoAdjustFilter", AutoAdjustFilter},
  });
  shapes::define_reads(package, kReads);
  rosemount::define_copying_reads(package, kCopyingReads);
  shapes::define_writes(package, kWrites);
  shapes::define_confirmed_actions(package, kSetPvUnitsToSpecial);
  rosemount::define_guided_setters(package, kSetters);
  for (const SimulationEntry& entry : kSimulationEntries) {
    package.define(entry.method, [&entry](Host& h) { run_simulation_entry(h, entry); });
    package.refers(entry.method, "SimFlowSendCmd");
  }
  shapes::define_confirmed_actions(package, kConfirmedActions);
  shapes::define_confirmed_actions(package, kFilterSteps);
}
