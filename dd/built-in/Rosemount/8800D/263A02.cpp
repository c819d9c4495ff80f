// 8800D vortex flowmeter, device revision 2: part of the table is Rosemount/vortex_flow.hpp.
// The package also serves revision 1 and the 8600D. Six values have an
// editable copy beside the variable that receives the device's value: the
// device-information hook copies them, the writers and guided setters send the
// editable one, and no other read copies, so after a write the editable value
// stays as typed until the hook runs again.
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "dd/built-in/Rosemount/commands.hpp"
#include "dd/built-in/Rosemount/texts.hpp"
#include "dd/built-in/Rosemount/vortex_flow.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/finite.hpp"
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
// Command 33 with the two device-variable sets the transmitter reports.
HART_COMMAND(COMMON_COMMAND_33_1);
HART_COMMAND(COMMON_COMMAND_33_2);
HART_COMMAND(COMMAND_WRITE_VOLUME_FLOW_UNIT);
HART_COMMAND(COMMAND_WRITE_VELOCITY_FLOW_UNIT);
HART_COMMAND(COMMAND_WRITE_MASS_FLOW_UNIT);
HART_COMMAND(COMMAND_WRITE_ELEC_TEMP_UNIT);
HART_COMMAND(COMMAND_WRITE_PROCESS_DENSITY_UNIT);
HART_COMMAND(PRIVATE_COMMAND_141);
HART_COMMAND(PRIVATE_COMMAND_166);
HART_COMMAND(PRIVATE_COMMAND_194);
HART_COMMAND(PRIVATE_COMMAND_195);
HART_COMMAND(PRIVATE_COMMAND_198);
HART_COMMAND(PRIVATE_COMMAND_199);
HART_COMMAND(PRIVATE_COMMAND_200);
HART_COMMAND(PRIVATE_COMMAND_201);
HART_COMMAND(PRIVATE_COMMAND_202);
HART_COMMAND(PRIVATE_COMMAND_203);
HART_COMMAND(PRIVATE_COMMAND_215);
HART_COMMAND(PRIVATE_COMMAND_217);
HART_COMMAND(PRIVATE_COMMAND_218);
HART_COMMAND(PRIVATE_COMMAND_219);
// Action commands of the signal processing.
HART_COMMAND(CMD_OPTIMIZE_DSP);
HART_COMMAND(CMD_DECREASE_LOW_FLOW_CUTOFF);
HART_COMMAND(CMD_INCREASE_LOW_FLOW_CUTOFF);
HART_COMMAND(CMD_DECREASE_LOW_PASS_CORNER_FREQUENCY);
HART_COMMAND(CMD_INCREASE_LOW_PASS_CORNER_FREQUENCY);
HART_COMMAND(CMD_DECREASE_TRIGGER_LEVEL);
HART_COMMAND(CMD_INCREASE_TRIGGER_LEVEL);

// Editable copies and the variables that receive the device's values.
HART_VARIABLE(VAR_PIPE_ID);
HART_VARIABLE(VAR_PIPE_ID_DISPLAY);
HART_VARIABLE(VAR_FIXED_PROC_TEMP);
HART_VARIABLE(VAR_FIXED_PROC_TEMP_DISPLAY);
HART_VARIABLE(VAR_FIXED_PROC_DENSITY);
HART_VARIABLE(VAR_FIXED_PROC_DENSITY_DISPLAY);
HART_VARIABLE(VAR_BASE_TEMPERATURE);
HART_VARIABLE(VAR_BASE_TEMPERATURE_DISPLAY);
HART_VARIABLE(VAR_BASE_PRESSURE);
HART_VARIABLE(VAR_BASE_PRESSURE_DISPLAY);
HART_VARIABLE(VAR_PROCESS_PRESSURE_ABS);
HART_VARIABLE(VAR_PROCESS_PRESSURE_ABS_DISPLAY);
// Their units, written in the same requests.
HART_VARIABLE(VAR_PIPE_ID_UNIT);
HART_VARIABLE(VAR_FIXED_PROC_TEMP_UNIT);
HART_VARIABLE(VAR_FIXED_PROC_DENSITY_UNIT);
HART_VARIABLE(VAR_BASE_TEMPERATURE_UNIT);
HART_VARIABLE(VAR_BASE_PRESSURE_UNIT);
HART_VARIABLE(VAR_PROCESS_PRESSURE_UNIT);
HART_VARIABLE(VAR_PROCESS_COMPRESSIBILITY);
HART_VARIABLE(VAR_BASE_COMPRESSIBILITY);

// The display flags, one bit each of VAR_DISPLAY_BITS.
HART_VARIABLE(VAR_DISPLAY_PRIMARY_VARIABLE);
HART_VARIABLE(VAR_DISPLAY_PERCENT_OF_RANGE);
HART_VARIABLE(VAR_DISPLAY_LOOP_CURRENT);
HART_VARIABLE(VAR_DISPLAY_TOTAL);
HART_VARIABLE(VAR_DISPLAY_SHEDDING_FREQ);
HART_VARIABLE(VAR_DISPLAY_MASS_FLOW);
HART_VARIABLE(VAR_DISPLAY_VELOCITY_FLOW);
HART_VARIABLE(VAR_DISPLAY_VOLUME_FLOW);
HART_VARIABLE(VAR_DISPLAY_PULSE_FREQ);
HART_VARIABLE(VAR_DISPLAY_ELEC_TEMP);

