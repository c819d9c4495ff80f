// LABOM PASCAL Ci4 Delta P differential-pressure transmitter, device revision
// 0. The local display's units lead the HART units: reading device
// information or writing a display unit writes a HART unit that differs from
// its display unit. The device reports its temperature unit in codes of its
// own, mapped after every read of universal command 3. Current and pressure
// simulation and the 4 mA and 20 mA adjustments run on commands 66 to 68 and 79.
#include <optional>
#include <string_view>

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

HART_COMMAND(PRIVATE_COMMAND_155);  // write the display group
HART_COMMAND(PRIVATE_COMMAND_156);  // read the display group
HART_COMMAND(PRIVATE_COMMAND_160);  // write the device identification
HART_COMMAND(PRIVATE_COMMAND_161);  // read the device identification
HART_COMMAND(PRIVATE_COMMAND_128);  // write the position correction switch
HART_COMMAND(PRIVATE_COMMAND_129);  // read the position correction switch and value
HART_COMMAND(COMMON_COMMAND_82_LOWER);
HART_COMMAND(COMMON_COMMAND_82_UPPER);
HART_COMMAND(PRIVATE_COMMAND_180);  // write the measuring rate
HART_COMMAND(PRIVATE_COMMAND_181);  // read the measuring rate
HART_COMMAND(PRIVATE_COMMAND_143);  // write the alarm current
HART_COMMAND(PRIVATE_COMMAND_145);  // write both current limits
HART_COMMAND(PRIVATE_COMMAND_168);  // read the counters
HART_COMMAND(PRIVATE_COMMAND_132_PRESSURE);  // read the pressure minimum and maximum
HART_COMMAND(PRIVATE_COMMAND_132_TEMP);      // read the temperature minimum and maximum
HART_COMMAND(PRIVATE_COMMAND_169);  // write the maintenance timer status and interval
HART_COMMAND(PRIVATE_COMMAND_170);  // read the maintenance timer
HART_COMMAND(PRIVATE_COMMAND_146);  // read the constant current
HART_COMMAND(COMMON_COMMAND_53_PRESSURE_UNIT);
HART_COMMAND(COMMON_COMMAND_53_TEMP_UNIT);
HART_COMMAND(COMMON_COMMAND_79_ENTER);  // simulate the pressure in VAR_PRESSURE_FIXED
HART_COMMAND(COMMON_COMMAND_79_EXIT);
HART_COMMAND(PRIVATE_COMMAND_183);  // factory reset

HART_VARIABLE(VAR_PV_UNIT);
HART_VARIABLE(VAR_UNIT_TEMPERATURE);
HART_VARIABLE(VAR_DISPLAY_UNIT_PRESSURE);
HART_VARIABLE(VAR_DISPLAY_UNIT_TEMPERATURE);
HART_VARIABLE(VAR_PRESSURE_FIXED);

// The package's texts, each exactly as the device's users see it (blanks after
// some question marks and colons included).
constexpr std::string_view kDone = "操作完成.";
constexpr std::string_view kConfirm = "确认执行该操作? ";
constexpr std::string_view kYesNo = "是;否";

// ---- Temperature unit and unit pairs ---------------------------------------------

// The device's own temperature-unit codes and the HART codes shown for them;
// any other code stays as the device reported it.
struct UnitCode {
  Int reported;
  std::string_view code;
};
constexpr UnitCode kTemperatureUnitCodes[] = {
    {0, "32"},    // degrees Celsius
    {204, "33"},  // degrees Fahrenheit
};

// The method itself stored the device's value, so the unit does not show as
// edited.
void map_temperature_unit(Host& h) {
  const Int reported = h._ivar_value(VAR_UNIT_TEMPERATURE);
  for (const UnitCode& unit : kTemperatureUnitCodes)
    if (unit.reported == reported) {
      h._iassign(VAR_UNIT_TEMPERATURE, unit.code);
      h.update_var_state(VAR_UNIT_TEMPERATURE, STATE_EDITED, 0);
      return;
    }
}

