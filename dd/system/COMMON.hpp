#pragma once
// Rows of the common method library that a package's own method extends: the
// package runs the library's row, then its further steps.
#include "dd/shapes/rows.hpp"
#include "host/ids.hpp"

namespace hart::common {

// After a new PV unit the device reports the value, the sensor limits and the
// range in that unit; after a refusal nothing changed, so nothing is read.
inline constexpr shapes::WriteRow kWritePvUnit{
    "WritePvUnit", COMMON_COMMAND_44, {UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15},
    shapes::ReReads::after_success};

}  // namespace hart::common
