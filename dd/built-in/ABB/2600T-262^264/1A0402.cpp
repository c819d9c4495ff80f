// ABB 2600T pressure transmitter, device revision 2: block reads whose first
// item's read method sends the group's command, block writes (the flange
// blocks read first), the PV-bias guard of the zero and sensor trims, typed
// values in a scratch variable, and the factory trims and PV-bias setting.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ConfirmedAction;
using shapes::MethodCall;
using shapes::ReReads;

// Block reads, and the writes of each block.
HART_COMMAND(PRIVATE_COMMAND_237);
HART_COMMAND(PRIVATE_COMMAND_236);
HART_COMMAND(COMMON_COMMAND_TEMP_UNIT);
HART_COMMAND(COMMON_COMMAND_STATIC_PREEEURE_UNIT);  // as the device description names it
HART_COMMAND(PRIVATE_COMMAND_243);
HART_COMMAND(PRIVATE_COMMAND_242);
HART_COMMAND(PRIVATE_COMMAND_214);
HART_COMMAND(PRIVATE_COMMAND_215);
HART_COMMAND(PRIVATE_COMMAND_227);
HART_COMMAND(PRIVATE_COMMAND_226);
HART_COMMAND(PRIVATE_COMMAND_137);  // the PV bias
HART_COMMAND(PRIVATE_COMMAND_229);
HART_COMMAND(PRIVATE_COMMAND_228);
HART_COMMAND(PRIVATE_COMMAND_128);  // high-pressure side flange block
HART_COMMAND(PRIVATE_COMMAND_129);
HART_COMMAND(PRIVATE_COMMAND_222);  // low-pressure side flange block
HART_COMMAND(PRIVATE_COMMAND_223);

// Trims and PV bias.
HART_COMMAND(PRIVATE_COMMAND_130);  // upper sensor trim at the typed value
HART_COMMAND(PRIVATE_COMMAND_131);  // lower sensor trim at the typed value, and the zero trim
HART_COMMAND(PRIVATE_COMMAND_138);  // static trim
HART_COMMAND(PRIVATE_COMMAND_134);  // output factory trim
HART_COMMAND(PRIVATE_COMMAND_139);  // sensor factory trim
HART_COMMAND(PRIVATE_COMMAND_140);  // clear the PV bias
HART_COMMAND(PRIVATE_COMMAND_141);  // set the PV bias to the typed value

HART_VARIABLE(VAR_PV_BIAS_VALUE);
HART_VARIABLE(VAR_TEMP_VALUE);  // scratch: the typed value of the next trim or bias command

constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kTypedValuePrompt = "请输入:";
constexpr std::string_view kDone = "操作完成.";
constexpr std::string_view kFailed = "操作失败.";
constexpr std::string_view kBiasNotZero = "操作失败:主变量迁移不为零.";

// ---- Device information and block reads ---------------------------------------------

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {UNIVERSAL_COMMAND_3, MethodCall{"ReadPvWorkingUnit"}, MethodCall{"ReadSensorTemperatureUnit"},
      MethodCall{"ReadCutlinearPercent"}, MethodCall{"ReadAlarmHighLimit"}, MethodCall{"ReadFreeVariableUnit"},
      MethodCall{"ReadPvBias"}, MethodCall{"ReadLocalKeysMode"}, MethodCall{"ReadFlangeTypeHPS"},
      MethodCall{"ReadFlangeTypeLPS"}}},
};

