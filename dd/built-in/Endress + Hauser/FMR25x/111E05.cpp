// FMR25x level radar, device revision 5. Every item is a pair of a READ_<ITEM>
// and a WRITE_<ITEM> command; every write hands its send result back. The
// level/ullage read derives the units of the primary variable and of the pipe
// diameter from the selection.
#include <iterator>

#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;

// The package turns these command ids into named methods. Each id is bound to a method name in
// kItems, except the level/ullage read, which a hand-written function sends. The hook then calls
// the read methods by name, and a write can call further reads once it has been sent. A new item
// therefore needs its ids here, a row in kItems, an entry in kEveryItem and a higher count in the
// assertion below that list.
HART_COMMAND(READ_CUSTOMER_UNIT);
// The write with the widest effect: its row re-reads level/ullage, input volume and maximum scale,
// so those three do not stay in the store as they were under the former unit.
HART_COMMAND(WRITE_CUSTOMER_UNIT);
HART_COMMAND(READ_DISTANCE_UNIT);
// Its row re-reads level/ullage alone. That is enough to carry the new distance unit into the
// primary variable when the selection is 1 or 3; with 0 or 2 the customer unit is assigned again.
HART_COMMAND(WRITE_DISTANCE_UNIT);
// From here down to the overspill protection the rows name no re-reads, so the always-re-read
// policy has nothing to run after these writes.
HART_COMMAND(READ_MEDIA_TYPE);
HART_COMMAND(WRITE_MEDIA_TYPE);
HART_COMMAND(READ_LIQUID_TANK_SHAPE);
HART_COMMAND(WRITE_LIQUID_TANK_SHAPE);
HART_COMMAND(READ_LIQUID_MEDIUM_PROPERTY);
HART_COMMAND(WRITE_LIQUID_MEDIUM_PROPERTY);
HART_COMMAND(READ_LIQUID_PROCESS_COND);
HART_COMMAND(WRITE_LIQUID_PROCESS_COND);
HART_COMMAND(READ_SOLID_VESSEL_SILO);
HART_COMMAND(WRITE_SOLID_VESSEL_SILO);
HART_COMMAND(READ_SOLID_MEDIUM_PROPERTY);
HART_COMMAND(WRITE_SOLID_MEDIUM_PROPERTY);
HART_COMMAND(READ_SOLID_PROCESS_COND);
HART_COMMAND(WRITE_SOLID_PROCESS_COND);
HART_COMMAND(READ_EMPTY_CALIBRATION);
HART_COMMAND(WRITE_EMPTY_CALIBRATION);
HART_COMMAND(READ_FULL_CALIBRATION);
HART_COMMAND(WRITE_FULL_CALIBRATION);
// In the hook this read comes before ReadLevelUllage, so a unit which that function assigns to the
// pipe diameter is set after this reply has been taken in.
HART_COMMAND(READ_PIPE_DIAMETER);
HART_COMMAND(WRITE_PIPE_DIAMETER);
HART_COMMAND(READ_OUTPUT_ON_ALARM);
HART_COMMAND(WRITE_OUTPUT_ON_ALARM);
HART_COMMAND(READ_OUTPUT_ON_ALARM_VALUE);
HART_COMMAND(WRITE_OUTPUT_ON_ALARM_VALUE);
HART_COMMAND(READ_OUTPUT_ECHO_LOSS);
HART_COMMAND(WRITE_OUTPUT_ECHO_LOSS);
HART_COMMAND(READ_RAMP_SPAN_MIN);
HART_COMMAND(WRITE_RAMP_SPAN_MIN);
HART_COMMAND(READ_DELAY_TIME);
HART_COMMAND(WRITE_DELAY_TIME);
HART_COMMAND(READ_SAFETY_DISTANCE);
HART_COMMAND(WRITE_SAFETY_DISTANCE);
HART_COMMAND(READ_IN_SAFETY_DISTANCE);
HART_COMMAND(WRITE_IN_SAFETY_DISTANCE);
HART_COMMAND(READ_ACKN_ALARM);
HART_COMMAND(WRITE_ACKN_ALARM);
HART_COMMAND(READ_OVERSPILL_PROTECTION);
HART_COMMAND(WRITE_OVERSPILL_PROTECTION);
// Not bound through kItems: the level/ullage row leaves its read half empty because
// ReadLevelUllage has to derive units after the command, which a plain table row does not do.
HART_COMMAND(READ_LEVEL_ULLAGE);
// Its row re-reads through the method ReadLevelUllage and not through the bare command, so a new
// selection also moves the primary variable's unit.
HART_COMMAND(WRITE_LEVEL_ULLAGE);
HART_COMMAND(READ_LINEARISATION);
HART_COMMAND(WRITE_LINEARISATION);
HART_COMMAND(READ_TABLE_NO);
HART_COMMAND(WRITE_TABLE_NO);
// Read-only, like the input volume after it: with no write id, the write name and write command of
// the row stay empty.
HART_COMMAND(READ_INPUT_LEVEL);
// Also sent after a customer unit write, not just by the hook.
HART_COMMAND(READ_INPUT_VOLUME);
HART_COMMAND(READ_MAX_SCALE);
HART_COMMAND(WRITE_MAX_SCALE);
HART_COMMAND(READ_DIAMETER_VESSEL);
HART_COMMAND(WRITE_DIAMETER_VESSEL);
HART_COMMAND(READ_CHECK_DISTANCE);
HART_COMMAND(WRITE_CHECK_DISTANCE);
HART_COMMAND(READ_RANGE_OF_MAPPING);
HART_COMMAND(WRITE_RANGE_OF_MAPPING);
// The methods are named ReadStartMap and WriteStartMap, shorter than the ids. Steps find methods
// by name, so the hook has to use the spelling from the table.
HART_COMMAND(READ_START_MAPPING);
HART_COMMAND(WRITE_START_MAPPING);
// Read-only, and bound to the name ReadPresentMapDist.
HART_COMMAND(READ_PRES_MAP_DISTANCE);
HART_COMMAND(READ_CUSTOMER_TANK_MAP);
HART_COMMAND(WRITE_CUSTOMER_TANK_MAP);
// Read-only, as is the measured distance below; both are still part of the hook's full read.
HART_COMMAND(READ_ECHO_QUALITY);
HART_COMMAND(READ_OFFSET);
HART_COMMAND(WRITE_OFFSET);
HART_COMMAND(READ_MEASURED_DISTANCE);
HART_COMMAND(READ_BLOCKING_DISTANCE);
HART_COMMAND(WRITE_BLOCKING_DISTANCE);
HART_COMMAND(READ_ANTENNA_EXTENSION);
HART_COMMAND(WRITE_ANTENNA_EXTENSION);
HART_COMMAND(READ_REQ_PREAMS_NUM);
HART_COMMAND(WRITE_REQ_PREAMS_NUM);
HART_COMMAND(READ_LOW_OUTPUT_LIMIT);
HART_COMMAND(WRITE_LOW_OUTPUT_LIMIT);
HART_COMMAND(READ_CURRENT_OUTPUT_MODE);
HART_COMMAND(WRITE_CURRENT_OUTPUT_MODE);
HART_COMMAND(READ_FIXED_CURRENT_VALUE);
HART_COMMAND(WRITE_FIXED_CURRENT_VALUE);
HART_COMMAND(READ_4MA_VALUE);
HART_COMMAND(WRITE_4MA_VALUE);
HART_COMMAND(READ_20MA_VALUE);
HART_COMMAND(WRITE_20MA_VALUE);
HART_COMMAND(READ_SIMULATION);
HART_COMMAND(WRITE_SIMULATION);
HART_COMMAND(READ_LANGUAGE);
HART_COMMAND(WRITE_LANGUAGE);
HART_COMMAND(READ_BACK_TO_HOME);
HART_COMMAND(WRITE_BACK_TO_HOME);
HART_COMMAND(READ_FORMAT_DISPLAY);
HART_COMMAND(WRITE_FORMAT_DISPLAY);
HART_COMMAND(READ_NO_OF_DECIMALS);
HART_COMMAND(WRITE_NO_OF_DECIMALS);
// Bound to ReadStepCharacter and WriteStepCharacter. A search for the id's wording will not find
// the method, and changing the name in the table means changing it in kEveryItem too.
HART_COMMAND(READ_SEP_CHARACTER);
HART_COMMAND(WRITE_SEP_CHARACTER);
// The present and the previous error can only be read; the clear-last-error item that follows is a
// separate pair with its own write.
HART_COMMAND(READ_PRESENT_ERROR);
HART_COMMAND(READ_PREVIOUS_ERROR);
// The hook sends this read half. The write half goes out only through WriteClearLastError, which
// the hook does not list.
HART_COMMAND(READ_CLEAR_LAST_ERROR);
HART_COMMAND(WRITE_CLEAR_LAST_ERROR);
HART_COMMAND(READ_RESET_TO_FACTORY);
// Sent by WriteReset. The hook lists ReadReset only, so collecting the device information does not
// send this write.
HART_COMMAND(WRITE_RESET_TO_FACTORY);
HART_COMMAND(READ_UNLOCK_PARAMETER);
HART_COMMAND(WRITE_UNLOCK_PARAMETER);
// Read-only; the detection window that follows can be written, while the application parameter
// after it is read-only again.
HART_COMMAND(READ_MEASURED_LEVEL);
HART_COMMAND(READ_DETECTION_WINDOW);
HART_COMMAND(WRITE_DETECTION_WINDOW);
HART_COMMAND(READ_APPLICATION_PARAMETER);
HART_COMMAND(READ_EH_TAG);
HART_COMMAND(WRITE_EH_TAG);
HART_COMMAND(READ_DOWNLOAD_MODE);
HART_COMMAND(WRITE_DOWNLOAD_MODE);

