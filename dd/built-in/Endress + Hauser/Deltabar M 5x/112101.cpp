// Deltabar M, device revision 1: part of the table is Endress + Hauser/deltabar.cpp.
// A differential-pressure transmitter. Almost every method is one exchange:
// Read<Item> and Refresh<Item> read CMD_READ_<ITEM>, Write<Item> sends
// CMD_WRITE_<ITEM>. Writes that change other values re-read them by name
// whatever the send gave; the procedures send an action command and read its
// outcome back, also after a failure. The package asks nothing, shows nothing
// and tests no result.
#include "dd/built-in/Endress + Hauser/deltabar.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using endress_hauser::kBySimulationMode;
using shapes::MethodCall;

// Display.
HART_COMMAND(CMD_READ_DISPLAY_MODE);
// One kItems row pairs this command with the read declared above it. The row has no re-read list,
// so WriteDisplayMode ends once the command is sent and no other display item is fetched again.
HART_COMMAND(CMD_WRITE_DISPLAY_MODE);
HART_COMMAND(CMD_READ_ADD_DISPLAY_VALUE);
HART_COMMAND(CMD_WRITE_ADD_DISPLAY_VALUE);
HART_COMMAND(CMD_READ_FORMAT_1ST_VALUE);
HART_COMMAND(CMD_WRITE_FORMAT_1ST_VALUE);
// Output on alarm.
HART_COMMAND(CMD_READ_ALARM_BEHAVE);
HART_COMMAND(CMD_WRITE_ALARM_BEHAVE);
HART_COMMAND(CMD_READ_HIGH_ALARM_CURRENT);
HART_COMMAND(CMD_WRITE_HIGH_ALARM_CURRENT);
// SET is part of the item's name here and does not mark a write: ReadMinCurrent sends this
// command, and WriteMinCurrent sends the one with WRITE in its name. Go by READ or WRITE when
// editing the row, because two swapped commands would still compile.
HART_COMMAND(CMD_READ_SET_MIN_CURRENT);
HART_COMMAND(CMD_WRITE_SET_MIN_CURRENT);
// Device data and communication.
HART_COMMAND(CMD_READ_OPERATING_HOURS);
// Like the operating hours, the counter has no write command here, so it sits in kReads, where a
// row is one command and the method names it serves. ReadDetailedInfo fetches these two last.
HART_COMMAND(CMD_READ_CONFIG_COUNTER);
HART_COMMAND(CMD_READ_POLL_ADDR);
HART_COMMAND(CMD_WRITE_POLL_ADDR);
// Basic settings and pressure.
HART_COMMAND(CMD_WRITE_MEASURING_MODE);
// There is no matching read here because ReadPressureUnit comes from the shared table. The kItems
// row therefore leaves its read name and read command empty; filling them in would define the same
// method a second time.
HART_COMMAND(CMD_WRITE_PRESSURE_UNIT);
HART_COMMAND(CMD_READ_CALIBRATION_OFFSET);
HART_COMMAND(CMD_WRITE_CALIBRATION_OFFSET);
// This command has one name in kReads, ReadCorrectedPressure, because RefreshCorrectedPressure
// already comes from the shared table. The sensor pressure is split in the same way, while the
// damped and measuring pressures have both names in this file.
HART_COMMAND(CMD_READ_CORRECTED_PRESSURE);
HART_COMMAND(CMD_READ_PRESSURE_AFTER_DAMP);
// Besides its page and its refresh, this read has a third user: WriteLowTrimSensor calls
// ReadMeasuringPressure before it sends the trim. Renaming that method means changing the call
// there too.
HART_COMMAND(CMD_READ_MEASURING_PRESSURE);
HART_COMMAND(CMD_READ_SENSOR_PRESSURE);
// Level.
HART_COMMAND(CMD_READ_OUTPUT_UNIT);
// This write has the longest re-read list in the file. The level range, both tank values, the
// level before linearization and both calibration values depend on the output unit, so seven
// method calls follow it.
HART_COMMAND(CMD_WRITE_OUTPUT_UNIT);
HART_COMMAND(CMD_READ_EMPTY_TANK);
HART_COMMAND(CMD_WRITE_EMPTY_TANK);
HART_COMMAND(CMD_READ_FULL_TANK);
HART_COMMAND(CMD_WRITE_FULL_TANK);
HART_COMMAND(CMD_WRITE_LEVEL_SELECTION);
HART_COMMAND(CMD_READ_HEIGHT_UNIT);
// The height unit affects the empty and full calibration values, so its write re-reads both. It
// shares that list with the level selection, and an entry added for one of them also runs for the
// other.
HART_COMMAND(CMD_WRITE_HEIGHT_UNIT);
HART_COMMAND(CMD_READ_CALIBRATION_MODE);
HART_COMMAND(CMD_WRITE_CALIBRATION_MODE);
// CALOBRATION is the spelling in this declaration, in the write below it and in the kItems row,
// while the methods are named ReadEmptyCalibration and WriteEmptyCalibration. Change the
// identifier in all of these places together, or the row no longer compiles.
HART_COMMAND(CMD_READ_EMPTY_CALOBRATION);
HART_COMMAND(CMD_WRITE_EMPTY_CALOBRATION);
HART_COMMAND(CMD_READ_FULL_CALIBRATION);
HART_COMMAND(CMD_WRITE_FULL_CALIBRATION);
HART_COMMAND(CMD_READ_LEVEL_BEFORE_LINEAR);
// Flow.
HART_COMMAND(CMD_READ_FLOW_MEASURE_TYPE);
// The flow measurement type and the four flow units below share one re-read list,
// kAfterFlowSetting. Whichever of the five is written, the same six flow values are fetched again.
HART_COMMAND(CMD_WRITE_FLOW_MEASURE_TYPE);
HART_COMMAND(CMD_READ_MASS_FLOW_UNIT);
HART_COMMAND(CMD_WRITE_MASS_FLOW_UNIT);
HART_COMMAND(CMD_READ_VOL_FLOW_UNIT);
HART_COMMAND(CMD_WRITE_VOL_FLOW_UNIT);
HART_COMMAND(CMD_READ_NORM_VOL_FLOW_UNIT);
HART_COMMAND(CMD_WRITE_NORM_VOL_FLOW_UNIT);
HART_COMMAND(CMD_READ_STD_VOL_FLOW_UNIT);
HART_COMMAND(CMD_WRITE_STD_VOL_FLOW_UNIT);
// The cut-off plays two parts: it is an item with its own read and write, and its read is also a
// step of kAfterFlowSetting. A new flow type or unit therefore refreshes it, while writing the
// cut-off itself re-reads nothing.
HART_COMMAND(CMD_READ_LOW_FLOW_CUTOFF);
HART_COMMAND(CMD_WRITE_LOW_FLOW_CUTOFF);
HART_COMMAND(CMD_READ_LINEAR_SQROOT);
HART_COMMAND(CMD_WRITE_LINEAR_SQROOT);
HART_COMMAND(CMD_READ_FLOW_VALUE);
// Totalizers.
HART_COMMAND(CMD_READ_TOTALIZER1_UNIT);
HART_COMMAND(CMD_WRITE_TOTALIZER1_UNIT);
HART_COMMAND(CMD_READ_TOTALIZER1_MODE);
HART_COMMAND(CMD_WRITE_TOTALIZER1_MODE);
HART_COMMAND(CMD_READ_TOTALIZER1_FAILSAFE);
HART_COMMAND(CMD_WRITE_TOTALIZER1_FAILSAFE);
HART_COMMAND(CMD_READ_TOTALIZER2_UNIT);
HART_COMMAND(CMD_WRITE_TOTALIZER2_UNIT);
HART_COMMAND(CMD_READ_TOTALIZER2_MODE);
HART_COMMAND(CMD_WRITE_TOTALIZER2_MODE);
HART_COMMAND(CMD_READ_TOTALIZER2_FAILSAFE);
HART_COMMAND(CMD_WRITE_TOTALIZER2_FAILSAFE);
HART_COMMAND(CMD_READ_TOTALIZER1_VALUE);
HART_COMMAND(CMD_READ_TOTALIZER1_OVERFLOW);
HART_COMMAND(CMD_READ_TOTALIZER2_VALUE);
// Totalizer 2 has both overflow names in this file, and the page name is Totalizer2OverFlow,
// without Read in front. The re-read after a unit write and the flow page use exactly that name.
// For totalizer 1 only the Read name is defined here, as the refresh is shared.
HART_COMMAND(CMD_READ_TOTALIZER2_OVERFLOW);
// Sensor.
HART_COMMAND(CMD_READ_LOW_TRIM_SENSOR);
// This command is missing from kItems on purpose: its write needs a pressure read in front, which
// an item row has no column for. It is sent through kLowTrimWrite from the function
// WriteLowTrimSensor.
HART_COMMAND(CMD_WRITE_LOW_TRIM_SENSOR);
HART_COMMAND(CMD_READ_HIGH_TRIM_SENSOR);
HART_COMMAND(CMD_WRITE_HIGH_TRIM_SENSOR);
HART_COMMAND(CMD_READ_MIN_MEASURED_PRESSURE);
HART_COMMAND(CMD_READ_MAX_MEASURED_PRESSURE);
HART_COMMAND(CMD_READ_SENSOR_LRL);
HART_COMMAND(CMD_READ_SENSOR_URL);
HART_COMMAND(CMD_READ_LOW_TRIM_MEASURED);
// The measured trim values are kept apart from the trim settings: these are only read, and they
// are fetched again after either trim is written, because a new trim point can change them.
HART_COMMAND(CMD_READ_HIGH_TRIM_MEASURED);
// Simulation.
HART_COMMAND(CMD_READ_CURRENT_MODE);
HART_COMMAND(CMD_WRITE_CURRENT_MODE);
HART_COMMAND(CMD_READ_SIMULATION_MODE);
// After this write, kBySimulationMode picks the simulated value that belongs to the mode now held.
// The read command above it leads to the same dispatch, but through a step method instead of an
// item row.
HART_COMMAND(CMD_WRITE_SIMULATION_MODE);
HART_COMMAND(CMD_READ_SIMULATION_FLOW);
HART_COMMAND(CMD_WRITE_SIMULATION_FLOW);
HART_COMMAND(CMD_READ_SIMULATION_LEVEL);
HART_COMMAND(CMD_WRITE_SIMULATION_LEVEL);
// Action commands.
HART_COMMAND(CMD_METHOD_ZERO_ADJUST);
HART_COMMAND(CMD_METHOD_SET_PRESSURE_LRV);
HART_COMMAND(CMD_METHOD_SET_PRESSURE_URV);
// ResetTotalizer1 is the one procedure row without a re-read list. The row sends this command and
// nothing else; the total and its overflow come in again with a later ReadTotalizer1,
// RefreshTotalizer1 or flow page.
HART_COMMAND(CMD_METHOD_RESET_TOTALIZER1);