// The first item of a group sends the group's command; the others' bodies are
// empty, since that one reply brings them. Every item of universal command 3,
// and two of command 237, send it themselves.
constexpr shapes::ReadRow kReads[] = {
    {{"RefreshPV"}, UNIVERSAL_COMMAND_3},
    {{"RefreshAO"}, UNIVERSAL_COMMAND_3},
    {{"ReadPV"}, UNIVERSAL_COMMAND_3},
    {{"ReadSensorTemperature"}, UNIVERSAL_COMMAND_3},
    {{"ReadStaticPressure"}, UNIVERSAL_COMMAND_3},
    {{"ReadFreeVariable"}, UNIVERSAL_COMMAND_3},
    {{"ReadStaticPressureUnit"}, UNIVERSAL_COMMAND_3},
    {{"ReadPvWorkingUnit"}, PRIVATE_COMMAND_237},
    {{"ReadMaxWorkingPressure"}, shapes::kNoExchange},
    {{"ReadMaxSensorTemperature"}, shapes::kNoExchange},
    {{"ReadMinSensorTemperature"}, shapes::kNoExchange},
    {{"ReadSensorTemperatureUnit"}, PRIVATE_COMMAND_237},
    {{"ReadCutlinearPercent"}, PRIVATE_COMMAND_243},
    {{"ReadAlarmHighLimit"}, PRIVATE_COMMAND_214},
    {{"ReadAlarmLowLimit"}, shapes::kNoExchange},
    {{"ReadSaturationHighLimit"}, shapes::kNoExchange},
    {{"ReadSaturationLowLimit"}, shapes::kNoExchange},
    {{"ReadFreeVariableUnit"}, PRIVATE_COMMAND_227},
    {{"ReadFreeVariableHighLimit"}, shapes::kNoExchange},
    {{"ReadFreeVariableLowLimit"}, shapes::kNoExchange},
    {{"ReadPvBias"}, PRIVATE_COMMAND_137},
    {{"ReadLocalKeysMode"}, PRIVATE_COMMAND_229},
    {{"ReadLCDDisplayMode"}, shapes::kNoExchange},
    {{"ReadLCDTransferFunction"}, shapes::kNoExchange},
    {{"ReadLCDVariableUnit"}, shapes::kNoExchange},
    {{"ReadLCDVariableHighLimit"}, shapes::kNoExchange},
    {{"ReadLCDVariableLowLimit"}, shapes::kNoExchange},
    {{"ReadFlangeTypeHPS"}, PRIVATE_COMMAND_128},
    {{"ReadFlangeMaterialHPS"}, shapes::kNoExchange},
    {{"ReadOringMaterialHPS"}, shapes::kNoExchange},
    {{"ReadMaterType"}, shapes::kNoExchange},
    {{"ReadDrainVentMaterialHPS"}, shapes::kNoExchange},
    {{"ReadFlangeTypeLPS"}, PRIVATE_COMMAND_222},
    {{"ReadFlangeMaterialLPS"}, shapes::kNoExchange},
    {{"ReadOringMaterialLPS"}, shapes::kNoExchange},
    {{"ReadDrainVentMaterialLPS"}, shapes::kNoExchange},
    {{"ReadGaugeProcessConnectMaterial"}, shapes::kNoExchange},
};

// ---- Block writes ---------------------------------------------------------------------------

// Each write sends its group's command, which carries the whole group from
// the store; its re-reads run whatever the result. The flange writes read
// their block first: the reply keeps the field just edited and brings the
// device's other values, so the write carries both.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteMaxWorkingPressure", PRIVATE_COMMAND_236},
    {"WriteCutlinearPercent", PRIVATE_COMMAND_242},
    {"WriteSensorTemperatureUnit", COMMON_COMMAND_TEMP_UNIT, {PRIVATE_COMMAND_237}, ReReads::always},
    {"WriteStaticPressureUnit", COMMON_COMMAND_STATIC_PREEEURE_UNIT, {MethodCall{"ReadStaticPressure"}},
     ReReads::always},
    {"WriteAlarmHighLimit", PRIVATE_COMMAND_215},
    {"WriteAlarmLowLimit", PRIVATE_COMMAND_215},
    {"WriteSaturationHighLimit", PRIVATE_COMMAND_215},
    {"WriteSaturationLowLimit", PRIVATE_COMMAND_215},
    {"WriteFreeVariableUnit", PRIVATE_COMMAND_226, {PRIVATE_COMMAND_227}, ReReads::always},
    {"WriteFreeVariableHighLimit", PRIVATE_COMMAND_226},
    {"WriteFreeVariableLowLimit", PRIVATE_COMMAND_226},
    {"WriteLocalKeysMode", PRIVATE_COMMAND_228},
    {"WriteLCDDisplayMode", PRIVATE_COMMAND_228},
    {"WriteLCDTransferFunction", PRIVATE_COMMAND_228},
    {"WriteLCDVariableHighLimit", PRIVATE_COMMAND_228},
    {"WriteLCDVariableLowLimit", PRIVATE_COMMAND_228},
    {"WriteLCDVariableUnit", PRIVATE_COMMAND_228, {PRIVATE_COMMAND_229}, ReReads::always},
    {.method = "WriteFlangeTypeHPS", .command = PRIVATE_COMMAND_129, .read_first = PRIVATE_COMMAND_128},
    {.method = "WriteFlangeMaterialHPS", .command = PRIVATE_COMMAND_129, .read_first = PRIVATE_COMMAND_128},
    {.method = "WriteOringMaterialHPS", .command = PRIVATE_COMMAND_129, .read_first = PRIVATE_COMMAND_128},
    {.method = "WriteMaterType", .command = PRIVATE_COMMAND_129, .read_first = PRIVATE_COMMAND_128},
    {.method = "WriteDrainVentMaterialHPS", .command = PRIVATE_COMMAND_129, .read_first = PRIVATE_COMMAND_128},
    {.method = "WriteFlangeTypeLPS", .command = PRIVATE_COMMAND_223, .read_first = PRIVATE_COMMAND_222},
    {.method = "WriteFlangeMaterialLPS", .command = PRIVATE_COMMAND_223, .read_first = PRIVATE_COMMAND_222},
    {.method = "WriteOringMaterialLPS", .command = PRIVATE_COMMAND_223, .read_first = PRIVATE_COMMAND_222},
    {.method = "WriteDrainVentMaterialLPS", .command = PRIVATE_COMMAND_223, .read_first = PRIVATE_COMMAND_222},
    {.method = "WriteGaugeProcessConnectMaterial", .command = PRIVATE_COMMAND_223,
     .read_first = PRIVATE_COMMAND_222},
};

