// Rosemount 248 single-sensor temperature transmitter, device revision 2.
// The device needs time after every write: each write and procedure send goes
// through sendCmd, which pauses 500 ms after the exchange; reads are not
// paced. Device information is read from the package's own list (no
// universal commands 1 and 2, no hook).
#include <iterator>
#include <string_view>

#include "dd/built-in/Rosemount/texts.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/finite.hpp"
#include "dd/shapes/loop_current.hpp"
#include "dd/shapes/paced_send.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_COMMAND(COMMON_COMMAND_53_SENSOR1);
HART_COMMAND(COMMON_COMMAND_53_TERMINAL);
HART_COMMAND(COMMON_COMMAND_54_SENSOR1);
HART_COMMAND(COMMON_COMMAND_54_TERMINAL);
HART_COMMAND(PRIVATE_COMMAND_136);
HART_COMMAND(PRIVATE_COMMAND_137);
HART_COMMAND(PRIVATE_COMMAND_140);
HART_COMMAND(PRIVATE_COMMAND_141);
HART_COMMAND(PRIVATE_COMMAND_150);
HART_COMMAND(PRIVATE_COMMAND_151);
HART_COMMAND(PRIVATE_COMMAND_155);
HART_COMMAND(PRIVATE_COMMAND_162);
HART_COMMAND(PRIVATE_COMMAND_176);
HART_COMMAND(PRIVATE_COMMAND_177);
HART_COMMAND(PRIVATE_COMMAND_180);
HART_COMMAND(PRIVATE_COMMAND_181);
HART_COMMAND(PRIVATE_COMMAND_186);
HART_COMMAND(PRIVATE_COMMAND_187);
HART_COMMAND(PRIVATE_COMMAND_188);
HART_COMMAND(PRIVATE_COMMAND_189);
HART_COMMAND(PRIVATE_COMMAND_195);

// Device status values; 0 means no abnormality.
HART_VARIABLE(VAR_MICRO_BOARD_STATUS);
HART_VARIABLE(VAR_AD_ASIC_STATUS);
HART_VARIABLE(VAR_OPERATION_STATUS);
HART_VARIABLE(VAR_SUMMARY_BYTE_STATUS);
HART_VARIABLE(VAR_SENSOR_INFO_STATUS);
// Request variable of PRIVATE_COMMAND_181: 0 active calibration, 1 not.
HART_VARIABLE(VAR_ACTIVE_CALIBRATION);
// The device's trim points, filled by COMMON_COMMAND_80.
HART_VARIABLE(VAR_DEV_TRIM_LOWER);
HART_VARIABLE(VAR_DEV_TRIM_UPPER);
// Request variables of COMMON_COMMAND_82.
HART_VARIABLE(VAR_SENSOR1_TRIM_UNIT);
HART_VARIABLE(VAR_SENSOR1_TRIM_POINT);
HART_VARIABLE(VAR_SENSOR1_TRIM_VALUE);

// The package's paced send, by its global name.
constexpr std::string_view kSendCmd = "sendCmd";

Int sendCmd(Host& h, Command command) { return shapes::paced_send(h, command, 0, 500); }

Int send_cmd(Host& h, Command command) { return shapes::send_through(h, kSendCmd, command); }

// ---- Device information ---------------------------------------------------

constexpr shapes::Step kDeviceInfoReads[] = {
    UNIVERSAL_COMMAND_0,   COMMON_COMMAND_50,   COMMON_COMMAND_54_SENSOR1, COMMON_COMMAND_54_TERMINAL,
    COMMON_COMMAND_33,     UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,     COMMON_COMMAND_48,
    PRIVATE_COMMAND_136,   PRIVATE_COMMAND_140, PRIVATE_COMMAND_150,       PRIVATE_COMMAND_176,
    PRIVATE_COMMAND_180,   PRIVATE_COMMAND_186, PRIVATE_COMMAND_189,
};

constexpr shapes::StepMethod kDeviceInfo[] = {{"ReadDeviceInfo", kDeviceInfoReads}};

// ---- Read and write methods -------------------------------------------------

// The empty readers' values come with ReadDeviceInfo's reads.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadVarMap", "ReadSensor1Units", "ReadTerminalInfo"}, shapes::kNoExchange},
    {{"ReadSensor1Value", "ReadTerminalValue"}, COMMON_COMMAND_33},
    {{"ReadSensor1Damp", "ReadTerminalDamp", "ReadSensorType", "ReadSensorConnection", "Read2WireOffset"},
     shapes::kNoExchange},
    {{"ReadLowAlarm", "ReadHighAlarm", "ReadLowSaturation", "ReadHighSaturation"}, shapes::kNoExchange},
    {{"ReadFilter", "ReadActiveCalibration", "ReadOpenSensorHoldoff", "ReadIntermittentDetect",
      "ReadIntermittentThresh"},
     shapes::kNoExchange},
};