// ReadSimulation uses this variable as both target and source of its closing assignment. No table
// in this file refers to it.
HART_VARIABLE(VAR_SIMULATION_NONE);

// ---- Dependent re-reads ------------------------------------------------------

// The values shown in the unit just written, or computed from the setting.
constexpr shapes::Steps kAfterPressureUnit{
    MethodCall{"ReadCalibrationOffset"}, MethodCall{"ReadCorrectedPressure"}, MethodCall{"ReadPressureAfterDamp"},
    MethodCall{"ReadPressureLRV"}, MethodCall{"ReadPressureURV"}};
// Run after WriteOutputUnit. The ranges ReadLevelLRV and ReadLevelURV come from the shared table;
// the other five names are defined in this file. Steps are plain method names, so a renamed row
// must be changed here as well, since the compiler cannot match the string to its definition.
constexpr shapes::Steps kAfterOutputUnit{
    MethodCall{"ReadLevelLRV"}, MethodCall{"ReadLevelURV"}, MethodCall{"ReadEmptyTank"},
    MethodCall{"ReadFullTank"}, MethodCall{"ReadLevelBeforeLinear"}, MethodCall{"ReadEmptyCalibration"},
    MethodCall{"ReadFullCalibration"}};
// Used by the level selection and the height unit. Together with kAfterOutputUnit this makes three
// writes that fetch the empty and full calibration again. WriteCalibrationMode is not among them:
// its row has no list.
constexpr shapes::Steps kAfterLevelCalibrationSetting{MethodCall{"ReadEmptyCalibration"},
                                                           MethodCall{"ReadFullCalibration"}};
