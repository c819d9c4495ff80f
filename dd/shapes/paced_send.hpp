#pragma once
// Paced sends: devices that need a pause around each write get every write
// and procedure send through one package method (taking the command
// identifier, handing back the send's result) built on this.
#include "host/method.hpp"

namespace hart::shapes {

// A send with pauses: sleep(before) when before is above 0, send_command,
// then sleep(after) whatever the result; returns the send's result.
Int paced_send(Host& h, Command command, Int before_ms, Int after_ms);

}  // namespace hart::shapes