// Scratch variables of the density ratio.
HART_VARIABLE(VAR_PROC_PRESSURE_TEMP);
HART_VARIABLE(VAR_PROC_TEMPERATURE_TEMP);
HART_VARIABLE(VAR_PROC_COMPRESSIBILITY_TEMP);
HART_VARIABLE(VAR_BASE_PRESSURE_TEMP);
HART_VARIABLE(VAR_BASE_TEMPERATURE_TEMP);
HART_VARIABLE(VAR_OPTIMIZE_DSP);

// Flow simulation request.
HART_VARIABLE(VAR_SIMULATE_FLOW_MODE);
HART_VARIABLE(VAR_SIMULATION_UNIT);
HART_VARIABLE(VAR_MIN_FLOW_RATE);
HART_VARIABLE(VAR_MAX_FLOW_RATE);
HART_VARIABLE(VAR_RAMP_TIME);
HART_VARIABLE(VAR_DUMMY1);  // the chosen mode, from the dialog to the send
HART_VARIABLE(VAR_PV_UNIT);

// Pulse output request.
HART_VARIABLE(VAR_PULSE_OUTPUT_MODE);
HART_VARIABLE(VAR_PULSE_SCALING_VALUE);
HART_VARIABLE(VAR_PULSE_SCALING_DISPLAY);
HART_VARIABLE(VAR_PULSE_OUTPUT_FLOW_RATE);
HART_VARIABLE(VAR_PULSE_OUTPUT_FREQUENCY);
HART_VARIABLE(VAR_PULSE_LOOP_TEST);
HART_VARIABLE(VAR_VOLUME_FLOW_UNIT);
HART_VARIABLE(VAR_MASS_FLOW_UNIT);

// ---- Texts -----------------------------------------------------------------------

constexpr std::string_view kDone = "操作完成.";
constexpr std::string_view kDoneFullStop = "操作完成。";
constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kZeroFlow = "0.00";

constexpr std::string_view kPipeUnits = "英寸;毫米";
constexpr std::string_view kTemperatureUnits = "degC;degF;degR;Kelvin";
constexpr std::string_view kPressureUnits = "psi;bar;kg/Sqcm;kPa;MPa";
constexpr std::string_view kDensityUnits = "g/Cucm;g/L;kg/Cum;lb/Cuft;lb/Cuin";

// HART unit codes by the entry chosen in those lists.
constexpr UnitCodes kPipeCodes{{"47", "49"}};
constexpr UnitCodes kTemperatureNumbers{{}, 32};
constexpr UnitCodes kTemperatureCodes{{"32", "33", "34", "35"}};
constexpr UnitCodes kPressureCodes{{"6", "7", "10", "12", "237"}};
constexpr UnitCodes kDensityCodes{{"91", "97", "92", "94", "98"}};

// ---- Reads and writes --------------------------------------------------------------

// One row per read method, in the order of the commands. ReadDisplay also
// splits the display bit mask, so it stands with the mask below.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadProcessVars"}, UNIVERSAL_COMMAND_3},
    {{"ReadVariableGroup1"}, COMMON_COMMAND_33_1},
    {{"ReadVolumeFlowUnit"}, COMMON_COMMAND_33_1},
    {{"ReadVelocityFlowUnit"}, COMMON_COMMAND_33_1},
    {{"ReadMassFlowUnit"}, COMMON_COMMAND_33_1},
    {{"ReadVariableGroup2"}, COMMON_COMMAND_33_2},
    {{"ReadElecTempUnits"}, COMMON_COMMAND_33_2},
    kReadMaterial,
    kReadMeterBodyNumber,
    kReadBaseVolumeUnit,
    kReadBaseTimeUnit,
    {{"ReadSpecialVolumeUnit"}, PRIVATE_COMMAND_132},
    kReadConversionNumber,
    {{"ReadSpecialFlowUnit"}, PRIVATE_COMMAND_132},
    {{"ReadFixedProcTempUnit"}, PRIVATE_COMMAND_133},
    {{"ReadFixedProcTemp"}, PRIVATE_COMMAND_133},
    {{"ReadProcessFluid"}, PRIVATE_COMMAND_133},
    {{"ReadPipeID"}, PRIVATE_COMMAND_133},
    {{"ReadPulseOutputMode"}, PRIVATE_COMMAND_133},
    {{"ReadPulseScalingValue"}, PRIVATE_COMMAND_133},
    {{"ReadTotalizerControl"}, PRIVATE_COMMAND_133},
    {{"ReadTotalizerConfiguration"}, PRIVATE_COMMAND_133},
    kReadKfactor,
    kReadLowFlowCutoff,
    kReadTriggerLevel,
    {{"ReadLowPassCornerFrequency"}, PRIVATE_COMMAND_146},
    {{"ReadProcessDensityUnits"}, PRIVATE_COMMAND_149},
    {{"ReadFixedProcDensity"}, PRIVATE_COMMAND_149},
    kReadSignalStrength,
    {{"ReadBodySuffix"}, PRIVATE_COMMAND_152},
    kReadDensityRatio,
    kReadShedFreqAtURV,
    {{"ReadLowFlowCutoffMin"}, PRIVATE_COMMAND_152},
    {{"ReadBaseTemperatureUnit"}, PRIVATE_COMMAND_160},
    {{"ReadBaseTemperature"}, PRIVATE_COMMAND_160},
    {{"ReadBasePressure"}, PRIVATE_COMMAND_160},
    {{"ReadBaseCompressibility"}, PRIVATE_COMMAND_160},
    {{"ReadProcessPressureUnits"}, PRIVATE_COMMAND_162},
    {{"ReadProcessPressureAbs"}, PRIVATE_COMMAND_162},
    {{"ReadProcessCompressibility"}, PRIVATE_COMMAND_162},
    {{"ReadAlarmSaturationValue"}, PRIVATE_COMMAND_166},
    {{"ReadSimulateFlowMode"}, PRIVATE_COMMAND_190},
    {{"ReadInstalEffect"}, PRIVATE_COMMAND_191},
    {{"ReadTransmitterMode"}, PRIVATE_COMMAND_194},
    {{"ReadLFCResponse"}, PRIVATE_COMMAND_198},
    {{"ReadVelMeasureBase"}, PRIVATE_COMMAND_200},
    {{"ReadAlarmLevel"}, PRIVATE_COMMAND_202},
    {{"ReadMinElecTemp"}, PRIVATE_COMMAND_215},
    {{"ReadMaxElecTemp"}, PRIVATE_COMMAND_215},
    {{"ReadTCfailureMode"}, PRIVATE_COMMAND_218},
    {{"ReadFlowDamping"}, PRIVATE_COMMAND_218},
};