// Shared by the flow type and the four flow unit rows. For example, WriteMassFlowUnit sends its
// command and then calls the six methods in this order, even if the send failed, so the store ends
// with what the device really holds. The totalizers are left out because they have units of their
// own, with their own lists.
constexpr shapes::Steps kAfterFlowSetting{
    MethodCall{"ReadMaxFlow"}, MethodCall{"ReadMaxPressureFlow"}, MethodCall{"ReadLowFlowCutOff"},
    MethodCall{"ReadFlowValue"}, MethodCall{"ReadFlowLRV"}, MethodCall{"ReadFlowURV"}};
// Both trim writes use this list: the high trim through its kItems row, the low trim through
// kLowTrimWrite. Each fetches both measured points, not just the one on its own side.
constexpr shapes::Steps kAfterTrim{MethodCall{"ReadLowTrimMeasured"}, MethodCall{"ReadHighTrimMeasured"}};

// ---- One-command methods, by menu ----------------------------------------------
// The shared table (deltabar.cpp) brings the language, output fail mode,
// pressure, level and flow ranges, densities and density unit, maximum flows,
// three simulated values, the measuring mode, pressure unit and level
// selection reads, and RefreshPV, RefreshPercent, RefreshCorrectedPressure,
// RefreshSensorPressure, RefreshTotalizer1OverFlow.

