// FMU4x, device revision 4: part of the table is Endress + Hauser/fmr2xx_items.hpp.
// A level transmitter with temperature sensor. Every item is an item command
// pair; 41 read methods are the FMR2xx package's, taken from its rows. The
// writes hand their send result back, all but the response preamble write.
#include <iterator>
#include <string_view>

#include "dd/built-in/Endress + Hauser/fmr2xx_items.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;

// Assembles the transmitter's methods from two item tables: 41 reads are picked by name from the
// FMR2xx rows, while the rows here add the writes and the remaining reads. A write sends its
// command and then refreshes the values tied to it, through a fixed list or through a choice made
// on a stored mode variable; its policy decides whether a failed send stops that and whether the
// result is handed back. Page readers such as ReadBasicSetup, and the hook ReadDetailedInfo, chain
// reads from both tables by name, so both have to be defined for a page to be complete.
HART_COMMAND(TANK_SHAPE_W);
HART_COMMAND(MEDIUM_PROPERTY_W);
// A pair like this has both halves in the table below. A _W name without an _R partner belongs to
// an item whose read comes from the FMR2xx rows. Of the 70 names, 17 pairs make 34, 31 are writes
// alone and 5 are reads alone.
HART_COMMAND(PROCESS_COND_R);
HART_COMMAND(PROCESS_COND_W);
HART_COMMAND(EMPTY_CALIBRATION_W);
HART_COMMAND(FULL_CALIBRATION_W);
// Once the send succeeds, ReadRangeOfMapping and ReadStartMapping follow. After a failure the
// write returns at once and the stored mapping values stay as they were.
HART_COMMAND(CHECK_DISTANCE_W);
HART_COMMAND(RANGE_OF_MAPPING_R);
HART_COMMAND(RANGE_OF_MAPPING_W);
HART_COMMAND(START_MAPPING_R);
// On success this write reads back the check distance, the range of mapping and its own item, so
// the store ends up with the device's answer and not just the value that was sent.
HART_COMMAND(START_MAPPING_W);
// A successful write is followed by ReadOutputOnAlarmValue, a read taken from the FMR2xx rows; a
// re-read list may name methods from either table.
HART_COMMAND(OUTPUT_ON_ALARM_W);
HART_COMMAND(OUTPUT_ON_ALARM_VALUE_W);
HART_COMMAND(OUTPUT_ECHO_LOSS_W);
HART_COMMAND(RAMP_SPAN_MIN_W);
HART_COMMAND(DELAY_TIME_W);
HART_COMMAND(SAFETY_DISTANCE_W);
HART_COMMAND(IN_SAFETY_DISTANCE_W);
HART_COMMAND(ACKN_ALARM_W);
// The measured temperature and the two maximum temperatures below have no write half. Two of their
// methods are spelt ReadMeasureadTemperature and ReadMaxMeasureadTemperature, and the page reader
// ReadTemperature has to use the same spelling, since its steps are found by name.
HART_COMMAND(MEASURED_TEMPERATURE_R);
HART_COMMAND(MAX_TEMPERATURE_LIMIT_R);
HART_COMMAND(MAX_MEASURED_TEMPERATURE_R);
HART_COMMAND(REACTOR_HIGH_TEMPERATURE_R);
HART_COMMAND(REACTOR_HIGH_TEMPERATURE_W);
HART_COMMAND(DEFECT_TEMPERATURE_SENSOR_R);
HART_COMMAND(DEFECT_TEMPERATURE_SENSOR_W);
// The costliest write together with the unit write: on success it is followed by three universal
// commands and six reads, ten sends in all, and on failure it stops after the first.
HART_COMMAND(LEVEL_ULLAGE_W);
// ReadDiameterVessel follows even when this send fails, because the row keeps the default policy;
// the failed result is still what the caller gets.
HART_COMMAND(LINEARISATION_W);
HART_COMMAND(TABLE_NO_W);
HART_COMMAND(MAX_SCALE_W);
HART_COMMAND(DIAMETER_VESSEL_W);
HART_COMMAND(OFFSET_W);
HART_COMMAND(CUSTOMER_TANK_MAP_W);
HART_COMMAND(LOW_OUTPUT_LIMIT_W);
// Which reads follow depends on the mode in the store: with 1 the 4 mA and 20 mA values, with 2
// the fixed current value.
HART_COMMAND(CURRENT_OUTPUT_MODE_W);
HART_COMMAND(FIXED_CURRENT_VALUE_R);
HART_COMMAND(FIXED_CURRENT_VALUE_W);
// With 2 in the store, for example, only ReadSimulationVolumeValue follows the send. The page
// reader ReadOutput makes no such choice and reads all three simulated values.
HART_COMMAND(SIMULATION_W);
HART_COMMAND(SIMULATION_LEVEL_VALUE_R);
HART_COMMAND(SIMULATION_LEVEL_VALUE_W);
HART_COMMAND(SIMULATION_VOLUME_VALUE_R);
HART_COMMAND(SIMULATION_VOLUME_VALUE_W);
HART_COMMAND(SIMULATION_CURRENT_VALUE_R);
HART_COMMAND(SIMULATION_CURRENT_VALUE_W);
// A command like the rest of this list, in spite of its VAR_ prefix; the variables are declared
// with HART_VARIABLE further down.
HART_COMMAND(VAR_4MA_VALUE_R);
HART_COMMAND(VAR_4MA_VALUE_W);
HART_COMMAND(VAR_20MA_VALUE_R);
HART_COMMAND(VAR_20MA_VALUE_W);
HART_COMMAND(LANGUAGE_W);
HART_COMMAND(BACK_TO_HOME_W);
HART_COMMAND(FORMAT_DISPLAY_W);
HART_COMMAND(NO_OF_DECIMALS_W);
HART_COMMAND(SEPARATE_CHARACTER_R);
HART_COMMAND(SEPARATE_CHARACTER_W);
HART_COMMAND(CLEAR_LAST_ERROR_W);
HART_COMMAND(RESET_TO_FACTORY_R);
HART_COMMAND(RESET_TO_FACTORY_W);
HART_COMMAND(UNLOCK_PARAMETER_W);
HART_COMMAND(DETECTION_WINDOW_R);
HART_COMMAND(DETECTION_WINDOW_W);
HART_COMMAND(APPLICATION_PARAMETER_R);
HART_COMMAND(PROTOCOL_SW_NO_R);
HART_COMMAND(DOWNLOAD_MODE_W);
HART_COMMAND(RESP_PREAMS_NUM_R);
// The one write whose send result does not reach the caller, so a caller that must know whether
// the new number arrived has to run ReadRespPreamNum and compare.
HART_COMMAND(RESP_PREAMS_NUM_W);
// Has no re-reads. The primary variable's unit has no name in this list: WritePvUnit sends HART
// common practice command 44 and brings its own long list of re-reads.
HART_COMMAND(DISTANCE_UNIT_W);
HART_COMMAND(TEMPERATURE_UNIT_R);
HART_COMMAND(TEMPERATURE_UNIT_W);
// Neither a page reader nor the hook includes the tag, so it is refreshed only by calling
// ReadEHtag itself.
HART_COMMAND(EH_TAG_R);
HART_COMMAND(EH_TAG_W);

