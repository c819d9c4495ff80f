#include "dd/shapes/loop_current.hpp"

#include "host/ids.hpp"

namespace hart::shapes {

void exit_fixed_current(Host& h) {
  h._fassign(VAR_AO_LOOP, "0.00");
  h.send_command(COMMON_COMMAND_40);
}

}  // namespace hart::shapes