// A new flow unit or variable mapping changes the values, the sensor limits,
// the range and the low-flow cutoff the device reports in that unit.
constexpr shapes::Steps kAfterFlowUnit{COMMON_COMMAND_33_1, COMMON_COMMAND_33_2, UNIVERSAL_COMMAND_14,
                                            UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_138};
constexpr shapes::Steps kAfterVarMapping{UNIVERSAL_COMMAND_3, COMMON_COMMAND_33_1, COMMON_COMMAND_33_2,
                                              UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_138};

// One row per write method. Every writer sends plainly, tests no result and
// re-reads after the failure result too, so the store shows what the device
// kept. Rows of one command differ: a compressibility changes no value the
// device reports back. The device needs 200 ms before it reports a new K factor.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteVolumeFlowUnit", COMMAND_WRITE_VOLUME_FLOW_UNIT, kAfterFlowUnit, ReReads::always},
    {"WriteVelocityFlowUnit", COMMAND_WRITE_VELOCITY_FLOW_UNIT, kAfterFlowUnit, ReReads::always},
    {"WriteMassFlowUnit", COMMAND_WRITE_MASS_FLOW_UNIT, kAfterFlowUnit, ReReads::always},
    {"WriteElecTempUnits", COMMAND_WRITE_ELEC_TEMP_UNIT,
     {COMMON_COMMAND_33_2, MethodCall{"ReadMinElecTemp"}, MethodCall{"ReadMaxElecTemp"}}, ReReads::always},
    {"WriteVarMapping", COMMON_COMMAND_51, kAfterVarMapping, ReReads::always},
    kWriteMaterial,
    {"WriteSensorNo", COMMON_COMMAND_49, {PRIVATE_COMMAND_130}, ReReads::always},
    kWriteBaseVolumeUnit,
    kWriteBaseTimeUnit,
    {"WriteSpecialVolumeUnit", PRIVATE_COMMAND_135},
    kWriteConversionNumber,
    {"WriteSpecialFlowUnit", PRIVATE_COMMAND_135},
    {"WriteFixedProcTempUnit", PRIVATE_COMMAND_142, {PRIVATE_COMMAND_133}, ReReads::always},
    {"WriteFixedProcTemp", PRIVATE_COMMAND_142, {PRIVATE_COMMAND_133}, ReReads::always},
    {"WritePipeID", PRIVATE_COMMAND_143, {PRIVATE_COMMAND_133}, ReReads::always},
    {"WriteProcessFluid", PRIVATE_COMMAND_144},
    {"WriteTotalizerControl", PRIVATE_COMMAND_141},
    {"WriteTotalizerConfiguration", PRIVATE_COMMAND_141},
    {.method = "WriteKfactor",
     .command = PRIVATE_COMMAND_139,
     .re_reads = {shapes::Pause{200}, PRIVATE_COMMAND_134, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15},
     .when = ReReads::always},
    {"WriteProcessDensityUnits", COMMAND_WRITE_PROCESS_DENSITY_UNIT,
     {PRIVATE_COMMAND_149, MethodCall{"ReadFixedProcDensity"}}, ReReads::always},
    {"WriteFixedProcDensity", PRIVATE_COMMAND_150, {MethodCall{"ReadFixedProcDensity"}}, ReReads::always},
    {"WriteBodySuffix", PRIVATE_COMMAND_165},
    {"WriteDensityRatio", PRIVATE_COMMAND_164},
    {"WriteBaseTemperatureUnit", PRIVATE_COMMAND_161, {PRIVATE_COMMAND_160}, ReReads::always},
    {"WriteBaseTemperature", PRIVATE_COMMAND_161, {PRIVATE_COMMAND_160}, ReReads::always},
    {"WriteBasePressure", PRIVATE_COMMAND_161, {PRIVATE_COMMAND_160}, ReReads::always},
    {"WriteBaseCompressibility", PRIVATE_COMMAND_161},
    {"WriteProcessPressureUnits", PRIVATE_COMMAND_163, {PRIVATE_COMMAND_162}, ReReads::always},
    {"WriteProcessPressureAbs", PRIVATE_COMMAND_163, {PRIVATE_COMMAND_162}, ReReads::always},
    {"WriteProcessCompressibility", PRIVATE_COMMAND_163},
    {"WriteInstalEffect", PRIVATE_COMMAND_192},
    {"WriteTransmitterMode", PRIVATE_COMMAND_195},
    {"WriteLFCResponse", PRIVATE_COMMAND_199},
    {"WriteVelMeasureBase", PRIVATE_COMMAND_201},
    {"WriteAlarmLevel", PRIVATE_COMMAND_203,
     {MethodCall{"ReadAlarmLevel"}, MethodCall{"ReadAlarmSaturationValue"}}, ReReads::always},
    {"WriteTCfailureMode", PRIVATE_COMMAND_217},
    {"WriteFlowDamping", PRIVATE_COMMAND_219},
};

