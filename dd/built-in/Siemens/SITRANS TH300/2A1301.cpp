// Siemens SITRANS TH300 temperature transmitter, device revision 1. The sensor
// class decides the commands of the sensor type, the PV unit and the sensor-1
// value; the custom characteristic is entered and shown one point per
// exchange; pointers and operating hours are read per item. Device
// information is read from the package's own list (no universal command 1, no
// hook).
#include <optional>
#include <string>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"
#include "host/text.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;
using shapes::ReadRow;
using shapes::ReReads;
using shapes::WriteRow;

// ---- Identifiers -------------------------------------------------------------

// The sensor class and the group of connection and cold-junction settings.
HART_COMMAND(PRIVATE_COMMAND_170_CLASS);
HART_COMMAND(PRIVATE_COMMAND_170);
HART_COMMAND(SENSOR_CLASS_W);
// Per class: the type read, the type write, the PV unit write, the value read.
HART_COMMAND(PRIVATE_COMMAND_170_OHM);
HART_COMMAND(PRIVATE_COMMAND_170_RTD);
HART_COMMAND(PRIVATE_COMMAND_170_MV);
HART_COMMAND(PRIVATE_COMMAND_170_TC);
HART_COMMAND(SENSOR_TYPE_W_OHM);
HART_COMMAND(SENSOR_TYPE_W_RTD);
HART_COMMAND(SENSOR_TYPE_W_MV);
HART_COMMAND(SENSOR_TYPE_W_TC);
HART_COMMAND(COMMON_COMMAND_44_OHM);
HART_COMMAND(COMMON_COMMAND_44_RTD);
HART_COMMAND(COMMON_COMMAND_44_MV);
HART_COMMAND(COMMON_COMMAND_44_TC);
HART_COMMAND(UNIVERSAL_COMMAND_3_OHM);
HART_COMMAND(UNIVERSAL_COMMAND_3_RTD);
HART_COMMAND(UNIVERSAL_COMMAND_3_MV);
HART_COMMAND(UNIVERSAL_COMMAND_3_TC);

// Sensor configuration items.
HART_COMMAND(CONNECTION_TYPE_W);
HART_COMMAND(SENSOR_CONNECTION_W);
HART_COMMAND(LINE_RESISTANCE1_W);
HART_COMMAND(LINE_RESISTANCE2_W);
HART_COMMAND(SCALING_FACTOR_W);
HART_COMMAND(CJC_TYPE_W);
HART_COMMAND(CJC_TEMP_UNIT_W);
HART_COMMAND(EXT_CJC_TEMP_W);
HART_COMMAND(OFFSET_SENSOR1_R);
HART_COMMAND(OFFSET_SENSOR2_R);
HART_COMMAND(OFFSET_SENSOR12_W);
// Two identifiers of the device description: MONITOR_LIMIT is read with the
// device information and the monitoring page, MONITOR_LIMIT_R by the item.
HART_COMMAND(MONITOR_LIMIT);
HART_COMMAND(MONITOR_LIMIT_R);
HART_COMMAND(MONITOR_LIMIT_W);
HART_COMMAND(SENSOR1_SHORT_R);
HART_COMMAND(SENSOR1_SHORT_W);
HART_COMMAND(SENSOR2_SHORT_R);
HART_COMMAND(SENSOR2_SHORT_W);
HART_COMMAND(SENSOR1_BREAK_R);
HART_COMMAND(SENSOR2_BREAK_R);
HART_COMMAND(S1_S2_LRV_R);
HART_COMMAND(S1_S2_URV_R);
HART_COMMAND(S1_S2_LRV_URV_W);
HART_COMMAND(USER_LINEAR_MODE_W);
HART_COMMAND(ALARM_VALUE_R);
HART_COMMAND(ALARM_VALUE_W);
HART_COMMAND(LOWER_AO_LIMIT_R);
HART_COMMAND(LOWER_AO_LIMIT_W);
HART_COMMAND(UPPER_AO_LIMIT_R);
HART_COMMAND(UPPER_AO_LIMIT_W);
HART_COMMAND(FACTORY_RESET_M);

// The custom characteristic: 138 reads one point, 139 writes one.
HART_COMMAND(PRIVATE_COMMAND_138);
HART_COMMAND(PRIVATE_COMMAND_139);

