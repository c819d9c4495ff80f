// DVC6000 digital valve controller (AC Inst Level), device revision 2.
// Parameters are reached by index: group reads COMMAND_129_<p1>_..._<pn> and
// indexed writes COMMAND_130_<p>. Seven parameters are packed; their fields
// are split after a read and packed back one field per writer, on 64-bit
// values (the alert-enable word has a field at bit 32).
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "dd/built-in/Fisher Controls/pressure_factors.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/finite.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "dd/built-in/Fisher Controls/unit_factors.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::Field;
using shapes::FieldWriters;
using shapes::Hands;
using shapes::kNoExchange;
using shapes::ListConfirmation;
using shapes::PackedReader;
using shapes::PackedVariable;
using shapes::Placement;
using shapes::MethodCall;
using shapes::ReadRow;
using shapes::Step;
using shapes::ReReads;
using shapes::StepMethod;
using shapes::WriteRow;

// ---- Device identifiers -----------------------------------------------------

// Indexed group reads, spelt as the device description spells them.
HART_COMMAND(COMMAND_129_00_04);
HART_COMMAND(COMMAND_129_01);
HART_COMMAND(COMMAND_129_02_05);
HART_COMMAND(COMMAND_129_07);
HART_COMMAND(COMMAND_129_08_09_0A);
HART_COMMAND(COMMAND_129_0B_D9);
HART_COMMAND(COMMAND_129_0C_C9);
HART_COMMAND(COMMAND_129_13_27_28_61_62_63_64);
HART_COMMAND(COMMAND_129_14_15_16_1A_1B);
HART_COMMAND(COMMAND_129_1C);
HART_COMMAND(COMMAND_129_21_75);
HART_COMMAND(COMMAND_129_24_25_65_69_6A);
HART_COMMAND(COMMAND_129_2C_4A_4C_5D_6B);
HART_COMMAND(COMMAND_129_38_70);
HART_COMMAND(COMMAND_129_39_68);
HART_COMMAND(COMMAND_129_43);
HART_COMMAND(COMMAND_129_44_45_46_47);
HART_COMMAND(COMMAND_129_48_49);
HART_COMMAND(COMMAND_129_4B);
HART_COMMAND(COMMAND_129_56_57_58_CA);
HART_COMMAND(COMMAND_129_59_6E_6F_72_CB);
HART_COMMAND(COMMAND_129_5A);
HART_COMMAND(COMMAND_129_5C);
HART_COMMAND(COMMAND_129_8A_8F_91);
HART_COMMAND(COMMAND_129_8B_8C_8D_8E);
HART_COMMAND(COMMAND_129_95_96_9A);
HART_COMMAND(COMMAND_129_97_9B);
HART_COMMAND(COMMAND_129_A1_A3);
HART_COMMAND(COMMAND_129_AA_AB_AC_AD_D3);
HART_COMMAND(COMMAND_129_B8_B9);
HART_COMMAND(COMMAND_129_BC);
HART_COMMAND(COMMAND_129_C3_C4);
HART_COMMAND(COMMAND_129_CC);
HART_COMMAND(COMMAND_129_D2);

// Indexed writes.
HART_COMMAND(COMMAND_130_0B);
HART_COMMAND(COMMAND_130_0C);
HART_COMMAND(COMMAND_130_13);
HART_COMMAND(COMMAND_130_1C);
HART_COMMAND(COMMAND_130_24);
HART_COMMAND(COMMAND_130_25);
HART_COMMAND(COMMAND_130_2C);
HART_COMMAND(COMMAND_130_38);
HART_COMMAND(COMMAND_130_39);
HART_COMMAND(COMMAND_130_43);
HART_COMMAND(COMMAND_130_44);
HART_COMMAND(COMMAND_130_45);
HART_COMMAND(COMMAND_130_46);
HART_COMMAND(COMMAND_130_47);
HART_COMMAND(COMMAND_130_48);
HART_COMMAND(COMMAND_130_49);
HART_COMMAND(COMMAND_130_4A);
HART_COMMAND(COMMAND_130_4B);
HART_COMMAND(COMMAND_130_4C);
HART_COMMAND(COMMAND_130_56);
HART_COMMAND(COMMAND_130_57);
HART_COMMAND(COMMAND_130_58);
HART_COMMAND(COMMAND_130_59);
HART_COMMAND(COMMAND_130_5A);
HART_COMMAND(COMMAND_130_5C);
HART_COMMAND(COMMAND_130_5D);
HART_COMMAND(COMMAND_130_65);
HART_COMMAND(COMMAND_130_68);
HART_COMMAND(COMMAND_130_69);
HART_COMMAND(COMMAND_130_6A);
HART_COMMAND(COMMAND_130_6E);
HART_COMMAND(COMMAND_130_70);
HART_COMMAND(COMMAND_130_72);
HART_COMMAND(COMMAND_130_75);
HART_COMMAND(COMMAND_130_8A);
HART_COMMAND(COMMAND_130_8B);
HART_COMMAND(COMMAND_130_8C);
HART_COMMAND(COMMAND_130_8D);
HART_COMMAND(COMMAND_130_8E);
HART_COMMAND(COMMAND_130_8F);
HART_COMMAND(COMMAND_130_91);
HART_COMMAND(COMMAND_130_95);
HART_COMMAND(COMMAND_130_96);
HART_COMMAND(COMMAND_130_97);
HART_COMMAND(COMMAND_130_9A);
HART_COMMAND(COMMAND_130_9B);
HART_COMMAND(COMMAND_130_A1);
HART_COMMAND(COMMAND_130_A3);
HART_COMMAND(COMMAND_130_B6);  // in no group: written only by the factory restore
HART_COMMAND(COMMAND_130_B8);
HART_COMMAND(COMMAND_130_B9);
HART_COMMAND(COMMAND_130_C3);
HART_COMMAND(COMMAND_130_C4);
HART_COMMAND(COMMAND_130_C9);
HART_COMMAND(COMMAND_130_CA);
HART_COMMAND(COMMAND_130_CB);
HART_COMMAND(COMMAND_130_CC);
HART_COMMAND(COMMAND_130_D2);