// ---- Device-information hook -------------------------------------------------------

constexpr shapes::Steps kHookReads{COMMON_COMMAND_50, UNIVERSAL_COMMAND_3, COMMON_COMMAND_33_1,
                                        COMMON_COMMAND_33_2, PRIVATE_COMMAND_132};
constexpr CopyingRead kHookCopies[] = {
    {PRIVATE_COMMAND_133, {{VAR_PIPE_ID, VAR_PIPE_ID_DISPLAY}, {VAR_FIXED_PROC_TEMP, VAR_FIXED_PROC_TEMP_DISPLAY}}},
    {PRIVATE_COMMAND_149, {{VAR_FIXED_PROC_DENSITY, VAR_FIXED_PROC_DENSITY_DISPLAY}}},
    {PRIVATE_COMMAND_160,
     {{VAR_BASE_TEMPERATURE, VAR_BASE_TEMPERATURE_DISPLAY}, {VAR_BASE_PRESSURE, VAR_BASE_PRESSURE_DISPLAY}}},
    {PRIVATE_COMMAND_162, {{VAR_PROCESS_PRESSURE_ABS, VAR_PROCESS_PRESSURE_ABS_DISPLAY}}},
};

// The only place where the editable copies take the device's values.
void ReadDetailedInfo(Host& h) {
  shapes::run_steps(h, kHookReads);
  for (const CopyingRead& read : kHookCopies) read_and_copy(h, read);
}

// ---- Display bit mask ------------------------------------------------------------------

// Bits 8, 9 and from 12 up have no flag: every write sends them as 0.
constexpr shapes::Field kDisplayFlags[] = {
    {VAR_DISPLAY_PRIMARY_VARIABLE, 0, 0}, {VAR_DISPLAY_PERCENT_OF_RANGE, 1, 1}, {VAR_DISPLAY_LOOP_CURRENT, 2, 2},
    {VAR_DISPLAY_TOTAL, 3, 3},            {VAR_DISPLAY_SHEDDING_FREQ, 4, 4},    {VAR_DISPLAY_MASS_FLOW, 5, 5},
    {VAR_DISPLAY_VELOCITY_FLOW, 6, 6},    {VAR_DISPLAY_VOLUME_FLOW, 7, 7},      {VAR_DISPLAY_PULSE_FREQ, 10, 10},
    {VAR_DISPLAY_ELEC_TEMP, 11, 11},
};

void ReadDisplay(Host& h) { read_display(h, kDisplayFlags); }

// The script host passes the bit number of the flag the user just edited.
void WriteDisplay(Host& h, Int bit_number) { write_display(h, kDisplayFlags, bit_number); }

// ---- Guided setters -------------------------------------------------------------------

constexpr std::string_view kUnitTitle = "选择单位：";
constexpr std::string_view kTemperaturePrompt = "设置温度值:";
constexpr std::string_view kPressurePrompt = "设置压强值:";

// The re-read refreshes only the device value: the editable copy keeps what
// the user typed.
constexpr SetterStyle kSetterStyle{shapes::ReReadPlace::before_message, true};

