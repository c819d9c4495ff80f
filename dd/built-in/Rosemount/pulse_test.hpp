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

// A test may ask a list before each prompt (the vortex flowmeters): its first
// entry asks for a value, any other answer (its exit entry, a cancel) ends the
// test with the closing value whatever was sent before. The sends go through
// the package's paced-send method when `send_method` names one.
struct PulseTest {
  std::string_view confirmation;  // ACKNOWLEDGE before the loop; empty: none
  std::string_view prompt;        // GET_LOCAL_VAR_VALUE into `value`
  Variable value;
  Command send;                   // carries the value
  std::string_view closing_value;  // decimal text, assigned with _fassign
  PulseClosing closing;
  std::string_view list_title{};    // empty: no list
  std::string_view list_options{};
  std::string_view exit_message{};  // shown for 3 seconds on every way out of the loop; empty: none
  std::string_view send_method{};
};

// Backing out of the confirmation sends nothing. The closing send's result is
// not looked at.
void run_pulse_test(Host& h, const PulseTest& test);

}  // namespace hart::rosemount
