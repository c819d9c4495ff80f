// DeltabarS, device revision 0x15: part of the table is Endress + Hauser/deltabar.cpp.
// A differential-pressure transmitter built like the Deltabar M package:
// Read<Item> and Refresh<Item> read CMD_READ_<ITEM>, Write<Item> sends
// CMD_WRITE_<ITEM>, and writes that change other values re-read them by name
// whatever the send gave. The measuring mode selects which user range is read
// after command 50; the two procedures show their completion text. Nothing
// else is shown and no result is handed back.
#include "dd/built-in/Endress + Hauser/deltabar.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using endress_hauser::kBySimulationMode;
using shapes::MethodCall;

// Process variables.
HART_COMMAND(CMD_READ_AO);
HART_COMMAND(CMD_READ_PRESSURE);
HART_COMMAND(CMD_READ_SENSOR_TEMP);
// Two names share this read: ReadPCBTemperature for the transmitter data page,
// RefreshPCBTemperature for the process variables and for the re-read after a new temperature
// unit.
HART_COMMAND(CMD_READ_PCB_TEMPERATURE);
HART_COMMAND(CMD_READ_SUPPRESSED_FLOW);
HART_COMMAND(CMD_READ_TOTALIZER1);
// There is no overflow command beside the totalizers. RefreshTotalizer1OverFlow comes from the
// shared table, and RefreshTotalizer2OverFlow is one of the names in kReads that send nothing.
HART_COMMAND(CMD_READ_TOTALIZER2);
// This value has only a Refresh name, RefreshLevelBeforeLin, so the re-read after a new level unit
// calls the refresh as well. There is no Read method of the same item to call instead.
HART_COMMAND(CMD_READ_LEVEL_BEFORE_LIN);
HART_COMMAND(CMD_READ_TANK_CONTENT);
// Basic settings.
HART_COMMAND(CMD_WRITE_MEASURING_MODE);
// A new level selection is followed by HART command 50, which reads the assignment of the dynamic
// variables. Unlike the measuring mode's write, it does not go on to read a range.
HART_COMMAND(CMD_WRITE_LEVEL_SELECTION);
HART_COMMAND(CMD_READ_POSITION_INPUT_VALUE);
HART_COMMAND(CMD_WRITE_POSITION_INPUT_VALUE);
HART_COMMAND(CMD_READ_CALIBRATION_OFFSET);
// The offset's methods are ReadCalibOffset and WriteCalibOffset, shorter than the command name.
// The read is also a step after a new pressure unit and part of the basic settings page, so all of
// these places depend on the short name.
HART_COMMAND(CMD_WRITE_CALIBRATION_OFFSET);
HART_COMMAND(CMD_READ_LF_CUTOFF_SWITCH);
// The command says SWITCH but the methods say Mode: ReadLFCutOffMode and WriteLFCutOffMode.
// Writing the switch fetches the cut-off value again, while writing the value does not fetch the
// switch.
HART_COMMAND(CMD_WRITE_LF_CUTOFF_SWITCH);
HART_COMMAND(CMD_READ_LF_CUTOFF_VALUE);
HART_COMMAND(CMD_WRITE_LF_CUTOFF_VALUE);
// Units.
HART_COMMAND(CMD_WRITE_PRESSURE_UNIT);
HART_COMMAND(CMD_READ_LEVEL_UNIT);
HART_COMMAND(CMD_WRITE_LEVEL_UNIT);
HART_COMMAND(CMD_READ_FLOW_UNIT);
// One flow unit serves all flow values here, so a single row with one list, kAfterFlowUnit,
// handles every unit-dependent flow re-read.
HART_COMMAND(CMD_WRITE_FLOW_UNIT);
HART_COMMAND(CMD_READ_TEMPERATURE_UNIT);
HART_COMMAND(CMD_WRITE_TEMPERATURE_UNIT);
HART_COMMAND(CMD_READ_TOTALIZER1_UNIT);
// The methods shorten the name to Total1Unit. After this write the total and its overflow are
// fetched through their Refresh names, since this file gives them no Read names.
HART_COMMAND(CMD_WRITE_TOTALIZER1_UNIT);
HART_COMMAND(CMD_READ_TOTALIZER2_UNIT);
HART_COMMAND(CMD_WRITE_TOTALIZER2_UNIT);
// Display and output.
HART_COMMAND(CMD_READ_MAIN_LINE_CONTENT);
HART_COMMAND(CMD_WRITE_MAIN_LINE_CONTENT);
HART_COMMAND(CMD_READ_MAIN_DATA_FORMAT);
HART_COMMAND(CMD_WRITE_MAIN_DATA_FORMAT);
HART_COMMAND(CMD_READ_ALTERNATE_DATA);
HART_COMMAND(CMD_WRITE_ALTERNATE_DATA);
HART_COMMAND(CMD_READ_DISPLAY_CONTRAST);
HART_COMMAND(CMD_WRITE_DISPLAY_CONTRAST);
HART_COMMAND(CMD_READ_MAX_ALARM);
// The methods add a word to the command name: WriteMaxAlarmValue sends this, and the minimum
// current is treated the same way. The output page lists the longer names.
HART_COMMAND(CMD_WRITE_MAX_ALARM);
HART_COMMAND(CMD_READ_MIN_CURRENT);
HART_COMMAND(CMD_WRITE_MIN_CURRENT);
HART_COMMAND(CMD_READ_CURRENT_CHARACTER);
HART_COMMAND(CMD_WRITE_CURRENT_CHARACTER);
// Transmitter data.
HART_COMMAND(CMD_READ_DEVICE_SERIAL_NO);
HART_COMMAND(CMD_READ_ELECTRONIC_SERIAL_NO);
HART_COMMAND(CMD_READ_DEVICE_DESIGN);
HART_COMMAND(CMD_READ_HARDWARE_REV);
HART_COMMAND(CMD_READ_SOFTWARE_REV);
// The command is spelled RECORDER and the method ReadConfigRecoder. The method name appears in
// kReads and again in the transmitter data page; both must keep the same spelling or the page
// calls a name that the row does not define.
HART_COMMAND(CMD_READ_CONFIG_RECORDER);
HART_COMMAND(CMD_READ_ALLOWED_MIN_TEMPERATURE);
HART_COMMAND(CMD_READ_ALLOWED_MAX_TEMPERATURE);
// Process connection.
HART_COMMAND(CMD_READ_PMAX_PROCESS_CONN);
HART_COMMAND(CMD_WRITE_PMAX_PROCESS_CONN);
HART_COMMAND(CMD_READ_PROCESS_CONN_TYPE);
HART_COMMAND(CMD_WRITE_PROCESS_CONN_TYPE);
// The plus and minus sides are separate items, each with its own pair of commands. MATER in the
// command becomes Mate in the method names, as in ReadMateProcessConnPlus.
HART_COMMAND(CMD_READ_MATER_PROCESS_CONN_PLUS);
HART_COMMAND(CMD_WRITE_MATER_PROCESS_CONN_PLUS);
HART_COMMAND(CMD_READ_MATER_PROCESS_CONN_MINUS);
HART_COMMAND(CMD_WRITE_MATER_PROCESS_CONN_MINUS);
HART_COMMAND(CMD_READ_SEAL_TYPE);
HART_COMMAND(CMD_WRITE_SEAL_TYPE);
HART_COMMAND(CMD_READ_BOLTS_MATERIAL);
HART_COMMAND(CMD_WRITE_BOLTS_MATERIAL);
HART_COMMAND(CMD_READ_NUTS_MATERIAL);
HART_COMMAND(CMD_WRITE_NUTS_MATERIAL);
HART_COMMAND(CMD_READ_DRAIN_VENT_MATERIAL);
HART_COMMAND(CMD_WRITE_DRAIN_VENT_MATERIAL);
HART_COMMAND(CMD_READ_DRAIN_VENT_POSITION);
HART_COMMAND(CMD_WRITE_DRAIN_VENT_POSITION);
HART_COMMAND(CMD_READ_THREAD_PROCESS);
HART_COMMAND(CMD_WRITE_THREAD_PROCESS);
HART_COMMAND(CMD_READ_MOUNTING_THREAD);
HART_COMMAND(CMD_WRITE_MOUNTING_THREAD);
HART_COMMAND(CMD_READ_FILL_FLUID);
// The last of twelve read and write pairs that describe the process connection. None of them has a
// re-read list, so each write stands alone, and ReadProcessConnection fetches all twelve in the
// order declared here.
HART_COMMAND(CMD_WRITE_FILL_FLUID);
// Sensor data.
HART_COMMAND(CMD_READ_SENSOR_SERIAL_NO);
HART_COMMAND(CMD_READ_PRESSURE_LSL);
HART_COMMAND(CMD_READ_PRESSURE_USL);
HART_COMMAND(CMD_READ_MIN_SPAN);
HART_COMMAND(CMD_READ_SENSOR_TEMP_MIN);
HART_COMMAND(CMD_READ_SENSOR_TEMP_MAX);
// Peak hold.
HART_COMMAND(CMD_READ_P_GREATER_COUNT);
HART_COMMAND(CMD_READ_P_LESS_COUNT);
HART_COMMAND(CMD_READ_MAX_MEASURE_PRESSURE);
// The name ends in PROCESS, but ReadMinMeasuredPressure sends it: it is the lower partner of
// CMD_READ_MAX_MEASURE_PRESSURE. The temperature minimum is a different command further down.
HART_COMMAND(CMD_READ_MIN_MEASURE_PROCESS);
HART_COMMAND(CMD_READ_T_GREATER_COUNT);
HART_COMMAND(CMD_READ_T_LESS_COUNT);
HART_COMMAND(CMD_READ_MAX_MEASURE_TEMP);
HART_COMMAND(CMD_READ_MIN_MEASURE_TEMP);
HART_COMMAND(CMD_READ_PCBT_GREATER_COUNT);
HART_COMMAND(CMD_READ_PCBT_LESS_COUNT);
HART_COMMAND(CMD_READ_PCB_MAX_TEMP);
HART_COMMAND(CMD_READ_PCB_MIN_TEMP);
HART_COMMAND(CMD_READ_RESET_PEAK_HOLD);
// The peak-hold reset is an ordinary item with a read and a write, not one of the action commands
// in kProcedures. It therefore shows no completion text; its effect is seen in the twelve values
// of kPeakHold, which are read after it.
HART_COMMAND(CMD_WRITE_RESET_PEAK_HOLD);
// Operation.
HART_COMMAND(CMD_READ_STATUS_LOCKING);
HART_COMMAND(CMD_READ_INSERT_PIN_NO);
// Writing the PIN can change whether the device is locked, so ReadStatusLocking follows even when
// the send failed. The operation page also reads the lock state, and there it comes before the
// PIN.
HART_COMMAND(CMD_WRITE_INSERT_PIN_NO);
// Diagnostics.
HART_COMMAND(CMD_READ_SIMULATION_MODE);
// After this write, kBySimulationMode fetches the simulated value that belongs to the new mode.
// The read of the mode is a single exchange, because ReadDiagnostics goes on to read every
// simulated value anyway.
HART_COMMAND(CMD_WRITE_SIMULATION_MODE);
HART_COMMAND(CMD_READ_SIMULATION_LEVEL_NO);
HART_COMMAND(CMD_WRITE_SIMULATION_LEVEL_NO);
HART_COMMAND(CMD_READ_SIMULATION_FLOW_NO);
// The NO suffix belongs to the command names of the simulated level and flow; the methods are
// plain WriteSimulationLevel and WriteSimulationFlow. The simulated pressure, current and error
// number come from the shared table.
HART_COMMAND(CMD_WRITE_SIMULATION_FLOW_NO);
HART_COMMAND(CMD_READ_PMIN_ALARM_WINDOW);
HART_COMMAND(CMD_WRITE_PMIN_ALARM_WINDOW);
HART_COMMAND(CMD_READ_PMAX_ALARM_WINDOW);
HART_COMMAND(CMD_WRITE_PMAX_ALARM_WINDOW);
HART_COMMAND(CMD_READ_TMIN_ALARM_WINDOW);
HART_COMMAND(CMD_WRITE_TMIN_ALARM_WINDOW);
HART_COMMAND(CMD_READ_TMAX_ALARM_WINDOW);
HART_COMMAND(CMD_WRITE_TMAX_ALARM_WINDOW);
// Communication.
HART_COMMAND(CMD_READ_RESP_PREAMS_NUM);
HART_COMMAND(CMD_WRITE_RESP_PREAMS_NUM);
// Damping has only a write here, so its kItems row leaves the read half empty. This package sends
// its own commands for damping and for the response preambles, and uses a common practice command,
// 51, for WriteVarMapping.
HART_COMMAND(CMD_WRITE_DAMP);
// Action commands.
HART_COMMAND(CMD_WRITE_ZERO_ADJUST);
// Sent by ResetTotalizer1 as a confirmed action, without a question first. The total and overflow
// are read back before the completion text appears, so the new figures are in the store when the
// user sees it.
HART_COMMAND(CMD_RESET_TOTAL1);

