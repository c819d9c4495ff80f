#pragma once
// Alarm and saturation presets: an option list whose entries name sets of the
// four loop-current levels (high alarm, high saturation, low saturation, low
// alarm); the chosen set is assigned as decimal text and sent in one go.
#include <optional>
#include <span>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "host/method.hpp"

namespace hart::rosemount {

struct LevelPreset {
  std::string_view title;
  std::string_view options;             // one entry per set, in the sets' order
  std::span<const shapes::Requests> sets;
  Command send;                         // carries the four levels from the store
};

// Asks the list; a cancel, or an entry past the sets, assigns and sends
// nothing. Returns the send's result, or nothing when none was sent.
std::optional<Int> run_level_preset(Host& h, const LevelPreset& preset);

}  // namespace hart::rosemount