// A write through sendCmd whose re-reads follow only a send that did not fail.
constexpr shapes::WriteRow paced(std::string_view method, Command command, shapes::Steps re_reads = {}) {
  return {.method = method,
          .command = command,
          .re_reads = re_reads,
          .when = shapes::ReReads::after_success,
          .send_method = kSendCmd};
}

// The four alarm and saturation levels travel together in PRIVATE_COMMAND_155,
// sensor type and connection in PRIVATE_COMMAND_141.
constexpr shapes::WriteRow kWrites[] = {
    // write method                 command                      re-reads on success
    paced("WriteVarMap",            COMMON_COMMAND_51,           {COMMON_COMMAND_50, COMMON_COMMAND_54_SENSOR1,
                                                                  COMMON_COMMAND_54_TERMINAL, UNIVERSAL_COMMAND_14,
                                                                  UNIVERSAL_COMMAND_15}),
    paced("WriteSensor1Units",      COMMON_COMMAND_53_SENSOR1,   {COMMON_COMMAND_54_SENSOR1, COMMON_COMMAND_33,
                                                                  UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15}),
    paced("WriteTerminalUnits",     COMMON_COMMAND_53_TERMINAL,  {COMMON_COMMAND_54_TERMINAL, COMMON_COMMAND_33}),
    paced("WriteSensor1Damp",       COMMON_COMMAND_55),
    paced("WriteSensorSn",          COMMON_COMMAND_56),
    paced("WriteWriteProtect",      PRIVATE_COMMAND_195),
    paced("WriteSensorType",        PRIVATE_COMMAND_141,         {COMMON_COMMAND_54_SENSOR1, UNIVERSAL_COMMAND_14,
                                                                  UNIVERSAL_COMMAND_15}),
    paced("WriteSensorConnection",  PRIVATE_COMMAND_141,         {COMMON_COMMAND_54_SENSOR1, UNIVERSAL_COMMAND_14,
                                                                  UNIVERSAL_COMMAND_15}),
    paced("Write2WireOffset",       PRIVATE_COMMAND_137),
    paced("WriteLowAlarm",          PRIVATE_COMMAND_155),
    paced("WriteHighAlarm",         PRIVATE_COMMAND_155),
    paced("WriteLowSaturation",     PRIVATE_COMMAND_155),
    paced("WriteHighSaturation",    PRIVATE_COMMAND_155),
    paced("WriteAlarmDirection",    PRIVATE_COMMAND_162),
    paced("WriteFilter",            PRIVATE_COMMAND_151),
    paced("WriteActiveCalibration", PRIVATE_COMMAND_181),
    paced("WriteOpenSensorHoldoff", PRIVATE_COMMAND_177),
    paced("WriteIntermittentDetect", PRIVATE_COMMAND_187),
    paced("WriteIntermittentThresh", PRIVATE_COMMAND_188),
};

// ---- Self test ----------------------------------------------------------------

constexpr std::string_view kSelfTestQuestion = "该操作需要花费一点时间，确认执行该操作？";
constexpr std::string_view kSelfTestDone = "操作完成，详细结果请查看下方状态信息。";

// The status items are redrawn in every case; the completion message comes
// only when neither the test nor the status read failed, so that a test the
// device never ran is not reported as finished.
void SelfTest(Host& h) {
  if (h.ACKNOWLEDGE(kSelfTestQuestion) != UI_ACTION_OK) return;
  const Int test = h.ReadCommand(COMMON_COMMAND_41);
  h.sleep(1000);
  const Int status = h.ReadCommand(COMMON_COMMAND_48);
  h.ZOV_RefreshItems();
  if (test != FAILURE_RESULT && status != FAILURE_RESULT) h.DELAY(3, kSelfTestDone);
}

// ---- Sensor 1 input trim --------------------------------------------------------

constexpr Variable kStatusValues[] = {
    VAR_MICRO_BOARD_STATUS, VAR_AD_ASIC_STATUS, VAR_OPERATION_STATUS, VAR_SUMMARY_BYTE_STATUS,
    VAR_SENSOR_INFO_STATUS,
};

constexpr std::string_view kDeviceAbnormal = "设备有异常，无法完成该操作。";
constexpr std::string_view kActiveQuestion = "是否使用有源校准?";
constexpr std::string_view kUnitTitle = "选择校准单位：";
constexpr std::string_view kUnitOptions = "degC;degF;degR;Kelvin;ohm";
// The HART unit codes of the unit list, by index.
constexpr std::string_view kUnitCodes[] = {"32", "33", "34", "35", "37"};
constexpr std::string_view kPointTitle = "选择校准点：";
constexpr std::string_view kPointOptions = "Lower Only;Lower and Upper";
constexpr std::string_view kTrimValuePrompt = "请输入校准值:";
constexpr std::string_view kTrimDone = "操作完成。";

