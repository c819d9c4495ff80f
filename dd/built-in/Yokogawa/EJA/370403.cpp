// Yokogawa EJA pressure transmitter, device revision 3: the hook and refreshes
// on universal command 3, the sensor trims that start from the PV read once
// the pressure is stable, the clearing of the trim, and the readers and
// writers of the device's settings.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ConfirmedAction;
using shapes::ReReads;

HART_COMMAND(PRIVATE_COMMAND_163);  // the lower and upper sensor trim points
HART_COMMAND(PRIVATE_COMMAND_150);  // low cut and cut mode
HART_COMMAND(PRIVATE_COMMAND_151);
HART_COMMAND(PRIVATE_COMMAND_152);
HART_COMMAND(PRIVATE_COMMAND_182);  // amplifier temperature
HART_COMMAND(PRIVATE_COMMAND_168);  // sensor temperature and static pressure units
HART_COMMAND(PRIVATE_COMMAND_153);  // B-dir mode
HART_COMMAND(PRIVATE_COMMAND_154);
HART_COMMAND(PRIVATE_COMMAND_176);  // H2O unit select
HART_COMMAND(PRIVATE_COMMAND_177);
HART_COMMAND(PRIVATE_COMMAND_183);  // auto recover
HART_COMMAND(PRIVATE_COMMAND_184);
HART_COMMAND(PRIVATE_COMMAND_170);  // output lower and upper limits, percent
HART_COMMAND(PRIVATE_COMMAND_171);
HART_COMMAND(PRIVATE_COMMAND_155);  // display mode and function
HART_COMMAND(PRIVATE_COMMAND_156);
HART_COMMAND(PRIVATE_COMMAND_159);  // engineering unit and display
HART_COMMAND(PRIVATE_COMMAND_157);  // engineering display values
HART_COMMAND(PRIVATE_COMMAND_158);  // engineering unit and display values
HART_COMMAND(PRIVATE_COMMAND_164);  // extended software mode
HART_COMMAND(PRIVATE_COMMAND_165);
HART_COMMAND(PRIVATE_COMMAND_161);  // sensor material
HART_COMMAND(PRIVATE_COMMAND_162);
HART_COMMAND(PRIVATE_COMMAND_131);  // lower sensor trim at VAR_SENSOR_TRIM_VALUE
HART_COMMAND(PRIVATE_COMMAND_130);  // upper sensor trim at VAR_SENSOR_TRIM_VALUE
HART_COMMAND(PRIVATE_COMMAND_133);  // clear the sensor trim

HART_VARIABLE(VAR_PV);
HART_VARIABLE(VAR_SENSOR_TRIM_VALUE);

constexpr std::string_view kDone = "操作完成.";

// ---- Device information and refreshes ------------------------------------------------

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo", {UNIVERSAL_COMMAND_3}},
};