constexpr shapes::ItemPair kItems[] = {
    // read method               read                         write method                write              re-reads
    // Display, output on alarm, communication.
    {"ReadDisplayMode",          CMD_READ_DISPLAY_MODE,       "WriteDisplayMode",         CMD_WRITE_DISPLAY_MODE},
    {"ReadAddDisplayValue",      CMD_READ_ADD_DISPLAY_VALUE,  "WriteAddDisplayValue",     CMD_WRITE_ADD_DISPLAY_VALUE},
    {"ReadFormat1stValue",       CMD_READ_FORMAT_1ST_VALUE,   "WriteFormat1stValue",      CMD_WRITE_FORMAT_1ST_VALUE},
    {"ReadAlarmBehave",          CMD_READ_ALARM_BEHAVE,       "WriteAlarmBehave",         CMD_WRITE_ALARM_BEHAVE},
    {"ReadHighAlarmCurrent",     CMD_READ_HIGH_ALARM_CURRENT, "WriteHighAlarmCurrent",    CMD_WRITE_HIGH_ALARM_CURRENT},
    {"ReadMinCurrent",           CMD_READ_SET_MIN_CURRENT,    "WriteMinCurrent",          CMD_WRITE_SET_MIN_CURRENT},
    {"ReadPollAddr",             CMD_READ_POLL_ADDR,          "WritePollAddr",            CMD_WRITE_POLL_ADDR},
    // Basic settings.
    {"",                         {},                          "WriteMeasuringMode",       CMD_WRITE_MEASURING_MODE},
    {"",                         {},                          "WritePressureUnit",        CMD_WRITE_PRESSURE_UNIT,      kAfterPressureUnit},
    {"ReadCalibrationOffset",    CMD_READ_CALIBRATION_OFFSET, "WriteCalibrationOffset",   CMD_WRITE_CALIBRATION_OFFSET},
    // Level.
    {"ReadOutputUnit",           CMD_READ_OUTPUT_UNIT,        "WriteOutputUnit",          CMD_WRITE_OUTPUT_UNIT,        kAfterOutputUnit},
    {"ReadEmptyTank",            CMD_READ_EMPTY_TANK,         "WriteEmptyTank",           CMD_WRITE_EMPTY_TANK},
    {"ReadFullTank",             CMD_READ_FULL_TANK,          "WriteFullTank",            CMD_WRITE_FULL_TANK},
    {"",                         {},                          "WriteLevelSelection",      CMD_WRITE_LEVEL_SELECTION,    kAfterLevelCalibrationSetting},
    {"ReadHeightUnit",           CMD_READ_HEIGHT_UNIT,        "WriteHeightUnit",          CMD_WRITE_HEIGHT_UNIT,        kAfterLevelCalibrationSetting},
    {"ReadCalibrationMode",      CMD_READ_CALIBRATION_MODE,   "WriteCalibrationMode",     CMD_WRITE_CALIBRATION_MODE},
    {"ReadEmptyCalibration",     CMD_READ_EMPTY_CALOBRATION,  "WriteEmptyCalibration",    CMD_WRITE_EMPTY_CALOBRATION},
    {"ReadFullCalibration",      CMD_READ_FULL_CALIBRATION,   "WriteFullCalibration",     CMD_WRITE_FULL_CALIBRATION},
    // Flow.
    {"ReadFlowMeasureType",      CMD_READ_FLOW_MEASURE_TYPE,  "WriteFlowMeasureType",     CMD_WRITE_FLOW_MEASURE_TYPE,  kAfterFlowSetting},
    {"ReadMassFlowUnit",         CMD_READ_MASS_FLOW_UNIT,     "WriteMassFlowUnit",        CMD_WRITE_MASS_FLOW_UNIT,     kAfterFlowSetting},
    {"ReadVolumeFlowUnit",       CMD_READ_VOL_FLOW_UNIT,      "WriteVolumeFlowUnit",      CMD_WRITE_VOL_FLOW_UNIT,      kAfterFlowSetting},
    {"ReadNormVolumeFlowUnit",   CMD_READ_NORM_VOL_FLOW_UNIT, "WriteNormVolumeFlowUnit",  CMD_WRITE_NORM_VOL_FLOW_UNIT, kAfterFlowSetting},
    {"ReadStdVolumeFlowUnit",    CMD_READ_STD_VOL_FLOW_UNIT,  "WriteStdVolumeFlowUnit",   CMD_WRITE_STD_VOL_FLOW_UNIT,  kAfterFlowSetting},
    {"ReadLowFlowCutOff",        CMD_READ_LOW_FLOW_CUTOFF,    "WriteLowFlowCutOff",       CMD_WRITE_LOW_FLOW_CUTOFF},
    {"ReadLinearSqroot",         CMD_READ_LINEAR_SQROOT,      "WriteLinearSqroot",        CMD_WRITE_LINEAR_SQROOT},
    // Totalizers: a new unit changes the totalizer's value and overflow.
    {"ReadTotalizer1Unit",       CMD_READ_TOTALIZER1_UNIT,    "WriteTotalizer1Unit",      CMD_WRITE_TOTALIZER1_UNIT,
     {MethodCall{"ReadTotalizer1"}, MethodCall{"ReadTotalizer1OverFlow"}}},
    {"ReadTotalizer1Mode",       CMD_READ_TOTALIZER1_MODE,    "WriteTotalizer1Mode",      CMD_WRITE_TOTALIZER1_MODE},
    {"ReadTotalizer1FailSafe",   CMD_READ_TOTALIZER1_FAILSAFE, "WriteTotalizer1FailSafe", CMD_WRITE_TOTALIZER1_FAILSAFE},
    {"ReadTotalizer2Unit",       CMD_READ_TOTALIZER2_UNIT,    "WriteTotalizer2Unit",      CMD_WRITE_TOTALIZER2_UNIT,
     {MethodCall{"ReadTotalizer2"}, MethodCall{"Totalizer2OverFlow"}}},
    {"ReadTotalizer2Mode",       CMD_READ_TOTALIZER2_MODE,    "WriteTotalizer2Mode",      CMD_WRITE_TOTALIZER2_MODE},
    {"ReadTotalizer2FailSafe",   CMD_READ_TOTALIZER2_FAILSAFE, "WriteTotalizer2FailSafe", CMD_WRITE_TOTALIZER2_FAILSAFE},
    // Sensor: the low trim's write reads the measuring pressure first (below).
    {"ReadLowTrimSensor",        CMD_READ_LOW_TRIM_SENSOR},
    {"ReadHighTrimSensor",       CMD_READ_HIGH_TRIM_SENSOR,   "WriteHighTrimSensor",      CMD_WRITE_HIGH_TRIM_SENSOR,   kAfterTrim},
    // Simulation: the mode's read dispatches too (below).
    {"ReadCurrentMode",          CMD_READ_CURRENT_MODE,       "WriteCurrentMode",         CMD_WRITE_CURRENT_MODE},
    {"",                         {},                          "WriteSimulationMode",      CMD_WRITE_SIMULATION_MODE,    {kBySimulationMode}},
    {"ReadSimulationFlow",       CMD_READ_SIMULATION_FLOW,    "WriteSimulationFlow",      CMD_WRITE_SIMULATION_FLOW},
    {"ReadSimulationLevel",      CMD_READ_SIMULATION_LEVEL,   "WriteSimulationLevel",     CMD_WRITE_SIMULATION_LEVEL},
};