// The modes the writes dispatch on, read from the store after the send: the
// value just written.
HART_VARIABLE(VAR_CURRENT_OUTPUT_MODE);
HART_VARIABLE(VAR_SIMULATION);
// Serves as a request: only the value 1 leads to re-reads after the write.
HART_VARIABLE(VAR_CLEAR_LAST_ERROR);

// The read methods the same as FMR2xx's, name and identifier.
constexpr std::string_view kReadsOfFmr2xx[] = {
    "ReadAcknAlarm", "ReadBackToHome", "ReadBlockingDistance", "ReadCheckDistance", "ReadClearLastError",
    "ReadCurrOutputMode", "ReadCustomerTankMap", "ReadDelayTime", "ReadDiameterVessel", "ReadDistanceUnit",
    "ReadDownLoadMode", "ReadEchoQuality", "ReadEmptyCalibration", "ReadFormatDisplay", "ReadFullCalibration",
    "ReadInSafetyDistance", "ReadInputLevel", "ReadInputVolume", "ReadLanguage", "ReadLevelUllage",
    "ReadLinearisation", "ReadLowOutputLimit", "ReadMaxScale", "ReadMeasuredDistance", "ReadMeasuredLevel",
    "ReadMediumProperty", "ReadNoOfDecimals", "ReadOffset", "ReadOutputEchoLoss", "ReadOutputOnAlarm",
    "ReadOutputOnAlarmValue", "ReadPresMapDistance", "ReadPresentError", "ReadPreviousError", "ReadRampSpanMin",
    "ReadSafetyDistance", "ReadSerialNo", "ReadSimulation", "ReadTableNo", "ReadTankShape", "ReadUnlockParameter",
};
// Of these 41, 31 are the read halves of items whose rows below hold only a write; the other ten,
// such as ReadEchoQuality and ReadSerialNo, have no write in this package. A name added or removed
// needs the number changed too.
static_assert(std::size(kReadsOfFmr2xx) == 41);
// Checks at compile time that the FMR2xx rows really have each name, so a misspelt or renamed read
// stops the build instead of leaving a page step without a method. The qualifier matters: plain
// kItems is this package's own table, declared further down.
static_assert(shapes::item_methods_exist(fmr2xx::kItems, kReadsOfFmr2xx));