// The selection that decides which of the two units below applies: 0 and 2 take the customer unit,
// 1 and 3 the distance unit.
HART_VARIABLE(VAR_LEVEL_ULLAGE);
HART_VARIABLE(VAR_CUSTOMER_UNIT);
HART_VARIABLE(VAR_DISTANCE_UNIT);
// A derived value: ReadLevelUllage copies one of the two units above into it, so it depends on
// both of them and on the selection.
HART_VARIABLE(VAR_PV_UNIT);
// Derived as well, but under a narrower condition than the primary variable's unit, so the two can
// differ.
HART_VARIABLE(VAR_PIPE_DIAMETER_UNIT);

// Every write hands its send result back; the unit writes re-read whatever it
// was.
constexpr shapes::ItemPolicy kPolicy{shapes::ReReads::always, shapes::Hands::send_result};

// The items in nine groups, in the order the hook reads them: read method,
// read, write method, write, re-reads after the write. A new selection or unit
// reaches the primary variable's unit through the level/ullage read.
constexpr shapes::ItemPair kItems[] = {
    // 1. units
    {"ReadCustomerUnit", READ_CUSTOMER_UNIT, "WriteCustomerUnit", WRITE_CUSTOMER_UNIT,
     {MethodCall{"ReadLevelUllage"}, MethodCall{"ReadInputVolume"}, MethodCall{"ReadMaxScale"}}},
    {"ReadDistanceUnit", READ_DISTANCE_UNIT, "WriteDistanceUnit", WRITE_DISTANCE_UNIT,
     {MethodCall{"ReadLevelUllage"}}},
    // 2. basic setup
    {"ReadMediatype", READ_MEDIA_TYPE, "WriteMediatype", WRITE_MEDIA_TYPE},
    {"ReadLiquidTankShape", READ_LIQUID_TANK_SHAPE, "WriteLiquidTankShape", WRITE_LIQUID_TANK_SHAPE},
    {"ReadLiquidMediumProperty", READ_LIQUID_MEDIUM_PROPERTY,
     "WriteLiquidMediumProperty", WRITE_LIQUID_MEDIUM_PROPERTY},
    {"ReadLiquidProcessCond", READ_LIQUID_PROCESS_COND, "WriteLiquidProcessCond", WRITE_LIQUID_PROCESS_COND},
    {"ReadSolidVesselSilo", READ_SOLID_VESSEL_SILO, "WriteSolidVesselSilo", WRITE_SOLID_VESSEL_SILO},
    {"ReadSolidMediumProperty", READ_SOLID_MEDIUM_PROPERTY,
     "WriteSolidMediumProperty", WRITE_SOLID_MEDIUM_PROPERTY},
    {"ReadSolidProcessCond", READ_SOLID_PROCESS_COND, "WriteSolidProcessCond", WRITE_SOLID_PROCESS_COND},
    {"ReadEmptyCalibration", READ_EMPTY_CALIBRATION, "WriteEmptyCalibration", WRITE_EMPTY_CALIBRATION},
    {"ReadFullCalibration", READ_FULL_CALIBRATION, "WriteFullCalibration", WRITE_FULL_CALIBRATION},
    {"ReadPipeDiameter", READ_PIPE_DIAMETER, "WritePipeDiameter", WRITE_PIPE_DIAMETER},
    // 3. safety settings
    {"ReadOutputOnAlarm", READ_OUTPUT_ON_ALARM, "WriteOutputOnAlarm", WRITE_OUTPUT_ON_ALARM},
    {"ReadOutputOnAlarmValue", READ_OUTPUT_ON_ALARM_VALUE, "WriteOutputOnAlarmValue", WRITE_OUTPUT_ON_ALARM_VALUE},
    {"ReadOutputEchoLoss", READ_OUTPUT_ECHO_LOSS, "WriteOutputEchoLoss", WRITE_OUTPUT_ECHO_LOSS},
    {"ReadRampSpanMin", READ_RAMP_SPAN_MIN, "WriteRampSpanMin", WRITE_RAMP_SPAN_MIN},
    {"ReadDelayTime", READ_DELAY_TIME, "WriteDelayTime", WRITE_DELAY_TIME},
    {"ReadSafetyDistance", READ_SAFETY_DISTANCE, "WriteSafetyDistance", WRITE_SAFETY_DISTANCE},
    {"ReadInSafetyDistance", READ_IN_SAFETY_DISTANCE, "WriteInSafetyDistance", WRITE_IN_SAFETY_DISTANCE},
    {"ReadAcknAlarm", READ_ACKN_ALARM, "WriteAcknAlarm", WRITE_ACKN_ALARM},
    {"ReadOverSpillProtect", READ_OVERSPILL_PROTECTION, "WriteOverSpillProtect", WRITE_OVERSPILL_PROTECTION},
    // 4. linearisation
    {{}, {}, "WriteLevelUllage", WRITE_LEVEL_ULLAGE, {MethodCall{"ReadLevelUllage"}}},  // its read derives: below
    {"ReadLinearisation", READ_LINEARISATION, "WriteLinearisation", WRITE_LINEARISATION},
    {"ReadTableNo", READ_TABLE_NO, "WriteTableNo", WRITE_TABLE_NO},
    {"ReadInputLevel", READ_INPUT_LEVEL, {}, {}},
    {"ReadInputVolume", READ_INPUT_VOLUME, {}, {}},
    {"ReadMaxScale", READ_MAX_SCALE, "WriteMaxScale", WRITE_MAX_SCALE},
    {"ReadDiameterVessel", READ_DIAMETER_VESSEL, "WriteDiameterVessel", WRITE_DIAMETER_VESSEL},
    // 5. mapping and extended calibration
    {"ReadCheckDistance", READ_CHECK_DISTANCE, "WriteCheckDistance", WRITE_CHECK_DISTANCE},
    {"ReadRangeOfMapping", READ_RANGE_OF_MAPPING, "WriteRangeOfMapping", WRITE_RANGE_OF_MAPPING},
    {"ReadStartMap", READ_START_MAPPING, "WriteStartMap", WRITE_START_MAPPING},
    {"ReadPresentMapDist", READ_PRES_MAP_DISTANCE, {}, {}},
    {"ReadCustomerTankMap", READ_CUSTOMER_TANK_MAP, "WriteCustomerTankMap", WRITE_CUSTOMER_TANK_MAP},
    {"ReadEchoQuality", READ_ECHO_QUALITY, {}, {}},
    {"ReadOffset", READ_OFFSET, "WriteOffset", WRITE_OFFSET},
    {"ReadMeasuredDist", READ_MEASURED_DISTANCE, {}, {}},
    {"ReadBlockingDistance", READ_BLOCKING_DISTANCE, "WriteBlockingDistance", WRITE_BLOCKING_DISTANCE},
    {"ReadAntennaExtension", READ_ANTENNA_EXTENSION, "WriteAntennaExtension", WRITE_ANTENNA_EXTENSION},
    {"ReadReqPreams", READ_REQ_PREAMS_NUM, "WriteReqPreams", WRITE_REQ_PREAMS_NUM},
    // 6. output
    {"ReadLowOutputLimit", READ_LOW_OUTPUT_LIMIT, "WriteLowOutputLimit", WRITE_LOW_OUTPUT_LIMIT},
    {"ReadCurrOutputMode", READ_CURRENT_OUTPUT_MODE, "WriteCurrOutputMode", WRITE_CURRENT_OUTPUT_MODE},
    {"ReadFixedCurrValue", READ_FIXED_CURRENT_VALUE, "WriteFixedCurrValue", WRITE_FIXED_CURRENT_VALUE},
    {"Read4mAValue", READ_4MA_VALUE, "Write4mAValue", WRITE_4MA_VALUE},
    {"Read20mAValue", READ_20MA_VALUE, "Write20mAValue", WRITE_20MA_VALUE},
    {"ReadSimulation", READ_SIMULATION, "WriteSimulation", WRITE_SIMULATION},
    // 7. display
    {"ReadLanguage", READ_LANGUAGE, "WriteLanguage", WRITE_LANGUAGE},
    {"ReadBackToHome", READ_BACK_TO_HOME, "WriteBackToHome", WRITE_BACK_TO_HOME},
    {"ReadFormatDisplay", READ_FORMAT_DISPLAY, "WriteFormatDisplay", WRITE_FORMAT_DISPLAY},
    {"ReadNoOfDecimals", READ_NO_OF_DECIMALS, "WriteNoOfDecimals", WRITE_NO_OF_DECIMALS},
    {"ReadStepCharacter", READ_SEP_CHARACTER, "WriteStepCharacter", WRITE_SEP_CHARACTER},
    // 8. diagnostics
    {"ReadPresentError", READ_PRESENT_ERROR, {}, {}},
    {"ReadPreviousError", READ_PREVIOUS_ERROR, {}, {}},
    {"ReadClearLastError", READ_CLEAR_LAST_ERROR, "WriteClearLastError", WRITE_CLEAR_LAST_ERROR},
    {"ReadReset", READ_RESET_TO_FACTORY, "WriteReset", WRITE_RESET_TO_FACTORY},
    {"ReadUnlockParameter", READ_UNLOCK_PARAMETER, "WriteUnlockParameter", WRITE_UNLOCK_PARAMETER},
    {"ReadMeasuredLevel", READ_MEASURED_LEVEL, {}, {}},
    {"ReadDetectionWindow", READ_DETECTION_WINDOW, "WriteDetectionWindow", WRITE_DETECTION_WINDOW},
    {"ReadApplicationParam", READ_APPLICATION_PARAMETER, {}, {}},
    // 9. system
    {"ReadEHtag", READ_EH_TAG, "WriteEHtag", WRITE_EH_TAG},
    {"ReadDownLoadMode", READ_DOWNLOAD_MODE, "WriteDownLoadMode", WRITE_DOWNLOAD_MODE},
};

