#pragma once
// The FMR2xx package's item command pairs: <ITEM>_R reads an item, <ITEM>_W
// writes it. The FMR2xx package defines them all; the FMU4x package takes 41 of
// their read methods by name.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"

namespace hart::fmr2xx {

using shapes::MethodCall;

HART_COMMAND(TANK_SHAPE_R);
HART_COMMAND(TANK_SHAPE_W);
HART_COMMAND(MEDIUM_PROPERTY_R);
HART_COMMAND(MEDIUM_PROPERTY_W);
HART_COMMAND(PROCESS_CONDITION_R);
// After a send that did not fail, the write re-reads the pipe diameter, the one item its row
// lists.
HART_COMMAND(PROCESS_CONDITION_W);
HART_COMMAND(EMPTY_CALIBRATION_R);
HART_COMMAND(EMPTY_CALIBRATION_W);
HART_COMMAND(FULL_CALIBRATION_R);
HART_COMMAND(FULL_CALIBRATION_W);
HART_COMMAND(PIPE_DIAMETER_R);
HART_COMMAND(PIPE_DIAMETER_W);
// Has no write partner, so its row leaves the write method and write command empty. The value is
// refreshed by its own read method or after a change of distance unit.
HART_COMMAND(MEASURED_DISTANCE_R);
HART_COMMAND(CHECK_DISTANCE_R);
// The write re-reads its own item first, then the mapping range and the mapping start, so all
// three are fetched again after one send.
HART_COMMAND(CHECK_DISTANCE_W);
// The method names shorten this item to ReadRangeOfMap and WriteRangeOfMap. Re-read lists must
// quote the method name, not the command identifier.
HART_COMMAND(RANGE_OF_MAPPING_R);
HART_COMMAND(RANGE_OF_MAPPING_W);
HART_COMMAND(START_MAPPING_R);
// The write re-reads the check distance and the mapping range, but not its own item. The check
// distance write lists ReadStartMap in turn; since both lists name read methods, neither write
// sets off the other.
HART_COMMAND(START_MAPPING_W);
HART_COMMAND(OUTPUT_ON_ALARM_R);
// The write is followed by a read of the separate alarm value item below.
HART_COMMAND(OUTPUT_ON_ALARM_W);
HART_COMMAND(OUTPUT_ON_ALARM_VALUE_R);
HART_COMMAND(OUTPUT_ON_ALARM_VALUE_W);
HART_COMMAND(OUTPUT_ECHO_LOSS_R);
// The write is followed by a read of the ramp span.
HART_COMMAND(OUTPUT_ECHO_LOSS_W);
HART_COMMAND(RAMP_SPAN_MIN_R);
HART_COMMAND(RAMP_SPAN_MIN_W);
HART_COMMAND(DELAY_TIME_R);
HART_COMMAND(DELAY_TIME_W);
HART_COMMAND(SAFETY_DISTANCE_R);
HART_COMMAND(SAFETY_DISTANCE_W);
HART_COMMAND(IN_SAFETY_DISTANCE_R);
HART_COMMAND(IN_SAFETY_DISTANCE_W);
HART_COMMAND(ACKN_ALARM_R);
HART_COMMAND(ACKN_ALARM_W);
HART_COMMAND(OVERSPILL_PROTECTION_R);
HART_COMMAND(OVERSPILL_PROTECTION_W);
HART_COMMAND(LEVEL_ULLAGE_R);
// The write has the longest re-read list written directly in a row: universal command 1, then six
// read methods. ReadLinearisation is among them, but it is only a read, so the re-reads attached
// to WriteLinearisation, such as the table number, do not follow from it.
HART_COMMAND(LEVEL_ULLAGE_W);
HART_COMMAND(LINEARISATION_R);
// The write re-reads universal command 1, then the table number, input level, input volume,
// maximum scale and vessel diameter.
HART_COMMAND(LINEARISATION_W);
// The customer unit stands just before this item in kItems but has no pair here: it is read with
// universal command 1 and written with common command 44.
HART_COMMAND(TABLE_NO_R);
HART_COMMAND(TABLE_NO_W);
HART_COMMAND(INPUT_LEVEL_R);
// Read only. It is fetched again after a write of level/ullage, linearisation or customer unit.
HART_COMMAND(INPUT_VOLUME_R);
HART_COMMAND(MAX_SCALE_R);
HART_COMMAND(MAX_SCALE_W);
HART_COMMAND(DIAMETER_VESSEL_R);
HART_COMMAND(DIAMETER_VESSEL_W);
// Read only and named in no re-read list here, so no write in this table refreshes it.
HART_COMMAND(ECHO_QUALITY_R);
HART_COMMAND(OFFSET_R);
HART_COMMAND(OFFSET_W);
HART_COMMAND(ANTENNA_EXTENSION_R);
HART_COMMAND(ANTENNA_EXTENSION_W);
HART_COMMAND(BLOCKING_DISTANCE_R);
HART_COMMAND(BLOCKING_DISTANCE_W);
HART_COMMAND(PRES_MAP_DISTANCE_R);
HART_COMMAND(CUSTOMER_TANK_MAP_R);
// The write reads the present map distance first and then its own item again.
HART_COMMAND(CUSTOMER_TANK_MAP_W);
HART_COMMAND(LOW_OUTPUT_LIMIT_R);
HART_COMMAND(LOW_OUTPUT_LIMIT_W);
HART_COMMAND(CURRENT_OUTPUT_MODE_R);
// The write re-reads the 4 mA value, the 20 mA value and the fixed current; the last is
// ReadFixedCurrValue, which sends FIXED_OUTPUT_VALUE_R.
HART_COMMAND(CURRENT_OUTPUT_MODE_W);
HART_COMMAND(FIXED_OUTPUT_VALUE_R);
HART_COMMAND(FIXED_OUTPUT_VALUE_W);
HART_COMMAND(VALUE_4MA_R);
HART_COMMAND(VALUE_4MA_W);
HART_COMMAND(VALUE_20MA_R);
HART_COMMAND(VALUE_20MA_W);
HART_COMMAND(SIMULATION_R);
HART_COMMAND(SIMULATION_W);
HART_COMMAND(SIMULATION_LEVEL_VALUE_R);
HART_COMMAND(SIMULATION_LEVEL_VALUE_W);
HART_COMMAND(SIMULATION_VOLUME_VALUE_R);
HART_COMMAND(SIMULATION_VOLUME_VALUE_W);
HART_COMMAND(SIMULATION_CURRENT_VALUE_R);
HART_COMMAND(SIMULATION_CURRENT_VALUE_W);
HART_COMMAND(LANGUAGE_R);
HART_COMMAND(LANGUAGE_W);
HART_COMMAND(BACK_TO_HOME_R);
HART_COMMAND(BACK_TO_HOME_W);
HART_COMMAND(FORMAT_DISPLAY_R);
HART_COMMAND(FORMAT_DISPLAY_W);
HART_COMMAND(NO_OF_DECIMALS_R);
HART_COMMAND(NO_OF_DECIMALS_W);
HART_COMMAND(SEP_CHARACTER_R);
HART_COMMAND(SEP_CHARACTER_W);
HART_COMMAND(PRESENT_ERROR_R);
HART_COMMAND(PREVIOUS_ERROR_R);
HART_COMMAND(CLEAR_LAST_ERROR_R);
// Its row is the one that carries its own policy, kReReadAlways.
HART_COMMAND(CLEAR_LAST_ERROR_W);
HART_COMMAND(RESET_R);
HART_COMMAND(RESET_W);
HART_COMMAND(UNLOCK_PARAMETER_R);
HART_COMMAND(UNLOCK_PARAMETER_W);
HART_COMMAND(MEASURED_LEVEL_R);
HART_COMMAND(DISTANCE_UNIT_R);
// The write takes its re-reads from kAfterDistanceUnit, which holds twelve read methods, instead
// of listing them in the row.
HART_COMMAND(DISTANCE_UNIT_W);
HART_COMMAND(DOWNLOAD_MODE_R);
HART_COMMAND(DOWNLOAD_MODE_W);
HART_COMMAND(SERIAL_NO_R);

// The simulation mode, read from the store after the send: the value just
// written selects the simulated value to read.
HART_VARIABLE(VAR_SIMULATION);

inline constexpr shapes::DispatchCase kSimulationCases[] = {
    {1, {MethodCall{"ReadSimulationLevel"}}},
    {2, {MethodCall{"ReadSimulationVolume"}}},
    {3, {MethodCall{"ReadSimulationCurrent"}}},
};
// Stands as the single re-read entry of WriteSimulation. The choice has to wait until the send is
// over, because it depends on the mode held in VAR_SIMULATION at that point.
inline constexpr shapes::Dispatch kBySimulation{VAR_SIMULATION, kSimulationCases};

// Every value the device keeps in the distance unit.
inline constexpr shapes::Steps kAfterDistanceUnit{
    MethodCall{"ReadEmptyCalibration"}, MethodCall{"ReadFullCalibration"}, MethodCall{"ReadMeasuredDistance"},
    MethodCall{"ReadRangeOfMap"}, MethodCall{"ReadInputLevel"}, MethodCall{"ReadDiameterVessel"},
    MethodCall{"ReadOffset"}, MethodCall{"ReadAntennaExtension"}, MethodCall{"ReadBlockingDistance"},
    MethodCall{"ReadPresMapDistance"}, MethodCall{"ReadSimulationLevel"}, MethodCall{"ReadMeasuredLevel"},
};

// No write hands anything back; a write re-reads only after a send that did
// not fail, except the clear of the last error, which re-reads in any case.
inline constexpr shapes::ItemPolicy kPolicy{shapes::ReReads::after_success, shapes::Hands::nothing};
// With this policy a failed WriteClearLastError still runs ReadClearLastError and
// ReadPreviousError, whereas a failed WriteCheckDistance under kPolicy runs none of its three
// re-reads.
inline constexpr shapes::ItemPolicy kReReadAlways{shapes::ReReads::always, shapes::Hands::nothing};

// The items in the order the package defines them: read method, read, write
// method, write, re-reads after the write. Universal command 1 brings the
// primary variable with its unit.
inline constexpr shapes::ItemPair kItems[] = {
    // basic setup
    {"ReadTankShape", TANK_SHAPE_R, "WriteTankShape", TANK_SHAPE_W},
    {"ReadMediumProperty", MEDIUM_PROPERTY_R, "WriteMediumProperty", MEDIUM_PROPERTY_W},
    {"ReadProcessCondition", PROCESS_CONDITION_R, "WriteProcessCondition", PROCESS_CONDITION_W,
     {MethodCall{"ReadPipeDiameter"}}},
    {"ReadEmptyCalibration", EMPTY_CALIBRATION_R, "WriteEmptyCalibration", EMPTY_CALIBRATION_W},
    {"ReadFullCalibration", FULL_CALIBRATION_R, "WriteFullCalibration", FULL_CALIBRATION_W},
    {"ReadPipeDiameter", PIPE_DIAMETER_R, "WritePipeDiameter", PIPE_DIAMETER_W},
    {"ReadMeasuredDistance", MEASURED_DISTANCE_R, {}, {}},
    {"ReadCheckDistance", CHECK_DISTANCE_R, "WriteCheckDistance", CHECK_DISTANCE_W,
     {MethodCall{"ReadCheckDistance"}, MethodCall{"ReadRangeOfMap"}, MethodCall{"ReadStartMap"}}},
    {"ReadRangeOfMap", RANGE_OF_MAPPING_R, "WriteRangeOfMap", RANGE_OF_MAPPING_W},
    {"ReadStartMap", START_MAPPING_R, "WriteStartMap", START_MAPPING_W,
     {MethodCall{"ReadCheckDistance"}, MethodCall{"ReadRangeOfMap"}}},
    // safety settings
    {"ReadOutputOnAlarm", OUTPUT_ON_ALARM_R, "WriteOutputOnAlarm", OUTPUT_ON_ALARM_W,
     {MethodCall{"ReadOutputOnAlarmValue"}}},
    {"ReadOutputOnAlarmValue", OUTPUT_ON_ALARM_VALUE_R, "WriteOutputOnAlarmValue", OUTPUT_ON_ALARM_VALUE_W},
    {"ReadOutputEchoLoss", OUTPUT_ECHO_LOSS_R, "WriteOutputEchoLoss", OUTPUT_ECHO_LOSS_W,
     {MethodCall{"ReadRampSpanMin"}}},
    {"ReadRampSpanMin", RAMP_SPAN_MIN_R, "WriteRampSpanMin", RAMP_SPAN_MIN_W},
    {"ReadDelayTime", DELAY_TIME_R, "WriteDelayTime", DELAY_TIME_W},
    {"ReadSafetyDistance", SAFETY_DISTANCE_R, "WriteSafetyDistance", SAFETY_DISTANCE_W},
    {"ReadInSafetyDistance", IN_SAFETY_DISTANCE_R, "WriteInSafetyDistance", IN_SAFETY_DISTANCE_W},
    {"ReadAcknAlarm", ACKN_ALARM_R, "WriteAcknAlarm", ACKN_ALARM_W},
    {"ReadOverSpillProtect", OVERSPILL_PROTECTION_R, "WriteOverSpillProtect", OVERSPILL_PROTECTION_W},
    // linearisation and units
    {"ReadLevelUllage", LEVEL_ULLAGE_R, "WriteLevelUllage", LEVEL_ULLAGE_W,
     {UNIVERSAL_COMMAND_1, MethodCall{"ReadLinearisation"}, MethodCall{"ReadMaxScale"}, MethodCall{"ReadInputVolume"},
      MethodCall{"ReadSimulationVolume"}, MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}}},
    {"ReadLinearisation", LINEARISATION_R, "WriteLinearisation", LINEARISATION_W,
     {UNIVERSAL_COMMAND_1, MethodCall{"ReadTableNo"}, MethodCall{"ReadInputLevel"}, MethodCall{"ReadInputVolume"},
      MethodCall{"ReadMaxScale"}, MethodCall{"ReadDiameterVessel"}}},
    {"ReadCustomerUnit", UNIVERSAL_COMMAND_1, "WriteCustomerUnit", COMMON_COMMAND_44,
     {UNIVERSAL_COMMAND_1, MethodCall{"ReadMaxScale"}, MethodCall{"ReadInputVolume"},
      MethodCall{"ReadSimulationVolume"}, MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}}},
    {"ReadTableNo", TABLE_NO_R, "WriteTableNo", TABLE_NO_W},
    {"ReadInputLevel", INPUT_LEVEL_R, {}, {}},
    {"ReadInputVolume", INPUT_VOLUME_R, {}, {}},
    {"ReadMaxScale", MAX_SCALE_R, "WriteMaxScale", MAX_SCALE_W},
    {"ReadDiameterVessel", DIAMETER_VESSEL_R, "WriteDiameterVessel", DIAMETER_VESSEL_W},
    // extended calibration
    {"ReadEchoQuality", ECHO_QUALITY_R, {}, {}},
    {"ReadOffset", OFFSET_R, "WriteOffset", OFFSET_W},
    {"ReadAntennaExtension", ANTENNA_EXTENSION_R, "WriteAntennaExtension", ANTENNA_EXTENSION_W},
    {"ReadBlockingDistance", BLOCKING_DISTANCE_R, "WriteBlockingDistance", BLOCKING_DISTANCE_W},
    {"ReadPresMapDistance", PRES_MAP_DISTANCE_R, {}, {}},
    {"ReadCustomerTankMap", CUSTOMER_TANK_MAP_R, "WriteCustomerTankMap", CUSTOMER_TANK_MAP_W,
     {MethodCall{"ReadPresMapDistance"}, MethodCall{"ReadCustomerTankMap"}}},
    // output
    {"ReadLowOutputLimit", LOW_OUTPUT_LIMIT_R, "WriteLowOutputLimit", LOW_OUTPUT_LIMIT_W},
    {"ReadCurrOutputMode", CURRENT_OUTPUT_MODE_R, "WriteCurrOutputMode", CURRENT_OUTPUT_MODE_W,
     {MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}, MethodCall{"ReadFixedCurrValue"}}},
    {"ReadFixedCurrValue", FIXED_OUTPUT_VALUE_R, "WriteFixedCurrValue", FIXED_OUTPUT_VALUE_W},
    {"Read4mAValue", VALUE_4MA_R, "Write4mAValue", VALUE_4MA_W},
    {"Read20mAValue", VALUE_20MA_R, "Write20mAValue", VALUE_20MA_W},
    {"ReadSimulation", SIMULATION_R, "WriteSimulation", SIMULATION_W, {kBySimulation}},
    {"ReadSimulationLevel", SIMULATION_LEVEL_VALUE_R, "WriteSimulationLevel", SIMULATION_LEVEL_VALUE_W},
    {"ReadSimulationVolume", SIMULATION_VOLUME_VALUE_R, "WriteSimulationVolume", SIMULATION_VOLUME_VALUE_W},
    {"ReadSimulationCurrent", SIMULATION_CURRENT_VALUE_R, "WriteSimulationCurrent", SIMULATION_CURRENT_VALUE_W},
    // display
    {"ReadLanguage", LANGUAGE_R, "WriteLanguage", LANGUAGE_W},
    {"ReadBackToHome", BACK_TO_HOME_R, "WriteBackToHome", BACK_TO_HOME_W},
    {"ReadFormatDisplay", FORMAT_DISPLAY_R, "WriteFormatDisplay", FORMAT_DISPLAY_W},
    {"ReadNoOfDecimals", NO_OF_DECIMALS_R, "WriteNoOfDecimals", NO_OF_DECIMALS_W},
    {"ReadSepCharacter", SEP_CHARACTER_R, "WriteSepCharacter", SEP_CHARACTER_W},
    // diagnostics
    {"ReadPresentError", PRESENT_ERROR_R, {}, {}},
    {"ReadPreviousError", PREVIOUS_ERROR_R, {}, {}},
    {"ReadClearLastError", CLEAR_LAST_ERROR_R, "WriteClearLastError", CLEAR_LAST_ERROR_W,
     {MethodCall{"ReadClearLastError"}, MethodCall{"ReadPreviousError"}}, kReReadAlways},
    {"ReadReset", RESET_R, "WriteReset", RESET_W},
    {"ReadUnlockParameter", UNLOCK_PARAMETER_R, "WriteUnlockParameter", UNLOCK_PARAMETER_W},
    {"ReadMeasuredLevel", MEASURED_LEVEL_R, {}, {}},
    // system
    {"ReadDistanceUnit", DISTANCE_UNIT_R, "WriteDistanceUnit", DISTANCE_UNIT_W, kAfterDistanceUnit},
    {"ReadDownLoadMode", DOWNLOAD_MODE_R, "WriteDownLoadMode", DOWNLOAD_MODE_W},
    {"ReadSerialNo", SERIAL_NO_R, {}, {}},
};

}  // namespace hart::fmr2xx
