#include "dd/built-in/Rosemount/pulse_test.hpp"

namespace hart::rosemount {

void run_pulse_test(Host& h, const PulseTest& test) {
  if (!test.confirmation.empty() && h.ACKNOWLEDGE(test.confirmation) != UI_ACTION_OK) return;
  bool sent = false;
  while (h.GET_LOCAL_VAR_VALUE(test.prompt, test.value) == UI_ACTION_OK) {
    sent = true;
    if (h.send_command(test.send) == FAILURE_RESULT) break;
  }
  if (test.closing == PulseClosing::after_a_send && !sent) return;
  h._fassign(test.value, test.closing_value);
  h.send_command(test.send);
}

}  // namespace hart::rosemount
