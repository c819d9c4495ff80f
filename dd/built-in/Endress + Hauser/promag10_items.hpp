#pragma once
// The PROMAG10 package's tables: every device item as an item command pair,
// the refresh reads and the device-information hook. The PROMAG10 package
// defines them all; the PROMASS40 package takes some of its methods from these
// same rows by name.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"

namespace hart::promag10 {

using shapes::MethodCall;

// Item command pairs, <item>_R reads and <item>_W writes.
HART_COMMAND(VOLUME_FLOW_UNIT_R);
HART_COMMAND(VOLUME_FLOW_UNIT_W);
HART_COMMAND(VOLUME_UNIT_R);
HART_COMMAND(VOLUME_UNIT_W);
HART_COMMAND(VOLUME_PULSE_UNIT_R);
HART_COMMAND(FORMAT_DATE_TIME_R);
HART_COMMAND(FORMAT_DATE_TIME_W);
HART_COMMAND(LANGUAGE_R);
HART_COMMAND(LANGUAGE_W);
HART_COMMAND(ACCESS_CODE_R);
HART_COMMAND(ACCESS_CODE_W);
HART_COMMAND(DEFAULT_PRIVATE_CODE_R);
HART_COMMAND(DEFAULT_PRIVATE_CODE_W);
HART_COMMAND(FORMAT_R);
HART_COMMAND(FORMAT_W);
HART_COMMAND(CONTRAST_LCD_R);
HART_COMMAND(CONTRAST_LCD_W);
HART_COMMAND(TEST_DISPLAY_R);
HART_COMMAND(TEST_DISPLAY_W);
HART_COMMAND(SUM_R);
HART_COMMAND(OVERFLOW_R);
HART_COMMAND(RESET_TOTALIZER_R);
HART_COMMAND(RESET_TOTALIZER_W);
HART_COMMAND(CURRENT_SPAN_R);
HART_COMMAND(CURRENT_SPAN_W);
HART_COMMAND(VALUE_20MA_R);
HART_COMMAND(VALUE_20MA_W);
HART_COMMAND(TIME_CONSTANT_W);
HART_COMMAND(OPERATION_MODE_R);
HART_COMMAND(OPERATION_MODE_W);
HART_COMMAND(PULSE_VALUE_R);
HART_COMMAND(PULSE_VALUE_W);
HART_COMMAND(PULSE_WIDTH_R);
HART_COMMAND(PULSE_WIDTH_W);
HART_COMMAND(OUTPUT_SIGNAL_R);
HART_COMMAND(OUTPUT_SIGNAL_W);
HART_COMMAND(ASSIGN_STATUS_R);
HART_COMMAND(ASSIGN_STATUS_W);
HART_COMMAND(ON_VALUE_R);
HART_COMMAND(ON_VALUE_W);
HART_COMMAND(OFF_VALUE_R);
HART_COMMAND(OFF_VALUE_W);
HART_COMMAND(ON_VALUE_LF_CUTOFF_R);
HART_COMMAND(ON_VALUE_LF_CUTOFF_W);
HART_COMMAND(EMPTY_PIPE_DETECT_R);
HART_COMMAND(EMPTY_PIPE_DETECT_W);
HART_COMMAND(EPD_ADJUSTMENT_R);
HART_COMMAND(EPD_ADJUSTMENT_W);
HART_COMMAND(INSTALL_DIRECTION_SENSOR_R);
HART_COMMAND(INSTALL_DIRECTION_SENSOR_W);
HART_COMMAND(MEASURING_MODE_R);
HART_COMMAND(MEASURING_MODE_W);
HART_COMMAND(POSITIVE_ZERO_RETURN_R);
HART_COMMAND(POSITIVE_ZERO_RETURN_W);
HART_COMMAND(SYSTEM_DAMPING_R);
HART_COMMAND(SYSTEM_DAMPING_W);
HART_COMMAND(CALIBRATION_DATE_R);
HART_COMMAND(CALIBRATION_DATE_W);
HART_COMMAND(K_FACTOR_R);
HART_COMMAND(K_FACTOR_W);
HART_COMMAND(ZERO_POINT_R);
HART_COMMAND(ZERO_POINT_W);
HART_COMMAND(NOMINAL_DIAMETER_R);
HART_COMMAND(NOMINAL_DIAMETER_W);
HART_COMMAND(MEASURING_PERIOD_R);
HART_COMMAND(MEASURING_PERIOD_W);
HART_COMMAND(FAIL_SAFE_MODE_R);
HART_COMMAND(FAIL_SAFE_MODE_W);
HART_COMMAND(ALARM_DELAY_R);
HART_COMMAND(ALARM_DELAY_W);
HART_COMMAND(SYSTEM_RESET_R);
HART_COMMAND(SYSTEM_RESET_W);
HART_COMMAND(SELF_CHECKING_R);
HART_COMMAND(SELF_CHECKING_W);
HART_COMMAND(SIMULATION_FAIL_SAFE_MODE_R);
HART_COMMAND(SIMULATION_FAIL_SAFE_MODE_W);
HART_COMMAND(SIMULATION_MEASURED_R);
HART_COMMAND(SIMULATION_MEASURED_W);
HART_COMMAND(VALUE_SIMULATION_MEASURED_R);
HART_COMMAND(VALUE_SIMULATION_MEASURED_W);

// The two mode variables the writes dispatch on, read from the store after
// the send: the value just written.
HART_VARIABLE(VAR_OPERATION_MODE);
HART_VARIABLE(VAR_ASSIGN_STATUS);

// Operation mode: the pulse output or the status output items.
inline constexpr shapes::DispatchCase kOperationModeCases[] = {
    {62016, {MethodCall{"ReadPulseValue"}, MethodCall{"ReadPulseWidth"}, MethodCall{"ReadOutputSignal"}}},
    // The status assignment is read by its read method, which dispatches on
    // nothing, so both the on and the off value follow whatever it holds.
    {62018, {MethodCall{"ReadAssignStatus"}, MethodCall{"ReadOnValue"}, MethodCall{"ReadOffValue"}}},
};
inline constexpr shapes::Dispatch kByOperationMode{VAR_OPERATION_MODE, kOperationModeCases};

// Status assignment: the on value, or the on and the off value.
inline constexpr shapes::DispatchCase kAssignStatusCases[] = {
    {62024, {MethodCall{"ReadOnValue"}}},
    {62026, {MethodCall{"ReadOnValue"}, MethodCall{"ReadOffValue"}}},
};
inline constexpr shapes::Dispatch kByAssignStatus{VAR_ASSIGN_STATUS, kAssignStatusCases};

// Every write sends, then runs its re-reads whatever the result, and hands
// nothing back.
inline constexpr shapes::ItemPolicy kPolicy{shapes::ReReads::always, shapes::Hands::nothing};

// The items in the description's order: read method, read, write method,
// write, re-reads after the write. A new flow unit changes every value shown
// in it; universal command 3 brings the PV in the new unit first.
inline constexpr shapes::ItemPair kItems[] = {
    // units
    {"ReadVolumeFlowUnit", VOLUME_FLOW_UNIT_R, "WriteVolumeFlowUnit", VOLUME_FLOW_UNIT_W,
     {UNIVERSAL_COMMAND_3, MethodCall{"ReadCurrentValue20mA"}, MethodCall{"ReadOnValue"}, MethodCall{"ReadOffValue"},
      MethodCall{"ReadOnValueLFCutoff"}, MethodCall{"ReadValueSimulationMeasured"}}},
    {"ReadVolumeUnit", VOLUME_UNIT_R, "WriteVolumeUnit", VOLUME_UNIT_W,
     {MethodCall{"ReadSum"}, MethodCall{"ReadOverflow"}}},
    {"ReadVolumePulseUnit", VOLUME_PULSE_UNIT_R, {}, {}},
    // display and access
    {"ReadFormatDateTime", FORMAT_DATE_TIME_R, "WriteFormatDateTime", FORMAT_DATE_TIME_W},
    {"ReadLanguage", LANGUAGE_R, "WriteLanguage", LANGUAGE_W},
    {"ReadAccessCode", ACCESS_CODE_R, "WriteAccessCode", ACCESS_CODE_W,
     {MethodCall{"ReadAccessCode"}, MethodCall{"ReadDefaultPrivateCode"}}},
    {"ReadDefaultPrivateCode", DEFAULT_PRIVATE_CODE_R, "WriteDefaultPrivateCode", DEFAULT_PRIVATE_CODE_W},
    {"ReadFormat", FORMAT_R, "WriteFormat", FORMAT_W},
    {"ReadContrastLCD", CONTRAST_LCD_R, "WriteContrastLCD", CONTRAST_LCD_W},
    {"ReadTestDisplay", TEST_DISPLAY_R, "WriteTestDisplay", TEST_DISPLAY_W, {MethodCall{"ReadTestDisplay"}}},
    // totalizer
    {"ReadSum", SUM_R, {}, {}},
    {"ReadOverflow", OVERFLOW_R, {}, {}},
    {"ReadResetTotalizer", RESET_TOTALIZER_R, "WriteResetTotalizer", RESET_TOTALIZER_W,
     {MethodCall{"ReadResetTotalizer"}}},
    // current output; the time constant is read with the range values
    {"ReadCurrentSpan", CURRENT_SPAN_R, "WriteCurrentSpan", CURRENT_SPAN_W, {MethodCall{"ReadCurrentValue20mA"}}},
    {"ReadCurrentValue20mA", VALUE_20MA_R, "WriteCurrentValue20mA", VALUE_20MA_W},
    {"ReadTimeConstant", UNIVERSAL_COMMAND_15, "WriteTimeConstant", TIME_CONSTANT_W},
    // pulse and status output
    {"ReadOperationMode", OPERATION_MODE_R, "WriteOperationMode", OPERATION_MODE_W, {kByOperationMode}},
    {"ReadPulseValue", PULSE_VALUE_R, "WritePulseValue", PULSE_VALUE_W},
    {"ReadPulseWidth", PULSE_WIDTH_R, "WritePulseWidth", PULSE_WIDTH_W},
    {"ReadOutputSignal", OUTPUT_SIGNAL_R, "WriteOutputSignal", OUTPUT_SIGNAL_W},
    {"ReadAssignStatus", ASSIGN_STATUS_R, "WriteAssignStatus", ASSIGN_STATUS_W, {kByAssignStatus}},
    {"ReadOnValue", ON_VALUE_R, "WriteOnValue", ON_VALUE_W},
    {"ReadOffValue", OFF_VALUE_R, "WriteOffValue", OFF_VALUE_W},
    // process
    {"ReadOnValueLFCutoff", ON_VALUE_LF_CUTOFF_R, "WriteOnValueLFCutoff", ON_VALUE_LF_CUTOFF_W},
    {"ReadEmptyPipeDetect", EMPTY_PIPE_DETECT_R, "WriteEmptyPipeDetect", EMPTY_PIPE_DETECT_W},
    {"ReadEPDAdjustment", EPD_ADJUSTMENT_R, "WriteEPDAdjustment", EPD_ADJUSTMENT_W, {MethodCall{"ReadEPDAdjustment"}}},
    {"ReadInstallDirectionSensor", INSTALL_DIRECTION_SENSOR_R, "WriteInstallDirectionSensor",
     INSTALL_DIRECTION_SENSOR_W},
    {"ReadMeasuringMode", MEASURING_MODE_R, "WriteMeasuringMode", MEASURING_MODE_W},
    {"ReadPositiveZeroReturn", POSITIVE_ZERO_RETURN_R, "WritePositiveZeroReturn", POSITIVE_ZERO_RETURN_W},
    {"ReadSystemDamping", SYSTEM_DAMPING_R, "WriteSystemDamping", SYSTEM_DAMPING_W},
    // sensor data; a new nominal diameter changes the measuring period
    {"ReadCalibrationDate", CALIBRATION_DATE_R, "WriteCalibrationDate", CALIBRATION_DATE_W},
    {"ReadKFactor", K_FACTOR_R, "WriteKFactor", K_FACTOR_W},
    {"ReadZeroPoint", ZERO_POINT_R, "WriteZeroPoint", ZERO_POINT_W},
    {"ReadNominalDiameter", NOMINAL_DIAMETER_R, "WriteNominalDiameter", NOMINAL_DIAMETER_W,
     {MethodCall{"ReadMeasuringPeriod"}}},
    {"ReadMeasuringPeriod", MEASURING_PERIOD_R, "WriteMeasuringPeriod", MEASURING_PERIOD_W},
    // supervision and system
    {"ReadFailSafeMode", FAIL_SAFE_MODE_R, "WriteFailSafeMode", FAIL_SAFE_MODE_W},
    {"ReadAlarmDelay", ALARM_DELAY_R, "WriteAlarmDelay", ALARM_DELAY_W},
    {"ReadSystemReset", SYSTEM_RESET_R, "WriteSystemReset", SYSTEM_RESET_W},
    {"ReadSelfChecking", SELF_CHECKING_R, "WriteSelfChecking", SELF_CHECKING_W},
    // simulation
    {"ReadSimulationFailSafeMode", SIMULATION_FAIL_SAFE_MODE_R, "WriteSimulationFailSafeMode",
     SIMULATION_FAIL_SAFE_MODE_W},
    {"ReadSimulationMeasured", SIMULATION_MEASURED_R, "WriteSimulationMeasured", SIMULATION_MEASURED_W,
     {MethodCall{"ReadValueSimulationMeasured"}}},
    {"ReadValueSimulationMeasured", VALUE_SIMULATION_MEASURED_R, "WriteValueSimulationMeasured",
     VALUE_SIMULATION_MEASURED_W},
};

// Universal command 3 carries the PV and the loop current alike.
inline constexpr shapes::ReadRow kRefreshes[] = {
    {{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
};

// The device-information hook: the three units.
inline constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo", {VOLUME_FLOW_UNIT_R, VOLUME_UNIT_R, VOLUME_PULSE_UNIT_R}},
};

}  // namespace hart::promag10
