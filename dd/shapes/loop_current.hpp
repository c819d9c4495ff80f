#pragma once
// The loop current's fixed mode, shared by every procedure that fixes it.
#include "host/host.hpp"

namespace hart::shapes {

// Returns the output to normal: "0.00" into VAR_AO_LOOP, then common-practice
// command 40; its result is not tested.
void exit_fixed_current(Host& h);

}  // namespace hart::shapes
