// P_FLOW91 ultrasonic flowmeter, device revision 3. Every device item has an
// item command pair: Read<X> reads <S>_R, Write<X> sends <S>_W and then calls
// its dependent re-reads by name, whatever the send gave. Resets and
// adjustments are items like the others. No method shows, asks or returns
// anything.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;

// Measured values.
HART_COMMAND(VOLUME_FLOW_R);
// Shown in the velocity unit, so WriteVelocityUnit reads it again through ReadSoundVelocity. It
// has no write command, and its row in kItems ends after the read.
HART_COMMAND(SOUND_VELOCITY_R);
HART_COMMAND(FLOW_VELOCITY_R);
// No step list in this package names ReadSignalStrength, so the value in the store is as old as
// the last direct call of that method.
HART_COMMAND(SIGNAL_STRENGTH_R);
// Units.
HART_COMMAND(VOLUME_FLOW_UNIT_R);
// Five reads follow this send: the volume flow, the 20 mA value, the on and off values and the
// low-flow cut-off. The on and off values are read here whatever the status assignment is, unlike
// after WriteAssignStatus, which looks at the code first.
HART_COMMAND(VOLUME_FLOW_UNIT_W);
HART_COMMAND(VOLUME_UNIT_R);
// The pulse unit, the sum, the overflow and the pulse value are read again after this send. The
// volume flow is not among them, because it hangs on the separate volume flow unit.
HART_COMMAND(VOLUME_UNIT_W);
// Read-only here: the pulse unit has no _W partner. The store gets it anew from WriteVolumeUnit's
// first re-read and from ReadDetailedInfo.
HART_COMMAND(VOLUME_PULSE_UNIT_R);
HART_COMMAND(TEMPERATURE_UNIT_R);
// The liquid temperature is the one value read again after this send.
HART_COMMAND(TEMPERATURE_UNIT_W);
HART_COMMAND(VELOCITY_UNIT_R);
// The longest re-read list of the table, with seven reads: the sound velocities of pipe, liner and
// liquid, the negative and positive sound velocity, then the two measured velocities. A new item
// shown in this unit belongs in that list, or it keeps its old number beside the new unit.
HART_COMMAND(VELOCITY_UNIT_W);
HART_COMMAND(VISCOSITY_UNIT_R);
HART_COMMAND(VISCOSITY_UNIT_W);
HART_COMMAND(LENGTH_UNIT_R);
// Five lengths are read again after this send: the three pipe dimensions, the liner thickness and
// the sensor distance. The liner thickness is named on its own there, because kLiner would also
// read the liner's material and sound velocity.
HART_COMMAND(LENGTH_UNIT_W);
// User interface and display.
HART_COMMAND(LANGUAGE_R);
HART_COMMAND(LANGUAGE_W);
HART_COMMAND(ACCESS_CODE_R);
// WriteAccessCode ends with ReadAccessCode, so the store finishes with what the device answers
// rather than with the code that was typed in.
HART_COMMAND(ACCESS_CODE_W);
HART_COMMAND(DEFAULT_PRIVATE_CODE_R);
HART_COMMAND(DEFAULT_PRIVATE_CODE_W);
HART_COMMAND(T_DAT_SLAVE_LODE_R);
// Registered as ReadT_DATSaveLoad and WriteT_DATSaveLoad, so a search for the method names does
// not lead to this identifier. The write is a plain send with no re-read.
HART_COMMAND(T_DAT_SLAVE_LODE_W);
HART_COMMAND(FORMAT_R);
HART_COMMAND(FORMAT_W);
HART_COMMAND(CONTRAST_LCD_R);
HART_COMMAND(CONTRAST_LCD_W);
HART_COMMAND(TEST_DISPLAY_R);
// The item is read back after the send, so the store follows the device's answer and not the value
// that was chosen.
HART_COMMAND(TEST_DISPLAY_W);
// Totalizer.
HART_COMMAND(SUM_R);
// ReadSum and ReadOverflow are re-read steps of WriteVolumeUnit. After a totalizer reset the store
// keeps both old values until these two methods are called.
HART_COMMAND(OVERFLOW_R);
HART_COMMAND(RESET_TOTALIZER_R);
HART_COMMAND(RESET_TOTALIZER_W);
// Current output.
HART_COMMAND(CURRENT_SPAN_R);
HART_COMMAND(CURRENT_SPAN_W);
HART_COMMAND(VALUE_20MA_R);
// A plain send. The 20 mA value is read again by WriteVolumeFlowUnit, since it is shown in the
// flow unit.
HART_COMMAND(VALUE_20MA_W);
// The one _W identifier in this list without an _R partner. Its row pairs it with a universal
// command, so the read and the write of this item do not share a name.
HART_COMMAND(TIME_CONSTANT_W);
// Pulse and status output.
HART_COMMAND(OPERATION_MODE_R);
HART_COMMAND(OPERATION_MODE_W);
HART_COMMAND(PULSE_VALUE_R);
// Read back after its own write and also after WriteVolumeUnit, because a pulse stands for a
// volume.
HART_COMMAND(PULSE_VALUE_W);
HART_COMMAND(PULSE_WIDTH_R);
HART_COMMAND(PULSE_WIDTH_W);
HART_COMMAND(OUTPUT_SIGNAL_R);
HART_COMMAND(OUTPUT_SIGNAL_W);
HART_COMMAND(ASSIGN_STATUS_R);
// This write's re-reads depend on a value: its row holds the step kByAssignStatus instead of fixed
// method calls, so the assignment code in the store picks what is read.
HART_COMMAND(ASSIGN_STATUS_W);
HART_COMMAND(ON_VALUE_R);
HART_COMMAND(ON_VALUE_W);
HART_COMMAND(OFF_VALUE_R);
// The on and off values have plain writes. They are read again together, on value first, after a
// new volume flow unit or a switching assignment.
HART_COMMAND(OFF_VALUE_W);
// Process parameters.
HART_COMMAND(ON_VALUE_LF_CUTOFF_R);
HART_COMMAND(ON_VALUE_LF_CUTOFF_W);
HART_COMMAND(ZERO_POINT_ADJUST_R);
// WriteZeroPointAdjust only sends. The zero point is a separate item, and the store takes a new
// one when ReadZeroPoint is called.
HART_COMMAND(ZERO_POINT_ADJUST_W);
HART_COMMAND(ZERO_POINT_R);
HART_COMMAND(ZERO_POINT_W);
// Pipe data.
HART_COMMAND(PIPE_MATERIAL_R);
// Followed by kPipeSoundVelocity, which starts with the material itself, so a material the device
// refused is replaced in the store by the one it reports.
HART_COMMAND(PIPE_MATERIAL_W);
HART_COMMAND(SOUND_VELOCITY_PIPE_R);
HART_COMMAND(SOUND_VELOCITY_PIPE_W);
HART_COMMAND(CIRCUMFERENCE_R);
HART_COMMAND(CIRCUMFERENCE_W);
HART_COMMAND(PIPE_DIAMETER_R);
HART_COMMAND(PIPE_DIAMETER_W);
HART_COMMAND(WALL_THICKNESS_R);
// The wall thickness is read again when the circumference or the diameter is written, but its own
// write is a plain send with no re-reads.
HART_COMMAND(WALL_THICKNESS_W);
HART_COMMAND(LINER_MATERIAL_R);
// The three liner writes share kLiner, and each of them therefore reads back its own item as well
// as the other two. The material is also the last step of ReadDetailedInfo.
HART_COMMAND(LINER_MATERIAL_W);
HART_COMMAND(SOUND_VELOCITY_LINER_R);
HART_COMMAND(SOUND_VELOCITY_LINER_W);
HART_COMMAND(LINER_THICKNESS_R);
HART_COMMAND(LINER_THICKNESS_W);
// Liquid data.
HART_COMMAND(LIQUID_R);
HART_COMMAND(LIQUID_W);
HART_COMMAND(TEMPERATURE_R);
// This write has its own list in place of kLiquid, because the temperature itself must be read
// too. It comes second, after the liquid and before the sound velocity and the viscosity.
HART_COMMAND(TEMPERATURE_W);
HART_COMMAND(SOUND_VELOCITY_LIQUID_R);
HART_COMMAND(SOUND_VELOCITY_LIQUID_W);
HART_COMMAND(VISCOSITY_R);
HART_COMMAND(VISCOSITY_W);
HART_COMMAND(SOUND_VELOCITY_NEGATIVE_R);
// The negative and positive sound velocities are plain sends. WriteVelocityUnit reads both again.
HART_COMMAND(SOUND_VELOCITY_NEGATIVE_W);
HART_COMMAND(SOUND_VELOCITY_POSITIVE_R);
HART_COMMAND(SOUND_VELOCITY_POSITIVE_W);
// Sensor data.
HART_COMMAND(SENSOR_TYPE_R);
// The sensor type and the sensor configuration are both followed by kSensorPosition. Neither write
// reads its own item back.
HART_COMMAND(SENSOR_TYPE_W);
HART_COMMAND(SENSOR_CONFIG_R);
HART_COMMAND(SENSOR_CONFIG_W);
HART_COMMAND(CABLE_LENGTH_R);
HART_COMMAND(CABLE_LENGTH_W);
HART_COMMAND(POSITIVE_SENSOR_R);
// Not writable here: the sensor distance comes from the device. It is read again after the sensor
// type, the sensor configuration and the length unit are written.
HART_COMMAND(SENSOR_DISTANCE_R);
HART_COMMAND(CALIBRATION_FACTOR_R);
HART_COMMAND(ZERO_POINT_CALIB_R);
HART_COMMAND(ZERO_POINT_STATIC_R);
// Unlike the calibration zero point above, the static zero point can be written. The send has no
// re-reads.
HART_COMMAND(ZERO_POINT_STATIC_W);
HART_COMMAND(CORRECTION_FACTOR_R);
HART_COMMAND(CORRECTION_FACTOR_W);
HART_COMMAND(INSTALLATION_DIRECTION_SENSOR_R);
HART_COMMAND(INSTALLATION_DIRECTION_SENSOR_W);
// System parameters and supervision.
HART_COMMAND(MEASURING_MODE_R);
HART_COMMAND(MEASURING_MODE_W);
HART_COMMAND(POSITIVE_ZERO_RETURN_R);
HART_COMMAND(POSITIVE_ZERO_RETURN_W);
HART_COMMAND(FLOW_DAMPING_R);
HART_COMMAND(FLOW_DAMPING_W);
HART_COMMAND(FAIL_SAFE_MODE_R);
HART_COMMAND(FAIL_SAFE_MODE_W);
HART_COMMAND(ALARM_DELAY_R);
HART_COMMAND(ALARM_DELAY_W);
HART_COMMAND(SYSTEM_RESET_R);
HART_COMMAND(SYSTEM_RESET_W);

