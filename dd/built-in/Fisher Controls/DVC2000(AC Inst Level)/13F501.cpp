// DVC2000 digital valve controller (AC Inst Level), device revision 1.
// Parameters are reached by index: group reads COMMAND_129_<p1>_..._<pn> and
// indexed writes COMMAND_130_<p>. Five parameters are packed; their fields are
// split after a read and packed back one field per writer.
#include <optional>
#include <string_view>

#include "dd/built-in/Fisher Controls/pressure_factors.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/finite.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ConfirmedAction;
using shapes::Field;
using shapes::FieldWriters;
using shapes::kNoExchange;
using shapes::PackedReader;
using shapes::PackedVariable;
using shapes::MethodCall;
using shapes::ReadRow;
using shapes::ReReads;
using shapes::StepMethod;
using shapes::WriteRow;
using valve::kBar;
using valve::kKilopascal;
using valve::kPressureFactors;
using valve::kPsi;

// ---- Device identifiers -----------------------------------------------------

// Indexed group reads, spelt as the device description spells them.
HART_COMMAND(COMMAND_129_04_D3);
HART_COMMAND(COMMAND_129_0B_23_D9);
HART_COMMAND(COMMAND_129_0C_C9_15_16);
HART_COMMAND(COMMAND_129_14_1F_24_D2);
HART_COMMAND(COMMAND_129_25_65_69_6A);
HART_COMMAND(COMMAND_129_39_87_88_89_8A_8B_8C);
HART_COMMAND(COMMAND_129_39_93_94_95_96_97);
HART_COMMAND(COMMAND_129_43_4A_4B_5C_5D_B8_CB);
HART_COMMAND(COMMAND_129_44_45);
HART_COMMAND(COMMAND_129_46_47_48_49);
HART_COMMAND(COMMAND_129_56_57_58_5A_70);
HART_COMMAND(COMMAND_129_71_8D_8E_8F_91);
HART_COMMAND(COMMAND_129_98_99_9A_9B);
HART_COMMAND(COMMAND_129_CC);
HART_COMMAND(COMMAND_129_DA_DC_DD);

// Indexed writes.
HART_COMMAND(COMMAND_130_0B);
HART_COMMAND(COMMAND_130_0C);
HART_COMMAND(COMMAND_130_14);
HART_COMMAND(COMMAND_130_15);
HART_COMMAND(COMMAND_130_16);
HART_COMMAND(COMMAND_130_1F);
HART_COMMAND(COMMAND_130_24);
HART_COMMAND(COMMAND_130_25);
HART_COMMAND(COMMAND_130_39);
HART_COMMAND(COMMAND_130_43);
HART_COMMAND(COMMAND_130_44);
HART_COMMAND(COMMAND_130_45);
HART_COMMAND(COMMAND_130_46);
HART_COMMAND(COMMAND_130_47);
HART_COMMAND(COMMAND_130_48);
HART_COMMAND(COMMAND_130_49);
HART_COMMAND(COMMAND_130_4A);
HART_COMMAND(COMMAND_130_56);
HART_COMMAND(COMMAND_130_57);
HART_COMMAND(COMMAND_130_58);
HART_COMMAND(COMMAND_130_5A);
HART_COMMAND(COMMAND_130_5C);
HART_COMMAND(COMMAND_130_5D);
HART_COMMAND(COMMAND_130_70);
HART_COMMAND(COMMAND_130_71);
HART_COMMAND(COMMAND_130_87);
HART_COMMAND(COMMAND_130_88);
HART_COMMAND(COMMAND_130_89);
HART_COMMAND(COMMAND_130_8A);
HART_COMMAND(COMMAND_130_8B);
HART_COMMAND(COMMAND_130_8C);
HART_COMMAND(COMMAND_130_8D);
HART_COMMAND(COMMAND_130_8E);
HART_COMMAND(COMMAND_130_8F);
HART_COMMAND(COMMAND_130_91);
HART_COMMAND(COMMAND_130_93);
HART_COMMAND(COMMAND_130_94);
HART_COMMAND(COMMAND_130_95);
HART_COMMAND(COMMAND_130_96);
HART_COMMAND(COMMAND_130_97);
HART_COMMAND(COMMAND_130_98);
HART_COMMAND(COMMAND_130_99);
HART_COMMAND(COMMAND_130_9A);
HART_COMMAND(COMMAND_130_9B);
HART_COMMAND(COMMAND_130_C9);
HART_COMMAND(COMMAND_130_CC);
HART_COMMAND(COMMAND_130_D2);
HART_COMMAND(COMMAND_130_DD);