// Current output mode: 1 follows the 4 mA and 20 mA values, 2 is fixed current.
constexpr shapes::DispatchCase kCurrentOutputModeCases[] = {
    {1, {MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}}},
    {2, {MethodCall{"ReadFixedCurrValue"}}},
};
// Ties the cases to the variable they are chosen by, so that the whole choice can stand as a
// single entry in a row's re-read list.
constexpr shapes::Dispatch kByCurrentOutputMode{VAR_CURRENT_OUTPUT_MODE, kCurrentOutputModeCases};

// Simulation: the simulated level, volume or current.
constexpr shapes::DispatchCase kSimulationCases[] = {
    {1, {MethodCall{"ReadSimulationLevelValue"}}},
    {2, {MethodCall{"ReadSimulationVolumeValue"}}},
    {3, {MethodCall{"ReadSimulationCurrentValue"}}},
};
// The codes are the same as in the FMR2xx pre-write checks, where 1, 2 and 3 permit a simulated
// level, volume and current. A value without a case selects no read.
constexpr shapes::Dispatch kBySimulation{VAR_SIMULATION, kSimulationCases};

// The last error is read back only when it was to be cleared.
constexpr shapes::DispatchCase kClearLastErrorCases[] = {
    {1, {MethodCall{"ReadClearLastError"}, MethodCall{"ReadPreviousError"}}},
};
// With 1 stored, the write is followed by its own item and then by the previous error; with 0 it
// ends after the send.
constexpr shapes::Dispatch kByClearLastError{VAR_CLEAR_LAST_ERROR, kClearLastErrorCases};

// A new primary variable unit or level/ullage selection: the primary variable,
// its sensor limits and range, then the items shown in that unit.
constexpr shapes::Steps kAfterPvUnit{
    UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
    MethodCall{"ReadInputVolume"}, MethodCall{"ReadMaxScale"}, MethodCall{"ReadSimulationVolumeValue"},
    MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"},
};
constexpr shapes::Steps kAfterLevelUllage{
    UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
    MethodCall{"ReadLinearisation"}, MethodCall{"ReadInputVolume"}, MethodCall{"ReadMaxScale"},
    MethodCall{"ReadSimulationVolumeValue"}, MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"},
};

