#include "dd/shapes/confirmed_action.hpp"

namespace hart::shapes {

bool confirm_all(Host& h, const Dialogs& dialogs) {
  for (const std::string_view text : dialogs)
    if (h.ACKNOWLEDGE(text) != UI_ACTION_OK) return false;
  return true;
}

void assign_requests(Host& h, const Requests& requests) {
  for (const Request& request : requests) h._fassign(request.variable, request.decimal);
}

std::optional<Int> run_confirmed_action(Host& h, const ConfirmedAction& action) {
  if (!confirm_all(h, action.confirmations)) return std::nullopt;
  assign_requests(h, action.requests);
  const Int result = h.send_command(action.command);
  if (action.place == ReReadPlace::before_message) run_re_reads(h, result, action.re_reads, action.when);
  if (result != FAILURE_RESULT) h.DELAY(3, action.completion);
  if (action.place == ReReadPlace::after_message) run_re_reads(h, result, action.re_reads, action.when);
  return result;
}

void define_confirmed_actions(Package& package, std::span<const ConfirmedAction> actions) {
  for (const ConfirmedAction& row : actions)
    package.define(row.method, [&row](Host& h) { run_confirmed_action(h, row); });
}

}  // namespace hart::shapes