// The selection's unit, customer (0, 2) or distance (1, 3), becomes the
// primary variable's unit; the pipe diameter follows it only in inches (47) or
// millimetres (49). The units come from the store, where a unit just written
// already stands, also when the read fails.
void ReadLevelUllage(Host& h) {
  // Must come before the selection is fetched: after WriteLevelUllage this is the step that brings
  // the device's selection into the store. The send result is dropped, so a failed read does not
  // stop the derivation, which then works with the stored selection.
  h.ReadCommand(READ_LEVEL_ULLAGE);
  // Neither unit is requested from the device here. Callers have to refresh them first, as the
  // hook does by running both unit reads ahead of this method.
  const Int customer_unit = h._ivar_value(VAR_CUSTOMER_UNIT);
  const Int distance_unit = h._ivar_value(VAR_DISTANCE_UNIT);
  const Int selection = h._ivar_value(VAR_LEVEL_ULLAGE);
  // The zero is only a starting value and is not stored: the branches below either replace it or
  // return.
  Int unit = 0;
  // With customer unit 57, distance unit 49 and selection 2, unit becomes 57; with selection 3 it
  // becomes 49. A selection of 4 returns at once and leaves both derived units as they were.
  if (selection == 0 || selection == 2)
    unit = customer_unit;
  else if (selection == 1 || selection == 3)
    unit = distance_unit;
  else
    return;
  // Reached only with a selection from 0 to 3. The unit code is passed on as it stands, without a
  // range check.
  h._iassign(VAR_PV_UNIT, unit);
  // For unit 49 both variables end up at 49. For unit 57 only the primary variable changes, and
  // the pipe diameter keeps its earlier unit.
  if (unit == 47 || unit == 49) h._iassign(VAR_PIPE_DIAMETER_UNIT, unit);
}