// The assignment code of the status output.
HART_VARIABLE(VAR_ASSIGN_STATUS);

// Both switching assignments (62024, 62026) have an on and an off value; any
// other code re-reads nothing. The code is the one the store holds after the
// send, whether the device took it or not.
constexpr shapes::DispatchCase kAssignStatusCases[] = {
    {62024, {MethodCall{"ReadOnValue"}, MethodCall{"ReadOffValue"}}},
    {62026, {MethodCall{"ReadOnValue"}, MethodCall{"ReadOffValue"}}},
};
// Joins the variable to its case table so that the pair can stand as one step in
// WriteAssignStatus's row. With 62024 in the store, ReadOnValue and then ReadOffValue run; with
// 62025 no case matches and the write ends after its send.
constexpr shapes::Dispatch kByAssignStatus{VAR_ASSIGN_STATUS, kAssignStatusCases};

// Dependent re-reads that several items share.
constexpr shapes::Steps kPipeSoundVelocity{MethodCall{"ReadPipeMaterial"}, MethodCall{"ReadSoundVelocityPipe"}};
// Used after a write of the circumference or the diameter. The two depend on each other: a
// diameter of 100 mm goes with a circumference of about 314 mm, so a write of one leaves the
// other's shown value out of date. Both are read back, the written one included.
constexpr shapes::Steps kPipeDimensions{MethodCall{"ReadCircumference"}, MethodCall{"ReadPipeDiameter"},
                                             MethodCall{"ReadWallThickness"}};