// Further device commands.
HART_COMMAND(COMMAND_128);  // read sensor serial number
HART_COMMAND(COMMAND_131);  // write tuning set and damping factor
HART_COMMAND(COMMAND_132);  // read tuning set and damping factor
HART_COMMAND(COMMAND_133);  // clear record (action)
HART_COMMAND(COMMAND_141);  // write protection (carries VAR_D9_BITS)
HART_COMMAND(COMMAND_143);  // write valve serial number
HART_COMMAND(COMMAND_144);  // read valve serial number
HART_COMMAND(COMMAND_145);  // read instrument serial number
HART_COMMAND(COMMAND_154);  // write instrument serial number

// Packed variables and their fields.
HART_VARIABLE(VAR_39_BITS);
HART_VARIABLE(VAR_FAILURE_GROUP_ENABLE);
HART_VARIABLE(VAR_LIMIT_SWITCH_STATUS_ENABLE);
HART_VARIABLE(VAR_VALVE_GROUP_ENABLE);
HART_VARIABLE(VAR_5D_BITS);
HART_VARIABLE(VAR_ACTUATOR_STYLE);
HART_VARIABLE(VAR_VALVE_STYLE);
HART_VARIABLE(VAR_CC_BITS);
HART_VARIABLE(VAR_TRAVEL_SENSOR_FAIL);
HART_VARIABLE(VAR_PRESSURE_SENSOR_FAIL);
HART_VARIABLE(VAR_TEMP_SENSOR_FAIL);
HART_VARIABLE(VAR_NVM_FAIL);
HART_VARIABLE(VAR_DRIVE_CURRENT_FAIL);
HART_VARIABLE(VAR_REF_VOLTAGE_FAIL);
HART_VARIABLE(VAR_TEMP_COMP_FAIL);
HART_VARIABLE(VAR_FLASH_ROM_FAIL);
HART_VARIABLE(VAR_D9_BITS);
HART_VARIABLE(VAR_PROTECTION);
HART_VARIABLE(VAR_0C_BITS);
HART_VARIABLE(VAR_CONTROL_MODE);

// Pressure unit (parameter 24), maximum supply pressure (parameter 25), and
// the unit in which the stored maximum supply pressure is expressed.
HART_VARIABLE(VAR_PRESSURE_UNITS);
HART_VARIABLE(VAR_MAX_SUPPLY_PRESSURE);
HART_VARIABLE(VAR_OLD_PRESSURE_UNITS);

// ---- Packed parameters: fields in ascending bit order, one writer each ------

