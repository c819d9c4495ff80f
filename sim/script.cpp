/*
 * Turns the text of a run script into a Script, and reads the input files and method arguments
 * that go with it. parse_script hands each line to one Parser, which cuts it into fields, lets the
 * first field choose the directive, and appends the checked values to the Script it refers to. The
 * field functions throw std::invalid_argument with just a reason; the Parser adds file and line
 * and rethrows it as ScriptError, so the first wrong line ends the parse and no partial Script is
 * returned. read_input throws no error of its own but reports failure in its result.
 */
#include "sim/script.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <charconv>
#include <cmath>

#include "host/text.hpp"
#include "sim/config_store.hpp"

namespace hart::sim {

std::string Script::where(int line) const { return name + ":" + text(Int{line}) + ": "; }

// One pass over the line, with i at the next unread character. For example, set VAR_TAG "P 1" #
// note gives three fields: set, VAR_TAG and the quoted P 1. An empty or comment line gives no
// field, while "" gives one quoted field with empty text.
std::vector<Field> split_fields(std::string_view line) {
  std::vector<Field> fields;
  std::size_t i = 0;
  // Counting '\r' as a blank lets lines that end in CR LF parse like those that end in LF.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    // A "#" that begins a field, outside a text, begins a comment.
    if (line[i] == '#') break;
    Field field;
    if (line[i] == '"') {
      field.quoted = true;
      // Starts past the opening quote and leaves i on the closing one. Blanks and # inside the
      // quotes are kept as text.
      for (++i;; ++i) {
        if (i >= line.size()) throw std::invalid_argument("a text is not closed by \"");
        char c = line[i];
        if (c == '"') break;
        if (c == '\\') {
          if (++i >= line.size()) throw std::invalid_argument("a text is not closed by \"");
          switch (line[i]) {
            case '"': field.text += '"'; break;
            case '\\': field.text += '\\'; break;
            case 'n': field.text += '\n'; break;
            default:
              throw std::invalid_argument("unknown escape " + quote_short(std::string("\\") + line[i]) +
                                          " in a text (\\\", \\\\ and \\n are known)");
          }
        } else {
          field.text += c;
        }
      }
      ++i;
      // Without this check "PT"101 would silently become two fields.
      if (i < line.size() && !blank(line[i])) throw std::invalid_argument("a blank must follow a closing \"");
    } else {
      // A # after the first character stays in the field, so A#1 is one field.
      while (i < line.size() && !blank(line[i])) {
        if (line[i] == '"') throw std::invalid_argument("a \" inside a field: " + quote_short(line.substr(i)));
        field.text += line[i++];
      }
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

namespace {
// "0x1F", "-0X1f": hexadecimal, whatever digits follow.
bool is_hexadecimal(std::string_view s) {
  if (s.starts_with('-')) s.remove_prefix(1);
  return s.starts_with("0x") || s.starts_with("0X");
}
}  // namespace

// The sign is taken off first and the digits are read as an unsigned magnitude, because from_chars
// expects neither a 0x prefix nor, for an unsigned type, a minus. -0x1F thus becomes 1F in base
// 16, magnitude 31, result -31.
Int parse_integer(const Field& field) {
  if (!field.quoted) {
    std::string_view s = field.text;
    bool negative = s.starts_with('-');
    if (negative) s.remove_prefix(1);
    int base = 10;
    if (is_hexadecimal(s)) {
      base = 16;
      s.remove_prefix(2);
    }
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;
    // The whole field must be digits, so 12x and a bare 0x fail. A magnitude of 2^63 is accepted
    // only with a minus, since the negative range reaches one further than the positive.
    // ~magnitude + 1 negates in unsigned arithmetic, where even 2^63 cannot overflow.
    if (!s.empty() && ec == std::errc{} && end == s.data() + s.size() &&
        magnitude <= (negative ? kMaxMagnitude : kMaxMagnitude - 1))
      return negative ? static_cast<Int>(~magnitude + 1) : static_cast<Int>(magnitude);
  }
  throw std::invalid_argument(quote_short(field.text) + " is no integer");
}

namespace {
// "nan", "inf" or "-inf" (any case): the non-finite reals a device may report.
bool is_non_finite_word(std::string_view s) {
  if (s.starts_with('-')) s.remove_prefix(1);
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string word;
  for (char c : s) word += lower(c);
  return word == "nan" || word == "inf";
}

// A decimal real, with a "." or an exponent ("4.0", "1e-3", "-2.5E+1"), or
// one of the words of a non-finite real.
std::optional<Real> parse_real(std::string_view s) {
  // The hexadecimal test is needed because E is also a hexadecimal digit: 0x1E must go on to
  // parse_integer as 30. A plain 12 stops here too, so it stays an integer.
  if ((s.find_first_of(".eE") == std::string_view::npos && !is_non_finite_word(s)) || is_hexadecimal(s))
    return std::nullopt;
  Real real = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), real);
  // Trailing characters (1.5x) or a value out of range (1e999) give no real, and the caller then
  // tries the field as an integer and reports it.
  if (ec == std::errc{} && end == s.data() + s.size()) return real;
  return std::nullopt;
}
}  // namespace

// The quotes decide first: "12" is a text, 12 an integer and 12.0 a real.
Datum parse_value(const Field& field) {
  if (field.quoted) return field.text;
  const std::string& s = field.text;
  if (std::optional<Real> real = parse_real(s)) return *real;
  try {
    return parse_integer(field);
  } catch (const std::invalid_argument&) {
    throw std::invalid_argument(quote_short(s) + " is no value: a value is an integer (12, -3, 0x1F), a real "
                                "(4.0, 1e-3) or a text in double quotes (\"PT-101\")");
  }
}

bool is_identifier(const Field& field) {
  const std::string& s = field.text;
  if (field.quoted || s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  // Explicit ASCII ranges keep the answer independent of the locale and refuse any byte of a
  // multi-byte UTF-8 character.
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

namespace {

// A word of the script in a message: as written when it is a short name, else quoted.
std::string shown(const Field& field) {
  constexpr std::size_t kLongestName = 40;
  return is_identifier(field) && field.text.size() <= kLongestName ? field.text : quote_short(field.text);
}

// Keeps a reference to the Script it fills, which must outlive it. The line number and directive
// of the current line are kept as members so that the error helpers can name them.
class Parser {
 public:
  explicit Parser(Script& script) : script_(script) {}

  void line(std::string_view text, int number) {
    number_ = number;
    std::size_t first = text.find_first_not_of(" \t\r");
    // Past this check split_fields either throws or returns at least one field, so f[0] below
    // exists.
    if (first == std::string_view::npos || text[first] == '#') return;
    std::vector<Field> f;
    try {
      f = split_fields(text);
    } catch (const std::invalid_argument& e) {
      fail(e.what());
    }
    const std::string& d = f[0].text;
    directive_ = d;
    // ScriptError derives from std::runtime_error, not std::invalid_argument, so a fail() inside
    // this block passes the handler below and does not get its position prefixed twice.
    try {
      if (f[0].quoted) fail("a line begins with a directive, not a text");
      if (d == "set" || d == "edit") {
        count(f, 3, "VAR VALUE");
        script_.initial.push_back({identifier(f[1]), parse_value(f[2]), d == "edit", number_});
      } else if (d == "result") {
        at_least(f, 3, "CMD R [R ...]");
        std::vector<Int>& results = script_.commands[identifier(f[1])].results;
        // The first result line stored at least one result, so a non-empty list means a repeat. A
        // reply line for the same command shares the map entry but leaves this list empty, so the
        // two may come in either order.
        if (!results.empty()) fail("a second result line for " + f[1].text);
        for (std::size_t i = 2; i < f.size(); ++i) {
          Int r = parse_integer(f[i]);
          if (r < 0 || r > 0xFF) fail("a command result is 0 to 0xFF, not " + f[i].text);
          results.push_back(r);
        }
      } else if (d == "reply") {
        // Directive and command plus whole pairs make an even count: 4 fields for one pair, 6 for
        // two. An odd count would make f[i + 1] below run past the end.
        if (f.size() < 4 || f.size() % 2 != 0) usage("CMD VAR VALUE [VAR VALUE ...]");
        Reply reply;
        for (std::size_t i = 2; i < f.size(); i += 2) reply.emplace_back(identifier(f[i]), parse_value(f[i + 1]));
        script_.commands[identifier(f[1])].replies.push_back(std::move(reply));
      } else if (d == "connected") {
        count(f, 2, "0|1");
        Int c = parse_integer(f[1]);
        if (c != 0 && c != 1) fail("connected is 0 or 1");
        script_.connected = c;
      } else if (d == "devices") {
        at_least(f, 2, "A [A ...]");
        // A set of addresses: one named twice answers once.
        for (std::size_t i = 1; i < f.size(); ++i) {
          const Int address = parse_integer(f[i]);
          if (std::find(script_.devices.begin(), script_.devices.end(), address) == script_.devices.end())
            script_.devices.push_back(address);
        }
      } else if (d == "config") {
        count(f, 2, "\"NAME\"");
        if (!f[1].quoted) fail("the configuration name is a quoted text");
        if (!config_name_is_safe(f[1].text)) fail("no configuration can be named " + quote_short(f[1].text));
        script_.configs.push_back(f[1].text);
      } else if (d == "service") {
        count(f, 3, "NAME R");
        const std::string& name = f[1].text;
        if (std::find(std::begin(kScriptedServices), std::end(kScriptedServices), name) == std::end(kScriptedServices))
          fail("no service " + shown(f[1]) + " takes its result from a service line");
        // A later line for the same service replaces the earlier result; unlike a command result,
        // the number has no narrower range here.
        script_.services[name] = parse_integer(f[2]);
      } else if (d == "ok" || d == "cancel") {
        count(f, 1, "");
        // The four kinds of answer go into one list, which keeps the order of the script's lines
        // across kinds.
        script_.answers.push_back({d == "ok" ? Script::Answer::Kind::ok : Script::Answer::Kind::cancel, {}, 0, number_});
      } else if (d == "enter") {
        count(f, 2, "VALUE");
        script_.answers.push_back({Script::Answer::Kind::enter, parse_value(f[1]), 0, number_});
      } else if (d == "select") {
        count(f, 2, "N");
        script_.answers.push_back({Script::Answer::Kind::select, {}, parse_integer(f[1]), number_});
      } else if (d == "show") {
        count(f, 2, "VAR");
        script_.shows.push_back(identifier(f[1]));
      } else {
        fail("unknown directive " + shown(f[0]));
      }
    } catch (const std::invalid_argument& e) {
      fail(e.what());
    }
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw ScriptError(script_.where(number_) + what); }
  // Needs directive_ set first. An empty form leaves out the blank, giving "usage: ok".
  [[noreturn]] void usage(std::string_view form) const {
    throw ScriptError(script_.where(number_) + "usage: " + directive_ + (form.empty() ? "" : " ") + std::string(form));
  }
  void count(const std::vector<Field>& f, std::size_t n, std::string_view form) const {
    if (f.size() != n) usage(form);
  }
  void at_least(const std::vector<Field>& f, std::size_t n, std::string_view form) const {
    if (f.size() < n) usage(form);
  }
  std::string identifier(const Field& field) const {
    if (!is_identifier(field)) fail(quote_short(field.text) + " is no identifier name");
    return field.text;
  }

  Script& script_;
  int number_ = 0;
  std::string directive_;
};

}  // namespace

// Names are tried before numbers, so nan and inf are taken as identifier names here, though
// parse_value reads them as reals. -inf is no name because of its minus, fails the finite test and
// is refused as an integer too.
void MethodArguments::add(const Field& field) {
  if (field.quoted) throw std::invalid_argument("a method argument is a number or an identifier name, not a text");
  if (is_identifier(field)) {
    names_->push_back(field.text);
    // The identifier must refer to the string kept in names_, not to field.text, which may be gone
    // once the caller drops the field.
    values_.emplace_back(Identifier{names_->back()});
    return;
  }
  // A method argument stands for what a user passes: a finite number.
  if (std::optional<Real> real = parse_real(field.text); real && std::isfinite(*real)) {
    values_.emplace_back(*real);
    return;
  }
  try {
    values_.emplace_back(parse_integer(field));
  } catch (const std::invalid_argument&) {
    throw std::invalid_argument(quote_short(field.text) +
                                " is no method argument: an integer (12, -3, 0x1F), a real (4.0, 1e-3) or an "
                                "identifier name (PRIVATE_COMMAND_181)");
  }
}

Input read_input(const std::filesystem::path& path) {
  Input input;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    input.why = error == ENOENT ? "no file " + path.string() : "cannot read " + path.string() + ": " + std::strerror(error);
    return input;
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure; the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      input.why = "cannot read " + path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return input;
    }
    if (n == 0) break;
    // Tested before appending, so content never grows past the limit; a file of exactly 1048576
    // bytes is still accepted.
    if (content.size() + static_cast<std::size_t>(n) > kLargestInput) {
      input.why = path.string() + ": too large (more than " + text(static_cast<Int>(kLargestInput)) + " bytes)";
      input.too_large = true;
      ::close(fd);
      return input;
    }
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Set only after the end of the file was reached. An empty file thus gives an empty string,
  // while a failure leaves content without a value.
  input.content = std::move(content);
  return input;
}

// Removes one mark at most and copies nothing: the result is a view into the caller's text.
std::string_view without_byte_order_mark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

Script parse_script(std::string_view text, std::string name) {
  text = without_byte_order_mark(text);
  Script script;
  script.name = std::move(name);
  Parser parser(script);
  int number = 0;
  // Lines the parser skips as blank or comment are counted too, so that numbers in messages match
  // the file.
  for (std::string_view line : split(text, '\n')) parser.line(line, ++number);
  return script;
}

}  // namespace hart::sim
