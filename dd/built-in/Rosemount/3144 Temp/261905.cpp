// Rosemount 3144 dual-sensor temperature transmitter, device revision 5. Six
// device variables (0 differential, 1 terminal, 2 sensor 1, 3 sensor 2,
// 4 average, 5 first good); the two sensors share one set of methods that
// differ only in their names and command suffixes. Coupling rules keep a
// sensor's type, connection and unit consistent when it is switched off (250)
// or back on, and six pre-write checks keep the two sensors' wiring
// compatible.
#include <algorithm>
#include <string>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::Pause;
using shapes::ReReads;

// Command 33 in its two fixed groups of device variables.
HART_COMMAND(COMMON_COMMAND_33_READ1_2_250);
HART_COMMAND(COMMON_COMMAND_33_READ0_3_4_5);
// Commands 53 to 56 by device-variable code.
HART_COMMAND(COMMON_COMMAND_53_0);
HART_COMMAND(COMMON_COMMAND_53_1);
HART_COMMAND(COMMON_COMMAND_53_2);
HART_COMMAND(COMMON_COMMAND_53_4);
HART_COMMAND(COMMON_COMMAND_53_5);
HART_COMMAND(COMMON_COMMAND_54_0);
HART_COMMAND(COMMON_COMMAND_54_2);
HART_COMMAND(COMMON_COMMAND_54_3);
HART_COMMAND(COMMON_COMMAND_54_4);
HART_COMMAND(COMMON_COMMAND_54_5);
HART_COMMAND(COMMON_COMMAND_55_0);
HART_COMMAND(COMMON_COMMAND_55_2);
HART_COMMAND(COMMON_COMMAND_55_4);
HART_COMMAND(COMMON_COMMAND_55_5);
HART_COMMAND(COMMON_COMMAND_56_2);
// Device-specific commands of a sensor: _0 sensor 1, _1 sensor 2.
HART_COMMAND(PRIVATE_COMMAND_136_0);
HART_COMMAND(PRIVATE_COMMAND_137_0);
HART_COMMAND(PRIVATE_COMMAND_140_0);
HART_COMMAND(PRIVATE_COMMAND_140_1);
HART_COMMAND(PRIVATE_COMMAND_141_0);
HART_COMMAND(PRIVATE_COMMAND_142_0);
HART_COMMAND(PRIVATE_COMMAND_142_1);
HART_COMMAND(PRIVATE_COMMAND_143_0);
HART_COMMAND(PRIVATE_COMMAND_144_0);
HART_COMMAND(PRIVATE_COMMAND_145_0);
HART_COMMAND(PRIVATE_COMMAND_145_1);
HART_COMMAND(PRIVATE_COMMAND_174_0);
// Device-specific commands of the device.
HART_COMMAND(PRIVATE_COMMAND_150);
HART_COMMAND(PRIVATE_COMMAND_151);
HART_COMMAND(PRIVATE_COMMAND_152);
HART_COMMAND(PRIVATE_COMMAND_153);
HART_COMMAND(PRIVATE_COMMAND_155);
HART_COMMAND(PRIVATE_COMMAND_176);
HART_COMMAND(PRIVATE_COMMAND_177);
HART_COMMAND(PRIVATE_COMMAND_180);
HART_COMMAND(PRIVATE_COMMAND_181);
HART_COMMAND(PRIVATE_COMMAND_186);
HART_COMMAND(PRIVATE_COMMAND_188);
HART_COMMAND(PRIVATE_COMMAND_189);
HART_COMMAND(PRIVATE_COMMAND_196);
HART_COMMAND(PRIVATE_COMMAND_198);

// Each sensor's configuration; 250 in any of them: the sensor is not used.
HART_VARIABLE(VAR_SENSOR1_TYPE);
HART_VARIABLE(VAR_SENSOR1_CONNECTION);  // 4: 4-wire
HART_VARIABLE(VAR_SENSOR1_TEMP_UNIT);
HART_VARIABLE(VAR_SENSOR2_TYPE);
HART_VARIABLE(VAR_SENSOR2_CONNECTION);
HART_VARIABLE(VAR_SENSOR2_TEMP_UNIT);
// The alarm and saturation levels in mA, carried together by PRIVATE_COMMAND_155.
HART_VARIABLE(VAR_HIGH_ALARM_LEVEL);
HART_VARIABLE(VAR_HIGH_SATURATION_LEVEL);
HART_VARIABLE(VAR_LOW_SATURATION_LEVEL);
HART_VARIABLE(VAR_LOW_ALARM_LEVEL);

