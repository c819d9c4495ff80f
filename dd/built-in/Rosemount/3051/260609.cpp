// Rosemount 3051 pressure transmitter, device revision 9: the hook, the
// alarm and saturation presets, guided sensor trims in the PV unit, the zero
// trim as a lower sensor trim at 0 kPa, the factory restores, the display bit
// mask with one writer per flag, and read and write methods of one command
// each. The library's zero trim, loop test, D/A trims and writers stay beside.
#include <iterator>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;
using shapes::ReReads;

// Reads.
HART_COMMAND(COMMON_COMMAND_14);  // the sensor limits, as this revision's description names the read
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(SCALED_VARIABLE_UNIT_R);
HART_COMMAND(SCALED_VARIABLE_LINEAR_OFFSET_R);
HART_COMMAND(ALARM_SAT_INFO_R);
HART_COMMAND(PRESSURE_ALERT_R);
HART_COMMAND(TEMP_ALERT_R);
HART_COMMAND(CONFIGURE_DISPLAY_R);

// Writes, trims and actions.
HART_COMMAND(COMMON_COMMAND_53_PRESSURE_UNIT);
HART_COMMAND(COMMON_COMMAND_53_TEMP_UNIT);
HART_COMMAND(SCALED_VARIABLE_UNIT_W);
HART_COMMAND(SCALED_VARIABLE_TRANSFER_FUNCTION_W);
HART_COMMAND(SCALED_VARIABLE_LINEAR_OFFSET_W);
HART_COMMAND(ALARM_INFO_W);
HART_COMMAND(SATURATION_INFO_W);
HART_COMMAND(PRESSURE_ALERT_MODE_W);
HART_COMMAND(PRESSURE_ALERT_W);
HART_COMMAND(TEMP_ALERT_MODE_W);
HART_COMMAND(TEMP_ALERT_W);
HART_COMMAND(PRIVATE_COMMAND_129);
HART_COMMAND(CONFIGURE_DISPLAY_W);
HART_COMMAND(PRIVATE_COMMAND_130);  // upper sensor trim
HART_COMMAND(PRIVATE_COMMAND_131);  // lower sensor trim
HART_COMMAND(FACTORY_SENSOR_TRIM_M);
HART_COMMAND(FACTORY_ANALOG_TRIM_M);

HART_VARIABLE(VAR_ALARM_HIGH);
HART_VARIABLE(VAR_ALARM_LOW);
HART_VARIABLE(VAR_SATURATION_HIGH);
HART_VARIABLE(VAR_SATURATION_LOW);
HART_VARIABLE(VAR_SENSOR_TRIM_UNIT);   // request of both trims: the unit of the trim value
HART_VARIABLE(VAR_SENSOR_TRIM_VALUE);  // request of both trims: the pressure applied
HART_VARIABLE(VAR_PV_UNIT);
HART_VARIABLE(VAR_CONFIGURE_DISPLAY);
HART_VARIABLE(VAR_DISPLAY_PRESSURE);
HART_VARIABLE(VAR_DISPLAY_PERCENT_OF_RANGE);
HART_VARIABLE(VAR_DISPLAY_SCALED_VAR);
HART_VARIABLE(VAR_DISPLAY_SENSOR_TEMP);
HART_VARIABLE(VAR_DISPLAY_ANALOG_OUTPUT);
HART_VARIABLE(VAR_DISPLAY_REVIEW_PARAMETERS);

// The package's texts, each exactly as the device's users see it.
constexpr std::string_view kDone = "操作完成.";
constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kLevelTitle = "选择报警及饱和等级:";
constexpr std::string_view kLevelOptions = "NAMUR;ROSEMOUT;OTHER";
constexpr std::string_view kApplyHighPressure = "请施加高压，待压力稳定后点击【确定】。";
constexpr std::string_view kApplyLowPressure = "请施加低压，待压力稳定后点击【确定】。";
constexpr std::string_view kAppliedPressurePrompt = "输入施加的压力值:";
constexpr std::string_view kRemovePressure = "操作完成，移除压力。";
constexpr std::string_view kAffectsCalibration = "这将影响传感器标定。";
constexpr std::string_view kApplyZeroPressure = "给传感器施加0压。";
constexpr std::string_view kWaitStablePressure = "等待压力稳定后点击【确定】。";

// ---- Device information and reads -------------------------------------------

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {COMMON_COMMAND_50, SCALED_VARIABLE_UNIT_R, COMMON_COMMAND_33, PRIVATE_COMMAND_128, ALARM_SAT_INFO_R,
      PRESSURE_ALERT_R, TEMP_ALERT_R, SCALED_VARIABLE_LINEAR_OFFSET_R, MethodCall{"ReadConfigDisplay"}}},
};