// Further device commands.
HART_COMMAND(COMMAND_139);    // read during the protection change, values not used
HART_COMMAND(COMMAND_141);    // write protection (carries VAR_D9_BITS)
HART_COMMAND(COMMAND_142_0);  // factory restore, first request
HART_COMMAND(COMMAND_142_1);  // factory restore, last request
HART_COMMAND(COMMAND_142_2);  // factory restore, second request
HART_COMMAND(COMMAND_143);    // write valve serial number
HART_COMMAND(COMMAND_144);    // read valve serial number
HART_COMMAND(COMMAND_145);    // read instrument serial number
HART_COMMAND(COMMAND_149);    // write instrument date and time
HART_COMMAND(COMMAND_150);    // read instrument date and time
HART_COMMAND(COMMAND_154);    // write instrument serial number

// Packed variables and their fields.
HART_VARIABLE(VAR_D9_BITS);
HART_VARIABLE(VAR_PROTECTION);  // 1: none, 0: configuration and calibration protected
HART_VARIABLE(VAR_5C_BITS);
HART_VARIABLE(VAR_TRAVEL_INTEGRAL_ENABLE);
HART_VARIABLE(VAR_PRESSURE_INTEGRAL_ENABLE);
HART_VARIABLE(VAR_CC_BITS);
HART_VARIABLE(VAR_TRAVEL_SENSOR_SHUTDOWN);
HART_VARIABLE(VAR_PRESSURE_SENSOR_SHUTDOWN);
HART_VARIABLE(VAR_TEMP_SENSOR_SHUTDOWN);
HART_VARIABLE(VAR_CRITICAL_NVM_SHUTDOWN);
HART_VARIABLE(VAR_DRIVE_CURRENT_SHUTDOWN);
HART_VARIABLE(VAR_REFERENCE_VOLTAGE_SHUTDOWN);
HART_VARIABLE(VAR_NO_FREE_TIME_SHUTDOWN);
HART_VARIABLE(VAR_FLASH_ROM_SHUTDOWN);
HART_VARIABLE(VAR_68_BITS);
HART_VARIABLE(VAR_DRIVE_SIGNAL_ALERT_ENABLE);
HART_VARIABLE(VAR_TRAVEL_LIMIT_CUTOFF_LO_ENABLE);
HART_VARIABLE(VAR_TRAVEL_LIMIT_CUTOFF_HI_ENABLE);
HART_VARIABLE(VAR_TRAVEL_DEVIATION_ALERT_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_HI_HI_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_HI_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_LO_LO_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_LO_ENABLE);
HART_VARIABLE(VAR_INTEGRATOR_SAT_LO_ENABLE);
HART_VARIABLE(VAR_INTEGRATOR_SAT_HI_ENABLE);
HART_VARIABLE(VAR_LOW_POWER_WRITE_FAIL_ENABLE);
HART_VARIABLE(VAR_SUPPLY_PRESSURE_LO_ALERT_ENABLE);
HART_VARIABLE(VAR_DIAGNOSTIC_DATA_AVAIL_ENABLE);
HART_VARIABLE(VAR_AUXILIARY_TERMINAL_ALERT_ENABLE);
HART_VARIABLE(VAR_OFFLINE_FAILED_ALERT_ENABLE);
HART_VARIABLE(VAR_ALERT_RECORD_FULL_ENABLE);
HART_VARIABLE(VAR_INST_TIME_INVALID_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ACCUMULATOR_ALERT_ENABLE);
HART_VARIABLE(VAR_CYCLE_COUNT_ALERT_ENABLE);
HART_VARIABLE(VAR_NON_CRITICAL_NVM_ALERT_ENABLE);
HART_VARIABLE(VAR_MULTI_DROP_ENABLE);
HART_VARIABLE(VAR_AUTOCAL_IN_PROGRESS_ENABLE);
HART_VARIABLE(VAR_PRESSURE_CONTROL_ACTIVE_ENABLE);
HART_VARIABLE(VAR_DIAGNOSTIC_IN_PROGRESS_ENABLE);
HART_VARIABLE(VAR_CALIBRATION_IN_PROGRESS_ENABLE);
HART_VARIABLE(VAR_ALERT_RECORD_HAS_ENTRIES_ENABLE);
HART_VARIABLE(VAR_39_BITS);
HART_VARIABLE(VAR_FAILURE_GROUP_ENABLE);
HART_VARIABLE(VAR_MISCELLANEOUS_GROUP_ENABLE);
HART_VARIABLE(VAR_VALVE_GROUP_ENABLE);
HART_VARIABLE(VAR_75_BITS);
HART_VARIABLE(VAR_LOOP_CURRENT_VALIDATION_ENABLE);
HART_VARIABLE(VAR_5D_BITS);
HART_VARIABLE(VAR_ACTUATOR_STYLE);
HART_VARIABLE(VAR_RELAY_TYPE);  // held in place: the field's value times 4
HART_VARIABLE(VAR_VALVE_STYLE);

// The pressure unit (parameter 24), the unit the stored pressures are in, and
// the nine pressure values rescaled when the unit changes.
HART_VARIABLE(VAR_PRESSURE_UNITS);
HART_VARIABLE(VAR_LAST_PRESSURE_UNITS);
HART_VARIABLE(VAR_MAXIMUM_SUPPLY_PRESSURE);
HART_VARIABLE(VAR_SUPPLY_PRESSURE_LO_ALERT_POINT);
HART_VARIABLE(VAR_65_VALUE);
HART_VARIABLE(VAR_PRESSURE_RANGE_LO);
HART_VARIABLE(VAR_PRESSURE_RANGE_HI);
HART_VARIABLE(VAR_A1_VALUE);
HART_VARIABLE(VAR_A3_VALUE);
HART_VARIABLE(VAR_C3_VALUE);
HART_VARIABLE(VAR_C4_VALUE);

// The auxiliary input (parameter 01): 0.0 with the terminals open, 100.0
// jumpered; the instrument mode (parameter 0B): 0 out of service.
HART_VARIABLE(VAR_AUXILIARY_INPUT);
HART_VARIABLE(VAR_INSTRUMENT_MODE);