constexpr Int kNotUsed = 250;
constexpr Int kFourWire = 4;

// ---- Device information and device-variable values --------------------------

constexpr shapes::Step kDetailedInfoReads[] = {
    COMMON_COMMAND_50,     COMMON_COMMAND_33_READ1_2_250, COMMON_COMMAND_33_READ0_3_4_5,
    COMMON_COMMAND_54_0,   COMMON_COMMAND_54_2,           COMMON_COMMAND_54_3,
    COMMON_COMMAND_54_4,   COMMON_COMMAND_54_5,           PRIVATE_COMMAND_140_0,
    PRIVATE_COMMAND_140_1, PRIVATE_COMMAND_196,           PRIVATE_COMMAND_189,
    PRIVATE_COMMAND_152,
};

constexpr shapes::StepMethod kHook[] = {{"ReadDetailedInfo", kDetailedInfoReads}};

// The empty unit readers' units arrive with the command 33 read of their group.
constexpr shapes::ReadRow kReads[] = {
    // values of the device variables
    {{"ReadSensor1Temp", "ReadTerminalTemp", "ReadNotUsedTemp"}, COMMON_COMMAND_33_READ1_2_250},
    {{"ReadSensor2Temp", "ReadDifferentialValue", "ReadAverageValue", "ReadFirstGoodValue"},
     COMMON_COMMAND_33_READ0_3_4_5},
    // units and damping of the other device variables
    {{"ReadDifferentialUnit"}, shapes::kNoExchange},
    {{"ReadDifferentialDamp"}, COMMON_COMMAND_54_0},
    {{"ReadAverageUnit"}, shapes::kNoExchange},
    {{"ReadAverageDamp"}, COMMON_COMMAND_54_4},
    {{"ReadFirstGoodUnit"}, shapes::kNoExchange},
    {{"ReadFirstGoodDamp"}, COMMON_COMMAND_54_5},
    {{"ReadTerminalTempUnit"}, shapes::kNoExchange},
    // further items
    {{"ReadDriftAlertMode"}, PRIVATE_COMMAND_196},
    {{"ReadDriftAlertThreshold", "ReadDriftAlertDamp", "ReadDriftAlertUnit"}, shapes::kNoExchange},
    {{"ReadVariableDisplayed"}, PRIVATE_COMMAND_152},
    {{"ReadDecimalPlaces", "ReadBarGaph"}, shapes::kNoExchange},
    {{"ReadOpenSensorHoldOff"}, PRIVATE_COMMAND_176},
    {{"ReadACPowerFilter"}, PRIVATE_COMMAND_150},
    {{"ReadTransientFilter"}, PRIVATE_COMMAND_186},
    {{"ReadActiveCalibrator"}, PRIVATE_COMMAND_180},
};

// A new terminal unit is read back at once, also after a refusal; a new
// mapping is read back after a pause once the device took it.
constexpr shapes::WriteRow kWrites[] = {
    // method                     command              re-reads                                      when
    {"WriteDifferentialUnit",     COMMON_COMMAND_53_0},
    {"WriteDifferentialDamp",     COMMON_COMMAND_55_0},
    {"WriteAverageUnit",          COMMON_COMMAND_53_4},
    {"WriteAverageDamp",          COMMON_COMMAND_55_4},
    {"WriteFirstGoodUnit",        COMMON_COMMAND_53_5},
    {"WriteFirstGoodDamp",        COMMON_COMMAND_55_5},
    {"WriteTerminalTempUnit",     COMMON_COMMAND_53_1, {COMMON_COMMAND_33_READ1_2_250},                ReReads::always},
    {"WriteVarMap",               COMMON_COMMAND_51,   {Pause{500}, COMMON_COMMAND_33_READ1_2_250,
                                                        COMMON_COMMAND_33_READ0_3_4_5},               ReReads::after_success},
    {"WriteDriftAlertMode",       PRIVATE_COMMAND_198},
    {"WriteDriftAlertThreshold",  PRIVATE_COMMAND_198},
    {"WriteDriftAlertDamp",       PRIVATE_COMMAND_198},
    {"WriteDriftAlertUnit",       PRIVATE_COMMAND_198},
    {"WriteVariableDisplayed",    PRIVATE_COMMAND_153},
    {"WriteDecimalPlaces",        PRIVATE_COMMAND_153},
    {"WriteBarGaph",              PRIVATE_COMMAND_153},
    {"WriteOpenSensorHoldOff",    PRIVATE_COMMAND_177},
    {"WriteACPowerFilter",        PRIVATE_COMMAND_151},
    {"WriteTransientFilter",      PRIVATE_COMMAND_188},
    {"WriteActiveCalibrator",     PRIVATE_COMMAND_181},
};