constexpr Field k39Fields[] = {
    // field variable                bits  placement  writer
    {VAR_FAILURE_GROUP_ENABLE,        0, 0, {},       "WriteFailureGroupEnable"},
    {VAR_LIMIT_SWITCH_STATUS_ENABLE,  2, 2, {},       "WriteLimitSwitchStatusEnable"},
    {VAR_VALVE_GROUP_ENABLE,          7, 7, {},       "WriteValveGroupEnable"},
};
constexpr Field k5DFields[] = {
    {VAR_ACTUATOR_STYLE,              0, 1, {},       "WriteActuatorStyle"},
    {VAR_VALVE_STYLE,                 3, 3, {},       "WriteValveStyle"},
};
constexpr Field kCCFields[] = {
    {VAR_TRAVEL_SENSOR_FAIL,          0, 0, {},       "WriteTravelSensorFail"},
    {VAR_PRESSURE_SENSOR_FAIL,        1, 1, {},       "WritePressureSensorFail"},
    {VAR_TEMP_SENSOR_FAIL,            2, 2, {},       "WriteTempSensorFail"},
    {VAR_NVM_FAIL,                    3, 3, {},       "WriteNVMFail"},
    {VAR_DRIVE_CURRENT_FAIL,          4, 4, {},       "WriteDriveCurrentFail"},
    {VAR_REF_VOLTAGE_FAIL,            5, 5, {},       "WriteRefVoltageFail"},
    {VAR_TEMP_COMP_FAIL,              6, 6, {},       "WriteTempCompFail"},
    {VAR_FLASH_ROM_FAIL,              7, 7, {},       "WriteFlashROMFail"},
};
// The spelling of the protection writer is the device description's.
constexpr Field kD9Fields[] = {
    {VAR_PROTECTION,                  6, 6, {},       "WriteProtectione"},
};
constexpr Field k0CFields[] = {
    {VAR_CONTROL_MODE,                0, 0, {},       "WriteControlMode"},
};

constexpr PackedVariable k39Bits{VAR_39_BITS, k39Fields};
constexpr PackedVariable k5DBits{VAR_5D_BITS, k5DFields};
constexpr PackedVariable kCCBits{VAR_CC_BITS, kCCFields};
constexpr PackedVariable kD9Bits{VAR_D9_BITS, kD9Fields};
constexpr PackedVariable k0CBits{VAR_0C_BITS, k0CFields};

// Each packed variable with the command that writes it back.
constexpr FieldWriters kFieldWriters[] = {
    {k39Bits, COMMAND_130_39}, {k5DBits, COMMAND_130_5D}, {kCCBits, COMMAND_130_CC},
    {kD9Bits, COMMAND_141},    {k0CBits, COMMAND_130_0C},
};

// Readers that split after their group read. ReadControlMode is the one field
// read that splits itself, every time it runs.
constexpr PackedReader kPackedReaders[] = {
    {"Read39Bits", COMMAND_129_39_93_94_95_96_97, {k39Bits}},
    {"Read5DBits", COMMAND_129_43_4A_4B_5C_5D_B8_CB, {k5DBits}},
    {"ReadCCBits", COMMAND_129_CC, {kCCBits}},
    {"ReadD9Bits", COMMAND_129_0B_23_D9, {kD9Bits}},
    {"ReadControlMode", COMMAND_129_0C_C9_15_16, {k0CBits}},
};

// ---- Read methods, by the command each sends --------------------------------

// Per command: the read methods that send it, then those with an empty body
// whose value it (or a packed reader's split) brings along. The packed readers
// and ReadPressureUnits, which do more after the read, stand above and below.
constexpr std::string_view kCCFlagReads[] = {
    "ReadTravelSensorFail", "ReadPressureSensorFail", "ReadTempSensorFail", "ReadNVMFail",
    "ReadDriveCurrentFail", "ReadRefVoltageFail",     "ReadTempCompFail",   "ReadFlashROMFail",
};

