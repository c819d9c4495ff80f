/*
 * Keeps one value and one set of state bits per variable name. The first value fixes a variable's
 * kind; later assignments are converted to it, while reads convert a copy to the kind the caller
 * wants and leave the stored value alone. Both directions share the as_ helpers, whose reading
 * flag only changes the wording of the error. An entry can exist with states and no value, so
 * presence of a value is tested separately from presence of the entry.
 */
#include "sim/store.hpp"

#include <algorithm>

#include "host/constants.hpp"
#include "host/text.hpp"

namespace hart::sim {

namespace {

// "the real 1e+308", "the text "abc"": a value in a message.
std::string describe(const Datum& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return "the text " + quote_short(*text);
  if (const Real* real = std::get_if<Real>(&value)) return "the real " + hart::text(*real);
  return "the integer " + hart::text(std::get<Int>(value));
}

// Why a value cannot serve as a number: stored into a number variable
// (`reading` false), or a variable's own value read as a number.
Error no_number(std::string_view variable, bool reading, const Datum& value, std::string_view why) {
  // The error is returned for the caller to throw. Storing abc into a number variable P reads: P
  // holds a number, and the text "abc" is no number.
  if (reading) return Error(std::string(variable) + " holds " + describe(value) + ", which " + std::string(why));
  // The kind is told from the exact wording of the reason. Both number kinds can fail with "is no
  // number", while the other reason comes from as_integer alone, so the texts at the call sites
  // must stay in step with this comparison.
  const std::string_view kind = why == "is no number" ? "a number" : "an integer";
  return Error(std::string(variable) + " holds " + std::string(kind) + ", and " + describe(value) + " " +
               std::string(why));
}

// 2^63 is exact as a double; every double below it in magnitude truncates into range.
constexpr Real kIntegerLimit = 9223372036854775808.0;
// The upper bound is excluded because 2^63 is one more than the largest Int; the lower bound is
// included because -2^63 is the smallest.
bool has_integer_part(Real value) { return value < kIntegerLimit && value >= -kIntegerLimit; }  // false for NaN

// Reals are cut toward zero, 4.7 to 4 and -2.9 to -2. A text that parses as an integer is returned
// without a detour through a double, which would lose digits above 2^53.
Int as_integer(std::string_view variable, const Datum& value, bool reading) {
  if (const Int* i = std::get_if<Int>(&value)) return *i;
  Real real = 0;
  if (const Real* r = std::get_if<Real>(&value)) {
    real = *r;
  } else {
    std::optional<Number> number = parse_number(std::get<std::string>(value));
    if (!number) throw no_number(variable, reading, value, "is no number");
    if (const Int* i = std::get_if<Int>(&*number)) return *i;
    real = std::get<Real>(*number);
  }
  // This must come before the cast: converting a double outside the range of Int is undefined
  // behaviour.
  if (!has_integer_part(real)) throw no_number(variable, reading, value, "has no integer part of 64 bits");
  return static_cast<Int>(real);
}

// An integer beyond 2^53 may be rounded to the nearest double here.
Real as_real(std::string_view variable, const Datum& value, bool reading) {
  if (const Real* r = std::get_if<Real>(&value)) return *r;
  if (const Int* i = std::get_if<Int>(&value)) return static_cast<Real>(*i);
  std::optional<Number> number = parse_number(std::get<std::string>(value));
  if (!number) throw no_number(variable, reading, value, "is no number");
  return std::holds_alternative<Real>(*number) ? std::get<Real>(*number) : static_cast<Real>(std::get<Int>(*number));
}

std::string as_text(const Datum& value) {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  if (const Int* i = std::get_if<Int>(&value)) return hart::text(*i);
  return hart::text(std::get<Real>(value));
}

}  // namespace

// Does not insert, so reading an unknown variable leaves the store unchanged.
const Store::Entry* Store::find(std::string_view variable) const {
  auto it = entries_.find(variable);
  return it == entries_.end() ? nullptr : &it->second;
}

// Makes an empty entry when the name is new. The reference stays valid when the map grows, as
// unordered_map does not move its elements.
Store::Entry& Store::entry(std::string_view variable) {
  auto it = entries_.find(variable);
  if (it == entries_.end()) it = entries_.emplace(std::string(variable), Entry{}).first;
  return it->second;
}

void Store::assign(std::string_view variable, const Datum& value) {
  Entry& e = entry(variable);
  if (!e.value) {
    e.value = value;
    return;
  }
  // Convert first, so a refused value leaves the old one in place.
  switch (e.value->index()) {
    // The case numbers are the positions of the alternatives in Datum: integer, real, then text.
    // An integer variable given 4.7 holds 4, and a text variable takes any value.
    case 0: e.value = as_integer(variable, value, false); break;
    case 1: e.value = as_real(variable, value, false); break;
    default: e.value = as_text(value); break;
  }
}

Int Store::integer(std::string_view variable) const {
  const Datum* v = value(variable);
  return v ? as_integer(variable, *v, true) : 0;
}

Real Store::real(std::string_view variable) const {
  const Datum* v = value(variable);
  return v ? as_real(variable, *v, true) : 0.0;
}

std::string Store::text(std::string_view variable) const {
  const Datum* v = value(variable);
  return v ? as_text(*v) : std::string();
}

const Datum* Store::value(std::string_view variable) const {
  const Entry* e = find(variable);
  return e && e->value ? &*e->value : nullptr;
}

// An unset variable shows as 0 whatever it is used for, unlike text(), which gives an empty
// string.
std::string Store::display(std::string_view variable) const {
  const Datum* v = value(variable);
  return v ? sim::display(*v) : "0";
}

void Store::set_state(std::string_view variable, Int state, bool on) {
  // Checked before the shift, since shifting by a negative count is undefined.
  if (state < 0 || state >= STATE_ENUM_COUNT)
    throw Error("update_var_state " + std::string(variable) + ": no state " + hart::text(state));
  const auto bit = static_cast<std::uint8_t>(1u << state);
  // May create an entry without a value; value() and values() treat such a variable as unset.
  Entry& e = entry(variable);
  e.states = static_cast<std::uint8_t>(on ? e.states | bit : e.states & ~bit);
}

bool Store::has_state(std::string_view variable, Int state) const {
  const Entry* e = find(variable);
  // An unknown state reads as not set, where set_state throws.
  return e && state >= 0 && state < STATE_ENUM_COUNT && (e->states >> state & 1u) != 0;
}

std::vector<std::pair<std::string, Datum>> Store::values(bool only_edited) const {
  std::vector<std::pair<std::string, Datum>> out;
  for (const auto& [name, e] : entries_)
    if (e.value && (!only_edited || (e.states >> STATE_EDITED & 1u) != 0)) out.emplace_back(name, *e.value);
  // The map's own order is unspecified; sorting by the unique names gives the same list for the
  // same contents.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace hart::sim
