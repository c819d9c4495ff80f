#pragma once
// The run script: how the scripted device answers and what the user answers.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/value.hpp"
#include "sim/datum.hpp"

namespace hart::sim {

// A script that cannot be read; the message is "FILE:LINE: what is wrong".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What one non-failing exchange of a command stores.
using Reply = std::vector<std::pair<std::string, Datum>>;

struct Script {
  // A value the store holds when the method starts (`set`, `edit`).
  struct Initial {
    std::string variable;
    Datum value;
    bool edited = false;
    int line = 0;
  };
  // One answer of the user, consumed in order by the dialogs.
  struct Answer {
    enum class Kind { ok, cancel, enter, select };
    Kind kind = Kind::ok;
    Datum value;      // `enter`
    Int choice = 0;   // `select`
    int line = 0;
  };
  struct Exchanges {
    std::vector<Int> results;   // successive results; the last repeats; none: 0
    std::vector<Reply> replies;  // successive non-failing exchanges; the last repeats
  };

  std::string name;  // the file name, for messages
  std::vector<Initial> initial;
  std::map<std::string, Exchanges, std::less<>> commands;
  Int connected = 1;
  std::vector<Int> devices;
  std::vector<std::string> configs;
  std::map<std::string, Int, std::less<>> services;
  std::vector<Answer> answers;
  std::vector<std::string> shows;

  // "FILE:LINE: " for messages about a line of the script.
  std::string where(int line) const;
};

// Run scripts, case files and configuration files are read up to this size:
// a larger one (or an endless one, such as a pipe that never ends) is refused.
inline constexpr std::size_t kLargestInput = std::size_t{1} << 20;

// The content of a file read whole, or why it cannot be: `why` is
// "PATH: too large (more than N bytes)" when it exceeds kLargestInput, "no
// file PATH" when it is missing, else "cannot read PATH: REASON".
struct Input {
  std::optional<std::string> content;
  std::string why;
  bool too_large = false;
};
Input read_input(const std::filesystem::path& path);

// The communicator services whose result a `service` line may give.
inline constexpr std::string_view kScriptedServices[] = {
    "ZOV_SaveConfig", "ZOV_LoadAndCommitConfig", "ZOV_DeleteConfig", "ZOV_SetLang", "ZOV_SetRole",
};

// The text without the UTF-8 byte-order mark that some editors put first.
std::string_view without_byte_order_mark(std::string_view text);

// Reads a run script; `name` is the file name used in messages. A byte-order
// mark at its start is skipped. Throws ScriptError at the first line that is
// wrong.
Script parse_script(std::string_view text, std::string name);

// The blank-separated fields of one line; a text field is written in double
// quotes. Throws std::invalid_argument with the reason on a broken quote.
struct Field {
  std::string text;
  bool quoted = false;
};
std::vector<Field> split_fields(std::string_view line);

// True for an identifier name: letters, digits and _, not first a digit.
bool is_identifier(const Field& field);

// A VALUE field: an integer (decimal or 0x hex, leading - allowed), a real
// (with . or an exponent) or a quoted text. Throws std::invalid_argument.
Datum parse_value(const Field& field);
// An integer field (decimal or 0x hex, leading - allowed). Throws std::invalid_argument.
Int parse_integer(const Field& field);

// The arguments of an entry method as a run names them: integers, reals, or
// identifier names (for parameters that take a command or a variable, such as
// PRIVATE_COMMAND_181). The names live as long as the holder or any copy of it.
class MethodArguments {
 public:
  // Throws std::invalid_argument saying what an argument may be.
  void add(const Field& field);
  Args values() const { return values_; }

 private:
  // A deque never moves its strings, so the identifiers' views stay valid.
  std::shared_ptr<std::deque<std::string>> names_ = std::make_shared<std::deque<std::string>>();
  std::vector<Value> values_;
};

}  // namespace hart::sim
