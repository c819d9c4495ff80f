/*
 * Sends a command directly or through a package method called by name, and hands back the send's
 * result even when a pause follows it.
 */
#include "dd/shapes/paced_send.hpp"

namespace hart::shapes {

Int paced_send(Host& h, Command command, Int before_ms, Int after_ms) {
  if (before_ms > 0) h.sleep(before_ms);
  const Int result = h.send_command(command);
  if (after_ms > 0) h.sleep(after_ms);
  return result;
}

Int send_through(Host& h, std::string_view send_method, Command command) {
  if (send_method.empty()) return h.send_command(command);
  return int_result(h.call(send_method, {Value{command}}), send_method);
}

}  // namespace hart::shapes
