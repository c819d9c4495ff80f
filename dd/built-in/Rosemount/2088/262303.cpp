// Rosemount 2088 pressure transmitter, device revision 3: the hook with the
// shadow copies of the custom range, Chinese-only copies of the library's zero
// trim, D/A trim and scaled D/A trim, its own D/A trim steps (which the
// library's DAtrim then runs too), sensor trims that start from the device's
// last calibration point, factory restores, and read and write methods. The
// library's TrimZero, DAtrim and ScaledDAtrim stay defined beside the copies.
#include <string_view>

#include "dd/built-in/Rosemount/texts.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/loop_current.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;
using shapes::ReReads;

HART_COMMAND(PRIVATE_COMMAND_128);  // display option, local buttons, material, calibration points
HART_COMMAND(DECIMAL_PLACES_R);
HART_COMMAND(PRIVATE_COMMAND_135);  // custom range, transfer function and units
HART_COMMAND(COMMON_COMMAND_53_TEMP_UNIT);
HART_COMMAND(PRIVATE_COMMAND_129);  // display option and connection material, one request
HART_COMMAND(DECIMAL_PLACES_W);
HART_COMMAND(PRIVATE_COMMAND_136);  // the custom meter group, one request
HART_COMMAND(PRIVATE_COMMAND_132);  // local zero and span buttons
HART_COMMAND(PRIVATE_COMMAND_130);  // upper sensor trim
HART_COMMAND(PRIVATE_COMMAND_131);  // lower sensor trim
HART_COMMAND(FACTORY_SENSOR_TRIM_M);
HART_COMMAND(FACTORY_ANALOG_TRIM_M);

HART_VARIABLE(VAR_CUSTOMER_RANGE_UPPER);
HART_VARIABLE(VAR_CUSTOMER_RANGE_LOWER);
HART_VARIABLE(VAR_CUSTOMER_RANGE_UPPER_TEMP);  // shadow copy, never sent
HART_VARIABLE(VAR_CUSTOMER_RANGE_LOWER_TEMP);  // shadow copy, never sent
HART_VARIABLE(VAR_UPPER_CALIBRATION_POINT);
HART_VARIABLE(VAR_LOWER_CALIBRATION_POINT);
HART_VARIABLE(VAR_SENSOR_TRIM_VALUE);  // request of both trims

// The package's texts, each exactly as the device's users see it; those it
// shares with other Rosemount packages come from texts.hpp.
constexpr std::string_view kDone = "操作完成.";
constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kSensorWarning = "警告：该操作将影响传感器的校准。";
constexpr std::string_view kZeroInputNotice = "请提供0输入到传感器。";
constexpr std::string_view kZeroPressureNotice = "请提供0压输入到传感器。";
constexpr std::string_view kInputReading = "请输入电流表读值:";
constexpr std::string_view kDAtrimClosing = "操作完成，现场设备退出固定电流模式。";
constexpr std::string_view kApplyHighPressure = "请提供高压。";
constexpr std::string_view kApplyLowPressure = "请提供低压。";
constexpr std::string_view kAppliedPressurePrompt = "请输入提供的压强值:";

// ---- Device information, shadow copies, reads and writes -------------------------

// The shadow copies follow the custom range at the hook and after the writes
// that concern it, whatever those sends gave; at no other moment.
void copy_custom_range(Host& h) {
  h._vassign(VAR_CUSTOMER_RANGE_UPPER_TEMP, VAR_CUSTOMER_RANGE_UPPER);
  h._vassign(VAR_CUSTOMER_RANGE_LOWER_TEMP, VAR_CUSTOMER_RANGE_LOWER);
}

// New decimal places change how the screen shows the custom values.
void copy_custom_range_and_redraw(Host& h) {
  copy_custom_range(h);
  h.ZOV_RefreshItems();
}

void ReadDetailedInfo(Host& h) {
  shapes::run_steps(h, {COMMON_COMMAND_110, PRIVATE_COMMAND_128, DECIMAL_PLACES_R, PRIVATE_COMMAND_135});
  copy_custom_range(h);
}

// The empty readers send nothing: the hook's reads bring their values.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadTempUnit"}, COMMON_COMMAND_110},
    {{"ReadSensorTemperature"}, COMMON_COMMAND_110},
    {{"ReadDisplayOption"}, shapes::kNoExchange},
    {{"ReadDecimalPlaces"}, shapes::kNoExchange},
    {{"ReadCustomerURV"}, shapes::kNoExchange},
    {{"ReadCustomerLRV"}, shapes::kNoExchange},
    {{"ReadCustomerTransferFunction"}, shapes::kNoExchange},
    {{"ReadCustomerUnits"}, shapes::kNoExchange},
    {{"ReadLocalZeroSpan"}, shapes::kNoExchange},
    {{"ReadConnectionMaterial"}, shapes::kNoExchange},
    {{"ReadUpperCalibrationPoint"}, shapes::kNoExchange},
    {{"ReadLowerCalibrationPoint"}, shapes::kNoExchange},
};