// ---- Procedures ------------------------------------------------------------------------------

// A zero or sensor trim would shift the PV against a set bias: refused unless
// the bias the store holds, as last read, is exactly 0. A bias the device
// reported as NaN or an infinity is not 0 either, so it refuses too.
bool pv_bias_is_zero(Host& h) {
  if (h._fvar_value(VAR_PV_BIAS_VALUE) == 0.0) return true;
  h.DELAY(3, kBiasNotZero);
  return false;
}

constexpr shapes::ValueEntry kTypedValue{kTypedValuePrompt, VAR_TEMP_VALUE};
constexpr shapes::Steps kBiasReadBack{MethodCall{"ReadPvBias"}};

// The guarded sensor trims send the typed value and show nothing either way.
constexpr ConfirmedAction kSensorTrims[] = {
    {.method = "SensorHighTrim", .command = PRIVATE_COMMAND_130, .entry = kTypedValue},
    {.method = "SensorLowTrim", .command = PRIVATE_COMMAND_131, .entry = kTypedValue},
};

constexpr ConfirmedAction kProcedures[] = {
    {.method = "StaticTrimModify", .command = PRIVATE_COMMAND_138, .completion = kDone, .entry = kTypedValue,
     .failure = kFailed},
    {"OutputFactoryTrim", {kConfirm}, {}, PRIVATE_COMMAND_134, {}},
    {"SensorFactoryTrim", {kConfirm}, {}, PRIVATE_COMMAND_139, {}},
    // The guard then sees the bias the device now holds, also after a refusal.
    {"PvBiasReset", {kConfirm}, {}, PRIVATE_COMMAND_140, {}, kBiasReadBack, ReReads::always},
};

// The bias is read before the prompt, also when the user then backs out; the
// new bias is read back only after success, before the message.
constexpr ConfirmedAction kSetPvBias{
    .method = "SetPvBiasValue", .command = PRIVATE_COMMAND_141, .completion = kDone, .re_reads = kBiasReadBack,
    .when = ReReads::after_success, .place = shapes::ReReadPlace::before_message, .entry = kTypedValue,
    .failure = kFailed};

void SetPvBiasValue(Host& h) {
  h.call("ReadPvBias");
  shapes::run_confirmed_action(h, kSetPvBias);
}

void run_sensor_trim(Host& h, const ConfirmedAction& trim) {
  if (!pv_bias_is_zero(h)) return;
  shapes::run_confirmed_action(h, trim);
}

// The zero trim is the lower sensor trim at a zero input: "0.00" goes into
// the scratch value the command carries, so no value typed for an earlier
// procedure is trimmed to. The device takes it as a read, and nothing is shown.
void TrimZero(Host& h) {
  if (!pv_bias_is_zero(h)) return;
  if (h.ACKNOWLEDGE(kConfirm) != UI_ACTION_OK) return;
  h._fassign(VAR_TEMP_VALUE, "0.00");
  h.ReadCommand(PRIVATE_COMMAND_131);
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  package.define("TrimZero", TrimZero);
  for (const ConfirmedAction& trim : kSensorTrims)
    package.define(trim.method, [&trim](hart::Host& h) { run_sensor_trim(h, trim); });
  hart::shapes::define_confirmed_actions(package, kProcedures);
  package.define("SetPvBiasValue", SetPvBiasValue);
}