constexpr GuidedSetter kSetters[] = {
    {"SetPipeId",
     {{{kUnitTitle, kPipeUnits, VAR_PIPE_ID_UNIT, kPipeCodes}, {"设置管道内径尺寸:", VAR_PIPE_ID}}},
     PRIVATE_COMMAND_143, PRIVATE_COMMAND_133, kDone, kSetterStyle},
    {"SetFixedProcessTemp",
     {{{kUnitTitle, kTemperatureUnits, VAR_FIXED_PROC_TEMP_UNIT, kTemperatureNumbers},
       {kTemperaturePrompt, VAR_FIXED_PROC_TEMP}}},
     PRIVATE_COMMAND_142, PRIVATE_COMMAND_133, kDone, kSetterStyle},
    {"SetProcessPressure",
     {{{kUnitTitle, kPressureUnits, VAR_PROCESS_PRESSURE_UNIT, kPressureCodes},
       {kPressurePrompt, VAR_PROCESS_PRESSURE_ABS}}},
     PRIVATE_COMMAND_163, PRIVATE_COMMAND_162, kDone, kSetterStyle},
    {"SetBaseTemperature",
     {{{kUnitTitle, kTemperatureUnits, VAR_BASE_TEMPERATURE_UNIT, kTemperatureNumbers},
       {kTemperaturePrompt, VAR_BASE_TEMPERATURE}}},
     PRIVATE_COMMAND_161, PRIVATE_COMMAND_160, kDone, kSetterStyle},
    {"SetBasePressure",
     {{{kUnitTitle, kPressureUnits, VAR_BASE_PRESSURE_UNIT, kPressureCodes}, {kPressurePrompt, VAR_BASE_PRESSURE}}},
     PRIVATE_COMMAND_161, PRIVATE_COMMAND_160, kDone, kSetterStyle},
    {"SetFixedProcessDensity",
     {{{kUnitTitle, kDensityUnits, VAR_FIXED_PROC_DENSITY_UNIT, kDensityCodes},
       {"设置密度值:", VAR_FIXED_PROC_DENSITY}}},
     PRIVATE_COMMAND_150, PRIVATE_COMMAND_149, kDone, kSetterStyle},
};

// ---- Density ratio --------------------------------------------------------------------

constexpr std::string_view kCalcDensityRatio = "CalcDensityRatio";

// The value of a scratch variable, taken for `request`. A prompt answered with
// OK accepts what the store holds, which need not be a number (a NaN or an
// infinity left there): such a value stops the run before anything is
// assigned or sent.
Real taken(Host& h, Variable scratch, Variable request) {
  return shapes::finite(h._fvar_value(scratch), kCalcDensityRatio, request);
}

// Each value is taken right after its prompt; nothing is assigned before the
// user has answered every dialog. The base compressibility is typed through the
// base temperature's scratch variable, whose value was taken just before.
void CalcDensityRatio(Host& h) {
  const Int process_pressure_unit = h.SELECT_FROM_LIST("选择工艺压强单位：", kPressureUnits);
  if (process_pressure_unit == LIST_CANCELLED) return;
  if (h.GET_LOCAL_VAR_VALUE("输入工艺压强：", VAR_PROC_PRESSURE_TEMP) != UI_ACTION_OK) return;
  const Real process_pressure = taken(h, VAR_PROC_PRESSURE_TEMP, VAR_PROCESS_PRESSURE_ABS);
  const Int process_temperature_unit = h.SELECT_FROM_LIST("选择工艺温度单位：", kTemperatureUnits);
  if (process_temperature_unit == LIST_CANCELLED) return;
  if (h.GET_LOCAL_VAR_VALUE("输入工艺温度：", VAR_PROC_TEMPERATURE_TEMP) != UI_ACTION_OK) return;
  const Real process_temperature = taken(h, VAR_PROC_TEMPERATURE_TEMP, VAR_FIXED_PROC_TEMP);
  if (h.GET_LOCAL_VAR_VALUE("输入工艺压缩率：", VAR_PROC_COMPRESSIBILITY_TEMP) != UI_ACTION_OK) return;
  const Real process_compressibility = taken(h, VAR_PROC_COMPRESSIBILITY_TEMP, VAR_PROCESS_COMPRESSIBILITY);
  const Int base_pressure_unit = h.SELECT_FROM_LIST("选择基准压强单位：", kPressureUnits);
  if (base_pressure_unit == LIST_CANCELLED) return;
  if (h.GET_LOCAL_VAR_VALUE("输入基准压强：", VAR_BASE_PRESSURE_TEMP) != UI_ACTION_OK) return;
  const Real base_pressure = taken(h, VAR_BASE_PRESSURE_TEMP, VAR_BASE_PRESSURE);
  const Int base_temperature_unit = h.SELECT_FROM_LIST("选择基准温度单位：", kTemperatureUnits);
  if (base_temperature_unit == LIST_CANCELLED) return;
  if (h.GET_LOCAL_VAR_VALUE("输入基准温度：", VAR_BASE_TEMPERATURE_TEMP) != UI_ACTION_OK) return;
  const Real base_temperature = taken(h, VAR_BASE_TEMPERATURE_TEMP, VAR_BASE_TEMPERATURE);
  if (h.GET_LOCAL_VAR_VALUE("输入基准压缩率：", VAR_BASE_TEMPERATURE_TEMP) != UI_ACTION_OK) return;
  const Real base_compressibility = taken(h, VAR_BASE_TEMPERATURE_TEMP, VAR_BASE_COMPRESSIBILITY);
  if (h.SELECT_FROM_LIST("是否要发送工艺和基准条件？", kYesNo) != 0) return;

  assign_unit_code(h, VAR_PROCESS_PRESSURE_UNIT, kPressureCodes, process_pressure_unit);
  h._fassign(VAR_PROCESS_PRESSURE_ABS, process_pressure);
  h._fassign(VAR_PROCESS_COMPRESSIBILITY, process_compressibility);
  if (h.send_command(PRIVATE_COMMAND_163) == FAILURE_RESULT) return;
  assign_unit_code(h, VAR_FIXED_PROC_TEMP_UNIT, kTemperatureCodes, process_temperature_unit);
  h._fassign(VAR_FIXED_PROC_TEMP, process_temperature);
  if (h.send_command(PRIVATE_COMMAND_142) == FAILURE_RESULT) return;
  assign_unit_code(h, VAR_BASE_PRESSURE_UNIT, kPressureCodes, base_pressure_unit);
  h._fassign(VAR_BASE_PRESSURE, base_pressure);
  assign_unit_code(h, VAR_BASE_TEMPERATURE_UNIT, kTemperatureCodes, base_temperature_unit);
  h._fassign(VAR_BASE_TEMPERATURE, base_temperature);
  h._fassign(VAR_BASE_COMPRESSIBILITY, base_compressibility);
  if (h.send_command(PRIVATE_COMMAND_161) == FAILURE_RESULT) return;
  h.ReadCommand(PRIVATE_COMMAND_152);  // the density ratio the device computed
  h.DELAY(3, kDoneFullStop);
}