constexpr ReadRow kReads[] = {
    {{"ReadDriveSql", "ReadTemp"},                                            COMMAND_129_04_D3},
    {{"ReadInstrumentMode"},                                                  COMMAND_129_0B_23_D9},
    {{"ReadProtection"},                                                      kNoExchange},
    {{"ReadRestartContMode", "ReadInputRangeHi", "ReadInputRangeLo"},         COMMAND_129_0C_C9_15_16},
    {{"ReadAnalogInUnits", "ReadTempUnits"},                                  COMMAND_129_14_1F_24_D2},
    {{"ReadLUIPressureUnits"},                                                kNoExchange},
    {{"ReadMaxSupplyPressure"},                                               COMMAND_129_25_65_69_6A},
    {{"ReadTravelHiLoEnable", "ReadTravelDeviationAlertEnable"},              COMMAND_129_39_87_88_89_8A_8B_8C},
    {{"ReadTravelHHLLEnable", "ReadTravelAlertHiPoint", "ReadTravelAlertLoPoint",
      "ReadTravelDeviationAlertPoint"},                                       kNoExchange},
    {{"ReadCycleCountAlertEnable", "ReadDriveAlertEnable"},                   COMMAND_129_39_93_94_95_96_97},
    {{"ReadCycleCountAlertPoint", "ReadCycleCountDB", "ReadCycleCount", "ReadFailureGroupEnable",
      "ReadLimitSwitchStatusEnable", "ReadValveGroupEnable"},                 kNoExchange},
    {{"ReadZeroControlSignal", "ReadInputChar", "ReadEnableIntegralControl"}, COMMAND_129_43_4A_4B_5C_5D_B8_CB},
    {{"ReadActuatorStyle", "ReadValveStyle"},                                 kNoExchange},
    {{"ReadTravelCutoffHi", "ReadTravelCutoffLo"},                            COMMAND_129_44_45},
    {{"ReadTravelLimitHi", "ReadMinOpeningTime"},                             COMMAND_129_46_47_48_49},
    {{"ReadTravelLimitLo", "ReadMinClosingTime"},                             kNoExchange},
    {{"ReadPropGain", "ReadIntegralGain"},                                    COMMAND_129_56_57_58_5A_70},
    {{"ReadVelGain", "ReadMLFBGain", "ReadIntegralDeadZone"},                 kNoExchange},
    {{"ReadFilterTime", "ReadTravelAlertHiHiPoint", "ReadTravelDeviationTime"}, COMMAND_129_71_8D_8E_8F_91},
    {{"ReadTravelAlertLoLoPoint", "ReadTravelAlertDB"},                       kNoExchange},
    {{"ReadTravelAccumAlertEnable", "ReadTravelAccum"},                       COMMAND_129_98_99_9A_9B},
    {{"ReadTravelAccumAlertPoint", "ReadTravelAccumDB"},                      kNoExchange},
    {{kCCFlagReads},                                                          kNoExchange},
    {{"ReadLUILanguage"},                                                     COMMAND_129_DA_DC_DD},
    {{"ReadAnalogIn"},                                                        UNIVERSAL_COMMAND_1},
    {{"ReadTravel"},                                                          UNIVERSAL_COMMAND_2},
    {{"ReadTravelSetPoint", "ReadPressure"},                                  UNIVERSAL_COMMAND_3},
    {{"ReadSensorSerialNum"},                                                 COMMAND_128},
    {{"ReadTuningSet", "ReadDampingFactor"},                                  COMMAND_132},
    {{"ReadValveSerialNum"},                                                  COMMAND_144},
    {{"ReadInstrumentSerialNum"},                                             COMMAND_145},
    // Live values.
    {{"RefreshAnalogIn"},                                                     UNIVERSAL_COMMAND_1},
    {{"RefreshTravel"},                                                       UNIVERSAL_COMMAND_2},
    {{"RefreshTravelSetPoint"},                                               UNIVERSAL_COMMAND_3},
    {{"RefreshPressure"},                                                     UNIVERSAL_COMMAND_3},
    {{"RefreshDriveSql"},                                                     COMMAND_129_04_D3},
};

// ---- Write methods ------------------------------------------------------------