// Pointers.
HART_COMMAND(PV_INPUT_MAX_R);
HART_COMMAND(PV_INPUT_MIN_R);
HART_COMMAND(INPUT_S1_MAX_R);
HART_COMMAND(INPUT_S1_MIN_R);
HART_COMMAND(INPUT_S2_MAX_R);
HART_COMMAND(INPUT_S2_MIN_R);
HART_COMMAND(EL_TEMP_MAX_POINT_R);
HART_COMMAND(EL_TEMP_MIN_POINT_R);
HART_COMMAND(RESET_MAX_M);
HART_COMMAND(RESET_MIN_M);
HART_COMMAND(RESET_MAX_MIN_M);
HART_COMMAND(RESET_OP_HOURS_M);

// Operating hours per band.
HART_COMMAND(OP_HOURS_EL_LESSTHEN_NEG40_R);
HART_COMMAND(OP_HOURS_EL_NEG40_NEG30_R);
HART_COMMAND(OP_HOURS_EL_NEG30_NEG15_R);
HART_COMMAND(OP_HOURS_EL_NEG15_NEG0_R);
HART_COMMAND(OP_HOURS_EL_0_45_R);
HART_COMMAND(OP_HOURS_EL_45_60_R);
HART_COMMAND(OP_HOURS_EL_60_75_R);
HART_COMMAND(OP_HOURS_EL_76_85_R);
HART_COMMAND(OP_HOURS_EL_MORETHEN_85_R);
HART_COMMAND(OP_HOURS_PROC_LESSTHEN_NEG200_R);
HART_COMMAND(OP_HOURS_PROC_NEG200_NEG50_R);
HART_COMMAND(OP_HOURS_PROC_NEG50_100_R);
HART_COMMAND(OP_HOURS_PROC_100_250_R);
HART_COMMAND(OP_HOURS_PROC_250_400_R);
HART_COMMAND(OP_HOURS_PROC_400_550_R);
HART_COMMAND(OP_HOURS_PROC_550_700_R);
HART_COMMAND(OP_HOURS_PROC_700_850_R);
HART_COMMAND(OP_HOURS_PROC_MORETHEN_850_R);

// Manufacturer data of the sensor.
HART_COMMAND(MD_SENSOR_MANUFACTURER_R);
HART_COMMAND(MD_SENSOR_MANUFACTURER_W);
HART_COMMAND(MD_SENSOR_TYPE_R);
HART_COMMAND(MD_SENSOR_TYPE_W);
HART_COMMAND(MD_MATER_PROTECT_TUBE_R);
HART_COMMAND(MD_MATER_PROTECT_TUBE_W);
HART_COMMAND(MD_LEN_PROTECT_TUBE_R);
HART_COMMAND(MD_LEN_PROTECT_TUBE_W);
HART_COMMAND(MD_PROCESS_CONNECTION_R);
HART_COMMAND(MD_PROCESS_CONNECTION_W);
HART_COMMAND(MD_SENSOR_ORDERING_NO_R);
HART_COMMAND(MD_SENSOR_ORDERING_NO_W);
HART_COMMAND(MD_SENSOR_SERIAL_NO_R);
HART_COMMAND(MD_SENSOR_SERIAL_NO_W);
HART_COMMAND(MD_SENSOR_INSTALL_DATE_R);
HART_COMMAND(MD_SENSOR_INSTALL_DATE_W);

HART_VARIABLE(VAR_SENSOR_CLASS);
HART_VARIABLE(VAR_PV_UNIT_OHM);
HART_VARIABLE(VAR_PV_UNIT_RTD);
HART_VARIABLE(VAR_PV_UNIT_MV);
HART_VARIABLE(VAR_PV_UNIT_TC);
HART_VARIABLE(VAR_SENSOR_TYPE_OHM);
HART_VARIABLE(VAR_SENSOR_TYPE_RTD);
HART_VARIABLE(VAR_SENSOR_TYPE_MV);
HART_VARIABLE(VAR_SENSOR_TYPE_TC);
HART_VARIABLE(VAR_CONNECTION_TYPE);  // 0: the S1/S2 range is not editable
HART_VARIABLE(VAR_USER_LINEAR_MODE);
// One point of the custom characteristic, as the point sends and reads carry it.
HART_VARIABLE(VAR_CUSTOM_CHARACTER_NUM);    // points of the table
HART_VARIABLE(VAR_CUSTOM_CHARACTER_INDEX);  // 0-based index of the point
HART_VARIABLE(VAR_CUSTOM_CHARACTER_STEP);   // 1 first, 2 middle, 3 last point, 0 abort
HART_VARIABLE(VAR_CUSTOM_CHARACTER_X);
HART_VARIABLE(VAR_CUSTOM_CHARACTER_Y);

