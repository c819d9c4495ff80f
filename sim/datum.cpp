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

namespace {
// The length of the valid UTF-8 sequence of 2 to 4 bytes at the start of
// `text`, or 0 when there is none.
std::size_t utf8_sequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned least = 0;  // the smallest code point of that length: shorter forms are invalid
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, least = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = 0x10000;
  if (length == 0 || text.size() < length) return 0;
  // Keeps the payload bits of the lead byte: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4. C3 A9 gives
  // 0x03, then 0x03 << 6 | 0x29 = 0xE9.
  unsigned code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0u) != 0x80u) return 0;
    code = code << 6 | (next & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

namespace {

void append_hex(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xFu];
}

// The length of the printable UTF-8 sequence at the start of `text`: a valid
// one that is no C1 control (U+0080 to U+009F, which a terminal may obey).
std::size_t printable_sequence(std::string_view text) {
  const std::size_t length = utf8_sequence(text);
  if (length == 2 && static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0)
    return 0;
  return length;
}

// Up to `limit` bytes of `text` with every byte that is not printable as
// \xHH; `quoted` also escapes " \ and the line end as in a quoted text.
// Gives the number of bytes shown.
std::size_t append_visible(std::string& out, std::string_view text, std::size_t limit, bool quoted) {
  std::size_t at = 0;
  while (at < text.size() && at < limit) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      if (const std::size_t length = printable_sequence(text.substr(at))) {
        out += text.substr(at, length);
        at += length;
        continue;
      }
    }
    if (quoted && (c == '"' || c == '\\')) {
      out += '\\';
      out += c;
    } else if (quoted && c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte >= 0x7F) {
      append_hex(out, byte);
    } else {
      out += c;
    }
    ++at;
  }
  return at;
}

}  // namespace

std::string quote_short(std::string_view text) {
  constexpr std::size_t kShownBytes = 40;
  std::string out = "\"";
  const std::size_t shown = append_visible(out, text, kShownBytes, true);
  out += '"';
  if (shown < text.size()) {
    out.insert(out.size() - 1, "...");
    out += " (" + hart::text(static_cast<Int>(text.size())) + " bytes)";
  }
  return out;
}

std::string quote_visible(std::string_view text) {
  std::string out = "\"";
  append_visible(out, text, text.size(), true);
  return out += '"';
}

std::string visible_line(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  std::string out;
  append_visible(out, line.substr(0, end), end, false);
  for (const char blank : line.substr(end)) append_hex(out, static_cast<unsigned char>(blank));
  return out;
}

std::string display_visible(const Datum& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return quote_visible(*text);
  return display(value);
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
  // The whole text must be used up: "12.5" stops at the point and is tried as a real. An integer
  // too large for Int fails here too and becomes a real.
  if (auto [end, ec] = std::from_chars(first, last, integer); ec == std::errc{} && end == last) return integer;
  Real real = 0;
  if (auto [end, ec] = std::from_chars(first, last, real); ec == std::errc{} && end == last) return real;
  return std::nullopt;
}

Int integer_part(Real value) {
  // 2^63 is exact as a double; every double below it in magnitude truncates into range.
  constexpr Real kLimit = 9223372036854775808.0;
  // The bounds are uneven because -2^63 fits and 2^63 does not. Outside them the cast would be
  // undefined; inside it drops the fraction, so -2.7 gives -2.
  if (!std::isfinite(value) || value >= kLimit || value < -kLimit)
    throw Error("the real " + text(value) + " has no integer part of 64 bits");
  return static_cast<Int>(value);
}

}  // namespace hart::sim