// A write hands its send result back and runs its re-reads whatever that
// result, unless its row says otherwise: some return at once on the failure
// result, and the response preamble write drops its result.
constexpr shapes::ItemPolicy kPolicy{shapes::ReReads::always, shapes::Hands::send_result};
// For writes whose re-reads make sense only if the device took the new value. Six rows use it:
// check distance, start mapping, output on alarm, output on echo loss, level/ullage and primary
// variable unit.
constexpr shapes::ItemPolicy kReturnAtOnce{shapes::ReReads::after_success, shapes::Hands::send_result};
// Used by a row with no re-reads, so the first half has no effect there; the second half is what
// sets this write apart.
constexpr shapes::ItemPolicy kDropsResult{shapes::ReReads::always, shapes::Hands::nothing};

// The items, page by page in the page readers' order, then those on no page.
// A row without a read method is an item whose read is FMR2xx's.
constexpr shapes::ItemPair kItems[] = {
    // ReadBasicSetup
    {{}, {}, "WriteTankShape", TANK_SHAPE_W},
    {{}, {}, "WriteMediumProperty", MEDIUM_PROPERTY_W},
    {"ReadProcessCond", PROCESS_COND_R, "WriteProcessCond", PROCESS_COND_W},
    {{}, {}, "WriteEmptyCalibration", EMPTY_CALIBRATION_W},
    {{}, {}, "WriteFullCalibration", FULL_CALIBRATION_W},
    {{}, {}, "WriteCheckDistance", CHECK_DISTANCE_W,
     {MethodCall{"ReadRangeOfMapping"}, MethodCall{"ReadStartMapping"}}, kReturnAtOnce},
    {"ReadRangeOfMapping", RANGE_OF_MAPPING_R, "WriteRangeOfMapping", RANGE_OF_MAPPING_W},
    {"ReadStartMapping", START_MAPPING_R, "WriteStartMapping", START_MAPPING_W,
     {MethodCall{"ReadCheckDistance"}, MethodCall{"ReadRangeOfMapping"}, MethodCall{"ReadStartMapping"}},
     kReturnAtOnce},
    // ReadSafetySetting
    {{}, {}, "WriteOutputOnAlarm", OUTPUT_ON_ALARM_W, {MethodCall{"ReadOutputOnAlarmValue"}}, kReturnAtOnce},
    {{}, {}, "WriteOutputOnAlarmValue", OUTPUT_ON_ALARM_VALUE_W},
    {{}, {}, "WriteOutputEchoLoss", OUTPUT_ECHO_LOSS_W, {MethodCall{"ReadRampSpanMin"}}, kReturnAtOnce},
    {{}, {}, "WriteRampSpanMin", RAMP_SPAN_MIN_W},
    {{}, {}, "WriteDelayTime", DELAY_TIME_W},
    {{}, {}, "WriteSafetyDistance", SAFETY_DISTANCE_W},
    {{}, {}, "WriteInSafetyDistance", IN_SAFETY_DISTANCE_W},
    {{}, {}, "WriteAcknAlarm", ACKN_ALARM_W},
    // ReadTemperature
    {"ReadMeasureadTemperature", MEASURED_TEMPERATURE_R, {}, {}},
    {"ReadMaxTemperatureLimit", MAX_TEMPERATURE_LIMIT_R, {}, {}},
    {"ReadMaxMeasureadTemperature", MAX_MEASURED_TEMPERATURE_R, {}, {}},
    {"ReadReactorHighTemperature", REACTOR_HIGH_TEMPERATURE_R,
     "WriteReactorHighTemperature", REACTOR_HIGH_TEMPERATURE_W},
    {"ReadDefectTemperatureSensor", DEFECT_TEMPERATURE_SENSOR_R,
     "WriteDefectTemperatureSensor", DEFECT_TEMPERATURE_SENSOR_W},
    // ReadLinearisationMenu
    {{}, {}, "WriteLevelUllage", LEVEL_ULLAGE_W, kAfterLevelUllage, kReturnAtOnce},
    {{}, {}, "WriteLinearisation", LINEARISATION_W, {MethodCall{"ReadDiameterVessel"}}},
    {{}, {}, "WriteTableNo", TABLE_NO_W},
    {{}, {}, "WriteMaxScale", MAX_SCALE_W},
    {{}, {}, "WriteDiameterVessel", DIAMETER_VESSEL_W},
    // ReadExtendedCalibration
    {{}, {}, "WriteOffset", OFFSET_W},
    {{}, {}, "WriteCustomerTankMap", CUSTOMER_TANK_MAP_W},
    // ReadOutput
    {{}, {}, "WriteLowOutputLimit", LOW_OUTPUT_LIMIT_W},
    {{}, {}, "WriteCurrOutputMode", CURRENT_OUTPUT_MODE_W, {kByCurrentOutputMode}},
    {"ReadFixedCurrValue", FIXED_CURRENT_VALUE_R, "WriteFixedCurrValue", FIXED_CURRENT_VALUE_W},
    {{}, {}, "WriteSimulation", SIMULATION_W, {kBySimulation}},
    {"ReadSimulationLevelValue", SIMULATION_LEVEL_VALUE_R, "WriteSimulationLevelValue", SIMULATION_LEVEL_VALUE_W},
    {"ReadSimulationVolumeValue", SIMULATION_VOLUME_VALUE_R,
     "WriteSimulationVolumeValue", SIMULATION_VOLUME_VALUE_W},
    {"ReadSimulationCurrentValue", SIMULATION_CURRENT_VALUE_R,
     "WriteSimulationCurrentValue", SIMULATION_CURRENT_VALUE_W},
    {"Read4mAValue", VAR_4MA_VALUE_R, "Write4mAValue", VAR_4MA_VALUE_W},
    {"Read20mAValue", VAR_20MA_VALUE_R, "Write20mAValue", VAR_20MA_VALUE_W},
    // ReadDisplay
    {{}, {}, "WriteLanguage", LANGUAGE_W},
    {{}, {}, "WriteBackToHome", BACK_TO_HOME_W},
    {{}, {}, "WriteFormatDisplay", FORMAT_DISPLAY_W},
    {{}, {}, "WriteNoOfDecimals", NO_OF_DECIMALS_W},
    {"ReadStepCharacter", SEPARATE_CHARACTER_R, "WriteStepCharacter", SEPARATE_CHARACTER_W},
    // ReadDiagnostics
    {{}, {}, "WriteClearLastError", CLEAR_LAST_ERROR_W, {kByClearLastError}},
    {"ReadResetToFactory", RESET_TO_FACTORY_R, "WriteResetToFactory", RESET_TO_FACTORY_W},
    {{}, {}, "WriteUnlockParameter", UNLOCK_PARAMETER_W},
    {"ReadDetectionWindow", DETECTION_WINDOW_R, "WriteDetectionWindow", DETECTION_WINDOW_W},
    {"ReadApplicationParameter", APPLICATION_PARAMETER_R, {}, {}},
    // ReadSystemParameter
    {"ReadProtocolSwNo", PROTOCOL_SW_NO_R, {}, {}},
    {{}, {}, "WriteDownLoadMode", DOWNLOAD_MODE_W},
    // no page
    {"ReadRespPreamNum", RESP_PREAMS_NUM_R, "WriteRespPreamNum", RESP_PREAMS_NUM_W, {}, kDropsResult},
    {{}, {}, "WriteDistanceUnit", DISTANCE_UNIT_W},
    {"ReadTemperatureUnit", TEMPERATURE_UNIT_R, "WriteTemperatureUnit", TEMPERATURE_UNIT_W},
    {"ReadEHtag", EH_TAG_R, "WriteEHtag", EH_TAG_W},
    {{}, {}, "WritePvUnit", COMMON_COMMAND_44, kAfterPvUnit, kReturnAtOnce},
};