// ---- Sensor class ------------------------------------------------------------

// The class table, tested in this order; the row without a code takes every
// other value. The defaults are what a new class starts from.
struct SensorClass {
  std::optional<Int> code;
  Variable unit;
  Int default_unit;
  Variable type;
  Int default_type;
  Command type_read;
  Command type_write;
  Command unit_write;
  Command sensor1_read;  // the class's universal command 3
};
constexpr SensorClass kSensorClasses[] = {
    // code  suffix  unit, default (HART code)   type, default            type read               type write
    //               PV unit write          sensor-1 value read
    {0, /* OHM */ VAR_PV_UNIT_OHM, 37, VAR_SENSOR_TYPE_OHM, 0, PRIVATE_COMMAND_170_OHM, SENSOR_TYPE_W_OHM,
     COMMON_COMMAND_44_OHM, UNIVERSAL_COMMAND_3_OHM},
    {1, /* RTD */ VAR_PV_UNIT_RTD, 32, VAR_SENSOR_TYPE_RTD, 1, PRIVATE_COMMAND_170_RTD, SENSOR_TYPE_W_RTD,
     COMMON_COMMAND_44_RTD, UNIVERSAL_COMMAND_3_RTD},
    {2, /* MV */ VAR_PV_UNIT_MV, 36, VAR_SENSOR_TYPE_MV, 128, PRIVATE_COMMAND_170_MV, SENSOR_TYPE_W_MV,
     COMMON_COMMAND_44_MV, UNIVERSAL_COMMAND_3_MV},
    {std::nullopt, /* TC */ VAR_PV_UNIT_TC, 32, VAR_SENSOR_TYPE_TC, 132, PRIVATE_COMMAND_170_TC, SENSOR_TYPE_W_TC,
     COMMON_COMMAND_44_TC, UNIVERSAL_COMMAND_3_TC},
};

// Dispatches on the class the store holds when the method runs.
const SensorClass& sensor_class(Host& h) {
  const Int code = h._ivar_value(VAR_SENSOR_CLASS);
  for (const SensorClass& row : kSensorClasses)
    if (!row.code || *row.code == code) return row;
  return kSensorClasses[std::size(kSensorClasses) - 1];
}

void ReadSensorType(Host& h) { h.ReadCommand(sensor_class(h).type_read); }
void WriteSensorType(Host& h) { h.send_command(sensor_class(h).type_write); }
void ReadSensor1Value(Host& h) { h.ReadCommand(sensor_class(h).sensor1_read); }

// What a new PV unit changed, read back after a unit write that did not fail
// (no universal command 1).
constexpr shapes::Steps kPvUnitReReads{
    MethodCall{"ReadSensorClass"}, MethodCall{"ReadSensor1Value"}, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
    MethodCall{"ReadSensor2Value"}, MethodCall{"ReadOffsetSensor1"}, MethodCall{"ReadOffsetSensor2"},
    MethodCall{"ReadSensorShortLimit"}, MethodCall{"ReadS12LRV"}, MethodCall{"ReadS12URV"}};

// The device takes the class's unit write as a read: it goes out through
// ReadCommand, its request carrying the class's unit variable.
void WritePvUnit(Host& h) {
  if (h.ReadCommand(sensor_class(h).unit_write) == FAILURE_RESULT) return;
  shapes::run_steps(h, kPvUnitReReads);
}

// The class is written last, after the type, the unit and their re-reads:
// those re-reads leave the user's edited class in the store, so the class
// write carries the new class. No send is tested here; a failed unit write
// only skips that write's re-reads.
void WriteSensorClass(Host& h) {
  const SensorClass& edited = sensor_class(h);
  h._iassign(edited.unit, edited.default_unit);
  h._iassign(edited.type, edited.default_type);
  h.call("WriteSensorType");
  h.call("WritePvUnit");
  h.ReadCommand(OFFSET_SENSOR1_R);
  h.ReadCommand(OFFSET_SENSOR2_R);
  h.send_command(SENSOR_CLASS_W);
  h.call("ReadSensorType");
  h.ReadCommand(PRIVATE_COMMAND_170);
  h.ZOV_RefreshItems();  // the items of the new class
}

