#pragma once
// Values that cross the boundary between methods and the script host.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace hart {

// The store's integers are at least 33 bits wide (packed fields reach bit 32).
using Int = std::int64_t;
using Real = double;

// A number passed to or returned by a method.
using Value = std::variant<Int, Real>;
// What a method hands back: nothing, or a number.
using Result = std::optional<Value>;
// The arguments of a call by name.
using Args = std::span<const Value>;

// A command of the current device description. Methods only name it; the host
// resolves the name, builds the request from the store and stores the reply.
struct Command {
  std::string_view name;
};

// A variable of the variable store, by its identifier.
struct Variable {
  std::string_view name;
};

// Raised by the host side to stop a run (undefined name, missing load target,
// no answer left...). Methods never throw or catch it.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when the result is the integer `expected` (a real never matches).
inline bool result_is(const Result& result, Int expected) {
  return result && std::holds_alternative<Int>(*result) && std::get<Int>(*result) == expected;
}

}  // namespace hart