// ---- Signal processing -------------------------------------------------------------------

constexpr DensityClass kDensityClasses[] = {
    {91, "g/Cucm", kMetricDensityClasses, kMetricClassOffset},
    {97, "g/L", kMetricDensityClasses, kMetricClassOffset},
    {92, "kg/Cum", kMetricDensityClasses, kMetricClassOffset},
    {94, "lb/Cuft", kImperialDensityClasses, kImperialClassOffset},
    {98, "lb/Cuin", kImperialDensityClasses, kImperialClassOffset},
};

constexpr DensityClassChoice kOptimizeDsp{
    "选择一个最接近但不超过工艺密度的值来自动配置信号处理。（固定工艺密度为：",
    VAR_FIXED_PROC_DENSITY_UNIT,
    VAR_FIXED_PROC_DENSITY,
    kDensityClasses,
    VAR_OPTIMIZE_DSP,
    CMD_OPTIMIZE_DSP,
    kDoneFullStop,
};

void OptimizeDSP(Host& h) { run_density_class_choice(h, kOptimizeDsp); }

// The filter steps and restore actions: the setting they changed is read back
// after the message.
constexpr shapes::ConfirmedAction kConfirmedActions[] = {
    {"RestoreDefaultFilters", {kConfirm}, {}, CMD_RESTORE_DEFAULT_FILTER, kDone,
     {PRIVATE_COMMAND_138, PRIVATE_COMMAND_145, PRIVATE_COMMAND_146}, ReReads::after_success},
    {"DecreaseLowFlowCutoff", {kConfirm}, {}, CMD_DECREASE_LOW_FLOW_CUTOFF, kDone, {PRIVATE_COMMAND_138},
     ReReads::after_success},
    {"IncreaseLowFlowCutoff", {kConfirm}, {}, CMD_INCREASE_LOW_FLOW_CUTOFF, kDone, {PRIVATE_COMMAND_138},
     ReReads::after_success},
    {"DecreaseLowPassCornerFreq", {kConfirm}, {}, CMD_DECREASE_LOW_PASS_CORNER_FREQUENCY, kDone,
     {PRIVATE_COMMAND_146}, ReReads::after_success},
    {"IncreaseLowPassCornerFreq", {kConfirm}, {}, CMD_INCREASE_LOW_PASS_CORNER_FREQUENCY, kDone,
     {PRIVATE_COMMAND_146}, ReReads::after_success},
    {"DecreaseTriggerLevel", {kConfirm}, {}, CMD_DECREASE_TRIGGER_LEVEL, kDone, {PRIVATE_COMMAND_145},
     ReReads::after_success},
    {"IncreaseTriggerLevel", {kConfirm}, {}, CMD_INCREASE_TRIGGER_LEVEL, kDone, {PRIVATE_COMMAND_145},
     ReReads::after_success},
    {"RestoreFactoryCalibration", {kConfirm}, {}, PRIVATE_COMMAND_181, kDone},
};

// ---- Flow simulation -------------------------------------------------------------------

// The request that returns the device to normal flow.
constexpr shapes::Request kNormalFlowSet[] = {
    {VAR_SIMULATE_FLOW_MODE, "0"}, {VAR_SIMULATION_UNIT, "0"}, {VAR_MIN_FLOW_RATE, kZeroFlow},
    {VAR_MAX_FLOW_RATE, kZeroFlow}, {VAR_RAMP_TIME, kZeroFlow},
};
// Normal flow chosen in the dialog: the mode waits in VAR_DUMMY1 for the send.
constexpr shapes::Request kNormalFlowChosen[] = {
    {VAR_DUMMY1, "0"}, {VAR_SIMULATION_UNIT, "0"}, {VAR_MIN_FLOW_RATE, kZeroFlow},
    {VAR_MAX_FLOW_RATE, kZeroFlow}, {VAR_RAMP_TIME, kZeroFlow},
};
// External simulation: the sensor goes offline for an external frequency source.
constexpr shapes::Request kExternalSimulation[] = {
    {VAR_SIMULATE_FLOW_MODE, "2"}, {VAR_SIMULATION_UNIT, "0"}, {VAR_MIN_FLOW_RATE, kZeroFlow},
    {VAR_MAX_FLOW_RATE, kZeroFlow}, {VAR_RAMP_TIME, kZeroFlow},
};

// The dialog's result codes.
constexpr Int kSendChosenMode = 0;
constexpr Int kBackedOut = 1;
constexpr Int kExternalConfirmed = 2;