// Read-only items; a live value's read and refresh make the same exchange.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadOperatingHours"},                                 CMD_READ_OPERATING_HOURS},
    {{"ReadConfigCounter"},                                  CMD_READ_CONFIG_COUNTER},
    {{"ReadCorrectedPressure"},                              CMD_READ_CORRECTED_PRESSURE},
    {{"ReadPressureAfterDamp", "RefreshPressureAfterDamp"},  CMD_READ_PRESSURE_AFTER_DAMP},
    {{"ReadMeasuringPressure", "RefreshMeasuringPressure"},  CMD_READ_MEASURING_PRESSURE},
    {{"ReadSensorPressure"},                                 CMD_READ_SENSOR_PRESSURE},
    {{"ReadLevelBeforeLinear", "RefreshLevelBeforeLinear"},  CMD_READ_LEVEL_BEFORE_LINEAR},
    {{"ReadFlowValue", "RefreshFlowValue"},                  CMD_READ_FLOW_VALUE},
    {{"ReadTotalizer1", "RefreshTotalizer1"},                CMD_READ_TOTALIZER1_VALUE},
    {{"ReadTotalizer1OverFlow"},                             CMD_READ_TOTALIZER1_OVERFLOW},
    {{"ReadTotalizer2", "RefreshTotalizer2"},                CMD_READ_TOTALIZER2_VALUE},
    {{"Totalizer2OverFlow", "RefreshTotalizer2OverFlow"},    CMD_READ_TOTALIZER2_OVERFLOW},
    {{"ReadMinMeasuredPressure"},                            CMD_READ_MIN_MEASURED_PRESSURE},
    {{"ReadMaxMeasuredPressure"},                            CMD_READ_MAX_MEASURED_PRESSURE},
    {{"ReadLRLsensor"},                                      CMD_READ_SENSOR_LRL},
    {{"ReadURLsensor"},                                      CMD_READ_SENSOR_URL},
    {{"ReadLowTrimMeasured"},                                CMD_READ_LOW_TRIM_MEASURED},
    {{"ReadHighTrimMeasured"},                               CMD_READ_HIGH_TRIM_MEASURED},
};