// ---- Sensor configuration reads and writes ------------------------------------

// PRIVATE_COMMAND_170 brings the connection and cold-junction settings and the
// class's universal command 3 the sensor-2 value and electronics temperature:
// the methods that send nothing take their values from those reads.
constexpr ReadRow kReads[] = {
    {{"ReadConnectionType", "ReadSensorConnection", "ReadLineResistance1", "ReadLineResistance2",
      "ReadScalingFactor", "ReadCJCtype"},
     shapes::kNoExchange},
    {{"ReadCJCtempUnit", "ReadExtCjcTemp"}, PRIVATE_COMMAND_170},
    {{"ReadSensor2Value", "ReadElectronicsTemp"}, shapes::kNoExchange},
    {{"ReadOffsetSensor1"}, OFFSET_SENSOR1_R},
    {{"ReadOffsetSensor2"}, OFFSET_SENSOR2_R},
    {{"ReadSensorShortLimit"}, MONITOR_LIMIT_R},
    {{"ReadSensorShort1"}, SENSOR1_SHORT_R},
    {{"ReadSensorShort2"}, SENSOR2_SHORT_R},
    {{"ReadSensorBreak1"}, SENSOR1_BREAK_R},
    {{"ReadSensorBreak2"}, SENSOR2_BREAK_R},
    {{"ReadS12LRV"}, S1_S2_LRV_R},
    {{"ReadS12URV"}, S1_S2_URV_R},
    {{"ReadUserLinearMode"}, shapes::Forward{"ReadSensorClass"}},  // it arrives with the class reads
    {{"ReadAlarmValue"}, ALARM_VALUE_R},
    {{"ReadLowerAOLimit"}, LOWER_AO_LIMIT_R},
    {{"ReadUpperAOLimit"}, UPPER_AO_LIMIT_R},
};

// One send each, result not tested. The cold-junction settings change what
// the class reads bring, so those are read again whatever the result. Both
// offsets go out with one write, and both range values with one, each
// carrying the pair from the store.
constexpr shapes::Steps kClassReads{MethodCall{"ReadSensorClass"}};
constexpr WriteRow kWrites[] = {
    {"WriteConnectionType", CONNECTION_TYPE_W},
    {"WriteSensorConnection", SENSOR_CONNECTION_W},
    {"WriteLineResistance1", LINE_RESISTANCE1_W},
    {"WriteLineResistance2", LINE_RESISTANCE2_W},
    {"WriteScalingFactor", SCALING_FACTOR_W},
    {"WriteCJCtype", CJC_TYPE_W, kClassReads, ReReads::always},
    {"WriteCJCtempUnit", CJC_TEMP_UNIT_W, kClassReads, ReReads::always},
    {"WriteExtCjcTemp", EXT_CJC_TEMP_W},
    {"WriteOffsetSensor1", OFFSET_SENSOR12_W},
    {"WriteOffsetSensor2", OFFSET_SENSOR12_W},
    {"WriteSensorShortLimit", MONITOR_LIMIT_W},
    {"WriteSensorShort1", SENSOR1_SHORT_W},
    {"WriteSensorShort2", SENSOR2_SHORT_W},
    {"WriteS12LRV", S1_S2_LRV_URV_W},
    {"WriteS12URV", S1_S2_LRV_URV_W},
    {"WriteUserLinearMode", USER_LINEAR_MODE_W},
    {"WriteAlarmValue", ALARM_VALUE_W},
    {"WriteLowerAOLimit", LOWER_AO_LIMIT_W},
    {"WriteUpperAOLimit", UPPER_AO_LIMIT_W},
};

// The class first, so that the type read within it and the value read after
// it use the class the device has just reported.
constexpr shapes::StepMethod kSensorReaders[] = {
    {"ReadSensorClass", {PRIVATE_COMMAND_170_CLASS, MethodCall{"ReadSensorType"}, PRIVATE_COMMAND_170}},
    {"ReadDeviceInfo",
     {UNIVERSAL_COMMAND_0, MethodCall{"ReadSensorClass"}, MethodCall{"ReadSensor1Value"}, MONITOR_LIMIT,
      UNIVERSAL_COMMAND_2, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15}},
    {"ReadProcessSensor", {MethodCall{"ReadSensorClass"}, MethodCall{"ReadSensor1Value"}}},
    {"ReadMonitoring", {MONITOR_LIMIT, SENSOR1_SHORT_R, SENSOR2_SHORT_R, SENSOR1_BREAK_R, SENSOR2_BREAK_R}},
};