// The dialog's result code, and the result of the external mode's send when
// the dialog made it (so the caller shows no completion after a failed one).
struct SimulationChoice {
  Int code;
  std::optional<Int> external_send{};
};

SimulationChoice choose_simulation(Host& h) {
  constexpr Int kNormalFlow = 0;
  constexpr Int kInternal = 1;
  constexpr Int kExternal = 2;
  constexpr Int kExit = 3;
  const Int mode = h.SELECT_FROM_LIST("选择操作模式：", "正常流量测试;内部流量模拟;外部流量模拟;退出");
  if (mode == kNormalFlow || mode == kExit) {
    shapes::assign_requests(h, kNormalFlowChosen);
    return {kSendChosenMode};
  }
  if (mode == kInternal) {
    h._fassign(VAR_DUMMY1, "1");
    const Int type = h.SELECT_FROM_LIST("选择流量模拟类型：", "固定流量;斜坡流量");
    if (type == LIST_CANCELLED) return {kBackedOut};
    const Int unit = h.SELECT_FROM_LIST("选择单位类型：", "量程百分比;流量单位");
    if (unit == LIST_CANCELLED) return {kBackedOut};
    if (unit == 0)
      h._fassign(VAR_SIMULATION_UNIT, "57");  // percent of range
    else
      h._vassign(VAR_SIMULATION_UNIT, VAR_PV_UNIT);
    if (type == 0) {
      if (h.GET_LOCAL_VAR_VALUE("输入直接流量：", VAR_MIN_FLOW_RATE) != UI_ACTION_OK) return {kBackedOut};
      h._vassign(VAR_MAX_FLOW_RATE, VAR_MIN_FLOW_RATE);
      h._fassign(VAR_RAMP_TIME, kZeroFlow);
      return {kSendChosenMode};
    }
    if (h.GET_LOCAL_VAR_VALUE("输入最小流量：", VAR_MIN_FLOW_RATE) != UI_ACTION_OK) return {kBackedOut};
    if (h.GET_LOCAL_VAR_VALUE("输入最大流量：", VAR_MAX_FLOW_RATE) != UI_ACTION_OK) return {kBackedOut};
    if (h.GET_LOCAL_VAR_VALUE("输入斜坡时间（以秒为单位）：", VAR_RAMP_TIME) != UI_ACTION_OK) return {kBackedOut};
    return {kSendChosenMode};
  }
  if (mode == kExternal) {
    shapes::assign_requests(h, kExternalSimulation);
    const Int sent = h.send_command(PRIVATE_COMMAND_189);
    const Int confirmed =
        h.SELECT_FROM_LIST("该传感器处于离线状态，外部频率源可被连接。选择【确认】继续。", "确认;取消");
    return {confirmed == 0 ? kExternalConfirmed : kBackedOut, sent};
  }
  return {kBackedOut};
}

Int ConfigSimulateInfo(Host& h) { return choose_simulation(h).code; }

// A backed-out dialog always returns the device to normal flow, also after the
// external simulation was sent.
void SimulateFlow(Host& h) {
  const SimulationChoice choice = choose_simulation(h);
  if (choice.code == kSendChosenMode) {
    h._vassign(VAR_SIMULATE_FLOW_MODE, VAR_DUMMY1);
    if (h.send_command(PRIVATE_COMMAND_189) != FAILURE_RESULT) h.DELAY(3, kDone);
  } else if (choice.code == kBackedOut) {
    shapes::assign_requests(h, kNormalFlowSet);
    h.send_command(PRIVATE_COMMAND_189);
  } else if (choice.external_send != FAILURE_RESULT) {
    h.DELAY(3, kDone);
  }
  h.ReadCommand(PRIVATE_COMMAND_190);
}

constexpr shapes::ConfirmedAction kEnableNormalFlow[] = {
    {"EnableNormalFlow", {kConfirm}, kNormalFlowSet, PRIVATE_COMMAND_189, kDone, {PRIVATE_COMMAND_190},
     ReReads::always},
};

// ---- Pulse output ------------------------------------------------------------------------

constexpr PulseTest kPulseLoopTest = frequency_test(VAR_PULSE_LOOP_TEST, {});

void PulseLoopTest(Host& h) { run_pulse_test(h, kPulseLoopTest); }

constexpr std::string_view kPulseModes[] = {
    "PulseOutputOff", "PulseOutputDirect", "PulseOutputScaledVolume", "PulseOutputScaledVelocity",
    "PulseOutputScaledMass",
};

void PulseOutput(Host& h) {
  h.ReadCommand(PRIVATE_COMMAND_133);  // the current mode and scaling value
  const Int mode = h.SELECT_FROM_LIST("选择脉冲输出模式：", "关闭;直接（发生体频率）;换算体积;换算速度;换算质量");
  if (mode >= 0 && mode < static_cast<Int>(std::size(kPulseModes))) h.call(kPulseModes[static_cast<std::size_t>(mode)]);
}

// Off and direct send the device's current scaling value back unchanged.
struct UnscaledMode {
  std::string_view method;
  std::string_view mode;
  std::string_view completion;
};
constexpr UnscaledMode kUnscaledModes[] = {
    {"PulseOutputOff", "0", kDoneFullStop},
    {"PulseOutputDirect", "1", kDone},
};