// Tuning sets and their gains.
HART_VARIABLE(VAR_TRAVEL_TUNING);
HART_VARIABLE(VAR_TRAVEL_PROPORTIONAL_GAIN);
HART_VARIABLE(VAR_TRAVEL_VELOCITY_GAIN);
HART_VARIABLE(VAR_TRAVEL_MLFB_GAIN);
HART_VARIABLE(VAR_TRAVEL_B8_GAIN);
HART_VARIABLE(VAR_TRAVEL_B9_GAIN);
HART_VARIABLE(VAR_PRESSURE_TUNING);
HART_VARIABLE(VAR_PRESSURE_MLFB_GAIN);
HART_VARIABLE(VAR_PRESSURE_PROPORTIONAL_GAIN);
HART_VARIABLE(VAR_PRESSURE_INTEGRAL_GAIN);

// ---- Packed parameters: fields in ascending bit order, one writer each ------

constexpr Field kD9Fields[] = {
    // field variable                     bits    placement            writer
    {VAR_PROTECTION,                      6, 6,   {},                  "WriteProtection"},
};
constexpr Field k5CFields[] = {
    {VAR_TRAVEL_INTEGRAL_ENABLE,          0, 0,   {},                  "WriteTravelIntegralEnable"},
    {VAR_PRESSURE_INTEGRAL_ENABLE,        1, 1,   {},                  "WritePressureIntegralEnable"},
};
constexpr Field kCCFields[] = {
    {VAR_TRAVEL_SENSOR_SHUTDOWN,          0, 0,   {},                  "WriteTravelSensorShutdown"},
    {VAR_PRESSURE_SENSOR_SHUTDOWN,        1, 1,   {},                  "WritePressureSensorShutdown"},
    {VAR_TEMP_SENSOR_SHUTDOWN,            2, 2,   {},                  "WriteTempSensorShutdown"},
    {VAR_CRITICAL_NVM_SHUTDOWN,           3, 3,   {},                  "WriteCriticalNVMShutdown"},
    {VAR_DRIVE_CURRENT_SHUTDOWN,          4, 4,   {},                  "WriteDriveCurrentShutdown"},
    {VAR_REFERENCE_VOLTAGE_SHUTDOWN,      5, 5,   {},                  "WriteReferenceVoltageShutdown"},
    {VAR_NO_FREE_TIME_SHUTDOWN,           6, 6,   {},                  "WriteNoFreeTimeShutdown"},
    {VAR_FLASH_ROM_SHUTDOWN,              7, 7,   {},                  "WriteFlashROMShutdown"},
};
// Bits 11, 12, 14, 25, 26, 30, 31 and those above 32 have no field.
constexpr Field k68Fields[] = {
    {VAR_DRIVE_SIGNAL_ALERT_ENABLE,       0, 0,   {},                  "WriteDriveSignalAlertEnable"},
    {VAR_TRAVEL_LIMIT_CUTOFF_LO_ENABLE,   1, 1,   {},                  "WriteTravelLimitCutoffLoEnable"},
    {VAR_TRAVEL_LIMIT_CUTOFF_HI_ENABLE,   2, 2,   {},                  "WriteTravelLimitCutoffHiEnable"},
    {VAR_TRAVEL_DEVIATION_ALERT_ENABLE,   3, 3,   {},                  "WriteTravelDeviationAlertEnable"},
    {VAR_TRAVEL_ALERT_HI_HI_ENABLE,       4, 4,   {},                  "WriteTravelAlertHiHiEnable"},
    {VAR_TRAVEL_ALERT_HI_ENABLE,          5, 5,   {},                  "WriteTravelAlertHiEnable"},
    {VAR_TRAVEL_ALERT_LO_LO_ENABLE,       6, 6,   {},                  "WriteTravelAlertLoLoEnable"},
    {VAR_TRAVEL_ALERT_LO_ENABLE,          7, 7,   {},                  "WriteTravelAlertLoEnable"},
    {VAR_INTEGRATOR_SAT_LO_ENABLE,        8, 8,   {},                  "WriteIntegratorSatLoEnable"},
    {VAR_INTEGRATOR_SAT_HI_ENABLE,        9, 9,   {},                  "WriteIntegratorSatHiEnable"},
    {VAR_LOW_POWER_WRITE_FAIL_ENABLE,     10, 10, {},                  "WriteLowPowerWriteFailEnable"},
    {VAR_SUPPLY_PRESSURE_LO_ALERT_ENABLE, 13, 13, {},                  "WriteSupplyPressureLoAlertEnable"},
    {VAR_DIAGNOSTIC_DATA_AVAIL_ENABLE,    15, 15, {},                  "WriteDiagnosticDataAvailEnable"},
    {VAR_AUXILIARY_TERMINAL_ALERT_ENABLE, 16, 16, {},                  "WriteAuxiliaryTerminalAlertEnable"},
    {VAR_OFFLINE_FAILED_ALERT_ENABLE,     17, 17, {},                  "WriteOfflineFailedAlertEnable"},
    {VAR_ALERT_RECORD_FULL_ENABLE,        18, 18, {},                  "WriteAlertRecordFullEnable"},
    {VAR_INST_TIME_INVALID_ENABLE,        19, 19, {},                  "WriteInstTimeInvalidEnable"},
    {VAR_TRAVEL_ACCUMULATOR_ALERT_ENABLE, 20, 20, {},                  "WriteTravelAccumulatorAlertEnable"},
    {VAR_CYCLE_COUNT_ALERT_ENABLE,        21, 21, {},                  "WriteCycleCountAlertEnable"},
    {VAR_NON_CRITICAL_NVM_ALERT_ENABLE,   22, 22, {},                  "WriteNonCriticalNVMAlertEnable"},
    {VAR_MULTI_DROP_ENABLE,               23, 23, {},                  "WriteMultiDropEnable"},
    {VAR_AUTOCAL_IN_PROGRESS_ENABLE,      24, 24, {},                  "WriteAutocalInProgressEnable"},
    {VAR_PRESSURE_CONTROL_ACTIVE_ENABLE,  27, 27, {},                  "WritePressureControlActiveEnable"},
    {VAR_DIAGNOSTIC_IN_PROGRESS_ENABLE,   28, 28, {},                  "WriteDiagnosticInProgressEnable"},
    {VAR_CALIBRATION_IN_PROGRESS_ENABLE,  29, 29, {},                  "WriteCalibrationInProgressEnable"},
    {VAR_ALERT_RECORD_HAS_ENTRIES_ENABLE, 32, 32, {},                  "WriteAlertRecordHasEntriesEnable"},
};
constexpr Field k39Fields[] = {
    {VAR_FAILURE_GROUP_ENABLE,            0, 0,   {},                  "WriteFailureGroupEnable"},
    {VAR_MISCELLANEOUS_GROUP_ENABLE,      1, 1,   {},                  "WriteMiscellaneousGroupEnable"},
    {VAR_VALVE_GROUP_ENABLE,              3, 3,   {},                  "WriteValveGroupEnable"},
};
constexpr Field k75Fields[] = {
    {VAR_LOOP_CURRENT_VALIDATION_ENABLE,  4, 4,   {},                  "WriteLoopCurrentValidationEnable"},
};
// The relay type keeps its field in place, so its writer ORs it in unshifted.
constexpr Field k5DFields[] = {
    {VAR_ACTUATOR_STYLE,                  0, 1,   {},                  "WriteActuatorStyle"},
    {VAR_RELAY_TYPE,                      2, 4,   Placement::in_place, "WriteRelayType"},
    {VAR_VALVE_STYLE,                     7, 7,   {},                  "WriteValveStyle"},
};

