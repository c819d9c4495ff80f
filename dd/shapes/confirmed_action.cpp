#include "dd/shapes/confirmed_action.hpp"

#include "dd/shapes/paced_send.hpp"

namespace hart::shapes {

bool confirm_all(Host& h, const Dialogs& dialogs) {
  for (const std::string_view text : dialogs)
    if (h.ACKNOWLEDGE(text) != UI_ACTION_OK) return false;
  return true;
}

void assign_requests(Host& h, const Requests& requests) {
  for (const Request& request : requests) h._fassign(request.variable, request.decimal);
}

namespace {

bool entered(Host& h, const ValueEntry& entry) {
  return entry.prompt.empty() || h.GET_LOCAL_VAR_VALUE(entry.prompt, entry.variable) == UI_ACTION_OK;
}

bool confirmed(Host& h, const ConfirmedAction& action) {
  if (!confirm_all(h, action.confirmations)) return false;
  return action.by_list.question.empty() || h.SELECT_FROM_LIST(action.by_list.question, action.by_list.yes_no) == 0;
}

}  // namespace

std::optional<Int> run_confirmed_action(Host& h, const ConfirmedAction& action) {
  if (action.entry_place == EntryPlace::before_confirmation) {
    if (!entered(h, action.entry) || !confirmed(h, action)) return std::nullopt;
  } else {
    if (!confirmed(h, action) || !entered(h, action.entry)) return std::nullopt;
  }
  assign_requests(h, action.requests);
  const Int result = send_by(h, action.send_through, action.command);
  if (action.place == ReReadPlace::before_message) run_re_reads(h, result, action.re_reads, action.when);
  if (result != FAILURE_RESULT && !action.completion.empty()) h.DELAY(3, action.completion);
  if (action.place == ReReadPlace::after_message) run_re_reads(h, result, action.re_reads, action.when);
  return result;
}

void define_confirmed_actions(Package& package, std::span<const ConfirmedAction> actions) {
  for (const ConfirmedAction& row : actions)
    package.define(row.method, [&row](Host& h) { run_confirmed_action(h, row); });
}

std::optional<Int> run_action_choice(Host& h, const ActionChoice& choice) {
  const Int index = h.SELECT_FROM_LIST(choice.title, choice.options);
  if (index < 0 || index >= static_cast<Int>(choice.actions.size())) return std::nullopt;
  return run_confirmed_action(h, choice.actions[static_cast<std::size_t>(index)]);
}

}  // namespace hart::shapes
