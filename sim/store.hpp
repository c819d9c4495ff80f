#pragma once
// The reference host's variable store: one value per variable, in the kind of
// its first value, and the display states update_var_state sets and clears.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/datum.hpp"

namespace hart::sim {

class Store {
 public:
  // Stores the value converted to the variable's kind; a variable without a
  // value takes the value's kind. A real into an integer keeps its integer
  // part, a number into a text is its decimal form. Throws Error (naming the
  // variable) when a text that is no number goes into a number.
  void assign(std::string_view variable, const Datum& value);

  // The value read as each kind; a variable never given a value reads 0 or "".
  // Throws Error when a text that is no number is read as a number.
  Int integer(std::string_view variable) const;
  Real real(std::string_view variable) const;
  std::string text(std::string_view variable) const;
  // Null when the variable was never given a value.
  const Datum* value(std::string_view variable) const;
  // The transcript form of the value (0 when never given).
  std::string display(std::string_view variable) const;

  // States are 0 to STATE_ENUM_COUNT - 1; throws Error on any other.
  void set_state(std::string_view variable, Int state, bool on);
  bool has_state(std::string_view variable, Int state) const;

  // The variables that hold a value (only those in STATE_EDITED when
  // `only_edited`), sorted by name.
  std::vector<std::pair<std::string, Datum>> values(bool only_edited) const;

 private:
  struct Entry {
    std::optional<Datum> value;
    std::uint8_t states = 0;  // bit n: state n is set
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const Entry* find(std::string_view variable) const;
  Entry& entry(std::string_view variable);

  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace hart::sim