// Each read method makes its own exchange, also where several read one command.
constexpr shapes::ReadRow kReads[] = {
    {{"RefreshPV"}, UNIVERSAL_COMMAND_3},
    {{"RefreshAO"}, UNIVERSAL_COMMAND_3},
    {{"ReadPV"}, UNIVERSAL_COMMAND_3},
    {{"ReadSensorLimit"}, COMMON_COMMAND_14},
    {{"ReadPressureUnit"}, COMMON_COMMAND_33},
    {{"ReadTempUnit"}, COMMON_COMMAND_33},
    {{"ReadPressureVariable"}, COMMON_COMMAND_33},
    {{"ReadScaledVariable"}, COMMON_COMMAND_33},
    {{"ReadSensorTemp"}, COMMON_COMMAND_33},
    {{"ReadScaledVarUnit"}, SCALED_VARIABLE_UNIT_R},
    {{"ReadSVTransferFunction"}, SCALED_VARIABLE_UNIT_R},
    {{"ReadSVLinearOffset"}, SCALED_VARIABLE_LINEAR_OFFSET_R},
    {{"ReadVarMapping"}, COMMON_COMMAND_50},
    {{"ReadTransferFunction"}, UNIVERSAL_COMMAND_15},
    {{"ReadUserRangeValue"}, UNIVERSAL_COMMAND_15},
    {{"ReadAlarmDirection"}, ALARM_SAT_INFO_R},
    {{"ReadAlarmRange"}, ALARM_SAT_INFO_R},
    {{"ReadSaturationRange"}, ALARM_SAT_INFO_R},
    {{"ReadPressureAlertMode"}, PRESSURE_ALERT_R},
    {{"ReadPressureAlertRange"}, PRESSURE_ALERT_R},
    {{"ReadTempAlertMode"}, TEMP_ALERT_R},
    {{"ReadTempAlertRange"}, TEMP_ALERT_R},
    {{"ReadConnectionMaterial"}, PRIVATE_COMMAND_128},
};

// One send each, result not looked at, nothing re-read. WriteUserRangeValue
// and WriteTransferFunction stand beside the library's WriteUserRange (which
// re-reads the range) and WriteTransfer; the device description picks one.
constexpr shapes::WriteRow kWrites[] = {
    {"WritePressureUnit", COMMON_COMMAND_53_PRESSURE_UNIT},
    {"WriteTempUnit", COMMON_COMMAND_53_TEMP_UNIT},
    {"WriteScaledVarUnit", SCALED_VARIABLE_UNIT_W},
    {"WriteSVTransferFunction", SCALED_VARIABLE_TRANSFER_FUNCTION_W},
    {"WriteSVLinearOffset", SCALED_VARIABLE_LINEAR_OFFSET_W},
    {"WriteVarMapping", COMMON_COMMAND_51},
    {"WriteTransferFunction", COMMON_COMMAND_47},
    {"WriteUserRangeValue", COMMON_COMMAND_35},
    {"WriteAlarmRange", ALARM_INFO_W},
    {"WriteSaturationRange", SATURATION_INFO_W},
    {"WritePressureAlertMode", PRESSURE_ALERT_MODE_W},
    {"WritePressureAlertRange", PRESSURE_ALERT_W},
    {"WriteTempAlertMode", TEMP_ALERT_MODE_W},
    {"WriteTempAlertRange", TEMP_ALERT_W},
    {"WriteConnectionMaterial", PRIVATE_COMMAND_129},
};

// ---- Alarm and saturation presets ---------------------------------------------

// The presets in list order; the levels in the table's column order, which is
// not the order of the prompts below.
constexpr shapes::Requests kPresets[] = {
    // VAR_ALARM_HIGH         VAR_SATURATION_HIGH          VAR_SATURATION_LOW          VAR_ALARM_LOW
    {{VAR_ALARM_HIGH, "22.5"}, {VAR_SATURATION_HIGH, "20.5"}, {VAR_SATURATION_LOW, "3.8"}, {VAR_ALARM_LOW, "3.6"}},
    {{VAR_ALARM_HIGH, "21.75"}, {VAR_SATURATION_HIGH, "20.8"}, {VAR_SATURATION_LOW, "3.9"}, {VAR_ALARM_LOW, "3.75"}},
};
constexpr Int kOther = std::ssize(kPresets);  // the list's last entry: the user types the levels

// The ranges are text for the user; the typed values are not compared with them.
constexpr shapes::ValueEntry kOtherLevels[] = {
    {"请输入报警上限(20.2~23.0 mA):", VAR_ALARM_HIGH},
    {"请输入报警下限(3.4~3.8 mA):", VAR_ALARM_LOW},
    {"请输入饱和上限(20.1~22.9 mA):", VAR_SATURATION_HIGH},
    {"请输入饱和下限(3.5~3.9 mA):", VAR_SATURATION_LOW},
};

