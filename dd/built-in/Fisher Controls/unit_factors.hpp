#pragma once
// Unit conversion by a factor table keyed by unit codes. A row gives the
// factor by which a value in the unit `from` is multiplied to express it in
// the unit `to`, with exactly the digits the device uses: a factor and its
// reverse are no exact inverses, so each direction is a row of its own. A pair
// without a row has no factor; the package says what that means (the value
// left untouched, or multiplied by 1).
//
//   constexpr valve::UnitFactor kPressureFactors[] = {
//       // from  to    factor
//       {kPsi,   kBar, 0.06894757},
//       {kBar,   kPsi, 14.50377439},
//   };
//   if (const auto factor = valve::find_factor(kPressureFactors, old_unit, new_unit)) ...
//   h._fassign(VAR_X, shapes::finite(valve::convert_units(kPressureFactors, old_unit, new_unit, value),
//                                    "WriteX", VAR_X));
//
// A product may overflow, and a value that is no finite number stays one, so
// a converted value passes through shapes::finite() (dd/shapes/finite.hpp)
// before it is stored or sent.
//
// A table whose values are kept in a storage unit that no unit code names
// (the device's own block units) keys that side with kStorageUnit.
#include <optional>
#include <span>

#include "host/value.hpp"

namespace hart::valve {

struct UnitFactor {
  Int from;
  Int to;
  Real factor;
};

// The storage unit of a table whose device keeps its values in a unit that no
// unit code of the store names; no code read from the store matches it.
inline constexpr Int kStorageUnit = -1;

// The factor of the first row from `from` to `to`, or nothing.
constexpr std::optional<Real> find_factor(std::span<const UnitFactor> table, Int from, Int to) {
  for (const UnitFactor& row : table)
    if (row.from == from && row.to == to) return row.factor;
  return std::nullopt;
}

// The value times the pair's factor, or the value unchanged when the table has
// no row for the pair.
constexpr Real convert_units(std::span<const UnitFactor> table, Int from, Int to, Real value) {
  const std::optional<Real> factor = find_factor(table, from, to);
  return factor ? value * *factor : value;
}

}  // namespace hart::valve