constexpr std::string_view kRangeNotEditable =
    "【连接方式】选择为【差分(S1-S2)】、【差分(S2-S1)】或【平均】时才可操作此项！";

// The S1/S2 range is editable only for the differential and average
// connection types; 1 refuses the write.
Int PreWriteS12Range(Host& h) {
  if (h._ivar_value(VAR_CONNECTION_TYPE) != 0) return 0;
  h.DELAY(3, kRangeNotEditable);
  return 1;
}

// ---- Pointers, operating hours and manufacturer data ---------------------------

constexpr ReadRow kPointerAndHourReads[] = {
    {{"ReadPvInputMax"}, PV_INPUT_MAX_R},
    {{"ReadPvInputMin"}, PV_INPUT_MIN_R},
    {{"ReadS1InputMax"}, INPUT_S1_MAX_R},
    {{"ReadS1InputMin"}, INPUT_S1_MIN_R},
    {{"ReadS2InputMax"}, INPUT_S2_MAX_R},
    {{"ReadS2InputMin"}, INPUT_S2_MIN_R},
    {{"ReadElTempMax"}, EL_TEMP_MAX_POINT_R},
    {{"ReadElTempMin"}, EL_TEMP_MIN_POINT_R},
    // electronics temperature bands, in degrees Celsius (76 to 85 follows 60 to 75)
    {{"ReadLessThenNeg40"}, OP_HOURS_EL_LESSTHEN_NEG40_R},
    {{"ReadNeg40_Neg30"}, OP_HOURS_EL_NEG40_NEG30_R},
    {{"ReadNeg30_Neg15"}, OP_HOURS_EL_NEG30_NEG15_R},
    {{"ReadNeg15_0"}, OP_HOURS_EL_NEG15_NEG0_R},
    {{"Read0_45"}, OP_HOURS_EL_0_45_R},
    {{"Read45_60"}, OP_HOURS_EL_45_60_R},
    {{"Read60_75"}, OP_HOURS_EL_60_75_R},
    {{"Read76_85"}, OP_HOURS_EL_76_85_R},
    {{"ReadMoreThen85"}, OP_HOURS_EL_MORETHEN_85_R},
    // process value bands
    {{"ReadLessThenNeg200"}, OP_HOURS_PROC_LESSTHEN_NEG200_R},
    {{"ReadNeg200_Neg50"}, OP_HOURS_PROC_NEG200_NEG50_R},
    {{"ReadNeg50_100"}, OP_HOURS_PROC_NEG50_100_R},
    {{"Read100_250"}, OP_HOURS_PROC_100_250_R},
    {{"Read250_400"}, OP_HOURS_PROC_250_400_R},
    {{"Read400_550"}, OP_HOURS_PROC_400_550_R},
    {{"Read550_700"}, OP_HOURS_PROC_550_700_R},
    {{"Read700_850"}, OP_HOURS_PROC_700_850_R},
    {{"ReadMoreThen850"}, OP_HOURS_PROC_MORETHEN_850_R},
};

// Written as typed, result not tested, nothing read back.
constexpr shapes::ItemPair kManufacturerData[] = {
    {"ReadMDSensorManufacturer", MD_SENSOR_MANUFACTURER_R, "WriteMDSensorManufacturer", MD_SENSOR_MANUFACTURER_W},
    {"ReadMDSensorType", MD_SENSOR_TYPE_R, "WriteMDSensorType", MD_SENSOR_TYPE_W},
    {"ReadMDMaterProtectTube", MD_MATER_PROTECT_TUBE_R, "WriteMDMaterProtectTube", MD_MATER_PROTECT_TUBE_W},
    {"ReadMDLenProtectTube", MD_LEN_PROTECT_TUBE_R, "WriteMDLenProtectTube", MD_LEN_PROTECT_TUBE_W},
    {"ReadMDProcessConnection", MD_PROCESS_CONNECTION_R, "WriteMDProcessConnection", MD_PROCESS_CONNECTION_W},
    {"ReadMDSensorOrderingNo", MD_SENSOR_ORDERING_NO_R, "WriteMDSensorOrderingNo", MD_SENSOR_ORDERING_NO_W},
    {"ReadMDSensorSerialNo", MD_SENSOR_SERIAL_NO_R, "WriteMDSensorSerialNo", MD_SENSOR_SERIAL_NO_W},
    {"ReadMDSensorInstallDate", MD_SENSOR_INSTALL_DATE_R, "WriteMDSensorInstallDate", MD_SENSOR_INSTALL_DATE_W},
};
constexpr shapes::ItemPolicy kManufacturerDataPolicy{ReReads::never};