constexpr PackedVariable kD9Bits{VAR_D9_BITS, kD9Fields};
constexpr PackedVariable k5CBits{VAR_5C_BITS, k5CFields};
constexpr PackedVariable kCCBits{VAR_CC_BITS, kCCFields};
constexpr PackedVariable k68Bits{VAR_68_BITS, k68Fields};
constexpr PackedVariable k39Bits{VAR_39_BITS, k39Fields};
constexpr PackedVariable k75Bits{VAR_75_BITS, k75Fields};
constexpr PackedVariable k5DBits{VAR_5D_BITS, k5DFields};

// Each packed variable with the command that writes it back. The protection
// writer hands its send's result to the protection change.
constexpr FieldWriters kFieldWriters[] = {
    {kD9Bits, COMMAND_141, Hands::send_result},
    {k5CBits, COMMAND_130_5C},
    {kCCBits, COMMAND_130_CC},
    {k68Bits, COMMAND_130_68},
    {k39Bits, COMMAND_130_39},
    {k75Bits, COMMAND_130_75},
    {k5DBits, COMMAND_130_5D},
};

// Readers that split after their group read.
constexpr PackedReader kPackedReaders[] = {
    {"ReadD9Bits", COMMAND_129_0B_D9, {kD9Bits}},
    {"Read5CBits", COMMAND_129_5C, {k5CBits}},
    {"ReadCCBits", COMMAND_129_CC, {kCCBits}},
    {"Read68Bits", COMMAND_129_39_68, {k68Bits, k39Bits}},
    {"Read75Bits", COMMAND_129_21_75, {k75Bits}},
    {"Read5DBits", COMMAND_129_2C_4A_4C_5D_6B, {k5DBits}},
};

// ---- Read methods, by the command each sends --------------------------------

// Per group read: the read methods that send it, then those with an empty body
// whose value it brings along. The packed readers stand above, the pressure
// unit's and the auxiliary input's readers with the procedures below.
constexpr ReadRow kReads[] = {
    {{"ReadInstrumentMode"},                                           COMMAND_129_0B_D9},
    {{"ReadControlMode", "ReadRestartControlMode"},                    COMMAND_129_0C_C9},
    {{"Read39Bits"},                                                   kNoExchange},
    {{"ReadZeroPowerCondition", "ReadTravelSensorMotion", "ReadFeedbackConnection"}, COMMAND_129_2C_4A_4C_5D_6B},
    {{"ReadTravelIntegralGain"},                                       COMMAND_129_5A},
    {{"ReadIntegralLimit", "ReadIntegralDeadZone"},                    COMMAND_129_38_70},
    {{"ReadTravelTuning"},                                             COMMAND_129_56_57_58_CA},
    {{"ReadIntegralGain", "ReadPressureTuning"},                       COMMAND_129_59_6E_6F_72_CB},
    {{"ReadTravelPressureSelect"},                                     COMMAND_129_4B},
    {{"ReadCutoffHi"},                                                 COMMAND_129_44_45_46_47},
    {{"ReadCutoffLo", "ReadTravelLimitHi", "ReadTravelLimitLo"},       kNoExchange},
    {{"ReadSetPointRate"},                                             COMMAND_129_48_49},
    {{"ReadInputCharacterization"},                                    COMMAND_129_43},
    {{"ReadPressureRange", "ReadMaximumSupplyPressure"},               COMMAND_129_24_25_65_69_6A},
    {{"ReadSupplyPressureLoAlertPoint"},                               COMMAND_129_13_27_28_61_62_63_64},
    {{"ReadAnalogInUnits", "ReadAnalogInputRange"},                    COMMAND_129_14_15_16_1A_1B},
    {{"ReadTemperatureUnits"},                                         COMMAND_129_D2},
    {{"ReadMaximumRecordedTemperature"},                               COMMAND_129_AA_AB_AC_AD_D3},
    {{"ReadMinimumRecordedTemperature", "ReadViewNumberOfDaysPoweredUp", "ReadNumberOfPowerUps",
      "ReadTemperature"},                                              kNoExchange},
    {{"ReadAnalogInput", "ReadDriveSignal"},                           COMMAND_129_00_04},
    {{"ReadPressureA"},                                                COMMAND_129_02_05},
    {{"ReadPressureB"},                                                kNoExchange},
    {{"ReadPressureAminusB"},                                          COMMAND_129_07},
    {{"ReadPressureSupply", "ReadTravel"},                             COMMAND_129_08_09_0A},
    {{"ReadSetpoint"},                                                 kNoExchange},
    {{"ReadRawTravelInput"},                                           COMMAND_129_BC},
    {{"ReadAuxiliaryTerminalAction"},                                  COMMAND_129_1C},
    {{"ReadTravelAlertDB", "ReadTravelDeviationAlertPoint"},           COMMAND_129_8A_8F_91},
    {{"ReadTravelDeviationTime"},                                      kNoExchange},
    {{"ReadTravelAlertHiHiPoint"},                                     COMMAND_129_8B_8C_8D_8E},
    {{"ReadTravelAlertHiPoint", "ReadTravelAlertLoPoint", "ReadTravelAlertLoLoPoint"}, kNoExchange},
    {{"ReadDeadband", "ReadCycleCountAlertPoint"},                     COMMAND_129_95_96_9A},
    {{"ReadTravelAccumulatorAlertPoint"},                              kNoExchange},
    {{"ReadCycleCounter"},                                             COMMAND_129_97_9B},
    {{"ReadTravelAccumulator"},                                        kNoExchange},
    // Device commands of their own; the date and time pass through unconverted.
    {{"ReadInstrumentDateAndTime"},                                    COMMAND_150},
    {{"ReadValveSerialNumber"},                                        COMMAND_144},
    {{"ReadInstrumentSerialNumber"},                                   COMMAND_145},
    // For this device a live-value refresh of the primary value or the analog
    // output sends nothing.
    {{"RefreshPV", "RefreshAO"},                                       kNoExchange},
    // Menu entries that do nothing.
    {{"TravelManualCalibration", "PressureSensorsCalibration", "TravelSensorsCalibration",
      "AnalogInputCalibration", "RelayCalibration", "ViewEditFeedbackConnection"}, kNoExchange},
};