// One send each, result not looked at; writers of one command send the whole
// group from the store.
constexpr shapes::WriteRow kWrites[] = {
    {.method = "WriteTempUnit", .command = COMMON_COMMAND_53_TEMP_UNIT},
    {.method = "WriteDisplayOption", .command = PRIVATE_COMMAND_129},
    {.method = "WriteDecimalPlaces", .command = DECIMAL_PLACES_W, .then = copy_custom_range_and_redraw},
    {.method = "WriteCustomerURV", .command = PRIVATE_COMMAND_136, .then = copy_custom_range},
    {.method = "WriteCustomerLRV", .command = PRIVATE_COMMAND_136, .then = copy_custom_range},
    {.method = "WriteCustomerTransferFunction", .command = PRIVATE_COMMAND_136},
    {.method = "WriteCustomerUnits", .command = PRIVATE_COMMAND_136},
    {.method = "WriteLocalZeroSpan", .command = PRIVATE_COMMAND_132},
    {.method = "WriteConnectionMaterial", .command = PRIVATE_COMMAND_129},
};

// ---- Copies of the library's procedures, with this package's texts ---------------

// The steps leave the output fixed; the D/A trims that call them perform the exit.
constexpr shapes::TrimStep kDA4mA{
    {rosemount::kConnectAmmeter, "现场设备的输出设置为4.0毫安。"},
    shapes::kLoopCurrent,
    shapes::kLevel4mA,
    {kInputReading, COMMON_COMMAND_45, rosemount::kIs4mA, rosemount::kYesNo}};

constexpr shapes::TrimStep kDA20mA{
    {"现场设备的输出设置为20.0毫安。"},
    shapes::kLoopCurrent,
    shapes::kLevel20mA,
    {kInputReading, COMMON_COMMAND_46, rosemount::kIs20mA, rosemount::kYesNo}};

// ---- Confirmed procedures and sensor trims ----------------------------------------

// The sensor trims start from the device's last calibration point and end with
// the empty calibration point reader, so the points show their old values until
// device information is read again.
// The prompt starts from the device's calibration point; one that is no finite
// number, accepted as it stands, stops the run before the trim is sent.
constexpr shapes::ValueEntry kAppliedPressure{kAppliedPressurePrompt, VAR_SENSOR_TRIM_VALUE,
                                              shapes::EntryValue::finite_number};

constexpr shapes::ConfirmedAction kProcedures[] = {
    {"MethodPVZero", {kSensorWarning, kZeroInputNotice}, {}, COMMON_COMMAND_43, kDone},
    {"MethodFactorySensorTrim", {kConfirm}, {}, FACTORY_SENSOR_TRIM_M, kDone},
    {"MethodFactoryAnalogTrim", {kConfirm}, {}, FACTORY_ANALOG_TRIM_M, kDone},
    {.method = "MethodUpperSensorTrim", .confirmations = {kApplyHighPressure}, .command = PRIVATE_COMMAND_130,
     .completion = kDone, .re_reads = {MethodCall{"ReadUpperCalibrationPoint"}}, .when = ReReads::always,
     .entry = kAppliedPressure, .entry_place = shapes::EntryPlace::after_confirmation,
     .prefill = {VAR_SENSOR_TRIM_VALUE, VAR_UPPER_CALIBRATION_POINT}},
    {.method = "MethodLowerSensorTrim", .confirmations = {kApplyLowPressure}, .command = PRIVATE_COMMAND_131,
     .completion = kDone, .re_reads = {MethodCall{"ReadLowerCalibrationPoint"}}, .when = ReReads::always,
     .entry = kAppliedPressure, .entry_place = shapes::EntryPlace::after_confirmation,
     .prefill = {VAR_SENSOR_TRIM_VALUE, VAR_LOWER_CALIBRATION_POINT}},
    // The zero trim behind its own warning sets the PV zero, as MethodPVZero does.
    {"MethodZeroSensorTrim", {kSensorWarning, kZeroPressureNotice}, {}, COMMON_COMMAND_43, kDone},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define("ReadDetailedInfo", ReadDetailedInfo);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_confirmed_actions(package, kProcedures);
  package.define({
      {"methodDA4mA", [](hart::Host& h) { return hart::shapes::run_trim_step(h, kDA4mA); }},
      {"methodDA20mA", [](hart::Host& h) { return hart::shapes::run_trim_step(h, kDA20mA); }},
      {"MethodDATrim", [](hart::Host& h) { hart::shapes::run_da_trim(h, kDAtrimClosing); }},
      {"MethodScaledDATrim", [](hart::Host& h) { hart::shapes::run_scaled_trim(h, hart::rosemount::kScaledTrim); }},
  });
}
