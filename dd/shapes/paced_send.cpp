#include "dd/shapes/paced_send.hpp"

namespace hart::shapes {

Int paced_send(Host& h, Command command, Int before_ms, Int after_ms) {
  if (before_ms > 0) h.sleep(before_ms);
  const Int result = h.send_command(command);
  if (after_ms > 0) h.sleep(after_ms);
  return result;
}

Int send_by(Host& h, std::string_view through, Command command) {
  if (through.empty()) return h.send_command(command);
  return int_result(h.call(through, {Value{Identifier{command}}}), through);
}

}  // namespace hart::shapes