// The measuring mode: 0 pressure, 1 level, 2 flow.
HART_VARIABLE(VAR_MEASURING_MODE);

// ---- Measuring-mode dispatch ----------------------------------------------------

// Command 50 first, then the user range of the mode the store now holds; any
// other mode reads no range.
constexpr shapes::DispatchCase kMeasuringModeCases[] = {
    {0, {MethodCall{"ReadPressureLRV"}, MethodCall{"ReadPressureURV"}}},
    {1, {MethodCall{"ReadLevelLRV"}, MethodCall{"ReadLevelURV"}}},
    {2, {MethodCall{"ReadFlowLRV"}, MethodCall{"ReadFlowURV"}}},
};
// The dispatch looks at the variable as it stands and does not fetch the mode itself. With 1 held
// it calls ReadLevelLRV and ReadLevelURV; with 3 it matches no case and calls nothing. Its users
// must bring the mode up to date first: WriteMeasuringMode has just written it, and
// ReadBasicSetting starts with ReadMeasuringMode.
constexpr shapes::Dispatch kByMeasuringMode{VAR_MEASURING_MODE, kMeasuringModeCases};

// ---- Dependent re-reads ------------------------------------------------------

constexpr shapes::Steps kAfterPressureUnit{
    MethodCall{"ReadPosInputValue"}, MethodCall{"ReadCalibOffset"}, MethodCall{"ReadMaxPressureFlow"},
    MethodCall{"ReadPressureLRV"}, MethodCall{"ReadPressureURV"}};