// ---- The two sensors ------------------------------------------------------------

// One sensor: its names and command suffixes in place of sensor 1's, its
// configuration variables, and what a type, connection or unit write re-reads
// (a pause first, so the device has taken the change). Sensor 2's writes do not
// re-read universal command 15 and the drift alert.
struct Sensor {
  std::string_view name;             // in method names
  std::string_view suffix;           // of the device-specific commands
  std::string_view device_variable;  // of commands 53 to 56
  Variable type;
  Variable connection;
  Variable unit;
  shapes::Steps re_reads;
};

constexpr Sensor kSensors[] = {
    {"Sensor1", "_0", "_2", VAR_SENSOR1_TYPE, VAR_SENSOR1_CONNECTION, VAR_SENSOR1_TEMP_UNIT,
     {Pause{500}, PRIVATE_COMMAND_142_0, COMMON_COMMAND_54_2, UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_196}},
    {"Sensor2", "_1", "_3", VAR_SENSOR2_TYPE, VAR_SENSOR2_CONNECTION, VAR_SENSOR2_TEMP_UNIT,
     {Pause{500}, PRIVATE_COMMAND_142_1, COMMON_COMMAND_54_3}},
};
constexpr const Sensor& kSensor1 = kSensors[0];

// What a sensor's write does besides its send.
enum class SensorWrite {
  plain,                // nothing: the result is not looked at
  type_coupling,        // the type coupling first, the sensor's re-reads after
  connection_coupling,  // the connection coupling first, the sensor's re-reads after
  re_reads,             // the sensor's re-reads after
};

// One item of a sensor, written as sensor 1's (the other sensor's names and
// identifiers follow from its Sensor row).
struct SensorItem {
  std::string_view read_method;  // empty: no read method
  shapes::ReadSource read;
  std::string_view write_method;  // empty: no write method
  Command write;
  SensorWrite kind = SensorWrite::plain;
};

constexpr SensorItem kSensorItems[] = {
    // read method           reads                    write method              sends
    {"ReadSensor1Info",      PRIVATE_COMMAND_140_0,   {},                       {}},
    {{},                     shapes::kNoExchange,     "WriteSensor1Type",       PRIVATE_COMMAND_141_0, SensorWrite::type_coupling},
    {{},                     shapes::kNoExchange,     "WriteSensor1Connection", PRIVATE_COMMAND_141_0, SensorWrite::connection_coupling},
    {{},                     shapes::kNoExchange,     "WriteSensor1Unit",       COMMON_COMMAND_53_2,   SensorWrite::re_reads},
    {"ReadSensor1Offset",    PRIVATE_COMMAND_136_0,   "WriteSensor1Offset",     PRIVATE_COMMAND_137_0},
    {"ReadSensor1Damp",      COMMON_COMMAND_54_2,     "WriteSensor1Damp",       COMMON_COMMAND_55_2},
    {"ReadSensor1SN",        COMMON_COMMAND_54_2,     "WriteSensor1SN",         COMMON_COMMAND_56_2},
    {"ReadSensor1Limit",     COMMON_COMMAND_54_2,     {},                       {}},
    {"ReadSensor1MatchCVD",  PRIVATE_COMMAND_174_0,   {},                       {}},
    {"ReadSensor1LowerCal",  PRIVATE_COMMAND_142_0,   "WriteSensor1LowerCal",   PRIVATE_COMMAND_144_0},
    {"ReadSensor1UpperCal",  shapes::kNoExchange,     "WriteSensor1UpperCal",   PRIVATE_COMMAND_143_0},
};

