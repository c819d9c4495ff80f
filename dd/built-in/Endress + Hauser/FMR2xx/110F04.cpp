// FMR2xx, device revision 4: the item table is Endress + Hauser/fmr2xx_items.hpp.
// A level radar. Every item is an item command pair; thirteen pre-write checks
// refuse an edited value while a mode of the device does not let it apply. No
// write hands its result back.
#include <string_view>

#include "dd/built-in/Endress + Hauser/fmr2xx_items.hpp"
#include "dd/shapes/fixed_list.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using namespace hart::fmr2xx;

HART_VARIABLE(VAR_TANK_SHAPE);
HART_VARIABLE(VAR_CHECK_DISTANCE);
HART_VARIABLE(VAR_OUTPUT_ON_ALARM);
HART_VARIABLE(VAR_OUTPUT_ECHO_LOSS);
HART_VARIABLE(VAR_LINEARISATION);
HART_VARIABLE(VAR_CURRENT_OUTPUT_MODE);

// ---- Pre-write checks --------------------------------------------------------

// Which values of the mode variable let the guarded write go on.
enum class Goes {
  on_listed,    // only the codes listed
  on_unlisted,  // every code but those listed
};

struct PreWriteCheck {
  std::string_view method;
  Variable variable;
  shapes::FixedList<Int, 2> codes;
  Goes goes;
  std::string_view refusal;
};

constexpr std::string_view kMappingRefusal = "【确认距离】选择【距离=ok】、【距离太小】和【手动】时才可操作。";
constexpr std::string_view kTurnDownRefusal = "【电流输出模式】选择【电流量程比】时才可操作。";

// Each check: the check, the mode variable, its codes, whether those codes let
// the write go on or refuse it, and the text shown on refusal.
constexpr PreWriteCheck kChecks[] = {
    {"PreWritePipeDiameter", VAR_TANK_SHAPE, {2, 3}, Goes::on_listed,
     "【罐体形状】选择【旁通管】和【导波管】时才可操作。"},
    {"PreWriteRangeOfMapping", VAR_CHECK_DISTANCE, {2, 3}, Goes::on_unlisted, kMappingRefusal},
    {"PreWriteStartMapping", VAR_CHECK_DISTANCE, {2, 3}, Goes::on_unlisted, kMappingRefusal},
    {"PreWriteOutputOnAlarm", VAR_OUTPUT_ON_ALARM, {2, 3}, Goes::on_unlisted, "【输出报警】选择【用户设定】时才可操作。"},
    {"PreWriteRampSpanMin", VAR_OUTPUT_ECHO_LOSS, {2}, Goes::on_listed, "【输出回波丢失】选择【斜率%/分】时才可操作。"},
    {"PreWriteMaxScale", VAR_LINEARISATION, {0, 245}, Goes::on_listed,
     "【线性化】选择【线性】和【卧式柱形罐】时才可操作。"},
    {"PreWriteDiameterVessel", VAR_LINEARISATION, {245}, Goes::on_listed, "【线性化】选择【卧式柱形罐】时才可操作。"},
    {"PreWriteFixedCurrValue", VAR_CURRENT_OUTPUT_MODE, {2}, Goes::on_listed,
     "【电流输出模式】选择【固定电流】时才可操作。"},
    {"PreWrite4mAValue", VAR_CURRENT_OUTPUT_MODE, {1}, Goes::on_listed, kTurnDownRefusal},
    {"PreWrite20mAValue", VAR_CURRENT_OUTPUT_MODE, {1}, Goes::on_listed, kTurnDownRefusal},
    {"PreWriteSimulationLevel", VAR_SIMULATION, {1}, Goes::on_listed, "【模拟】选择【模拟液位】时才可操作。"},
    {"PreWriteSimulationVolume", VAR_SIMULATION, {2}, Goes::on_listed, "【模拟】选择【模拟体积】时才可操作。"},
    {"PreWriteSimulationCurrent", VAR_SIMULATION, {3}, Goes::on_listed, "【模拟】选择【模拟电流】时才可操作。"},
};

// 0 lets the write go on; 1 refuses it after showing why. Only the store is
// read: nothing is sent.
Int run_check(Host& h, const PreWriteCheck& check) {
  const Int value = h._ivar_value(check.variable);
  bool listed = false;
  for (const Int code : check.codes) listed = listed || code == value;
  if (listed == (check.goes == Goes::on_listed)) return 0;
  h.DELAY(3, check.refusal);
  return 1;
}

// ---- Device-information hook -------------------------------------------------

// The level/ullage selection, the primary variable with its unit, the distance unit.
constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {MethodCall{"ReadLevelUllage"}, MethodCall{"ReadCustomerUnit"}, MethodCall{"ReadDistanceUnit"}}},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_item_pairs(package, kItems, kPolicy);
  for (const PreWriteCheck& check : kChecks)
    package.define(check.method, [&check](hart::Host& h) { return run_check(h, check); });
  hart::shapes::define_step_methods(package, kHook);
}