// Both blocks go out whatever the first gave, and the re-read shows what the
// device kept; the completion message only follows two writes that did not fail.
void ConfigAlarmSatLevel(Host& h) {
  const Int choice = h.SELECT_FROM_LIST(kLevelTitle, kLevelOptions);
  if (choice < 0 || choice > kOther) return;  // cancelled; a list of three gives no other index
  if (choice == kOther) {
    for (const shapes::ValueEntry& level : kOtherLevels)
      if (h.GET_LOCAL_VAR_VALUE(level.prompt, level.variable) != UI_ACTION_OK) {
        // The device's levels replace those typed so far; nothing is written.
        h.ReadCommand(ALARM_SAT_INFO_R);
        return;
      }
  } else {
    shapes::assign_requests(h, kPresets[choice]);
  }
  const Int alarm = h.send_command(ALARM_INFO_W);
  const Int saturation = h.send_command(SATURATION_INFO_W);
  h.ReadCommand(ALARM_SAT_INFO_R);
  if (alarm != FAILURE_RESULT && saturation != FAILURE_RESULT) h.DELAY(3, kDone);
}

// ---- Sensor trims and factory restores ----------------------------------------

// The trim unit is the PV unit; it is taken before the first dialog and stays
// when the user backs out. The zero trim is a lower trim at 0.00 kPa whatever
// the PV unit, and leaves the unit at 12 until the next guided trim.
constexpr shapes::VariableCopy kTrimUnitIsPvUnit{VAR_SENSOR_TRIM_UNIT, VAR_PV_UNIT};
constexpr shapes::ValueEntry kAppliedPressure{kAppliedPressurePrompt, VAR_SENSOR_TRIM_VALUE};

constexpr shapes::ConfirmedAction kProcedures[] = {
    {.method = "UpperSensorTrim", .confirmations = {kApplyHighPressure}, .command = PRIVATE_COMMAND_130,
     .completion = kRemovePressure, .entry = kAppliedPressure,
     .entry_place = shapes::EntryPlace::after_confirmation, .first = kTrimUnitIsPvUnit},
    {.method = "LowerSensorTrim", .confirmations = {kApplyLowPressure}, .command = PRIVATE_COMMAND_131,
     .completion = kRemovePressure, .entry = kAppliedPressure,
     .entry_place = shapes::EntryPlace::after_confirmation, .first = kTrimUnitIsPvUnit},
    {"ZeroSensorTrim", {kAffectsCalibration, kApplyZeroPressure, kWaitStablePressure},
     {{VAR_SENSOR_TRIM_UNIT, "12"}, {VAR_SENSOR_TRIM_VALUE, "0.00"}}, PRIVATE_COMMAND_131, kDone},
    // No message either way; the restored sensor trim shows in the re-read block.
    {"ResetFactorySensorTrim", {kConfirm}, {}, FACTORY_SENSOR_TRIM_M, {}, {PRIVATE_COMMAND_128}, ReReads::always},
    {"ResetFactoryAnalogTrim", {kConfirm}, {}, FACTORY_ANALOG_TRIM_M, {}},
};

// ---- Display bit mask -------------------------------------------------------------

// One flag per item of the local display; bits 5, 6 and those above 7 have no
// flag and keep what the device last reported.
constexpr shapes::Field kDisplayFlags[] = {
    // variable                    bits  placement                  writer
    {VAR_DISPLAY_PRESSURE, 0, 0, shapes::Placement::shifted, "WriteDisplayPressure"},
    {VAR_DISPLAY_PERCENT_OF_RANGE, 1, 1, shapes::Placement::shifted, "WriteDisplayPercentOfRange"},
    {VAR_DISPLAY_SCALED_VAR, 2, 2, shapes::Placement::shifted, "WriteDisplayScaledVariable"},
    {VAR_DISPLAY_SENSOR_TEMP, 3, 3, shapes::Placement::shifted, "WriteDisplaySensorTemperature"},
    {VAR_DISPLAY_ANALOG_OUTPUT, 4, 4, shapes::Placement::shifted, "WriteDisplayAnalogOutput"},
    {VAR_DISPLAY_REVIEW_PARAMETERS, 7, 7, shapes::Placement::shifted, "WriteDisplayReviewParameters"},
};
constexpr shapes::PackedVariable kDisplayMask{VAR_CONFIGURE_DISPLAY, kDisplayFlags};

constexpr shapes::PackedReader kDisplayReader[] = {{"ReadConfigDisplay", CONFIGURE_DISPLAY_R, {kDisplayMask}}};

// The mask goes out whole with the one flag packed in; after success the mask
// is read and split again. After a refusal the store keeps the mask as built
// and the flag stays edited.
constexpr shapes::FieldWriters kDisplayWriters[] = {
    {kDisplayMask, CONFIGURE_DISPLAY_W, shapes::Hands::nothing, {MethodCall{"ReadConfigDisplay"}}},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  package.define("ConfigAlarmSatLevel", ConfigAlarmSatLevel);
  hart::shapes::define_confirmed_actions(package, kProcedures);
  hart::shapes::define_packed_readers(package, kDisplayReader);
  hart::shapes::define_field_writers(package, kDisplayWriters);
}
