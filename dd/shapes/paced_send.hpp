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

// The send of a shape's row: send_command itself when `send_method` is empty,
// else the package's paced-send method of that name, called with the command;
// returns the send's result (a method that hands back none stops the run).
Int send_through(Host& h, std::string_view send_method, Command command);

}  // namespace hart::shapes