// One send each, of the parameter's indexed write or of a device command; the
// unit writes then refresh, whatever the send gave, the values the device
// shows in the new unit.
constexpr WriteRow kWrites[] = {
    {"WriteInstrumentMode", COMMAND_130_0B},
    {"WriteInputRangeHi", COMMAND_130_15},
    {"WriteInputRangeLo", COMMAND_130_16},
    {"WriteLUIPressureUnits", COMMAND_130_1F},
    {"WriteMaxSupplyPressure", COMMAND_130_25},
    {"WriteInputChar", COMMAND_130_43},
    {"WriteTravelCutoffHi", COMMAND_130_44},
    {"WriteTravelCutoffLo", COMMAND_130_45},
    {"WriteTravelLimitHi", COMMAND_130_46},
    {"WriteTravelLimitLo", COMMAND_130_47},
    {"WriteMinOpeningTime", COMMAND_130_48},
    {"WriteMinClosingTime", COMMAND_130_49},
    {"WriteZeroControlSignal", COMMAND_130_4A},
    {"WritePropGain", COMMAND_130_56},
    {"WriteVelGain", COMMAND_130_57},
    {"WriteMLFBGain", COMMAND_130_58},
    {"WriteIntegralGain", COMMAND_130_5A},
    {"WriteEnableIntegralControl", COMMAND_130_5C},
    {"WriteIntegralDeadZone", COMMAND_130_70},
    {"WriteFilterTime", COMMAND_130_71},
    {"WriteTravelDeviationAlertEnable", COMMAND_130_87},
    {"WriteTravelHiLoEnable", COMMAND_130_88},
    {"WriteTravelHHLLEnable", COMMAND_130_89},
    {"WriteTravelDeviationAlertPoint", COMMAND_130_8A},
    {"WriteTravelAlertHiPoint", COMMAND_130_8B},
    {"WriteTravelAlertLoPoint", COMMAND_130_8C},
    {"WriteTravelAlertHiHiPoint", COMMAND_130_8D},
    {"WriteTravelAlertLoLoPoint", COMMAND_130_8E},
    {"WriteTravelAlertDB", COMMAND_130_8F},
    {"WriteTravelDeviationTime", COMMAND_130_91},
    {"WriteDriveAlertEnable", COMMAND_130_93},
    {"WriteCycleCountAlertEnable", COMMAND_130_94},
    {"WriteCycleCountDB", COMMAND_130_95},
    {"WriteCycleCountAlertPoint", COMMAND_130_96},
    {"WriteCycleCount", COMMAND_130_97},
    {"WriteTravelAccumAlertEnable", COMMAND_130_98},
    {"WriteTravelAccumDB", COMMAND_130_99},
    {"WriteTravelAccumAlertPoint", COMMAND_130_9A},
    {"WriteTravelAccum", COMMAND_130_9B},
    {"WriteRestartContMode", COMMAND_130_C9},
    {"WriteLUILanguage", COMMAND_130_DD},
    {"WriteAnalogInUnits", COMMAND_130_14,
     {MethodCall{"ReadInputRangeHi"}, MethodCall{"ReadInputRangeLo"}, MethodCall{"ReadAnalogIn"}}, ReReads::always},
    {"WriteTempUnits", COMMAND_130_D2, {MethodCall{"ReadTemp"}}, ReReads::always},
    // WritePressureUnits, which rescales a stored value, stands with the pressure unit below.
    // One command carries both the tuning set and the damping factor.
    {"WriteTuningSet", COMMAND_131},
    {"WriteDampingFactor", COMMAND_131},
    {"WriteValveSerialNum", COMMAND_143},
    {"WriteInstrumentSerialNum", COMMAND_154},
};

// ---- Device information -------------------------------------------------------

// Replaces the library's sequence: no universal command 0, no hook. Every
// step runs whatever the previous one gave. The units group goes out without
// the unit copy, so the remembered pressure unit stays as it was.
constexpr StepMethod kDeviceInfo[] = {
    {"ReadDeviceInfo",
     {UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15, MethodCall{"Read39Bits"}, MethodCall{"Read5DBits"},
      MethodCall{"ReadCCBits"}, MethodCall{"ReadD9Bits"}, COMMAND_129_14_1F_24_D2, MethodCall{"ReadAnalogIn"},
      MethodCall{"ReadTravel"}, MethodCall{"ReadTravelSetPoint"}, MethodCall{"ReadDriveSql"},
      MethodCall{"ReadPressure"}}},
};

