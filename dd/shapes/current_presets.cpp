/*
 * Fixes or releases the loop current by putting a level into VAR_AO_LOOP and then sending
 * COMMON_COMMAND_40. Each method hands the send's result to report, which picks the message to
 * show. Presets hold no sending code of their own: they call FixCurrent by name with their level,
 * so the assignment and the send keep one order for them all.
 */
#include "dd/shapes/current_presets.hpp"

#include "host/ids.hpp"

namespace hart::shapes {

namespace {

constexpr std::string_view kFixed = "仪表已进入固定电流模式。Loop Current Fixed.";
constexpr std::string_view kExited = "仪表已退出固定电流模式。Loop Current Exit.";
constexpr std::string_view kFailed = "失败。Fail.";
constexpr std::string_view kLevelPrompt = "请输入电流值 Please input mA:";

void report(Host& h, Int result, std::string_view success) {
  h.DELAY(3, result != FAILURE_RESULT ? success : kFailed);
}

void FixCurrentOther(Host& h) {
  if (h.GET_LOCAL_VAR_VALUE(kLevelPrompt, VAR_AO_LOOP) != UI_ACTION_OK) return;
  report(h, h.send_command(COMMON_COMMAND_40), kFixed);
}

void FixCurrentExit(Host& h) {
  h._fassign(VAR_AO_LOOP, "0.0");
  report(h, h.send_command(COMMON_COMMAND_40), kExited);
}

}  // namespace

void FixCurrent(Host& h, Real level) {
  h._fassign(VAR_AO_LOOP, level);
  report(h, h.send_command(COMMON_COMMAND_40), kFixed);
}

void define_current_presets(Package& package, std::span<const CurrentPreset> presets) {
  package.define("FixCurrent", FixCurrent);
  // Each lambda keeps a reference to the caller's row, not a copy.
  for (const CurrentPreset& preset : presets) {
    package.define(preset.method, [&preset](Host& h) { h.call("FixCurrent", {Value{preset.level}}); });
    package.refers(preset.method, "FixCurrent");
  }
  package.define("FixCurrentOther", FixCurrentOther);
  package.define("FixCurrentExit", FixCurrentExit);
}

}  // namespace hart::shapes