// Shared by the writes of all three liner items. ReadLinerMaterial also stands alone in
// ReadDetailedInfo, which does not need the other two.
constexpr shapes::Steps kLiner{MethodCall{"ReadLinerMaterial"}, MethodCall{"ReadSoundVelocityLiner"},
                                    MethodCall{"ReadLinerThickness"}};
// Shared by the writes of the liquid, its sound velocity and its viscosity. A step added here does
// not reach WriteTemperature, which spells out its own list.
constexpr shapes::Steps kLiquid{MethodCall{"ReadLiquid"}, MethodCall{"ReadSoundVelocityLiquid"},
                                     MethodCall{"ReadViscosity"}};
// Both items are read-only, so after a sensor change these re-reads are how the store gets the new
// position and distance.
constexpr shapes::Steps kSensorPosition{MethodCall{"ReadPositiveSensor"}, MethodCall{"ReadSensorDistance"}};

// The items in the device's table order; a read-only item's row ends after its
// read. The time constant is read with universal command 15.
constexpr shapes::ItemPair kItems[] = {
    // read method                       read                             write method                          write                             re-reads
    // Device information and measured values.
    {"ReadVarMapping",                   COMMON_COMMAND_50},
    {"ReadVolumeFlow",                   VOLUME_FLOW_R},
    {"ReadSoundVelocity",                SOUND_VELOCITY_R},
    {"ReadFlowVelocity",                 FLOW_VELOCITY_R},
    {"ReadSignalStrength",               SIGNAL_STRENGTH_R},
    // Units: a new unit changes the values shown in it.
    {"ReadVolumeFlowUnit",               VOLUME_FLOW_UNIT_R,              "WriteVolumeFlowUnit",                VOLUME_FLOW_UNIT_W,
     {MethodCall{"ReadVolumeFlow"}, MethodCall{"ReadCurrentValue20mA"}, MethodCall{"ReadOnValue"},
      MethodCall{"ReadOffValue"}, MethodCall{"ReadOnValueLFCutoff"}}},
    {"ReadVolumeUnit",                   VOLUME_UNIT_R,                   "WriteVolumeUnit",                    VOLUME_UNIT_W,
     {MethodCall{"ReadVolumePulseUnit"}, MethodCall{"ReadSum"}, MethodCall{"ReadOverflow"}, MethodCall{"ReadPulseValue"}}},
    {"ReadVolumePulseUnit",              VOLUME_PULSE_UNIT_R},
    {"ReadTemperatureUnit",              TEMPERATURE_UNIT_R,              "WriteTemperatureUnit",               TEMPERATURE_UNIT_W,
     {MethodCall{"ReadTemperature"}}},
    {"ReadVelocityUnit",                 VELOCITY_UNIT_R,                 "WriteVelocityUnit",                  VELOCITY_UNIT_W,
     {MethodCall{"ReadSoundVelocityPipe"}, MethodCall{"ReadSoundVelocityLiner"}, MethodCall{"ReadSoundVelocityLiquid"},
      MethodCall{"ReadSoundVelocityNegative"}, MethodCall{"ReadSoundVelocityPositive"}, MethodCall{"ReadSoundVelocity"},
      MethodCall{"ReadFlowVelocity"}}},
    {"ReadViscosityUnit",                VISCOSITY_UNIT_R,                "WriteViscosityUnit",                 VISCOSITY_UNIT_W,
     {MethodCall{"ReadViscosity"}}},
    {"ReadLengthUnit",                   LENGTH_UNIT_R,                   "WriteLengthUnit",                    LENGTH_UNIT_W,
     {MethodCall{"ReadCircumference"}, MethodCall{"ReadPipeDiameter"}, MethodCall{"ReadWallThickness"},
      MethodCall{"ReadLinerThickness"}, MethodCall{"ReadSensorDistance"}}},
    // User interface and display.
    {"ReadLanguage",                     LANGUAGE_R,                      "WriteLanguage",                      LANGUAGE_W},
    {"ReadAccessCode",                   ACCESS_CODE_R,                   "WriteAccessCode",                    ACCESS_CODE_W,
     {MethodCall{"ReadAccessCode"}}},
    {"ReadDefaultPrivateCode",           DEFAULT_PRIVATE_CODE_R,          "WriteDefaultPrivateCode",            DEFAULT_PRIVATE_CODE_W},
    {"ReadT_DATSaveLoad",                T_DAT_SLAVE_LODE_R,              "WriteT_DATSaveLoad",                 T_DAT_SLAVE_LODE_W},
    {"ReadFormat",                       FORMAT_R,                        "WriteFormat",                        FORMAT_W},
    {"ReadContrastLCD",                  CONTRAST_LCD_R,                  "WriteContrastLCD",                   CONTRAST_LCD_W},
    {"ReadTestDisplay",                  TEST_DISPLAY_R,                  "WriteTestDisplay",                   TEST_DISPLAY_W,
     {MethodCall{"ReadTestDisplay"}}},
    // Totalizer: the reset re-reads only itself.
    {"ReadSum",                          SUM_R},
    {"ReadOverflow",                     OVERFLOW_R},
    {"ReadResetTotalizer",               RESET_TOTALIZER_R,               "WriteResetTotalizer",                RESET_TOTALIZER_W,
     {MethodCall{"ReadResetTotalizer"}}},
    // Current output.
    {"ReadCurrentSpan",                  CURRENT_SPAN_R,                  "WriteCurrentSpan",                   CURRENT_SPAN_W},
    {"ReadCurrentValue20mA",             VALUE_20MA_R,                    "WriteCurrentValue20mA",              VALUE_20MA_W},
    {"ReadTimeConstant",                 UNIVERSAL_COMMAND_15,            "WriteTimeConstant",                  TIME_CONSTANT_W},
    // Pulse and status output: the operation mode's write only sends.
    {"ReadOperationMode",                OPERATION_MODE_R,                "WriteOperationMode",                 OPERATION_MODE_W},
    {"ReadPulseValue",                   PULSE_VALUE_R,                   "WritePulseValue",                    PULSE_VALUE_W,
     {MethodCall{"ReadPulseValue"}}},
    {"ReadPulseWidth",                   PULSE_WIDTH_R,                   "WritePulseWidth",                    PULSE_WIDTH_W},
    {"ReadOutputSignal",                 OUTPUT_SIGNAL_R,                 "WriteOutputSignal",                  OUTPUT_SIGNAL_W},
    {"ReadAssignStatus",                 ASSIGN_STATUS_R,                 "WriteAssignStatus",                  ASSIGN_STATUS_W,
     {kByAssignStatus}},
    {"ReadOnValue",                      ON_VALUE_R,                      "WriteOnValue",                       ON_VALUE_W},
    {"ReadOffValue",                     OFF_VALUE_R,                     "WriteOffValue",                      OFF_VALUE_W},
    // Process parameters.
    {"ReadOnValueLFCutoff",              ON_VALUE_LF_CUTOFF_R,            "WriteOnValueLFCutoff",               ON_VALUE_LF_CUTOFF_W,
     {MethodCall{"ReadOnValueLFCutoff"}}},
    {"ReadZeroPointAdjust",              ZERO_POINT_ADJUST_R,             "WriteZeroPointAdjust",               ZERO_POINT_ADJUST_W},
    {"ReadZeroPoint",                    ZERO_POINT_R,                    "WriteZeroPoint",                     ZERO_POINT_W},
    // Pipe data: a material or dimension changes the others of its group.
    {"ReadPipeMaterial",                 PIPE_MATERIAL_R,                 "WritePipeMaterial",                  PIPE_MATERIAL_W,                  kPipeSoundVelocity},
    {"ReadSoundVelocityPipe",            SOUND_VELOCITY_PIPE_R,           "WriteSoundVelocityPipe",             SOUND_VELOCITY_PIPE_W,            kPipeSoundVelocity},
    {"ReadCircumference",                CIRCUMFERENCE_R,                 "WriteCircumference",                 CIRCUMFERENCE_W,                  kPipeDimensions},
    {"ReadPipeDiameter",                 PIPE_DIAMETER_R,                 "WritePipeDiameter",                  PIPE_DIAMETER_W,                  kPipeDimensions},
    {"ReadWallThickness",                WALL_THICKNESS_R,                "WriteWallThickness",                 WALL_THICKNESS_W},
    {"ReadLinerMaterial",                LINER_MATERIAL_R,                "WriteLinerMaterial",                 LINER_MATERIAL_W,                 kLiner},
    {"ReadSoundVelocityLiner",           SOUND_VELOCITY_LINER_R,          "WriteSoundVelocityLiner",            SOUND_VELOCITY_LINER_W,           kLiner},
    {"ReadLinerThickness",               LINER_THICKNESS_R,               "WriteLinerThickness",                LINER_THICKNESS_W,                kLiner},
    // Liquid data: the temperature's write reads the liquid first.
    {"ReadLiquid",                       LIQUID_R,                        "WriteLiquid",                        LIQUID_W,                         kLiquid},
    {"ReadTemperature",                  TEMPERATURE_R,                   "WriteTemperature",                   TEMPERATURE_W,
     {MethodCall{"ReadLiquid"}, MethodCall{"ReadTemperature"}, MethodCall{"ReadSoundVelocityLiquid"},
      MethodCall{"ReadViscosity"}}},
    {"ReadSoundVelocityLiquid",          SOUND_VELOCITY_LIQUID_R,         "WriteSoundVelocityLiquid",           SOUND_VELOCITY_LIQUID_W,          kLiquid},
    {"ReadViscosity",                    VISCOSITY_R,                     "WriteViscosity",                     VISCOSITY_W,                      kLiquid},
    {"ReadSoundVelocityNegative",        SOUND_VELOCITY_NEGATIVE_R,       "WriteSoundVelocityNegative",         SOUND_VELOCITY_NEGATIVE_W},
    {"ReadSoundVelocityPositive",        SOUND_VELOCITY_POSITIVE_R,       "WriteSoundVelocityPositive",         SOUND_VELOCITY_POSITIVE_W},
    // Sensor data.
    {"ReadSensorType",                   SENSOR_TYPE_R,                   "WriteSensorType",                    SENSOR_TYPE_W,                    kSensorPosition},
    {"ReadSensorConfig",                 SENSOR_CONFIG_R,                 "WriteSensorConfig",                  SENSOR_CONFIG_W,                  kSensorPosition},
    {"ReadCableLength",                  CABLE_LENGTH_R,                  "WriteCableLength",                   CABLE_LENGTH_W},
    {"ReadPositiveSensor",               POSITIVE_SENSOR_R},
    {"ReadSensorDistance",               SENSOR_DISTANCE_R},
    {"ReadCalibrationFactor",            CALIBRATION_FACTOR_R},
    {"ReadZeroPointCalib",               ZERO_POINT_CALIB_R},
    {"ReadZeroPointStatic",              ZERO_POINT_STATIC_R,             "WriteZeroPointStatic",               ZERO_POINT_STATIC_W},
    {"ReadCorrectionFactor",             CORRECTION_FACTOR_R,             "WriteCorrectionFactor",              CORRECTION_FACTOR_W},
    {"ReadInstallationDirectionSensor",  INSTALLATION_DIRECTION_SENSOR_R, "WriteInstallationDirectionSensor",   INSTALLATION_DIRECTION_SENSOR_W},
    // System parameters and supervision.
    {"ReadMeasuringMode",                MEASURING_MODE_R,                "WriteMeasuringMode",                 MEASURING_MODE_W},
    {"ReadPositiveZeroReturn",           POSITIVE_ZERO_RETURN_R,          "WritePositiveZeroReturn",            POSITIVE_ZERO_RETURN_W},
    {"ReadFlowDamping",                  FLOW_DAMPING_R,                  "WriteFlowDamping",                   FLOW_DAMPING_W},
    {"ReadFailSafeMode",                 FAIL_SAFE_MODE_R,                "WriteFailSafeMode",                  FAIL_SAFE_MODE_W},
    {"ReadAlarmDelay",                   ALARM_DELAY_R,                   "WriteAlarmDelay",                    ALARM_DELAY_W},
    {"ReadSystemReset",                  SYSTEM_RESET_R,                  "WriteSystemReset",                   SYSTEM_RESET_W},
};