// HART universal command 3 carries the loop current and the dynamic variables in one reply, so
// both names can share it. ReadDetailedInfo runs RefreshPV as one of its steps and depends on this
// row.
constexpr shapes::ReadRow kRefreshes[] = {
    {{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
};

// The page readers and the device-information hook.
constexpr shapes::StepMethod kPages[] = {
    {"ReadBasicSetup",
     {MethodCall{"ReadTankShape"}, MethodCall{"ReadMediumProperty"}, MethodCall{"ReadProcessCond"},
      MethodCall{"ReadEmptyCalibration"}, MethodCall{"ReadFullCalibration"}, MethodCall{"ReadCheckDistance"},
      MethodCall{"ReadRangeOfMapping"}, MethodCall{"ReadStartMapping"}}},
    {"ReadSafetySetting",
     {MethodCall{"ReadOutputOnAlarm"}, MethodCall{"ReadOutputOnAlarmValue"}, MethodCall{"ReadOutputEchoLoss"},
      MethodCall{"ReadRampSpanMin"}, MethodCall{"ReadDelayTime"}, MethodCall{"ReadSafetyDistance"},
      MethodCall{"ReadInSafetyDistance"}, MethodCall{"ReadAcknAlarm"}}},
    {"ReadTemperature",
     {MethodCall{"ReadMeasureadTemperature"}, MethodCall{"ReadMaxTemperatureLimit"},
      MethodCall{"ReadMaxMeasureadTemperature"}, MethodCall{"ReadReactorHighTemperature"},
      MethodCall{"ReadDefectTemperatureSensor"}}},
    {"ReadLinearisationMenu",
     {MethodCall{"ReadLevelUllage"}, MethodCall{"ReadLinearisation"}, MethodCall{"ReadTableNo"},
      MethodCall{"ReadInputLevel"}, MethodCall{"ReadInputVolume"}, MethodCall{"ReadMaxScale"},
      MethodCall{"ReadDiameterVessel"}}},
    {"ReadExtendedCalibration",
     {MethodCall{"ReadEchoQuality"}, MethodCall{"ReadOffset"}, MethodCall{"ReadPresMapDistance"},
      MethodCall{"ReadCustomerTankMap"}}},
    {"ReadOutput",
     {MethodCall{"ReadLowOutputLimit"}, MethodCall{"ReadCurrOutputMode"}, MethodCall{"ReadFixedCurrValue"},
      MethodCall{"ReadSimulation"}, MethodCall{"ReadSimulationLevelValue"}, MethodCall{"ReadSimulationVolumeValue"},
      MethodCall{"ReadSimulationCurrentValue"}, MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}}},
    {"ReadDisplay",
     {MethodCall{"ReadLanguage"}, MethodCall{"ReadBackToHome"}, MethodCall{"ReadFormatDisplay"},
      MethodCall{"ReadNoOfDecimals"}, MethodCall{"ReadStepCharacter"}}},
    {"ReadDiagnostics",
     {MethodCall{"ReadPresentError"}, MethodCall{"ReadPreviousError"}, MethodCall{"ReadClearLastError"},
      MethodCall{"ReadResetToFactory"}, MethodCall{"ReadUnlockParameter"}, MethodCall{"ReadMeasuredLevel"},
      MethodCall{"ReadDetectionWindow"}, MethodCall{"ReadApplicationParameter"}}},
    {"ReadSystemParameter",
     {MethodCall{"ReadProtocolSwNo"}, MethodCall{"ReadSerialNo"}, MethodCall{"ReadDownLoadMode"}}},
    {"ReadDetailedInfo",
     {MethodCall{"ReadLevelUllage"}, MethodCall{"ReadDistanceUnit"}, MethodCall{"RefreshPV"},
      MethodCall{"ReadRespPreamNum"}, MethodCall{"ReadLinearisation"}, MethodCall{"ReadTemperatureUnit"},
      MethodCall{"ReadMeasuredDistance"}, MethodCall{"ReadBlockingDistance"}}},
};

}  // namespace

// The FMR2xx table is passed with the list of names, so only those 41 reads are taken from it and
// none of its writes; the writes come from the local kItems. A page then mixes both:
// ReadBasicSetup gets ReadTankShape from the first call and ReadProcessCond from the second. To
// give a shared item its own read command, remove its name from the list, lower the count and fill
// in the read half of its row, or the method is defined twice.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_item_methods(package, hart::fmr2xx::kItems, kPolicy, kReadsOfFmr2xx);
  hart::shapes::define_item_pairs(package, kItems, kPolicy);
  hart::shapes::define_reads(package, kRefreshes);
  hart::shapes::define_step_methods(package, kPages);
}
