/*
 * Runs a preset dialog in which the list answer leads to a fixed set, to typed levels or out, and
 * the first two paths share the same sends and re-reads.
 */
#include "dd/built-in/Rosemount/level_preset.hpp"

namespace hart::rosemount {

namespace {

// False at the first prompt the user backs out of.
bool typed_all(Host& h, std::span<const shapes::ValueEntry> levels) {
  for (const shapes::ValueEntry& level : levels)
    if (h.GET_LOCAL_VAR_VALUE(level.prompt, level.variable) != UI_ACTION_OK) return false;
  return true;
}

}  // namespace

std::optional<Int> run_level_preset(Host& h, const LevelPreset& preset) {
  const Int index = h.SELECT_FROM_LIST(preset.title, preset.options);
  const Int sets = static_cast<Int>(preset.sets.size());
  // With 3 sets, answers 0 to 2 pick a set and 3 means typed levels; the range test also keeps a
  // negative answer from the unsigned cast.
  if (index >= 0 && index < sets) {
    shapes::assign_requests(h, preset.sets[static_cast<std::size_t>(index)]);
  } else if (index == sets && !preset.typed.empty()) {
    if (!typed_all(h, preset.typed)) {
      shapes::run_steps(h, preset.re_reads);
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  Int result = h.send_command(preset.send);
  if (!preset.also_send.name.empty()) {
    const Int second = h.send_command(preset.also_send);
    // A failure of the first send survives a good second one.
    if (result != FAILURE_RESULT) result = second;
  }
  shapes::run_steps(h, preset.re_reads);
  if (result != FAILURE_RESULT && !preset.completion.empty()) h.DELAY(3, preset.completion);
  return result;
}

}  // namespace hart::rosemount