// ---- Pressure unit ------------------------------------------------------------

// The unit in force, remembered so that a unit change can rescale the stored
// maximum supply pressure.
void ReadPressureUnits(Host& h) {
  h.ReadCommand(COMMAND_129_14_1F_24_D2);
  h._vassign(VAR_OLD_PRESSURE_UNITS, VAR_PRESSURE_UNITS);
}

// This device converts only between psi, bar and kPa; any other pair, kg/cm2
// among them, leaves the value untouched.
constexpr bool converted_unit(Int unit) { return unit == kPsi || unit == kBar || unit == kKilopascal; }

// After a failed unit send nothing changes, so a later attempt still starts
// from the old unit and converts the value once. A rescaled pressure that is
// no finite number (the device reported none, or the product overflows) stops
// the run before the unit goes out: the device never holds the new unit with
// its pressure still in the old one.
void WritePressureUnits(Host& h) {
  const Int old_unit = h._ivar_value(VAR_OLD_PRESSURE_UNITS);
  const Int new_unit = h._ivar_value(VAR_PRESSURE_UNITS);
  const Real max_supply_pressure = h._fvar_value(VAR_MAX_SUPPLY_PRESSURE);
  std::optional<Real> rescaled;
  if (converted_unit(old_unit) && converted_unit(new_unit))
    if (const auto factor = valve::find_factor(kPressureFactors, old_unit, new_unit))
      rescaled = shapes::finite(max_supply_pressure * *factor, "WritePressureUnits", VAR_MAX_SUPPLY_PRESSURE);
  if (h.send_command(COMMAND_130_24) == FAILURE_RESULT) return;
  if (rescaled) h._fassign(VAR_MAX_SUPPLY_PRESSURE, *rescaled);
  h._vassign(VAR_OLD_PRESSURE_UNITS, VAR_PRESSURE_UNITS);
  h.call("WriteMaxSupplyPressure");
  h.call("ReadMaxSupplyPressure");
}

// ---- Procedures -------------------------------------------------------------

constexpr std::string_view kNotSupported = "暂不支持该操作";
constexpr std::string_view kNotSupportedMethods[] = {"MethodSetupWizard", "MethodAutoCalibTravel", "MethodAutoTuner"};

constexpr std::string_view kRestartTitle = "该命令在仪表停止服务后复位仪表。按‘确认’执行，按‘取消’中止。";
constexpr std::string_view kRestartOptions = "确认;取消";
constexpr std::string_view kRestartDone = "重新启动已完成。";
constexpr std::string_view kClearRecordQuestion = "询问：清除记录？";
constexpr std::string_view kRecordCleared = "记录已清除。";

// The restart leaves the instrument mode to the user, as its title tells.
constexpr ConfirmedAction kActions[] = {
    {.method = "MethodRestart", .command = COMMON_COMMAND_42, .completion = kRestartDone,
     .by_list = {kRestartTitle, kRestartOptions}},
    {.method = "MethodClearRecord", .confirmations = {kClearRecordQuestion}, .command = COMMAND_133,
     .completion = kRecordCleared},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);

  shapes::define_reads(package, kReads);
  shapes::define_packed_readers(package, kPackedReaders);
  package.define("ReadPressureUnits", ReadPressureUnits);
  shapes::define_step_methods(package, kDeviceInfo);

  shapes::define_writes(package, kWrites);
  package.define("WritePressureUnits", WritePressureUnits);
  shapes::define_field_writers(package, kFieldWriters);

  for (std::string_view method : kNotSupportedMethods)
    package.define(method, [](Host& h) { h.DELAY(3, kNotSupported); });
  shapes::define_confirmed_actions(package, kActions);
}