// Each HART unit, the display unit that leads it, and its writer.
struct UnitPair {
  Variable unit;
  Variable display;
  std::string_view writer;
};
constexpr UnitPair kUnitPairs[] = {
    {VAR_PV_UNIT, VAR_DISPLAY_UNIT_PRESSURE, "WriteUnitPressure"},
    {VAR_UNIT_TEMPERATURE, VAR_DISPLAY_UNIT_TEMPERATURE, "WriteUnitTemperature"},
};

// Pressure first, then temperature, each compared as the store holds it then
// (after the pressure write and its re-reads).
void UpdateUnits(Host& h) {
  for (const UnitPair& pair : kUnitPairs)
    if (h._ivar_value(pair.unit) != h._ivar_value(pair.display)) {
      h._vassign(pair.unit, pair.display);
      h.call(pair.writer);
    }
}

// ---- Device information, reads and writes -----------------------------------------

void ReadDetailedInfo(Host& h) {
  h.ReadCommand(UNIVERSAL_COMMAND_3);
  map_temperature_unit(h);
  h.ReadCommand(UNIVERSAL_COMMAND_7);
  h.ReadCommand(PRIVATE_COMMAND_156);
  h.call("UpdateUnits");
}

void ReadPressure(Host& h) {
  h.ReadCommand(UNIVERSAL_COMMAND_3);
  map_temperature_unit(h);
}

// A new temperature unit changes the temperature values; the device reports
// the unit in its own codes again.
void WriteUnitTemperature(Host& h) {
  if (h.send_command(COMMON_COMMAND_53_TEMP_UNIT) == FAILURE_RESULT) return;
  h.ReadCommand(UNIVERSAL_COMMAND_3);
  h.ReadCommand(PRIVATE_COMMAND_132_TEMP);
  map_temperature_unit(h);
}

// The other items of a command's group have empty read methods: that one
// reply brings them.
constexpr shapes::ReadRow kReads[] = {
    {{"RefreshPV"}, shapes::Forward{"ReadPressure"}},
    {{"ReadTemperature"}, shapes::kNoExchange},
    {{"ReadLanguage"}, shapes::kNoExchange},
    {{"ReadUnitPressure"}, shapes::kNoExchange},
    {{"ReadUnitTemperature"}, shapes::kNoExchange},
    {{"ReadDeviceID"}, PRIVATE_COMMAND_161},
    {{"ReadPosCorrSwitch"}, PRIVATE_COMMAND_129},
    {{"ReadPosCorrValue"}, shapes::kNoExchange},
    {{"ReadLowerAdjustment"}, COMMON_COMMAND_80},
    {{"ReadUpperAdjustment"}, shapes::kNoExchange},
    {{"ReadDisplayUnitPressure"}, shapes::kNoExchange},
    {{"ReadDisplayUnitTemperature"}, shapes::kNoExchange},
    {{"ReadScreenLayout"}, shapes::kNoExchange},
    {{"Read1stValue"}, shapes::kNoExchange},
    {{"Read2ndValue"}, shapes::kNoExchange},
    {{"Read3rdValue"}, shapes::kNoExchange},
    {{"Read4thValue"}, shapes::kNoExchange},
    {{"Read5thValue"}, shapes::kNoExchange},
    {{"ReadDecimalPoint"}, shapes::kNoExchange},
    {{"ReadBacklight"}, shapes::kNoExchange},
    {{"ReadLocalConfig"}, shapes::kNoExchange},
    {{"ReadMeasuringRate"}, PRIVATE_COMMAND_181},
    {{"ReadTransferFunction"}, shapes::kNoExchange},
    {{"ReadAlarmCurrent"}, shapes::kNoExchange},
    {{"ReadLowerCurrentLimit"}, COMMON_COMMAND_70},
    {{"ReadUpperCurrentLimit"}, shapes::kNoExchange},
    {{"ReadCounters"}, PRIVATE_COMMAND_168},
    {{"ReadPressureMin"}, PRIVATE_COMMAND_132_PRESSURE},
    {{"ReadPressureMax"}, shapes::kNoExchange},
    {{"ReadTemperatureMin"}, PRIVATE_COMMAND_132_TEMP},
    {{"ReadTemperatureMax"}, shapes::kNoExchange},
    {{"ReadMaintenanceTimerStatus"}, PRIVATE_COMMAND_170},
    {{"ReadMaintenanceInterval"}, shapes::kNoExchange},
    {{"ReadRemainingTime"}, shapes::kNoExchange},
    {{"ReadCurrentMode"}, UNIVERSAL_COMMAND_7},
    {{"ReadConstantCurrent"}, PRIVATE_COMMAND_146},
};

