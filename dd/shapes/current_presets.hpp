#pragma once
// Fixed-current presets: entry methods that fix the loop current at one
// built-in level each, one that fixes a typed level and one that leaves the
// mode. Each reports success or failure for 3 seconds; none asks for a
// confirmation, and none leaves the mode by itself: the output stays fixed
// until FixCurrentExit, or another procedure that ends fixed-current mode.
//
//   constexpr shapes::CurrentPreset kPresets[] = {{"FixCurrent4_0", 4.0}, {"FixCurrent20_0", 20.0}};
//   shapes::define_current_presets(package, kPresets);
//
// The rows must live in static storage: the defined methods refer to them.
#include <span>
#include <string_view>

#include "host/method.hpp"

namespace hart::shapes {

// A preset method and the level in mA that it passes to FixCurrent.
struct CurrentPreset {
  std::string_view method;
  Real level;
};

// The internal method FixCurrent: the level into VAR_AO_LOOP (_fassign),
// COMMON_COMMAND_40, then "仪表已进入固定电流模式。Loop Current Fixed." unless
// the failure result came, else "失败。Fail.".
void FixCurrent(Host& h, Real level);

// Defines FixCurrent, each preset (a call of FixCurrent by name with its
// level), FixCurrentOther (the typed level, sent as FixCurrent sends it; a
// back-out sends nothing) and FixCurrentExit ("0.0" into VAR_AO_LOOP,
// COMMON_COMMAND_40, its own success text or "失败。Fail.").
void define_current_presets(Package& package, std::span<const CurrentPreset> presets);

}  // namespace hart::shapes
