/*
 * Turns numbers and values into text that does not depend on the locale, and cuts text at a
 * separator into views of the caller's characters.
 */
#include "host/text.hpp"

#include <charconv>
#include <cstdio>

namespace hart {

std::string text(Int value) { return std::to_string(value); }

std::string text(Real value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

std::string text(const Value& value) {
  if (const Int* integer = std::get_if<Int>(&value)) return text(*integer);
  if (const Real* real = std::get_if<Real>(&value)) return text(*real);
  return std::string(std::get<Identifier>(value).name);
}

std::string fixed(Real value, int decimals) {
  char buffer[512];
  // A large real has up to 309 digits before the point; if these and the decimals overflow the
  // buffer, the shortest form stands in.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return ec == std::errc{} ? std::string(buffer, end) : text(value);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // "a," gives "a" and "", so the list holds at least one piece, even for empty text.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace hart