// ---- Write methods ------------------------------------------------------------

// The mode write is also what the mode check sends, and the check needs its
// result.
constexpr WriteRow kWriteInstrumentMode{"WriteInstrumentMode", COMMAND_130_0B};

// One send each, result not tested; the two unit writes then refresh, whatever
// the send gave, the values the device shows in the new unit.
constexpr WriteRow kWrites[] = {
    kWriteInstrumentMode,
    {"WriteControlMode", COMMAND_130_0C},
    {"WriteRestartControlMode", COMMAND_130_C9},
    {"WriteTravelIntegralGain", COMMAND_130_5A},
    {"WriteIntegralLimit", COMMAND_130_38},
    {"WriteIntegralDeadZone", COMMAND_130_70},
    {"WriteIntegralGain", COMMAND_130_59},
    {"WriteTravelTuning", COMMAND_130_CA},
    {"WritePressureTuning", COMMAND_130_CB},
    {"WriteTravelPressureSelect", COMMAND_130_4B},
    {"WriteCutoffHi", COMMAND_130_44},
    {"WriteCutoffLo", COMMAND_130_45},
    {"WriteTravelLimitHi", COMMAND_130_46},
    {"WriteTravelLimitLo", COMMAND_130_47},
    {"WriteSPRateOpen", COMMAND_130_48},
    {"WriteSPRateClose", COMMAND_130_49},
    {"WriteInputCharacterization", COMMAND_130_43},
    {"WriteMaximumSupplyPressure", COMMAND_130_25},
    {"WritePressureRangeLo", COMMAND_130_69},
    {"WritePressureRangeHi", COMMAND_130_6A},
    {"WriteSupplyPressureLoAlertPoint", COMMAND_130_13},
    {"WriteZeroPowerCondition", COMMAND_130_4A},
    {"WriteTravelSensorMotion", COMMAND_130_4C},
    {"WriteFeedbackConnection", COMMAND_130_2C},
    {"WriteAuxiliaryTerminalAction", COMMAND_130_1C},
    {"WriteTravelDeviationAlertPoint", COMMAND_130_8A},
    {"WriteTravelAlertDB", COMMAND_130_8F},
    {"WriteTravelDeviationTime", COMMAND_130_91},
    {"WriteTravelAlertHiPoint", COMMAND_130_8B},
    {"WriteTravelAlertLoPoint", COMMAND_130_8C},
    {"WriteTravelAlertHiHiPoint", COMMAND_130_8D},
    {"WriteTravelAlertLoLoPoint", COMMAND_130_8E},
    {"WriteDeadband", COMMAND_130_95},
    {"WriteCycleCountAlertPoint", COMMAND_130_96},
    {"WriteTravelAccumulatorAlertPoint", COMMAND_130_9A},
    {"WriteCycleCounter", COMMAND_130_97},
    {"WriteTravelAccumulator", COMMAND_130_9B},
    {"WriteTemperatureUnits", COMMAND_130_D2, {COMMAND_129_AA_AB_AC_AD_D3}, ReReads::always},
    {"WriteAnalogInUnits", COMMON_COMMAND_44, {MethodCall{"ReadAnalogInUnits"}}, ReReads::always},
    {"WriteAnalogInputRange", COMMON_COMMAND_35},
    {"WriteInstrumentDateAndTime", COMMAND_149},
    {"WriteValveSerialNumber", COMMAND_143},
    {"WriteInstrumentSerialNumber", COMMAND_154},
};

// ---- Device information -------------------------------------------------------

// Replaces the library's sequence: no universal command 0, 1 or 2, no hook.
// Every step runs whatever the earlier ones gave.
constexpr Step kDeviceInfoSteps[] = {
    UNIVERSAL_COMMAND_14,
    UNIVERSAL_COMMAND_15,
    MethodCall{"ReadD9Bits"},
    MethodCall{"Read5CBits"},
    MethodCall{"ReadCCBits"},
    MethodCall{"Read68Bits"},
    MethodCall{"Read75Bits"},
    MethodCall{"Read39Bits"},
    MethodCall{"Read5DBits"},
    COMMAND_129_B8_B9,
    COMMAND_129_56_57_58_CA,
    COMMAND_129_59_6E_6F_72_CB,
    MethodCall{"ReadInstrumentMode"},
    MethodCall{"ReadControlMode"},
    MethodCall{"ReadPressureUnits"},
    MethodCall{"ReadTemperatureUnits"},
    MethodCall{"ReadAnalogInUnits"},
    MethodCall{"ReadAnalogInputRange"},
    MethodCall{"ReadAnalogInput"},
    COMMAND_129_13_27_28_61_62_63_64,
    COMMAND_129_A1_A3,
    COMMAND_129_C3_C4,
};
constexpr StepMethod kDeviceInfo[] = {{"ReadDeviceInfo", kDeviceInfoSteps}};

// ---- Pressure unit ------------------------------------------------------------