// Run after WriteLevelUnit, whatever the send gave. It mixes a refresh defined in kReads with two
// range reads from the shared table; what matters is that each name is defined, not which prefix
// it has.
constexpr shapes::Steps kAfterLevelUnit{MethodCall{"RefreshLevelBeforeLin"}, MethodCall{"ReadLevelLRV"},
                                             MethodCall{"ReadLevelURV"}};
// The pressure at maximum flow is missing here because it is a pressure: it is in
// kAfterPressureUnit instead, while the maximum flow itself follows the flow unit. The cut-off
// value is in the list because it is read again in the new unit; the cut-off switch has no unit
// and is not.
constexpr shapes::Steps kAfterFlowUnit{
    MethodCall{"RefreshSuppressedFlow"}, MethodCall{"ReadMaxFlow"}, MethodCall{"ReadFlowLRV"},
    MethodCall{"ReadFlowURV"}, MethodCall{"ReadLFCutOffValue"}};
// Covers the two live temperatures only, through their Refresh names. The allowed limits, the
// sensor limits and the recorded extremes are read by their own pages and are not fetched after a
// new unit.
constexpr shapes::Steps kAfterTemperatureUnit{MethodCall{"RefreshSensorTemperature"},
                                                   MethodCall{"RefreshPCBTemperature"}};