constexpr shapes::ReadRow kRefreshes[] = {
    {{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
};

// ---- Items ---------------------------------------------------------------------------------

// An empty read's value comes with the reply of the command in its comment,
// which a sibling read, the hook, a refresh or the library's device
// information brings. The two trim points, and the engineering unit and
// display, each make their full exchange.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadPvUnit"}, shapes::kNoExchange},                   // universal 3
    {{"ReadPvSensorUnit"}, shapes::kNoExchange},             // universal 14
    {{"ReadLowerSensorTrimPoint"}, PRIVATE_COMMAND_163},
    {{"ReadUpperSensorTrimPoint"}, PRIVATE_COMMAND_163},
    {{"ReadTransfer"}, shapes::kNoExchange},                 // universal 15
    {{"ReadLowCut"}, PRIVATE_COMMAND_150},
    {{"ReadCutMode"}, shapes::kNoExchange},                  // 150
    {{"ReadSensorTemperature"}, shapes::kNoExchange},        // universal 3
    {{"ReadAmpTemperature"}, PRIVATE_COMMAND_182},
    {{"ReadSensorTemperatureUnit"}, shapes::kNoExchange},    // universal 3
    {{"ReadStaticPressure"}, shapes::kNoExchange},           // universal 3
    {{"ReadStaticPressureUnit"}, shapes::kNoExchange},       // universal 3
    {{"ReadBdirMode"}, PRIVATE_COMMAND_153},
    {{"ReadH2OUnitSelect"}, PRIVATE_COMMAND_176},
    {{"ReadAutoRecover"}, PRIVATE_COMMAND_183},
    {{"ReadAOLowerLimitPercent"}, PRIVATE_COMMAND_170},
    {{"ReadAOUpperLimitPercent"}, shapes::kNoExchange},      // 170
    {{"ReadDisplayMode"}, PRIVATE_COMMAND_155},
    {{"ReadDisplayFunction"}, shapes::kNoExchange},          // 155
    {{"ReadEngineeringUnit"}, PRIVATE_COMMAND_159},
    {{"ReadEngineeringDisplay"}, PRIVATE_COMMAND_159},
    {{"ReadEngineeringDisplayLRV"}, PRIVATE_COMMAND_157},
    {{"ReadEngineeringDisplayURV"}, shapes::kNoExchange},    // 157
    {{"ReadEngineeringDisplayPoint"}, shapes::kNoExchange},  // 157
    {{"ReadExtSWMode"}, PRIVATE_COMMAND_164},
    {{"ReadSensorMaterialInfo"}, PRIVATE_COMMAND_161},
};

// A command shared by several writers carries the whole group from the store.
// The results are not looked at; a new unit changes the values the device
// reports in it, so the unit writers read them back whatever the send gave.
// The polling address and transfer function are written as the library does.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteTransfer", COMMON_COMMAND_47},
    {"WriteLowCut", PRIVATE_COMMAND_151},
    {"WriteCutMode", PRIVATE_COMMAND_152},
    {"WriteSensorTemperatureUnit", PRIVATE_COMMAND_168, {UNIVERSAL_COMMAND_3, PRIVATE_COMMAND_182}, ReReads::always},
    {"WriteStaticPressureUnit", PRIVATE_COMMAND_168, {UNIVERSAL_COMMAND_3}, ReReads::always},
    {"WriteBdirMode", PRIVATE_COMMAND_154},
    {"WriteH2OUnitSelect", PRIVATE_COMMAND_177},
    {"WriteAutoRecover", PRIVATE_COMMAND_184},
    {"WriteAOLowerLimitPercent", PRIVATE_COMMAND_171},
    {"WriteAOUpperLimitPercent", PRIVATE_COMMAND_171},
    {"WriteDisplayMode", PRIVATE_COMMAND_156},
    {"WriteDisplayFunction", PRIVATE_COMMAND_156},
    {"WriteEngineeringUnit", PRIVATE_COMMAND_158},
    {"WriteEngineeringDisplayLRV", PRIVATE_COMMAND_158},
    {"WriteEngineeringDisplayURV", PRIVATE_COMMAND_158},
    {"WriteEngineeringDisplayPoint", PRIVATE_COMMAND_158},
    {"WriteExtSWMode", PRIVATE_COMMAND_165},
    {"WriteSensorMaterialInfo", PRIVATE_COMMAND_162},
    {"WritePollAddr", UNIVERSAL_COMMAND_6},
};

// ---- Sensor trims ------------------------------------------------------------------------

constexpr std::string_view kWhenStable = "当压力稳定后，点击【确定】。";

// The prompt starts from the PV the device measures once the pressure is
// stable; the typed value goes out with the trim command. No unit is set and
// nothing is read back. A PV the device reported as no finite number, accepted
// as it stands, stops the run before the send.
constexpr shapes::ValueEntry kAppliedPressure{"请输入施加的压力值：", VAR_SENSOR_TRIM_VALUE,
                                              shapes::EntryValue::finite_number};
constexpr shapes::VariableCopy kStartFromPv{VAR_SENSOR_TRIM_VALUE, VAR_PV};

struct SensorTrim {
  shapes::Dialogs notices;  // the pressure to provide, then the wait until it is stable
  ConfirmedAction entry_and_send;
};

constexpr SensorTrim kSensorTrims[] = {
    {{"请提供低端压力。", kWhenStable},
     {.method = "LowerSensorTrim", .command = PRIVATE_COMMAND_131, .completion = kDone, .entry = kAppliedPressure,
      .prefill = kStartFromPv}},
    {{"请提供高端压力。", kWhenStable},
     {.method = "UpperSensorTrim", .command = PRIVATE_COMMAND_130, .completion = kDone, .entry = kAppliedPressure,
      .prefill = kStartFromPv}},
};

void run_sensor_trim(Host& h, const SensorTrim& trim) {
  if (!shapes::confirm_all(h, trim.notices)) return;
  h.ReadCommand(UNIVERSAL_COMMAND_1);
  shapes::run_confirmed_action(h, trim.entry_and_send);
}

constexpr ConfirmedAction kActions[] = {
    {"ClearSensorTrim", {"确认清除微调数据?"}, {}, PRIVATE_COMMAND_133, kDone},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kRefreshes);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  for (const SensorTrim& trim : kSensorTrims)
    package.define(trim.entry_and_send.method, [&trim](hart::Host& h) { run_sensor_trim(h, trim); });
  hart::shapes::define_confirmed_actions(package, kActions);
}
