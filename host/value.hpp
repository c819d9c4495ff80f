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

// A number as the store and the run scripts know it.
using Number = std::variant<Int, Real>;

// A command of the current device description. Methods only name it; the host
// resolves the name, builds the request from the store and stores the reply.
struct Command {
  std::string_view name;
};

// A variable of the variable store, by its identifier.
struct Variable {
  std::string_view name;
};

// A command or variable identifier passed to a method as its argument (a
// package method that sends the command it is given, or fills the variable it
// is given). It names an identifier of static storage.
struct Identifier {
  std::string_view name;
  constexpr explicit Identifier(std::string_view identifier) : name{identifier} {}
  constexpr Identifier(Command command) : name{command.name} {}     // NOLINT(google-explicit-constructor)
  constexpr Identifier(Variable variable) : name{variable.name} {}  // NOLINT(google-explicit-constructor)
  constexpr operator Command() const { return Command{name}; }      // NOLINT(google-explicit-constructor)
  constexpr operator Variable() const { return Variable{name}; }    // NOLINT(google-explicit-constructor)
  friend constexpr bool operator==(const Identifier& a, const Identifier& b) { return a.name == b.name; }
};

// A value passed to or returned by a method: a number, or an identifier
// argument.
using Value = std::variant<Int, Real, Identifier>;
// What a method hands back: nothing, or a number.
using Result = std::optional<Value>;
// The arguments of a call by name.
using Args = std::span<const Value>;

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

// The number a method called by name handed back, for a caller that needs
// one: a stop of the run with Error naming the method when it handed back
// nothing or an identifier.
inline Real real_result(const Result& result, std::string_view method) {
  if (result) {
    if (const Real* real = std::get_if<Real>(&*result)) return *real;
    if (const Int* integer = std::get_if<Int>(&*result)) return static_cast<Real>(*integer);
  }
  throw Error("call of " + std::string(method) + ": it handed back no number");
}
// A real handed back is taken by its integer part; one that is not finite or
// whose integer part does not fit 64 bits stops the run.
inline Int int_result(const Result& result, std::string_view method) {
  if (result) {
    if (const Int* integer = std::get_if<Int>(&*result)) return *integer;
    if (const Real* real = std::get_if<Real>(&*result)) {
      // 2^63 is exact as a double; every double below it in magnitude truncates into range.
      constexpr Real kLimit = 9223372036854775808.0;
      if (*real < kLimit && *real >= -kLimit) return static_cast<Int>(*real);  // false for NaN
      throw Error("call of " + std::string(method) + ": it handed back a real that is no integer of 64 bits");
    }
  }
  throw Error("call of " + std::string(method) + ": it handed back no number");
}

}  // namespace hart
