#pragma once
// Paced sends: devices that need a pause around each write get every write
// and procedure send through one package method (taking the command
// identifier, handing back the send's result) built on this.
#include <string_view>

#include "host/method.hpp"

namespace hart::shapes {

// A send with pauses: sleep(before) when before is above 0, send_command,
// then sleep(after) whatever the result; returns the send's result.
Int paced_send(Host& h, Command command, Int before_ms, Int after_ms);

// A send made through the package method `through` (called by name with the
// command, so the package's paced send runs), or with send_command when
// `through` is empty; returns the send's result. The run stops with Error when
// the method hands back no number.
Int send_by(Host& h, std::string_view through, Command command);

}  // namespace hart::shapes