constexpr shapes::Step kElectronicsBands[] = {
    MethodCall{"ReadLessThenNeg40"}, MethodCall{"ReadNeg40_Neg30"}, MethodCall{"ReadNeg30_Neg15"},
    MethodCall{"ReadNeg15_0"},       MethodCall{"Read0_45"},        MethodCall{"Read45_60"},
    MethodCall{"Read60_75"},         MethodCall{"Read76_85"},       MethodCall{"ReadMoreThen85"},
};
constexpr shapes::Step kProcessBands[] = {
    MethodCall{"ReadLessThenNeg200"}, MethodCall{"ReadNeg200_Neg50"}, MethodCall{"ReadNeg50_100"},
    MethodCall{"Read100_250"},        MethodCall{"Read250_400"},      MethodCall{"Read400_550"},
    MethodCall{"Read550_700"},        MethodCall{"Read700_850"},      MethodCall{"ReadMoreThen850"},
};
constexpr shapes::Step kManufacturerDataReads[] = {
    MethodCall{"ReadMDSensorManufacturer"}, MethodCall{"ReadMDSensorType"},
    MethodCall{"ReadMDMaterProtectTube"},   MethodCall{"ReadMDLenProtectTube"},
    MethodCall{"ReadMDProcessConnection"},  MethodCall{"ReadMDSensorOrderingNo"},
    MethodCall{"ReadMDSensorSerialNo"},     MethodCall{"ReadMDSensorInstallDate"},
};
constexpr shapes::StepMethod kGroupReaders[] = {
    {"ReadInputMax", {MethodCall{"ReadPvInputMax"}, MethodCall{"ReadS1InputMax"}, MethodCall{"ReadS2InputMax"}}},
    {"ReadInputMin", {MethodCall{"ReadPvInputMin"}, MethodCall{"ReadS1InputMin"}, MethodCall{"ReadS2InputMin"}}},
    {"ReadInputPointer", {MethodCall{"ReadInputMax"}, MethodCall{"ReadInputMin"}}},
    {"ReadElTempPointer", {MethodCall{"ReadElTempMax"}, MethodCall{"ReadElTempMin"}}},
    {"ReadElOpHours", kElectronicsBands},
    {"ReadProcOpHours", kProcessBands},
    {"ReadManufacturerData", kManufacturerDataReads},
};

// ---- Factory reset, pointer and hour resets ------------------------------------

constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kDone = "操作完成.";

// The factory reset reads the device information again before its message;
// the resets show the message, then read back what they reset.
constexpr shapes::ConfirmedAction kResets[] = {
    {"FactoryReset", {kConfirm}, {}, FACTORY_RESET_M, kDone, {MethodCall{"ReadDeviceInfo"}}, ReReads::after_success,
     shapes::ReReadPlace::before_message},
    {"ResetMaxPointer", {kConfirm}, {}, RESET_MAX_M, kDone, {MethodCall{"ReadInputMax"}, MethodCall{"ReadElTempMax"}},
     ReReads::after_success},
    {"ResetMinPointer", {kConfirm}, {}, RESET_MIN_M, kDone, {MethodCall{"ReadInputMin"}, MethodCall{"ReadElTempMin"}},
     ReReads::after_success},
    {"ResetMaxMinPointer", {kConfirm}, {}, RESET_MAX_MIN_M, kDone,
     {MethodCall{"ReadInputMax"}, MethodCall{"ReadInputMin"}, MethodCall{"ReadElTempMax"},
      MethodCall{"ReadElTempMin"}},
     ReReads::after_success},
    {"ResetOperationHours", {kConfirm}, {}, RESET_OP_HOURS_M, kDone,
     {MethodCall{"ReadElOpHours"}, MethodCall{"ReadProcOpHours"}}, ReReads::after_success},
};

// ---- Custom characteristic -------------------------------------------------------