// The unit the stored pressures are in, remembered whatever the read gave so
// that a unit change can rescale them.
void ReadPressureUnits(Host& h) {
  h.ReadCommand(COMMAND_129_24_25_65_69_6A);
  h._vassign(VAR_LAST_PRESSURE_UNITS, VAR_PRESSURE_UNITS);
}

// The pressure values the device keeps in the pressure unit, with their
// writes. The first seven go back only when the unit changed; C3 and C4 after
// every accepted unit write.
enum class Resend { on_change, always };
struct RescaledValue {
  Variable value;
  Command write;
  Resend resend;
};
constexpr RescaledValue kRescaledValues[] = {
    {VAR_MAXIMUM_SUPPLY_PRESSURE, COMMAND_130_25, Resend::on_change},
    {VAR_SUPPLY_PRESSURE_LO_ALERT_POINT, COMMAND_130_13, Resend::on_change},
    {VAR_65_VALUE, COMMAND_130_65, Resend::on_change},
    {VAR_PRESSURE_RANGE_LO, COMMAND_130_69, Resend::on_change},
    {VAR_PRESSURE_RANGE_HI, COMMAND_130_6A, Resend::on_change},
    {VAR_A1_VALUE, COMMAND_130_A1, Resend::on_change},
    {VAR_A3_VALUE, COMMAND_130_A3, Resend::on_change},
    {VAR_C3_VALUE, COMMAND_130_C3, Resend::always},
    {VAR_C4_VALUE, COMMAND_130_C4, Resend::always},
};
constexpr std::size_t kRescaledCount = std::size(kRescaledValues);

void send_rescaled(Host& h, Resend resend) {
  for (const RescaledValue& row : kRescaledValues)
    if (row.resend == resend) h.send_command(row.write);
}

// Any pair of units without a factor (equal units, or a code outside psi, bar,
// kPa and kg/cm2) rescales by 1. Only the unit write is tested. The nine values
// are rescaled before the unit goes out: one that is no finite number (the
// device reported none, or the product overflows) stops the run there, so the
// device never holds the new unit with its values still in the old one.
void WritePressureUnits(Host& h) {
  const Int last_unit = h._ivar_value(VAR_LAST_PRESSURE_UNITS);
  const Int new_unit = h._ivar_value(VAR_PRESSURE_UNITS);
  std::array<Real, kRescaledCount> rescaled{};
  for (std::size_t i = 0; i < kRescaledCount; ++i) {
    const Variable value = kRescaledValues[i].value;
    rescaled[i] = shapes::finite(
        valve::convert_units(valve::kPressureFactors, last_unit, new_unit, h._fvar_value(value)),
        "WritePressureUnits", value);
  }
  if (h.send_command(COMMAND_130_24) == FAILURE_RESULT) return;
  for (std::size_t i = 0; i < kRescaledCount; ++i) h._fassign(kRescaledValues[i].value, rescaled[i]);
  if (last_unit != new_unit) {
    send_rescaled(h, Resend::on_change);
    h._vassign(VAR_LAST_PRESSURE_UNITS, VAR_PRESSURE_UNITS);
  }
  send_rescaled(h, Resend::always);
}

// ---- Protection ---------------------------------------------------------------

constexpr std::string_view kProtectionOptions = "None;Config and Calib";
constexpr Int kChooseNone = 0;
constexpr Int kChooseConfigAndCalib = 1;
constexpr std::string_view kSetTitle = "提醒！保护只能在仪表上使用配置跳线移除。(None)";
constexpr std::string_view kRemoveTitle = "提醒！保护只能在仪表上使用配置跳线移除。(Config and Calib)";
constexpr std::string_view kProtectionSent = "保护已发送到仪表。";
constexpr std::string_view kContinueOrQuit = "继续;退出";
constexpr std::string_view kStillJumpered = "辅助端子仍保持跳线。移除跳线并继续，或退出并离开保护。";
constexpr std::string_view kNotJumpered = "辅助端子没有跳线。跳线辅助端子并继续，或退出并离开保护。";
constexpr std::string_view kKeepJumper = "警告！不要移除跳线，直到出现提示。";
constexpr std::string_view kOpenTerminals = "打开辅助端子，然后继续。";
constexpr std::string_view kStillInJumperedState = "辅助端子仍在跳线状态。移除跳线并继续，或退出并离开保护。";
constexpr std::string_view kProtectionRemoved = "保护已从仪表移除。";
constexpr std::string_view kProtectionChangeFailed = "修改保护失败。";

constexpr Real kTerminalsOpen = 0.0;
constexpr Real kTerminalsJumpered = 100.0;
constexpr int kJumperedReads = 6;

// The auxiliary input as the device now reports it.
Real ReadAuxiliaryInput(Host& h) {
  h.ReadCommand(COMMAND_129_01);
  return h._fvar_value(VAR_AUXILIARY_INPUT);
}

Real read_terminals(Host& h) { return real_result(h.call("ReadAuxiliaryInput"), "ReadAuxiliaryInput"); }

// Looks at the terminals until the input is exactly `wanted`, asking between
// looks; false once the user quits. An input that is no finite number is never
// `wanted`, so the user is asked as for any other wrong one.
bool wait_for_terminals(Host& h, Real wanted, std::string_view prompt) {
  while (read_terminals(h) != wanted)
    if (!shapes::confirmed_by_list(h, {prompt, kContinueOrQuit})) return false;
  return true;
}

Result write_protection(Host& h, std::string_view protection) {
  h._iassign(VAR_PROTECTION, protection);
  return h.call("WriteProtection");
}

void ProtectNone2Protect(Host& h) {
  if (h.SELECT_FROM_LIST(kSetTitle, kProtectionOptions) != kChooseConfigAndCalib) return;
  if (!result_is(write_protection(h, "0"), FAILURE_RESULT)) h.ACKNOWLEDGE(kProtectionSent);
}