// The hook: every item's read, group by group in the table's order, so both
// units stand fresh in the store before the level/ullage read derives from
// them.
constexpr shapes::Step kEveryItem[] = {
    MethodCall{"ReadCustomerUnit"}, MethodCall{"ReadDistanceUnit"}, MethodCall{"ReadMediatype"},
    MethodCall{"ReadLiquidTankShape"}, MethodCall{"ReadLiquidMediumProperty"}, MethodCall{"ReadLiquidProcessCond"},
    MethodCall{"ReadSolidVesselSilo"}, MethodCall{"ReadSolidMediumProperty"}, MethodCall{"ReadSolidProcessCond"},
    MethodCall{"ReadEmptyCalibration"}, MethodCall{"ReadFullCalibration"}, MethodCall{"ReadPipeDiameter"},
    MethodCall{"ReadOutputOnAlarm"}, MethodCall{"ReadOutputOnAlarmValue"}, MethodCall{"ReadOutputEchoLoss"},
    MethodCall{"ReadRampSpanMin"}, MethodCall{"ReadDelayTime"}, MethodCall{"ReadSafetyDistance"},
    MethodCall{"ReadInSafetyDistance"}, MethodCall{"ReadAcknAlarm"}, MethodCall{"ReadOverSpillProtect"},
    MethodCall{"ReadLevelUllage"}, MethodCall{"ReadLinearisation"}, MethodCall{"ReadTableNo"},
    MethodCall{"ReadInputLevel"}, MethodCall{"ReadInputVolume"}, MethodCall{"ReadMaxScale"},
    MethodCall{"ReadDiameterVessel"}, MethodCall{"ReadCheckDistance"}, MethodCall{"ReadRangeOfMapping"},
    MethodCall{"ReadStartMap"}, MethodCall{"ReadPresentMapDist"}, MethodCall{"ReadCustomerTankMap"},
    MethodCall{"ReadEchoQuality"}, MethodCall{"ReadOffset"}, MethodCall{"ReadMeasuredDist"},
    MethodCall{"ReadBlockingDistance"}, MethodCall{"ReadAntennaExtension"}, MethodCall{"ReadReqPreams"},
    MethodCall{"ReadLowOutputLimit"}, MethodCall{"ReadCurrOutputMode"}, MethodCall{"ReadFixedCurrValue"},
    MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}, MethodCall{"ReadSimulation"},
    MethodCall{"ReadLanguage"}, MethodCall{"ReadBackToHome"}, MethodCall{"ReadFormatDisplay"},
    MethodCall{"ReadNoOfDecimals"}, MethodCall{"ReadStepCharacter"}, MethodCall{"ReadPresentError"},
    MethodCall{"ReadPreviousError"}, MethodCall{"ReadClearLastError"}, MethodCall{"ReadReset"},
    MethodCall{"ReadUnlockParameter"}, MethodCall{"ReadMeasuredLevel"}, MethodCall{"ReadDetectionWindow"},
    MethodCall{"ReadApplicationParam"}, MethodCall{"ReadEHtag"}, MethodCall{"ReadDownLoadMode"},
};
// 59 reads come from kItems and one is the hand-written ReadLevelUllage. The build stops when an
// entry is dropped or added without changing the count, but a misspelt name, a duplicate replacing
// another entry or a wrong order still compiles.
static_assert(std::size(kEveryItem) == 60);

// A single method whose steps are the whole list above, so the order of kEveryItem is the order of
// the reads.
constexpr shapes::StepMethod kHook[] = {{"ReadDetailedInfo", kEveryItem}};

// Both names share one row and one command. HART universal command 3 returns the loop current and
// the dynamic variables in the same reply, so it serves the primary variable and the analog output
// alike.
constexpr shapes::ReadRow kRefreshes[] = {
    {{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
};

}  // namespace

// The common library is loaded first and this package's own methods are added after it.
// ReadLevelUllage needs its own define call because its table row supplies only the write; the
// unit rows and the hook refer to it by that exact name. The revision 1 package loads this one, so
// any change here reaches those devices too.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_item_pairs(package, kItems, kPolicy);
  package.define({{"ReadLevelUllage", ReadLevelUllage}});
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kRefreshes);
}