// Library methods defined again with the library's commands.
constexpr shapes::ReadRow kLibraryReads[] = {{{"RefreshAO"}, UNIVERSAL_COMMAND_2}};
// These writes use the HART common practice commands, 59 for the number of response preambles and
// 34 for the damping value, so no CMD_ identifier is declared for them. Neither row has re-reads.
// They are registered after the common library is loaded, and that order has to stay for them to
// be the later definitions.
constexpr shapes::WriteRow kLibraryWrites[] = {
    {"WriteRespPreamNum", COMMON_COMMAND_59},
    {"WriteDamp", COMMON_COMMAND_34},
};

// The low trim is set at the pressure now applied, so that pressure is read
// first; both trim readings follow.
constexpr shapes::WriteRow kLowTrimWrite{"WriteLowTrimSensor", CMD_WRITE_LOW_TRIM_SENSOR, kAfterTrim,
                                         shapes::ReReads::always};

// Three stages in a fixed order: the applied pressure, the trim command, then both measured trim
// points. Only the last two fit in a WriteRow, which is why this write is a function and the
// kItems row for the low trim has just its read half. The high trim is a plain row and reads no
// pressure first.
void WriteLowTrimSensor(Host& h) {
  // Called by name, so it makes the same exchange as the page and the refresh. Its result is not
  // looked at: the trim command below is sent next even when this read did not succeed.
  h.call("ReadMeasuringPressure");
  // Sends the command and then runs kAfterTrim. The row itself asks for re-reads in every case,
  // because the package-wide setting given to define_item_pairs does not reach a row run from
  // here.
  shapes::run_write(h, kLowTrimWrite);
}