// The twelve counters and extremes that a peak-hold reset clears.
constexpr shapes::Steps kPeakHold{
    MethodCall{"ReadPGreaterCount"}, MethodCall{"ReadPLessCount"}, MethodCall{"ReadMaxMeasuredPressure"},
    MethodCall{"ReadMinMeasuredPressure"}, MethodCall{"ReadTGreaterCount"}, MethodCall{"ReadTLessCount"},
    MethodCall{"ReadMaxMeasuredTemp"}, MethodCall{"ReadMinMeasuredTemp"}, MethodCall{"ReadPCBTGreaterCount"},
    MethodCall{"ReadPCBTLessCount"}, MethodCall{"ReadPCBMaxTemp"}, MethodCall{"ReadPCBMinTemp"}};

// ---- One-command methods, by menu ----------------------------------------------
// The shared table (deltabar.cpp) brings the language, output fail mode,
// pressure, level and flow ranges, densities and density unit, maximum flows,
// three simulated values, the measuring mode, pressure unit and level
// selection reads, and RefreshPV, RefreshPercent, RefreshCorrectedPressure,
// RefreshSensorPressure, RefreshTotalizer1OverFlow.

constexpr shapes::ItemPair kItems[] = {
    // read method                  read                              write method                  write                              re-reads
    // Basic settings.
    {"",                            {},                               "WriteMeasuringMode",         CMD_WRITE_MEASURING_MODE,
     {COMMON_COMMAND_50, kByMeasuringMode}},
    {"",                            {},                               "WriteLevelSelection",        CMD_WRITE_LEVEL_SELECTION,         {COMMON_COMMAND_50}},
    {"ReadPosInputValue",           CMD_READ_POSITION_INPUT_VALUE,    "WritePosInputValue",         CMD_WRITE_POSITION_INPUT_VALUE},
    {"ReadCalibOffset",             CMD_READ_CALIBRATION_OFFSET,      "WriteCalibOffset",           CMD_WRITE_CALIBRATION_OFFSET},
    {"ReadLFCutOffMode",            CMD_READ_LF_CUTOFF_SWITCH,        "WriteLFCutOffMode",          CMD_WRITE_LF_CUTOFF_SWITCH,
     {MethodCall{"ReadLFCutOffValue"}}},
    {"ReadLFCutOffValue",           CMD_READ_LF_CUTOFF_VALUE,         "WriteLFCutOffValue",         CMD_WRITE_LF_CUTOFF_VALUE},
    // Units and flow.
    {"",                            {},                               "WritePressureUnit",          CMD_WRITE_PRESSURE_UNIT,           kAfterPressureUnit},
    {"ReadLevelUnit",               CMD_READ_LEVEL_UNIT,              "WriteLevelUnit",             CMD_WRITE_LEVEL_UNIT,              kAfterLevelUnit},
    {"ReadFlowUnit",                CMD_READ_FLOW_UNIT,               "WriteFlowUnit",              CMD_WRITE_FLOW_UNIT,               kAfterFlowUnit},
    {"ReadTemperatureUnit",         CMD_READ_TEMPERATURE_UNIT,        "WriteTemperatureUnit",       CMD_WRITE_TEMPERATURE_UNIT,        kAfterTemperatureUnit},
    {"ReadTotal1Unit",              CMD_READ_TOTALIZER1_UNIT,         "WriteTotal1Unit",            CMD_WRITE_TOTALIZER1_UNIT,
     {MethodCall{"RefreshTotalizer1"}, MethodCall{"RefreshTotalizer1OverFlow"}}},
    {"ReadTotal2Unit",              CMD_READ_TOTALIZER2_UNIT,         "WriteTotal2Unit",            CMD_WRITE_TOTALIZER2_UNIT,
     {MethodCall{"RefreshTotalizer2"}, MethodCall{"RefreshTotalizer2OverFlow"}}},
    // Display and output.
    {"ReadMainLineContent",         CMD_READ_MAIN_LINE_CONTENT,       "WriteMainLineContent",       CMD_WRITE_MAIN_LINE_CONTENT},
    {"ReadMainDataFormat",          CMD_READ_MAIN_DATA_FORMAT,        "WriteMainDataFormat",        CMD_WRITE_MAIN_DATA_FORMAT},
    {"ReadAlternateData",           CMD_READ_ALTERNATE_DATA,          "WriteAlternateData",         CMD_WRITE_ALTERNATE_DATA},
    {"ReadDisplayContrast",         CMD_READ_DISPLAY_CONTRAST,        "WriteDisplayContrast",       CMD_WRITE_DISPLAY_CONTRAST},
    {"ReadMaxAlarmValue",           CMD_READ_MAX_ALARM,               "WriteMaxAlarmValue",         CMD_WRITE_MAX_ALARM},
    {"ReadMinCurrentValue",         CMD_READ_MIN_CURRENT,             "WriteMinCurrentValue",       CMD_WRITE_MIN_CURRENT},
    {"ReadCurrentCharacter",        CMD_READ_CURRENT_CHARACTER,       "WriteCurrentCharacter",      CMD_WRITE_CURRENT_CHARACTER},
    // Process connection.
    {"ReadPmaxProcessConnection",   CMD_READ_PMAX_PROCESS_CONN,       "WritePmaxProcessConnection", CMD_WRITE_PMAX_PROCESS_CONN},
    {"ReadProcessConnectionType",   CMD_READ_PROCESS_CONN_TYPE,       "WriteProcessConnectionType", CMD_WRITE_PROCESS_CONN_TYPE},
    {"ReadMateProcessConnPlus",     CMD_READ_MATER_PROCESS_CONN_PLUS, "WriteMateProcessConnPlus",   CMD_WRITE_MATER_PROCESS_CONN_PLUS},
    {"ReadMateProcessConnMinus",    CMD_READ_MATER_PROCESS_CONN_MINUS, "WriteMateProcessConnMinus", CMD_WRITE_MATER_PROCESS_CONN_MINUS},
    {"ReadSealType",                CMD_READ_SEAL_TYPE,               "WriteSealType",              CMD_WRITE_SEAL_TYPE},
    {"ReadBoltsMaterial",           CMD_READ_BOLTS_MATERIAL,          "WriteBoltsMaterial",         CMD_WRITE_BOLTS_MATERIAL},
    {"ReadNutsMaterial",            CMD_READ_NUTS_MATERIAL,           "WriteNutsMaterial",          CMD_WRITE_NUTS_MATERIAL},
    {"ReadDrainVentMaterial",       CMD_READ_DRAIN_VENT_MATERIAL,     "WriteDrainVentMaterial",     CMD_WRITE_DRAIN_VENT_MATERIAL},
    {"ReadDrainVentPosition",       CMD_READ_DRAIN_VENT_POSITION,     "WriteDrainVentPosition",     CMD_WRITE_DRAIN_VENT_POSITION},
    {"ReadThreadProcess",           CMD_READ_THREAD_PROCESS,          "WriteThreadProcess",         CMD_WRITE_THREAD_PROCESS},
    {"ReadMountingThread",          CMD_READ_MOUNTING_THREAD,         "WriteMountingThread",        CMD_WRITE_MOUNTING_THREAD},
    {"ReadFillFluid",               CMD_READ_FILL_FLUID,              "WriteFillFluid",             CMD_WRITE_FILL_FLUID},
    // Peak hold and operation: the lock state follows the PIN.
    {"ReadResetPeakHold",           CMD_READ_RESET_PEAK_HOLD,         "WriteResetPeakHold",         CMD_WRITE_RESET_PEAK_HOLD,         kPeakHold},
    {"ReadInsertPinNo",             CMD_READ_INSERT_PIN_NO,           "WriteInsertPinNo",           CMD_WRITE_INSERT_PIN_NO,
     {MethodCall{"ReadStatusLocking"}}},
    // Diagnostics: only the mode's write dispatches.
    {"ReadSimulationMode",          CMD_READ_SIMULATION_MODE,         "WriteSimulationMode",        CMD_WRITE_SIMULATION_MODE,         {kBySimulationMode}},
    {"ReadSimulationLevel",         CMD_READ_SIMULATION_LEVEL_NO,     "WriteSimulationLevel",       CMD_WRITE_SIMULATION_LEVEL_NO},
    {"ReadSimulationFlow",          CMD_READ_SIMULATION_FLOW_NO,      "WriteSimulationFlow",        CMD_WRITE_SIMULATION_FLOW_NO},
    {"ReadPminAlarmWindow",         CMD_READ_PMIN_ALARM_WINDOW,       "WritePminAlarmWindow",       CMD_WRITE_PMIN_ALARM_WINDOW},
    {"ReadPmaxAlarmWindow",         CMD_READ_PMAX_ALARM_WINDOW,       "WritePmaxAlarmWindow",       CMD_WRITE_PMAX_ALARM_WINDOW},
    {"ReadTminAlarmWindow",         CMD_READ_TMIN_ALARM_WINDOW,       "WriteTminAlarmWindow",       CMD_WRITE_TMIN_ALARM_WINDOW},
    {"ReadTmaxAlarmWindow",         CMD_READ_TMAX_ALARM_WINDOW,       "WriteTmaxAlarmWindow",       CMD_WRITE_TMAX_ALARM_WINDOW},
    // Communication.
    {"ReadRespPreamNum",            CMD_READ_RESP_PREAMS_NUM,         "WriteRespPreamNum",          CMD_WRITE_RESP_PREAMS_NUM},
    {"",                            {},                               "WriteDamp",                  CMD_WRITE_DAMP},
    {"",                            {},                               "WriteVarMapping",            COMMON_COMMAND_51},
};