// A write of a group sends the group's one command, which carries the whole
// group from the store. A new pressure unit changes the values shown in it. A
// new display unit leads its HART unit, so the unit pairs are compared with
// the unit just edited; the display group is not read back.
constexpr shapes::Steps kUpdateUnits{MethodCall{"UpdateUnits"}};
constexpr shapes::WriteRow kWrites[] = {
    {"WriteLanguage", PRIVATE_COMMAND_155},
    {"WriteUnitPressure", COMMON_COMMAND_53_PRESSURE_UNIT,
     {UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_129, PRIVATE_COMMAND_132_PRESSURE,
      PRIVATE_COMMAND_146},
     ReReads::after_success},
    {"WriteDeviceID", PRIVATE_COMMAND_160},
    {"WritePosCorrSwitch", PRIVATE_COMMAND_128},
    {"WriteLowerAdjustment", COMMON_COMMAND_82_LOWER},
    {"WriteUpperAdjustment", COMMON_COMMAND_82_UPPER},
    {"WriteDisplayUnitPressure", PRIVATE_COMMAND_155, kUpdateUnits, ReReads::always},
    {"WriteDisplayUnitTemperature", PRIVATE_COMMAND_155, kUpdateUnits, ReReads::always},
    {"WriteScreenLayout", PRIVATE_COMMAND_155},
    {"Write1stValue", PRIVATE_COMMAND_155},
    {"Write2ndValue", PRIVATE_COMMAND_155},
    {"Write3rdValue", PRIVATE_COMMAND_155},
    {"Write4thValue", PRIVATE_COMMAND_155},
    {"Write5thValue", PRIVATE_COMMAND_155},
    {"WriteDecimalPoint", PRIVATE_COMMAND_155},
    {"WriteBacklight", PRIVATE_COMMAND_155},
    {"WriteLocalConfig", PRIVATE_COMMAND_155},
    {"WriteMeasuringRate", PRIVATE_COMMAND_180},
    {"WriteTransferFunction", COMMON_COMMAND_47},
    {"WriteAlarmCurrent", PRIVATE_COMMAND_143},
    {"WriteLowerCurrentLimit", PRIVATE_COMMAND_145},
    {"WriteUpperCurrentLimit", PRIVATE_COMMAND_145},
    {"WriteMaintenanceTimerStatus", PRIVATE_COMMAND_169},
    {"WriteMaintenanceInterval", PRIVATE_COMMAND_169, {PRIVATE_COMMAND_170}, ReReads::always},
    {"WriteCurrentMode", UNIVERSAL_COMMAND_6},
};

// The position correction value and the remaining time travel with other
// items' commands; editing them reaches no device.
void SendNothing(Host&) {}

// ---- Procedures --------------------------------------------------------------------

// The zero and the restarts report success only when the device took the command.
constexpr shapes::ConfirmedAction kConfirmedActions[] = {
    {"ZeroPoint", {"此功能会影响传感器的调整。", "请将环境压力施加到设备上，等到读数稳定后点击确认。"}, {},
     COMMON_COMMAND_52, kDone},
    {"Restart", {kConfirm}, {}, COMMON_COMMAND_42, kDone},
    {"FactoryReset", {kConfirm}, {}, PRIVATE_COMMAND_183, kDone},
};