// The hook after the library's universal reads: the mapping, the units, the
// liner material. Universal command 3 carries the PV with the loop current.
constexpr shapes::StepMethod kStepMethods[] = {
    {"ReadDetailedInfo",
     {MethodCall{"ReadVarMapping"}, MethodCall{"ReadVolumeFlowUnit"}, MethodCall{"ReadVolumeUnit"},
      MethodCall{"ReadVolumePulseUnit"}, MethodCall{"ReadTemperatureUnit"}, MethodCall{"ReadVelocityUnit"},
      MethodCall{"ReadViscosityUnit"}, MethodCall{"ReadLengthUnit"}, MethodCall{"ReadLinerMaterial"}}},
};
// One row with two names: both methods make the same exchange, so calling one after the other
// sends command 3 twice. ReadDetailedInfo calls neither.
constexpr shapes::ReadRow kRefresh[] = {{{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3}};

// Every write re-reads after its send, whatever it gave, and hands nothing back.
constexpr shapes::ItemPolicy kReReadAlways{shapes::ReReads::always, shapes::Hands::nothing};

}  // namespace

// The common library is loaded before the device's own tables. Steps carry method names as text,
// so kStepMethods can be handed over before kItems defines the methods it calls. A name changed in
// kItems must also be changed in each step that uses it, since the compiler does not compare the
// two.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kStepMethods);
  hart::shapes::define_reads(package, kRefresh);
  hart::shapes::define_item_pairs(package, kItems, kReReadAlways);
}
