#include "sim/datum.hpp"

#include <charconv>
#include <cmath>

#include "host/text.hpp"

namespace hart::sim {

std::string quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

std::string display(const Datum& value) {
  if (const Int* i = std::get_if<Int>(&value)) return text(*i);
  if (const Real* r = std::get_if<Real>(&value)) return text(*r);
  return quote(std::get<std::string>(value));
}

std::optional<Number> parse_number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  const char* last = first + text.size();
  Int integer = 0;
  if (auto [end, ec] = std::from_chars(first, last, integer); ec == std::errc{} && end == last) return integer;
  Real real = 0;
  if (auto [end, ec] = std::from_chars(first, last, real); ec == std::errc{} && end == last) return real;
  return std::nullopt;
}

Int integer_part(Real value) {
  // 2^63 is exact as a double; every double below it in magnitude truncates into range.
  constexpr Real kLimit = 9223372036854775808.0;
  if (!std::isfinite(value) || value >= kLimit || value < -kLimit)
    throw Error("the real " + text(value) + " has no integer part of 64 bits");
  return static_cast<Int>(value);
}

}  // namespace hart::sim