// Read-only items and refresh methods; a value that a page and a refresh both
// show makes the same exchange under either name.
constexpr shapes::ReadRow kReads[] = {
    {{"RefreshAO"},                                    CMD_READ_AO},
    {{"RefreshPressure"},                              CMD_READ_PRESSURE},
    {{"RefreshSensorTemperature"},                     CMD_READ_SENSOR_TEMP},
    {{"ReadPCBTemperature", "RefreshPCBTemperature"},  CMD_READ_PCB_TEMPERATURE},
    {{"RefreshSuppressedFlow"},                        CMD_READ_SUPPRESSED_FLOW},
    {{"RefreshTotalizer1"},                            CMD_READ_TOTALIZER1},
    {{"RefreshTotalizer2"},                            CMD_READ_TOTALIZER2},
    {{"RefreshLevelBeforeLin"},                        CMD_READ_LEVEL_BEFORE_LIN},
    {{"RefreshTankContent"},                           CMD_READ_TANK_CONTENT},
    // Transmitter data.
    {{"ReadDeviceSerialNo"},                           CMD_READ_DEVICE_SERIAL_NO},
    {{"ReadElecSerialNo"},                             CMD_READ_ELECTRONIC_SERIAL_NO},
    {{"ReadDeviceDesign"},                             CMD_READ_DEVICE_DESIGN},
    {{"ReadHardWareRev"},                              CMD_READ_HARDWARE_REV},
    {{"ReadSoftWareRev"},                              CMD_READ_SOFTWARE_REV},
    {{"ReadConfigRecoder"},                            CMD_READ_CONFIG_RECORDER},
    {{"ReadAllowedMinTemp"},                           CMD_READ_ALLOWED_MIN_TEMPERATURE},
    {{"ReadAllowedMaxTemp"},                           CMD_READ_ALLOWED_MAX_TEMPERATURE},
    // Sensor data.
    {{"ReadSensorSerialNo"},                           CMD_READ_SENSOR_SERIAL_NO},
    {{"ReadPressureLSL"},                              CMD_READ_PRESSURE_LSL},
    {{"ReadPressureUSL"},                              CMD_READ_PRESSURE_USL},
    {{"ReadMinSpan"},                                  CMD_READ_MIN_SPAN},
    {{"ReadSensorTempMin"},                            CMD_READ_SENSOR_TEMP_MIN},
    {{"ReadSensorTempMax"},                            CMD_READ_SENSOR_TEMP_MAX},
    // Peak hold and operation.
    {{"ReadPGreaterCount"},                            CMD_READ_P_GREATER_COUNT},
    {{"ReadPLessCount"},                               CMD_READ_P_LESS_COUNT},
    {{"ReadMaxMeasuredPressure"},                      CMD_READ_MAX_MEASURE_PRESSURE},
    {{"ReadMinMeasuredPressure"},                      CMD_READ_MIN_MEASURE_PROCESS},
    {{"ReadTGreaterCount"},                            CMD_READ_T_GREATER_COUNT},
    {{"ReadTLessCount"},                               CMD_READ_T_LESS_COUNT},
    {{"ReadMaxMeasuredTemp"},                          CMD_READ_MAX_MEASURE_TEMP},
    {{"ReadMinMeasuredTemp"},                          CMD_READ_MIN_MEASURE_TEMP},
    {{"ReadPCBTGreaterCount"},                         CMD_READ_PCBT_GREATER_COUNT},
    {{"ReadPCBTLessCount"},                            CMD_READ_PCBT_LESS_COUNT},
    {{"ReadPCBMaxTemp"},                               CMD_READ_PCB_MAX_TEMP},
    {{"ReadPCBMinTemp"},                               CMD_READ_PCB_MIN_TEMP},
    {{"ReadStatusLocking"},                            CMD_READ_STATUS_LOCKING},
    // Items the device does not carry: the methods exist and send nothing.
    {{"ReadFlowMassType", "WriteFlowMassType", "ReadDigitsSet", "ReadLinearSqroot", "WriteLinearSqroot",
      "RefreshTotalizer2OverFlow"},                    shapes::kNoExchange},
};

