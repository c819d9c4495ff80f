#include "dd/built-in/Rosemount/level_preset.hpp"

namespace hart::rosemount {

std::optional<Int> run_level_preset(Host& h, const LevelPreset& preset) {
  const Int index = h.SELECT_FROM_LIST(preset.title, preset.options);
  if (index < 0 || index >= static_cast<Int>(preset.sets.size())) return std::nullopt;
  shapes::assign_requests(h, preset.sets[static_cast<std::size_t>(index)]);
  return h.send_command(preset.send);
}

}  // namespace hart::rosemount