// ---- Procedures ------------------------------------------------------------------
// The action command, then the value it changed, read back whatever the result.
constexpr shapes::WriteRow kProcedures[] = {
    {"PosZeroAdjust",   CMD_METHOD_ZERO_ADJUST,       {MethodCall{"ReadCalibrationOffset"}}, shapes::ReReads::always},
    {"SetPressureLRV",  CMD_METHOD_SET_PRESSURE_LRV,  {MethodCall{"ReadPressureLRV"}},       shapes::ReReads::always},
    {"SetPressureURV",  CMD_METHOD_SET_PRESSURE_URV,  {MethodCall{"ReadPressureURV"}},       shapes::ReReads::always},
    {"ResetTotalizer1", CMD_METHOD_RESET_TOTALIZER1},
};

// ---- Device information, page readers, simulation ---------------------------------

// Universal command 2 comes once more, as RefreshAO, at the head of the list.
constexpr shapes::Step kDetailedInfo[] = {
    MethodCall{"RefreshAO"},           MethodCall{"ReadMeasuringMode"},      MethodCall{"ReadPressureUnit"},
    MethodCall{"ReadOutputUnit"},      MethodCall{"ReadMassFlowUnit"},       MethodCall{"ReadVolumeFlowUnit"},
    MethodCall{"ReadNormVolumeFlowUnit"}, MethodCall{"ReadStdVolumeFlowUnit"}, MethodCall{"ReadLanguage"},
    MethodCall{"ReadDisplayMode"},     MethodCall{"ReadAddDisplayValue"},    MethodCall{"ReadFormat1stValue"},
    MethodCall{"ReadAlarmBehave"},     MethodCall{"ReadOutputFailMode"},     MethodCall{"ReadHighAlarmCurrent"},
    MethodCall{"ReadMinCurrent"},      MethodCall{"ReadOperatingHours"},     MethodCall{"ReadConfigCounter"},
};
// The order follows the re-read lists: the output unit comes before the seven values that depend
// on it, and the level selection and height unit come before the two calibration values. The
// density unit likewise precedes both densities. Keep a new value behind the unit or setting it
// depends on.
constexpr shapes::Step kLevelMenus[] = {
    MethodCall{"ReadOutputUnit"},      MethodCall{"ReadLevelLRV"},           MethodCall{"ReadLevelURV"},
    MethodCall{"ReadEmptyTank"},       MethodCall{"ReadFullTank"},           MethodCall{"ReadLevelBeforeLinear"},
    MethodCall{"ReadDensityUnit"},     MethodCall{"ReadAdjustDensity"},      MethodCall{"ReadProcessDensity"},
    MethodCall{"ReadLevelSelection"},  MethodCall{"ReadHeightUnit"},         MethodCall{"ReadCalibrationMode"},
    MethodCall{"ReadEmptyCalibration"}, MethodCall{"ReadFullCalibration"},
};
// The flow type and the four units come first, then the values that kAfterFlowSetting treats as
// depending on them. Each totalizer follows as a block of unit, mode, fail-safe, total and
// overflow, 22 calls in all. Reading a page only calls reads, so none of the re-read lists run
// here.
constexpr shapes::Step kFlowMenus[] = {
    MethodCall{"ReadFlowMeasureType"}, MethodCall{"ReadMassFlowUnit"},       MethodCall{"ReadVolumeFlowUnit"},
    MethodCall{"ReadNormVolumeFlowUnit"}, MethodCall{"ReadStdVolumeFlowUnit"}, MethodCall{"ReadMaxFlow"},
    MethodCall{"ReadMaxPressureFlow"}, MethodCall{"ReadLowFlowCutOff"},      MethodCall{"ReadFlowValue"},
    MethodCall{"ReadLinearSqroot"},    MethodCall{"ReadFlowLRV"},            MethodCall{"ReadFlowURV"},
    MethodCall{"ReadTotalizer1Unit"},  MethodCall{"ReadTotalizer1Mode"},     MethodCall{"ReadTotalizer1FailSafe"},
    MethodCall{"ReadTotalizer1"},      MethodCall{"ReadTotalizer1OverFlow"}, MethodCall{"ReadTotalizer2Unit"},
    MethodCall{"ReadTotalizer2Mode"},  MethodCall{"ReadTotalizer2FailSafe"}, MethodCall{"ReadTotalizer2"},
    MethodCall{"Totalizer2OverFlow"},
};