// ---- Procedures ------------------------------------------------------------------
// No confirmation; the completion text shows unless the action command failed.
// The totalizer reset reads the totalizer back first, whatever the result.
constexpr std::string_view kDone = "操作完成";

// The two empty fields are where the confirmation would go, so both actions start at once. A reset
// that succeeds sends the command, reads total and overflow, then shows kDone. One that fails
// still makes both reads, because of ReReads::always, but shows no text. PosZeroAdjust has no
// re-reads, so its text follows the command directly, and the offset comes in again with
// ReadCalibOffset or the basic settings page.
constexpr shapes::ConfirmedAction kProcedures[] = {
    {"PosZeroAdjust",   {}, {}, CMD_WRITE_ZERO_ADJUST, kDone},
    {"ResetTotalizer1", {}, {}, CMD_RESET_TOTAL1,      kDone,
     {MethodCall{"RefreshTotalizer1"}, MethodCall{"RefreshTotalizer1OverFlow"}}, shapes::ReReads::always,
     shapes::ReReadPlace::before_message},
};

// ---- Device information and page readers ------------------------------------------

constexpr shapes::Step kProcessVariable[] = {
    MethodCall{"RefreshAO"},              MethodCall{"RefreshPercent"},        MethodCall{"RefreshPressure"},
    MethodCall{"RefreshCorrectedPressure"}, MethodCall{"RefreshSensorPressure"}, MethodCall{"RefreshSensorTemperature"},
    MethodCall{"RefreshPCBTemperature"},  MethodCall{"RefreshSuppressedFlow"}, MethodCall{"RefreshTotalizer1"},
    MethodCall{"RefreshTotalizer1OverFlow"}, MethodCall{"RefreshTotalizer2"},  MethodCall{"RefreshTotalizer2OverFlow"},
    MethodCall{"RefreshLevelBeforeLin"},
};
// The first step is itself a step method, so the page nests: ReadProcessVariable expands to its 13
// refreshes, then the twelve peak-hold values and the reset item follow, 26 calls in all.
// RefreshTotalizer2OverFlow is among them and sends nothing. The twelve are in the same order as
// in kPeakHold; a counter added to one list needs adding to the other, or the page and the re-read
// after a reset will cover different values.
constexpr shapes::Step kProcessInfo[] = {
    MethodCall{"ReadProcessVariable"},    MethodCall{"ReadPGreaterCount"},     MethodCall{"ReadPLessCount"},
    MethodCall{"ReadMaxMeasuredPressure"}, MethodCall{"ReadMinMeasuredPressure"}, MethodCall{"ReadTGreaterCount"},
    MethodCall{"ReadTLessCount"},         MethodCall{"ReadMaxMeasuredTemp"},   MethodCall{"ReadMinMeasuredTemp"},
    MethodCall{"ReadPCBTGreaterCount"},   MethodCall{"ReadPCBTLessCount"},     MethodCall{"ReadPCBMaxTemp"},
    MethodCall{"ReadPCBMinTemp"},         MethodCall{"ReadResetPeakHold"},
};