// Every name of the table names sensor 1, and every command ends in one of
// sensor 1's suffixes, so that each has a sensor-2 form.
constexpr bool names_sensor_1(std::string_view name) { return name.empty() || name.find(kSensor1.name) != std::string_view::npos; }
constexpr bool has_sensor_1_suffix(std::string_view command) {
  return command.empty() || command.ends_with(kSensor1.suffix) || command.ends_with(kSensor1.device_variable);
}
static_assert(std::ranges::all_of(kSensorItems, [](const SensorItem& item) {
  return names_sensor_1(item.read_method) && names_sensor_1(item.write_method) &&
         has_sensor_1_suffix(item.read.name()) && has_sensor_1_suffix(item.write.name);
}));

// Sensor 1's method name or command identifier as the sensor's own.
std::string for_sensor(std::string_view sensor1_name, const Sensor& sensor) {
  std::string name(sensor1_name);
  if (const auto at = name.find(kSensor1.name); at != std::string::npos)
    return name.replace(at, kSensor1.name.size(), sensor.name);
  if (name.ends_with(kSensor1.suffix)) return name.replace(name.size() - kSensor1.suffix.size(), std::string::npos, sensor.suffix);
  if (name.ends_with(kSensor1.device_variable))
    return name.replace(name.size() - kSensor1.device_variable.size(), std::string::npos, sensor.device_variable);
  return name;
}

// The coupling of a write of one of the sensor's two settings (type or
// connection): switching the sensor off by the edited setting (250) takes the
// other setting and the unit with it; switching it on while the other setting
// is off gives that setting's default and the default unit. The edited setting
// is tested first. Plain assignments: no state changes, and they stay after a
// failed send.
void couple(Host& h, Variable edited, Variable other, std::string_view other_default, Variable unit) {
  if (h._ivar_value(edited) == kNotUsed) {
    h._iassign(other, "250");
    h._iassign(unit, "250");
  } else if (h._ivar_value(other) == kNotUsed) {
    h._iassign(other, other_default);
    h._iassign(unit, "32");
  }
}

// The write of a sensor item; `command` names the sensor's own identifier.
void run_sensor_write(Host& h, const SensorItem& item, const Sensor& sensor, const std::string& command) {
  if (item.kind == SensorWrite::type_coupling) couple(h, sensor.type, sensor.connection, "2", sensor.unit);
  if (item.kind == SensorWrite::connection_coupling) couple(h, sensor.connection, sensor.type, "1", sensor.unit);
  shapes::WriteRow row{.method = item.write_method, .command = Command{command}};
  if (item.kind != SensorWrite::plain) {
    row.re_reads = sensor.re_reads;
    row.when = ReReads::after_success;
  }
  shapes::run_write(h, row);
}

// Defines the sensor's methods; each owns the identifiers it exchanges.
void define_sensor_methods(Package& package, const Sensor& sensor) {
  for (const SensorItem& item : kSensorItems) {
    if (!item.read_method.empty()) {
      if (item.read.kind() == shapes::ReadSource::Kind::none)
        package.define(for_sensor(item.read_method, sensor), [](Host&) {});
      else
        package.define(for_sensor(item.read_method, sensor),
                       [command = for_sensor(item.read.name(), sensor)](Host& h) { h.ReadCommand(Command{command}); });
    }
    if (!item.write_method.empty())
      package.define(for_sensor(item.write_method, sensor),
                     [&item, &sensor, command = for_sensor(item.write.name, sensor)](Host& h) {
                       run_sensor_write(h, item, sensor, command);
                     });
  }
}

// A factory calibration restore: after success a pause, the sensor's
// calibration points read back, then the message.
consteval shapes::ConfirmedAction restore(std::string_view method, std::string_view question, Command command,
                                          Command calibration_points) {
  return {.method = method,
          .confirmations = {question},
          .command = command,
          .completion = "操作完成。",
          .re_reads = {Pause{500}, calibration_points},
          .when = ReReads::after_success,
          .place = shapes::ReReadPlace::before_message};
}