// The user opens, jumpers and opens again the auxiliary terminals.
void Protect2None(Host& h) {
  if (h.SELECT_FROM_LIST(kRemoveTitle, kProtectionOptions) != kChooseNone) return;
  if (!wait_for_terminals(h, kTerminalsOpen, kStillJumpered)) return;
  if (!wait_for_terminals(h, kTerminalsJumpered, kNotJumpered)) return;
  h.DELAY(3, kKeepJumper);
  for (int i = 0; i < kJumperedReads; ++i) {
    h.call("ReadAuxiliaryInput");
    h.ReadCommand(COMMAND_139);
  }
  h.ACKNOWLEDGE(kOpenTerminals);
  if (!wait_for_terminals(h, kTerminalsOpen, kStillInJumperedState)) return;
  if (!result_is(write_protection(h, "1"), FAILURE_RESULT))
    h.DELAY(3, kProtectionRemoved);
  else
    h.DELAY(3, kProtectionChangeFailed);
}

void Protection(Host& h) {
  if (h._ivar_value(VAR_PROTECTION) == 1)
    h.call("ProtectNone2Protect");
  else
    h.call("Protect2None");
}

// ---- Tuning sets ----------------------------------------------------------------

constexpr std::string_view kChangeFailed = "修改失败。";
constexpr std::string_view kSetDone = "设置完成。";

// The letter of a tuning code in a list title; a code without a letter
// (outside 1 to 15 among them) shows nothing between the parentheses.
constexpr std::string_view kTravelLetters[] = {"", "", "C", "D", "E", "F", "G", "H",
                                               "I", "J", "K", "L", "M", "", "", "Expert"};
constexpr std::string_view kPressureLetters[] = {"", "B", "C", "D", "E", "F", "G", "H",
                                                 "I", "J", "K", "L", "M", "", "", "Expert"};

std::string tuning_title(std::string_view prefix, std::span<const std::string_view> letters, Int code) {
  const std::string_view letter =
      code >= 0 && code < static_cast<Int>(letters.size()) ? letters[static_cast<std::size_t>(code)] : "";
  return std::string(prefix).append(letter).append(")");
}

// Sends in order until the first failure result: "修改失败。" then, else "设置完成。".
void send_tuning(Host& h, std::span<const Command> sends) {
  for (const Command command : sends)
    if (h.send_command(command) == FAILURE_RESULT) {
      h.DELAY(3, kChangeFailed);
      return;
    }
  h.DELAY(3, kSetDone);
}

constexpr Int kExpertCode = 15;

// Travel tuning sets C to M, in the list's order (code = position + 2).
struct TravelSet {
  std::string_view proportional;
  std::string_view velocity;
  std::string_view mlfb;
};
constexpr TravelSet kTravelSets[] = {
    // proportional velocity  MLFB
    {"4.4",        "3.0",    "35.0"},  // C
    {"4.8",        "3.0",    "35.0"},  // D
    {"5.5",        "3.0",    "35.0"},  // E
    {"6.2",        "3.1",    "35.0"},  // F
    {"7.2",        "3.6",    "34.0"},  // G
    {"8.4",        "4.2",    "31.0"},  // H
    {"9.7",        "4.8",    "27.0"},  // I
    {"11.3",       "5.6",    "23.0"},  // J
    {"13.1",       "6.0",    "18.0"},  // K
    {"15.5",       "6.0",    "12.0"},  // L
    {"18.0",       "6.0",    "12.0"},  // M
};
constexpr Int kFirstTravelCode = 2;
constexpr std::string_view kTravelTitle = "行程整定设置(";
constexpr std::string_view kTravelOptions = "C;D;E;F;G;H;I;J;K;L;M;Expert";
constexpr std::string_view kTravelProportionalPrompt = "输入行程比例增益";
constexpr std::string_view kTravelVelocityPrompt = "输入行程速度增益";
constexpr std::string_view kTravelMlfbPrompt = "输入行程小闭环反馈增益";
constexpr Real kB8Numerator = 0.108009;
constexpr Command kTravelSends[] = {COMMAND_130_CA, COMMAND_130_58, COMMAND_130_56,
                                    COMMAND_130_57, COMMAND_130_B8, COMMAND_130_B9};

// B8 is 0.108009 over the proportional gain as the store now holds it. A gain
// of 0 gives none, nor does one that is no finite number (a device value
// accepted as offered) or one so small that the quotient overflows: then
// nothing is assigned and the answer is false.
bool assign_b8_b9(Host& h) {
  const Real gain = h._fvar_value(VAR_TRAVEL_PROPORTIONAL_GAIN);
  if (gain == 0.0) return false;
  const Real b8 = kB8Numerator / gain;
  if (!shapes::all_finite({gain, b8})) return false;
  h._fassign(VAR_TRAVEL_B8_GAIN, b8);
  h._fassign(VAR_TRAVEL_B9_GAIN, "0.0");
  return true;
}

void TravelTuningSet(Host& h) {
  const Int answer = h.SELECT_FROM_LIST(
      tuning_title(kTravelTitle, kTravelLetters, h._ivar_value(VAR_TRAVEL_TUNING)), kTravelOptions);
  const Int expert = static_cast<Int>(std::size(kTravelSets));
  if (answer >= 0 && answer < expert) {
    const TravelSet& set = kTravelSets[static_cast<std::size_t>(answer)];
    h._fassign(VAR_TRAVEL_PROPORTIONAL_GAIN, set.proportional);
    h._fassign(VAR_TRAVEL_VELOCITY_GAIN, set.velocity);
    h._fassign(VAR_TRAVEL_MLFB_GAIN, set.mlfb);
    if (!assign_b8_b9(h)) return;  // never for a set's own gain
    h._iassign(VAR_TRAVEL_TUNING, answer + kFirstTravelCode);
  } else if (answer == expert) {
    if (h.GET_LOCAL_VAR_VALUE(kTravelProportionalPrompt, VAR_TRAVEL_PROPORTIONAL_GAIN) != UI_ACTION_OK) return;
    if (h.GET_LOCAL_VAR_VALUE(kTravelVelocityPrompt, VAR_TRAVEL_VELOCITY_GAIN) != UI_ACTION_OK) return;
    if (h.GET_LOCAL_VAR_VALUE(kTravelMlfbPrompt, VAR_TRAVEL_MLFB_GAIN) != UI_ACTION_OK) return;
    // A gain that gives no B8 ends as a back-out.
    if (!assign_b8_b9(h)) return;
    h._iassign(VAR_TRAVEL_TUNING, kExpertCode);
  } else {
    return;
  }
  send_tuning(h, kTravelSends);
}

