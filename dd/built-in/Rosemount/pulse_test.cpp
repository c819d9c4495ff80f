/*
 * Runs a prompt-and-send loop whose exits all break to one shared tail, where two flags decide
 * whether the closing value still has to go out.
 */
#include "dd/built-in/Rosemount/pulse_test.hpp"

#include "dd/shapes/paced_send.hpp"

namespace hart::rosemount {

void run_pulse_test(Host& h, const PulseTest& test) {
  if (!test.confirmation.empty() && h.ACKNOWLEDGE(test.confirmation) != UI_ACTION_OK) return;
  constexpr Int kEnterValue = 0;
  bool sent = false;
  bool left_by_list = false;
  for (;;) {
    if (!test.list_title.empty() && h.SELECT_FROM_LIST(test.list_title, test.list_options) != kEnterValue) {
      left_by_list = true;
      break;
    }
    if (h.GET_LOCAL_VAR_VALUE(test.prompt, test.value) != UI_ACTION_OK) break;
    // Set before the send, so a test value whose send fails is still followed by the closing
    // value.
    sent = true;
    if (shapes::send_through(h, test.send_method, test.send) == FAILURE_RESULT) break;
  }
  if (left_by_list || sent || test.closing == PulseClosing::always) {
    h._fassign(test.value, test.closing_value);
    shapes::send_through(h, test.send_method, test.send);
  }
  if (!test.exit_message.empty()) h.DELAY(3, test.exit_message);
}

}  // namespace hart::rosemount