constexpr std::string_view kCountPrompt = "请输入数值对数(2到30):";
constexpr std::string_view kTooFewPoints = "数值对数不能小于2 ！";
constexpr std::string_view kTooManyPoints = "数值对数不能大于30 ！";
constexpr std::string_view kFirstXSet = "X(0)已设置为 0.00";
constexpr std::string_view kFirstYTitle = "选择 Y(0)";
constexpr std::string_view kFirstYOptions = "0.00;100.00";
constexpr std::string_view kXPromptHead = "输入 X(";
constexpr std::string_view kYPromptHead = "输入 Y(";
constexpr std::string_view kPromptTail = ")";
constexpr std::string_view kPointHead = "X,Y(";
constexpr std::string_view kLastRising = ") 设置为 100.00， 100.00";
constexpr std::string_view kLastFalling = ") 设置为 100.00， 0.00";
constexpr std::string_view kSetupDone = "设置完成，设置为【Special characteristic】模式后生效。";
constexpr std::string_view kCountShown = "配置对数：";
constexpr std::string_view kPointShownMiddle = ")  ";
constexpr std::string_view kPointShownComma = "， ";
constexpr std::string_view kReadFailed = "请求失败！";
constexpr std::string_view kDisplayEnd = "结束！";

constexpr Int kMinPoints = 2;
constexpr Int kMaxPoints = 30;

// Step codes of the point sends.
constexpr Int kAbort = 0;
constexpr Int kFirstPoint = 1;
constexpr Int kMiddlePoint = 2;
constexpr Int kLastPoint = 3;

// A new table is entered in linear mode 0.
void SwitchLinearMode(Host& h) {
  if (h._ivar_value(VAR_USER_LINEAR_MODE) != 1) return;
  h._iassign(VAR_USER_LINEAR_MODE, Int{0});
  h.call("WriteUserLinearMode");
}

void GetLastCustomChararter(Host& h) {
  h._iassign(VAR_CUSTOM_CHARACTER_INDEX, Int{0});
  h.ReadCommand(PRIVATE_COMMAND_138);
}

// The number of points typed (2 to 30), asked again after a count out of
// range; 0 when the user backed out.
Int InputCustomPairNum(Host& h) {
  for (;;) {
    if (h.GET_LOCAL_VAR_VALUE(kCountPrompt, VAR_CUSTOM_CHARACTER_NUM) != UI_ACTION_OK) return 0;
    const Int count = h._ivar_value(VAR_CUSTOM_CHARACTER_NUM);
    if (count < kMinPoints) {
      h.DELAY(3, kTooFewPoints);
    } else if (count > kMaxPoints) {
      h.DELAY(3, kTooManyPoints);
    } else {
      return count;
    }
  }
}

// Abandons the table the device has open; the abort carries the count.
void QuitCustomCharacter(Host& h, Int count) {
  h._iassign(VAR_CUSTOM_CHARACTER_INDEX, Int{0});
  h._iassign(VAR_CUSTOM_CHARACTER_STEP, kAbort);
  h._fassign(VAR_CUSTOM_CHARACTER_X, "0.00");
  h._fassign(VAR_CUSTOM_CHARACTER_Y, "0.00");
  h._iassign(VAR_CUSTOM_CHARACTER_NUM, count);
  h.send_command(PRIVATE_COMMAND_139);
}

// Sends one point with its index and step code; every send carries the count
// the prompt stored. True unless it gave the failure result.
bool send_point(Host& h, Int index, std::optional<Int> step) {
  h._iassign(VAR_CUSTOM_CHARACTER_INDEX, index);
  if (step) h._iassign(VAR_CUSTOM_CHARACTER_STEP, *step);
  return h.send_command(PRIVATE_COMMAND_139) != FAILURE_RESULT;
}

// The points after the first: the middle points as the user types them, then
// the last point (100, the other end from point 0). False at the first
// back-out or failed point.
bool send_further_points(Host& h, Int count, Int first_y) {
  if (count > kMinPoints) h._iassign(VAR_CUSTOM_CHARACTER_STEP, kMiddlePoint);
  for (Int i = 1; i <= count - 2; ++i) {
    const std::string index = hart::text(i);
    if (h.GET_LOCAL_VAR_VALUE(std::string(kXPromptHead) + index + std::string(kPromptTail),
                              VAR_CUSTOM_CHARACTER_X) != UI_ACTION_OK)
      return false;
    if (h.GET_LOCAL_VAR_VALUE(std::string(kYPromptHead) + index + std::string(kPromptTail),
                              VAR_CUSTOM_CHARACTER_Y) != UI_ACTION_OK)
      return false;
    if (!send_point(h, i, std::nullopt)) return false;
  }

  h._fassign(VAR_CUSTOM_CHARACTER_X, "100.00");
  const std::string last = hart::text(count - 1);
  if (first_y == 0) {
    h.ACKNOWLEDGE(std::string(kPointHead) + last + std::string(kLastRising));  // a notice
    h._fassign(VAR_CUSTOM_CHARACTER_Y, "100.00");
  } else {
    h.ACKNOWLEDGE(std::string(kPointHead) + last + std::string(kLastFalling));  // a notice
    h._fassign(VAR_CUSTOM_CHARACTER_Y, "0.00");
  }
  return send_point(h, count - 1, kLastPoint);
}

