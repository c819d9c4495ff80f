#pragma once
// Alarm and saturation presets: an option list whose entries name sets of the
// four loop-current levels (high alarm, high saturation, low saturation, low
// alarm); the chosen set is assigned as decimal text and sent in one go. A
// preset may go on with an entry after the sets whose levels the user types,
// a second write, the re-read of the levels and a completion message.
#include <optional>
#include <span>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/steps.hpp"
#include "host/method.hpp"

namespace hart::rosemount {

struct LevelPreset {
  std::string_view title;
  std::string_view options;             // one entry per set, in the sets' order
  std::span<const shapes::Requests> sets;
  Command send;                         // carries the four levels from the store
  // The entry right after the sets: these prompts in order, their values not
  // checked. A back-out at any of them runs `re_reads`, so the store holds the
  // device's levels again, and sends nothing.
  std::span<const shapes::ValueEntry> typed{};
  Command also_send{};                  // a second block, sent whatever the first gave
  shapes::ReReadList re_reads{};        // after the sends, whatever they gave
  std::string_view completion{};        // 3 seconds when no send gave the failure result
};

// Asks the list; a cancel, or an entry past the sets (and the typed entry),
// assigns and sends nothing. Returns the first failure result among the
// sends, else the last send's result; nothing when none was sent.
std::optional<Int> run_level_preset(Host& h, const LevelPreset& preset);

}  // namespace hart::rosemount