// The self test's message says the test ran, so it follows only two reads
// that did not fail; the status items need no redraw.
void SelfTest(Host& h) {
  const Int test = h.ReadCommand(COMMON_COMMAND_41);
  h.sleep(500);
  const Int status = h.ReadCommand(COMMON_COMMAND_48);
  if (test != FAILURE_RESULT && status != FAILURE_RESULT) h.DELAY(3, kDone);
}

// The adjustments fix the output with command 66 and trim it with 67 or 68.
constexpr std::string_view kConnectAmmeter = "请将电流表接入回路。";
constexpr std::string_view kInputReading = "请输入电流表读值: ";
constexpr shapes::FixedOutput kAnalogOutput{VAR_AO_LOOP, COMMON_COMMAND_66};

constexpr shapes::TrimStep kAdjustment4mA{
    {kConnectAmmeter, "现场设备的输出设置为4.0毫安。"},
    kAnalogOutput,
    shapes::kLevel4mA,
    {kInputReading, COMMON_COMMAND_67, "电流等于4mA? ", kYesNo}};
constexpr shapes::TrimStep kAdjustment20mA{
    {kConnectAmmeter, "现场设备的输出设置为20.0毫安。"},
    kAnalogOutput,
    shapes::kLevel20mA,
    {kInputReading, COMMON_COMMAND_68, "电流等于20mA? ", kYesNo}};

// The trim step with its own exit: backing out of a notice returns 1 with
// nothing sent; from the fixing send on, a failure or back-out leaves the
// fixed mode silently and returns 1; a confirmed output leaves it with the
// completion message and hands back nothing.
std::optional<Int> run_adjustment(Host& h, const shapes::TrimStep& step) {
  if (!shapes::confirm_all(h, step.notices)) return 1;
  if (shapes::fix_output(h, step.output, step.level) == FAILURE_RESULT ||
      shapes::trim_until_confirmed(h, step.output.value, step.cycle) != shapes::TrimEnd::confirmed) {
    shapes::exit_fixed_current(h);
    return 1;
  }
  shapes::exit_fixed_current(h);
  h.DELAY(3, "操作完成，现场设备退出固定电流模式。");
  return std::nullopt;
}

constexpr shapes::LevelLoop kCurrentSimulation{
    "请将电流表接入回路", "请输入电流值mA:", VAR_AO_LOOP, COMMON_COMMAND_66, shapes::exit_fixed_current,
    "仪表已退出固定电流模式。"};

void leave_pressure_simulation(Host& h) { h.send_command(COMMON_COMMAND_79_EXIT); }

constexpr shapes::LevelLoop kPressureSimulation{
    {}, "请输入压力值:", VAR_PRESSURE_FIXED, COMMON_COMMAND_79_ENTER, leave_pressure_simulation,
    "仪表已退出固定压力模式。"};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define({
      {"ReadDetailedInfo", ReadDetailedInfo},
      {"UpdateUnits", UpdateUnits},
      {"ReadPressure", ReadPressure},
      {"WriteUnitTemperature", WriteUnitTemperature},
      {"WritePosCorrValue", SendNothing},
      {"WriteRemainingTime", SendNothing},
      {"SelfTest", SelfTest},
  });
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_confirmed_actions(package, kConfirmedActions);
  package.define({
      {"Adjustment4mA", [](hart::Host& h) { return run_adjustment(h, kAdjustment4mA); }},
      {"Adjustment20mA", [](hart::Host& h) { return run_adjustment(h, kAdjustment20mA); }},
      {"CurrentSimulation", [](hart::Host& h) { hart::shapes::run_level_loop(h, kCurrentSimulation); }},
      {"PressureSimulation", [](hart::Host& h) { hart::shapes::run_level_loop(h, kPressureSimulation); }},
  });
}