constexpr shapes::ConfirmedAction kRestores[] = {
    restore("RestoreSensor1FactoryCal", "该操作将使传感器1恢复到出厂校准值，是否执行该操作?", PRIVATE_COMMAND_145_0,
            PRIVATE_COMMAND_142_0),
    restore("RestoreSensor2FactoryCal", "该操作将使传感器2恢复到出厂校准值，是否执行该操作?", PRIVATE_COMMAND_145_1,
            PRIVATE_COMMAND_142_1),
};

// ---- Pre-write checks ---------------------------------------------------------------

// A value the store holds; an empty variable is no test.
struct StoreValue {
  Variable variable;
  Int value = 0;
};

// Refuses (text for 3 seconds, 1) when `refuses` holds and `unless` does not.
// The variable being edited holds the user's new value: the check runs before
// the write.
struct PreWriteCheck {
  std::string_view method;
  StoreValue refuses;
  StoreValue unless;
  std::string_view text;
};

constexpr PreWriteCheck kPreWriteChecks[] = {
    // check                        refuses when                      unless                          text
    {"PreWriteSensor1Type",         {VAR_SENSOR2_CONNECTION, kFourWire}, {},                            "传感器2为4线制时不能配置传感器1。"},
    {"PreWriteSensor1Connection",   {VAR_SENSOR1_CONNECTION, kFourWire}, {VAR_SENSOR2_TYPE, kNotUsed}, "传感器2使用时传感器1不能配置为4线制。"},
    {"PreWriteSensor1Check",        {VAR_SENSOR1_TYPE, kNotUsed},        {},                            "请先配置传感器1。"},
    {"PreWriteSensor2Type",         {VAR_SENSOR1_CONNECTION, kFourWire}, {},                            "传感器1为4线制时不能配置传感器2。"},
    {"PreWriteSensor2Connection",   {VAR_SENSOR2_CONNECTION, kFourWire}, {VAR_SENSOR1_TYPE, kNotUsed}, "传感器1使用时传感器2不能配置为4线制。"},
    {"PreWriteSensor2Check",        {VAR_SENSOR2_TYPE, kNotUsed},        {},                            "请先配置传感器2。"},
};

bool holds(Host& h, const StoreValue& test) { return h._ivar_value(test.variable) == test.value; }

Int run_pre_write_check(Host& h, const PreWriteCheck& check) {
  if (!holds(h, check.refuses)) return 0;
  if (!check.unless.variable.name.empty() && holds(h, check.unless)) return 0;
  h.DELAY(3, check.text);
  return 1;
}

// ---- Alarm and saturation presets -------------------------------------------------------

// Each preset assigns the four levels and sends them in one go; no question,
// no message and no re-read, and the send's result is not looked at.
constexpr shapes::ConfirmedAction kLevelPresets[] = {
    // the levels in the order high alarm, high saturation, low saturation, low alarm
    {.method = "ConfigAlarmSatLevel",  // NAMUR
     .requests = {{VAR_HIGH_ALARM_LEVEL, "21.50"}, {VAR_HIGH_SATURATION_LEVEL, "20.50"},
                  {VAR_LOW_SATURATION_LEVEL, "3.80"}, {VAR_LOW_ALARM_LEVEL, "3.60"}},
     .command = PRIVATE_COMMAND_155,
     .completion = {}},
    {.method = "ConfigAlarmSatLevel",  // ROSEMOUNT
     .requests = {{VAR_HIGH_ALARM_LEVEL, "21.75"}, {VAR_HIGH_SATURATION_LEVEL, "20.50"},
                  {VAR_LOW_SATURATION_LEVEL, "3.90"}, {VAR_LOW_ALARM_LEVEL, "3.75"}},
     .command = PRIVATE_COMMAND_155,
     .completion = {}},
};

constexpr shapes::ActionChoice kAlarmSatChoice[] = {
    {"ConfigAlarmSatLevel", "选择报警和饱和的设置：", "NAMUR;ROSEMOUNT", kLevelPresets},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  for (const Sensor& sensor : kSensors) define_sensor_methods(package, sensor);
  hart::shapes::define_confirmed_actions(package, kRestores);
  for (const PreWriteCheck& check : kPreWriteChecks)
    package.define(check.method, [&check](hart::Host& h) { return run_pre_write_check(h, check); });
  hart::shapes::define_action_choices(package, kAlarmSatChoice);
}