// Each row is a method name and the steps it runs in order. A step may be a method call, a command
// or a dispatch; ReadSimulationMode combines the last two. It belongs here because the last column
// of a kItems row follows the write, not the read, so its row there has an empty read half.
constexpr shapes::StepMethod kStepMethods[] = {
    {"ReadDetailedInfo", kDetailedInfo},
    {"ReadBasicSetting",
     {MethodCall{"ReadMeasuringMode"}, MethodCall{"ReadPressureUnit"}, MethodCall{"ReadCorrectedPressure"},
      MethodCall{"ReadCalibrationOffset"}, MethodCall{"ReadPressureAfterDamp"}, MethodCall{"ReadPressureLRV"},
      MethodCall{"ReadPressureURV"}}},
    {"ReadMeasuringPressureMenus",
     {MethodCall{"ReadMeasuringPressure"}, MethodCall{"ReadPressureLRV"}, MethodCall{"ReadPressureURV"}}},
    {"ReadMeasuringLevelMenus", kLevelMenus},
    {"ReadMeasuringFlowMenus", kFlowMenus},
    {"ReadSensorInfo",
     {MethodCall{"ReadMinMeasuredPressure"}, MethodCall{"ReadMaxMeasuredPressure"}, MethodCall{"ReadLRLsensor"},
      MethodCall{"ReadURLsensor"}, MethodCall{"ReadLowTrimMeasured"}, MethodCall{"ReadHighTrimMeasured"},
      MethodCall{"ReadLowTrimSensor"}, MethodCall{"ReadHighTrimSensor"}}},
    // The simulated value of the mode just read follows.
    {"ReadSimulationMode", {CMD_READ_SIMULATION_MODE, kBySimulationMode}},
};

// The assignment of the variable to itself changes no value; it is kept as the
// device's method gives it.
void ReadSimulation(Host& h) {
  // The current mode is fetched on its own first, since ReadSimulationMode below does not read it.
  // Its value does not decide whether the next call is made.
  h.call("ReadCurrentMode");
  // This one call covers two stages: the step method reads the mode and then dispatches on it to
  // fetch the matching simulated value. No further read is needed here.
  h.call("ReadSimulationMode");
  h._vassign(VAR_SIMULATION_NONE, VAR_SIMULATION_NONE);
}

}  // namespace

// The library is loaded first and the shared table second, so the rows of this file can rely on
// the methods those bring. kReReadAlways is given once for the whole of kItems, which is why its
// rows carry no flag; kProcedures and kLowTrimWrite state theirs row by row. WriteLowTrimSensor
// and ReadSimulation are functions, so they are defined singly instead of through a table.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::endress_hauser::define_shared_deltabar_methods(package);
  hart::shapes::define_item_pairs(package, kItems, hart::endress_hauser::kReReadAlways);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_reads(package, kLibraryReads);
  hart::shapes::define_writes(package, kLibraryWrites);
  package.define("WriteLowTrimSensor", WriteLowTrimSensor);
  hart::shapes::define_writes(package, kProcedures);
  hart::shapes::define_step_methods(package, kStepMethods);
  package.define("ReadSimulation", ReadSimulation);
}