void run_unscaled_mode(Host& h, const UnscaledMode& mode) {
  h._fassign(VAR_PULSE_OUTPUT_MODE, mode.mode);
  h._vassign(VAR_PULSE_SCALING_VALUE, VAR_PULSE_SCALING_DISPLAY);
  if (h.send_command(PRIVATE_COMMAND_137) != FAILURE_RESULT) h.DELAY(3, mode.completion);
}

// Seconds in the time base of the flow units; every other unit, and every
// velocity, gives 1.
constexpr TimeBase kVolumeTimeBases[] = {
    {60, {16, 15, 123, 133, 18, 17, 131, 245}},
    {3600, {136, 130, 242, 134, 30, 138, 19, 121}},
    {86400, {235, 27, 135, 31, 240, 29, 241, 246, 253}},
};
constexpr TimeBase kMassTimeBases[] = {
    {60, {81, 84, 71, 74, 77}},
    {3600, {82, 85, 72, 75, 78}},
    {86400, {83, 86, 76, 79}},
};

// The scaled modes store their mode before any dialog: a later cancel leaves it
// in the store unsent.
struct ScaledMode {
  std::string_view method;
  std::string_view mode;
  Variable flow_unit;                    // the unit the multiplier follows
  std::span<const TimeBase> time_bases;  // empty: the multiplier is 1
};
constexpr ScaledMode kScaledModes[] = {
    {"PulseOutputScaledVolume", "2", VAR_VOLUME_FLOW_UNIT, kVolumeTimeBases},
    {"PulseOutputScaledVelocity", "3", {}, {}},
    {"PulseOutputScaledMass", "4", VAR_MASS_FLOW_UNIT, kMassTimeBases},
};

void run_scaled_mode(Host& h, const ScaledMode& mode) {
  h._fassign(VAR_PULSE_OUTPUT_MODE, mode.mode);
  const Int way = h.SELECT_FROM_LIST("选择脉冲定标方式：", "基于速率;基于单位");
  if (way == 0) {
    const Int multiplier =
        mode.time_bases.empty() ? 1 : time_base_multiplier(h._ivar_value(mode.flow_unit), mode.time_bases);
    h.call("PulseOutputBaseFlowRate", {Value{multiplier}});
  } else if (way == 1) {
    h.call("PulseOutputBaseUnit");
  }
}

constexpr RateScaling kRateScaling{
    "基于流速", "设置流速;设置频率;继续", "设置流速:", VAR_PULSE_OUTPUT_FLOW_RATE, "设置频率:", VAR_PULSE_OUTPUT_FREQUENCY,
};

// After the failure result, and at a refused "继续" (a frequency of 0, a value
// that is not a finite number, a quotient that overflows), the list comes
// again.
Int PulseOutputBaseFlowRate(Host& h, Int multiplier) {
  for (;;) {
    const RateOutcome outcome = ask_rate_scaling(h, kRateScaling, multiplier);
    if (outcome.kind == RateOutcome::Kind::backed_out) return 1;
    if (outcome.kind == RateOutcome::Kind::refused) continue;
    h._fassign(VAR_PULSE_SCALING_VALUE, outcome.value);
    if (h.send_command(PRIVATE_COMMAND_137) != FAILURE_RESULT) {
      h.DELAY(3, kDoneFullStop);
      return 0;
    }
  }
}

std::optional<Int> PulseOutputBaseUnit(Host& h) {
  if (h.GET_LOCAL_VAR_VALUE("设置脉冲定标值:", VAR_PULSE_SCALING_VALUE) != UI_ACTION_OK) return 1;
  if (h.send_command(PRIVATE_COMMAND_137) == FAILURE_RESULT) return std::nullopt;
  h.DELAY(3, kDone);
  return 0;
}

}  // namespace

HART_PACKAGE {
  using namespace hart;
  package.load(COMMON_LIBRARY);
  shapes::define_reads(package, kReads);
  shapes::define_writes(package, kWrites);
  package.define({
      {"ReadDetailedInfo", ReadDetailedInfo},
      {"ReadDisplay", ReadDisplay},
      {"WriteDisplay", WriteDisplay},
      {"CalcDensityRatio", CalcDensityRatio},
      {"OptimizeDSP", OptimizeDSP},
      {"ConfigSimulateInfo", ConfigSimulateInfo},
      {"SimulateFlow", SimulateFlow},
      {"PulseLoopTest", PulseLoopTest},
      {"PulseOutput", PulseOutput},
      {"PulseOutputBaseFlowRate", PulseOutputBaseFlowRate},
      {"PulseOutputBaseUnit", PulseOutputBaseUnit},
  });
  rosemount::define_guided_setters(package, kSetters);
  shapes::define_confirmed_actions(package, kConfirmedActions);
  shapes::define_confirmed_actions(package, kEnableNormalFlow);
  for (const UnscaledMode& mode : kUnscaledModes)
    package.define(mode.method, [&mode](Host& h) { run_unscaled_mode(h, mode); });
  for (const ScaledMode& mode : kScaledModes) {
    package.define(mode.method, [&mode](Host& h) { run_scaled_mode(h, mode); });
    package.refers(mode.method, "PulseOutputBaseFlowRate");
    package.refers(mode.method, "PulseOutputBaseUnit");
  }
}
