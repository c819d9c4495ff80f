#pragma once
// Non-finite numbers in methods. A device may report NaN or an infinity, and
// arithmetic on typed or reported values may overflow; every comparison with
// NaN is false, so a guard written as "refuse when the value is beyond the
// limit" would let it through. Guards test all_finite first and refuse as
// their own refusal does; a computed value passes through finite() before it
// is stored or sent.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/text.hpp"
#include "host/value.hpp"

namespace hart::shapes {

// True when every value is a finite number.
inline bool all_finite(std::initializer_list<Real> values) {
  for (Real value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

// The value a method computed for `variable`, or took from the store to send
// on; a value that is not finite stops the run with the host's Error, naming
// the method and the variable, before anything is stored or sent with it.
inline Real finite(Real value, std::string_view method, Variable variable) {
  if (std::isfinite(value)) return value;
  throw Error(std::string(method) + ": the value for " + std::string(variable.name) + " is " +
              text(value) + ", not a finite number");
}

}  // namespace hart::shapes