// Each page runs its steps from first to last, and some orders matter. In ReadBasicSetting the
// mode is read first and command 50 comes just before the dispatch, so in mode 0 the pressure
// range is fetched and the other two are not. ReadDiagnostics does not dispatch: it reads all five
// simulated values whatever the mode. ReadLCDDisplay ends with ReadDigitsSet, a name that exists
// so the page can call it although it makes no exchange.
constexpr shapes::StepMethod kStepMethods[] = {
    {"ReadDetailedInfo",
     {COMMON_COMMAND_50, MethodCall{"ReadRespPreamNum"}, MethodCall{"ReadMeasuringMode"},
      MethodCall{"ReadPressureUnit"}, MethodCall{"ReadLevelUnit"}, MethodCall{"ReadFlowUnit"},
      MethodCall{"ReadTemperatureUnit"}, MethodCall{"ReadDensityUnit"}, MethodCall{"ReadTotal1Unit"},
      MethodCall{"ReadTotal2Unit"}}},
    {"ReadProcessVariable", kProcessVariable},
    // The range of the measuring mode is read as after a write of the mode.
    {"ReadBasicSetting",
     {MethodCall{"ReadMeasuringMode"}, MethodCall{"ReadLevelSelection"}, MethodCall{"ReadPosInputValue"},
      MethodCall{"ReadCalibOffset"}, COMMON_COMMAND_50, kByMeasuringMode, MethodCall{"ReadAdjustDensity"},
      MethodCall{"ReadProcessDensity"}, MethodCall{"ReadLFCutOffMode"}, MethodCall{"ReadLFCutOffValue"}}},
    {"ReadLCDDisplay",
     {MethodCall{"ReadMainLineContent"}, MethodCall{"ReadLanguage"}, MethodCall{"ReadMainDataFormat"},
      MethodCall{"ReadAlternateData"}, MethodCall{"ReadDisplayContrast"}, MethodCall{"ReadDigitsSet"}}},
    {"ReadOutput", {MethodCall{"ReadOutputFailMode"}, MethodCall{"ReadMaxAlarmValue"}, MethodCall{"ReadMinCurrentValue"}}},
    {"ReadTransmitterData",
     {MethodCall{"ReadDeviceSerialNo"}, MethodCall{"ReadElecSerialNo"}, MethodCall{"ReadDeviceDesign"},
      MethodCall{"ReadHardWareRev"}, MethodCall{"ReadSoftWareRev"}, MethodCall{"ReadConfigRecoder"},
      MethodCall{"ReadPCBTemperature"}, MethodCall{"ReadAllowedMinTemp"}, MethodCall{"ReadAllowedMaxTemp"}}},
    {"ReadProcessConnection",
     {MethodCall{"ReadPmaxProcessConnection"}, MethodCall{"ReadProcessConnectionType"},
      MethodCall{"ReadMateProcessConnPlus"}, MethodCall{"ReadMateProcessConnMinus"}, MethodCall{"ReadSealType"},
      MethodCall{"ReadBoltsMaterial"}, MethodCall{"ReadNutsMaterial"}, MethodCall{"ReadDrainVentMaterial"},
      MethodCall{"ReadDrainVentPosition"}, MethodCall{"ReadThreadProcess"}, MethodCall{"ReadMountingThread"},
      MethodCall{"ReadFillFluid"}}},
    {"ReadSensorData",
     {MethodCall{"ReadSensorSerialNo"}, MethodCall{"ReadPressureLSL"}, MethodCall{"ReadPressureUSL"},
      MethodCall{"ReadMinSpan"}, MethodCall{"ReadSensorTempMin"}, MethodCall{"ReadSensorTempMax"}}},
    {"ReadProcessInfo", kProcessInfo},
    {"ReadOperationInfo", {MethodCall{"ReadStatusLocking"}, MethodCall{"ReadInsertPinNo"}}},
    {"ReadDiagnostics",
     {MethodCall{"ReadSimulationMode"}, MethodCall{"ReadSimulationPressure"}, MethodCall{"ReadSimulationCurrent"},
      MethodCall{"ReadSimulationErrorNo"}, MethodCall{"ReadSimulationLevel"}, MethodCall{"ReadSimulationFlow"},
      MethodCall{"ReadPminAlarmWindow"}, MethodCall{"ReadPmaxAlarmWindow"}, MethodCall{"ReadTminAlarmWindow"},
      MethodCall{"ReadTmaxAlarmWindow"}}},
};

}  // namespace

// The library and the shared table come first because lists here call methods they bring, such as
// ReadPressureLRV and ReadLanguage. The flag kReReadAlways holds for every kItems row: a
// WriteLevelUnit that fails still reads its three values back, which replaces an unsent entry with
// the device's own data. The procedures go through define_confirmed_actions instead of
// define_writes, since they have a text to show. No method here needs a function of its own;
// everything is a table row.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::endress_hauser::define_shared_deltabar_methods(package);
  hart::shapes::define_item_pairs(package, kItems, hart::endress_hauser::kReReadAlways);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_confirmed_actions(package, kProcedures);
  hart::shapes::define_step_methods(package, kStepMethods);
}