// Point 0 is (0, 0) or (0, 100) as the user chooses; the middle points are
// typed; the last point closes the table. Once the table is open, a back-out
// or any failed point, the last one too, sends the abort, so the device is
// never left inside an unfinished table.
void SetupCustomCharacter(Host& h) {
  h.call("SwitchLinearMode");
  h.call("GetLastCustomChararter");
  const Int count = int_result(h.call("InputCustomPairNum"), "InputCustomPairNum");
  if (count == 0) return;

  h.ACKNOWLEDGE(kFirstXSet);  // a notice: its answer changes nothing
  h._fassign(VAR_CUSTOM_CHARACTER_X, "0.00");
  const Int first_y = h.SELECT_FROM_LIST(kFirstYTitle, kFirstYOptions);
  if (first_y == 0) {
    h._fassign(VAR_CUSTOM_CHARACTER_Y, "0.00");
  } else if (first_y == 1) {
    h._fassign(VAR_CUSTOM_CHARACTER_Y, "100.00");
  } else {
    return;  // cancelled: nothing of the table was sent
  }

  if (!send_point(h, 0, kFirstPoint) || !send_further_points(h, count, first_y)) {
    h.call("QuitCustomCharacter", {Value{count}});
    return;
  }
  h.DELAY(3, kSetupDone);
}

// Shows the device's table point by point. The first read, for the count, is
// not tested: a failed one leaves the count the store held.
void DisplayCustomCharacter(Host& h) {
  h._iassign(VAR_CUSTOM_CHARACTER_INDEX, Int{0});
  h.ReadCommand(PRIVATE_COMMAND_138);
  const Int count = h._ivar_value(VAR_CUSTOM_CHARACTER_NUM);
  if (h.ACKNOWLEDGE(std::string(kCountShown) + hart::text(count)) != UI_ACTION_OK) return;
  for (Int i = 0; i < count; ++i) {
    h._iassign(VAR_CUSTOM_CHARACTER_INDEX, i);
    if (h.ReadCommand(PRIVATE_COMMAND_138) == FAILURE_RESULT) {
      h.DELAY(3, kReadFailed);
      return;
    }
    const std::string point = std::string(kPointHead) + hart::text(i) + std::string(kPointShownMiddle) +
                              hart::text(h._fvar_value(VAR_CUSTOM_CHARACTER_X)) + std::string(kPointShownComma) +
                              hart::text(h._fvar_value(VAR_CUSTOM_CHARACTER_Y));
    if (h.ACKNOWLEDGE(point) != UI_ACTION_OK) return;
  }
  h.DELAY(3, kDisplayEnd);
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kSensorReaders);
  package.define({
      {"ReadSensorType", ReadSensorType},
      {"WriteSensorType", WriteSensorType},
      {"ReadSensor1Value", ReadSensor1Value},
      {"WritePvUnit", WritePvUnit},
      {"WriteSensorClass", WriteSensorClass},
      {"PreWriteS12Range", PreWriteS12Range},
  });
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_reads(package, kPointerAndHourReads);
  hart::shapes::define_item_pairs(package, kManufacturerData, kManufacturerDataPolicy);
  hart::shapes::define_step_methods(package, kGroupReaders);
  hart::shapes::define_confirmed_actions(package, kResets);
  package.define({
      {"SwitchLinearMode", SwitchLinearMode},
      {"GetLastCustomChararter", GetLastCustomChararter},
      {"InputCustomPairNum", InputCustomPairNum},
      {"QuitCustomCharacter", QuitCustomCharacter},
      {"SetupCustomCharacter", SetupCustomCharacter},
      {"DisplayCustomCharacter", DisplayCustomCharacter},
  });
}
