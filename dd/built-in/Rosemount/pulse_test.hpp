#pragma once
// The pulse output test of the Rosemount flowmeters: every value the user
// types goes out at once, until he backs out of the prompt or a send gives the
// failure result; then the test value returns to its closing value, so that
// the output does not stay at the last test value.
#include <string_view>

#include "host/method.hpp"

namespace hart::rosemount {

// When the closing value goes out.
enum class PulseClosing {
  always,        // on every way out, also when nothing was sent before
  after_a_send,  // only once a test value went out (whatever its result)
};

struct PulseTest {
  std::string_view confirmation;  // ACKNOWLEDGE before the loop; empty: none
  std::string_view prompt;        // GET_LOCAL_VAR_VALUE into `value`
  Variable value;
  Command send;                   // carries the value
  std::string_view closing_value;  // decimal text, assigned with _fassign
  PulseClosing closing;
};

// Backing out of the confirmation sends nothing. The closing send's result is
// not looked at, and nothing is shown.
void run_pulse_test(Host& h, const PulseTest& test);

}  // namespace hart::rosemount