// The status values as the store holds them: no read is sent first.
Int CheckSensor1Status(Host& h) {
  for (const Variable status : kStatusValues)
    if (h._ivar_value(status) != 0) return 1;
  return 0;
}

// The answer's index (0 yes, 1 no) is the request value; the setting is
// written at once and stays written when the user backs out later.
Int SelectActive(Host& h) {
  const Int index = h.SELECT_FROM_LIST(kActiveQuestion, rosemount::kYesNo);
  if (index == LIST_CANCELLED) return 1;
  h._iassign(VAR_ACTIVE_CALIBRATION, index);
  send_cmd(h, PRIVATE_COMMAND_181);
  return 0;
}

Int SelectUnit(Host& h) {
  const Int index = h.SELECT_FROM_LIST(kUnitTitle, kUnitOptions);
  if (index < 0 || index >= static_cast<Int>(std::size(kUnitCodes))) return 1;
  h._iassign(VAR_SENSOR1_TRIM_UNIT, kUnitCodes[index]);
  return 0;
}

// Point 1 is the lower trim point, 2 the upper; the prompt starts from the
// device's own point. 1 when backed out, failed, or given another point. A
// device point that is no finite number, accepted as it stands, stops the run
// before it is sent.
Int InputTrimValue(Host& h, Int point) {
  if (point != 1 && point != 2) return 1;
  h._vassign(VAR_SENSOR1_TRIM_VALUE, point == 1 ? VAR_DEV_TRIM_LOWER : VAR_DEV_TRIM_UPPER);
  if (h.GET_LOCAL_VAR_VALUE(kTrimValuePrompt, VAR_SENSOR1_TRIM_VALUE) != UI_ACTION_OK) return 1;
  shapes::finite(h._fvar_value(VAR_SENSOR1_TRIM_VALUE), "InputTrimValue", VAR_SENSOR1_TRIM_VALUE);
  h._iassign(VAR_SENSOR1_TRIM_POINT, point);
  if (send_cmd(h, COMMON_COMMAND_82) == FAILURE_RESULT) return 1;
  return 0;
}

// A trim that ends early leaves in the device what it sent so far.
void Sensor1InputTrim(Host& h) {
  if (result_is(h.call("CheckSensor1Status"), 1)) {
    h.DELAY(3, kDeviceAbnormal);
    return;
  }
  if (result_is(h.call("SelectActive"), 1)) return;
  h.ReadCommand(COMMON_COMMAND_80);
  if (result_is(h.call("SelectUnit"), 1)) return;
  const Int points = h.SELECT_FROM_LIST(kPointTitle, kPointOptions) + 1;
  if (points == 0) return;
  if (result_is(h.call("InputTrimValue", {Value{Int{1}}}), 1)) return;
  if (points == 2 && result_is(h.call("InputTrimValue", {Value{Int{2}}}), 1)) return;
  h.DELAY(3, kTrimDone);
  h.sleep(500);
}

// ---- Factory trim and scaled D/A trim ----------------------------------------------

constexpr shapes::ConfirmedAction kFactoryTrim[] = {{
    .method = "FactoryTrim",
    .confirmations = {"确认执行该操作?"},
    .requests = {},
    .command = COMMON_COMMAND_83,
    .completion = "操作完成.",
    .re_reads = {COMMON_COMMAND_48},
    .when = shapes::ReReads::after_success,
    .place = shapes::ReReadPlace::before_message,
    .send_method = kSendCmd,
}};

void leave_fixed_current(Host& h) { shapes::exit_fixed_current(h, kSendCmd); }

// The Rosemount scaled trim with every send, the exit included, paced.
constexpr shapes::ScaledTrim kScaledTrim = [] {
  shapes::ScaledTrim trim = rosemount::kScaledTrim;
  trim.leave = leave_fixed_current;
  trim.send_method = kSendCmd;
  return trim;
}();

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kDeviceInfo);
  package.define({{"sendCmd", sendCmd}});
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  package.define({
      {"SelfTest", SelfTest},
      {"Sensor1InputTrim", Sensor1InputTrim},
      {"CheckSensor1Status", CheckSensor1Status},
      {"SelectActive", SelectActive},
      {"SelectUnit", SelectUnit},
      {"InputTrimValue", InputTrimValue},
  });
  hart::shapes::define_confirmed_actions(package, kFactoryTrim);
  package.define({{"ScaledDATrim", [](hart::Host& h) { hart::shapes::run_scaled_trim(h, kScaledTrim); }}});
}