// Pressure tuning sets B to M, in the list's order (code = position + 1).
struct PressureSet {
  std::string_view mlfb;
  std::string_view proportional;
  std::string_view integral;
};
constexpr PressureSet kPressureSets[] = {
    // MLFB  proportional integral
    {"35.0", "0.5",       "1.92"},  // B
    {"35.0", "2.2",       "0.64"},  // C
    {"35.0", "2.4",       "0.64"},  // D
    {"35.0", "2.8",       "0.64"},  // E
    {"35.0", "3.1",       "0.64"},  // F
    {"34.0", "3.6",       "0.64"},  // G
    {"31.0", "4.2",       "0.64"},  // H
    {"27.0", "4.8",       "0.64"},  // I
    {"23.0", "5.6",       "0.64"},  // J
    {"18.0", "6.6",       "0.64"},  // K
    {"12.0", "7.8",       "0.64"},  // L
    {"12.0", "9.0",       "0.64"},  // M
};
constexpr Int kFirstPressureCode = 1;
constexpr std::string_view kPressureTitle = "压力整定设置(";
constexpr std::string_view kPressureOptions = "B;C;D;E;F;G;H;I;J;K;L;M;Expert";
constexpr std::string_view kPressureProportionalPrompt = "输入压力比例增益";
constexpr std::string_view kPressureMlfbPrompt = "输入压力小闭环反馈增益";
constexpr std::string_view kExpertPressureIntegral = "0.64";
constexpr Command kPressureSends[] = {COMMAND_130_CB, COMMAND_130_72, COMMAND_130_6E, COMMAND_130_59,
                                      COMMAND_130_5C};

void PressureTuningSet(Host& h) {
  const Int answer = h.SELECT_FROM_LIST(
      tuning_title(kPressureTitle, kPressureLetters, h._ivar_value(VAR_PRESSURE_TUNING)), kPressureOptions);
  const Int expert = static_cast<Int>(std::size(kPressureSets));
  if (answer >= 0 && answer < expert) {
    const PressureSet& set = kPressureSets[static_cast<std::size_t>(answer)];
    h._fassign(VAR_PRESSURE_MLFB_GAIN, set.mlfb);
    h._fassign(VAR_PRESSURE_PROPORTIONAL_GAIN, set.proportional);
    h._fassign(VAR_PRESSURE_INTEGRAL_GAIN, set.integral);
    h._iassign(VAR_PRESSURE_TUNING, answer + kFirstPressureCode);
  } else if (answer == expert) {
    if (h.GET_LOCAL_VAR_VALUE(kPressureProportionalPrompt, VAR_PRESSURE_PROPORTIONAL_GAIN) != UI_ACTION_OK) return;
    if (h.GET_LOCAL_VAR_VALUE(kPressureMlfbPrompt, VAR_PRESSURE_MLFB_GAIN) != UI_ACTION_OK) return;
    h._fassign(VAR_PRESSURE_INTEGRAL_GAIN, kExpertPressureIntegral);
    h._iassign(VAR_PRESSURE_TUNING, kExpertCode);
  } else {
    return;
  }
  send_tuning(h, kPressureSends);
}

// ---- Mode check, factory restore, calibration ----------------------------------

constexpr std::string_view kInServiceWarning = "警告！仪表为投用状态，无法操作，是否修改仪表状态？";
constexpr std::string_view kModeOptions = "非投用;投用";
constexpr Int kOutOfService = 0;
constexpr std::string_view kYesNo = "是;否";
constexpr std::string_view kRestoreWarning =
    "警告！所有的校准和配置值会恢复到出厂时设置的值。您将需要重新配置和重新校准装置。继续吗？";
constexpr std::string_view kRestoreDone = "完成。建议你运行设备安装和自动校准。";
constexpr std::string_view kCalibrationWarning = "警告！校准将引起仪表输出和过程控制损失的突然变化。继续吗？";
constexpr Command kRestoreSends[] = {COMMAND_142_0, COMMAND_130_B6, COMMAND_142_2};

// 0 when the instrument is (now) out of service; the user's answer otherwise,
// or 1 when taking it out of service failed.
Int checkMode(Host& h) {
  if (h._ivar_value(VAR_INSTRUMENT_MODE) == kOutOfService) return 0;
  const Int answer = h.SELECT_FROM_LIST(kInServiceWarning, kModeOptions);
  if (answer == 0) {
    h._iassign(VAR_INSTRUMENT_MODE, "0");
    if (shapes::run_write(h, kWriteInstrumentMode) == FAILURE_RESULT) return 1;
  }
  return answer;
}

Int check_mode(Host& h) { return int_result(h.call("checkMode"), "checkMode"); }

// Stops at the first failed send; the instrument stays out of service.
void RestoreFactorySettings(Host& h) {
  if (!shapes::confirmed_by_list(h, {kRestoreWarning, kYesNo})) return;
  if (check_mode(h) != 0) return;
  for (const Command command : kRestoreSends)
    if (h.send_command(command) == FAILURE_RESULT) return;
  h.ACKNOWLEDGE(kRestoreDone);
  h.send_command(COMMAND_142_1);
}

// Only the warning and the mode check: no calibration command follows.
void TravelAutoCalibration(Host& h) {
  if (!shapes::confirmed_by_list(h, {kCalibrationWarning, kYesNo})) return;
  h.call("checkMode");
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);

  shapes::define_reads(package, kReads);
  shapes::define_packed_readers(package, kPackedReaders);
  shapes::define_step_methods(package, kDeviceInfo);
  shapes::define_writes(package, kWrites);
  shapes::define_field_writers(package, kFieldWriters);

  package.define({
      {"ReadPressureUnits", ReadPressureUnits},
      {"WritePressureUnits", WritePressureUnits},
      {"ReadAuxiliaryInput", ReadAuxiliaryInput},
      {"Protection", Protection},
      {"ProtectNone2Protect", ProtectNone2Protect},
      {"Protect2None", Protect2None},
      {"TravelTuningSet", TravelTuningSet},
      {"PressureTuningSet", PressureTuningSet},
      {"checkMode", checkMode},
      {"RestoreFactorySettings", RestoreFactorySettings},
      {"TravelAutoCalibration", TravelAutoCalibration},
  });
}
