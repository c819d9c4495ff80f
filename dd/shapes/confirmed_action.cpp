/*
 * Runs table rows as dialogs, value entry, assignments, one send, timed messages and re-reads.
 * Control passes through run_confirmed_action, whether a defined procedure, a list choice or a
 * package's own method starts it. The steps share data through the host's variable store, so
 * copies, the typed value and the requests must be in place before the send. A step that is
 * refused returns an empty optional, which differs from a send that gave FAILURE_RESULT.
 */
#include "dd/shapes/confirmed_action.hpp"

#include "dd/shapes/finite.hpp"
#include "dd/shapes/paced_send.hpp"

namespace hart::shapes {

bool confirm_all(Host& h, const Dialogs& dialogs) {
  // An empty list passes, so a row without confirmations goes straight on.
  for (const std::string_view text : dialogs)
    if (h.ACKNOWLEDGE(text) != UI_ACTION_OK) return false;
  return true;
}

void assign_requests(Host& h, const Requests& requests) {
  for (const Request& request : requests) {
    if (request.assign == Assign::integer)
      h._iassign(request.variable, request.decimal);
    else
      h._fassign(request.variable, request.decimal);
  }
}

void copy_variable(Host& h, const VariableCopy& copy) {
  if (!copy.destination.name.empty()) h._vassign(copy.destination, copy.source);
}

namespace {

bool entered(Host& h, const ConfirmedAction& action) {
  const ValueEntry& entry = action.entry;
  if (entry.prompt.empty()) return true;
  copy_variable(h, action.prefill);
  if (h.GET_LOCAL_VAR_VALUE(entry.prompt, entry.variable) != UI_ACTION_OK) return false;
  // Called only for its throw; the result is dropped because the prompt works on the store
  // variable itself.
  if (entry.value == EntryValue::finite_number) finite(h._fvar_value(entry.variable), action.method, entry.variable);
  return true;
}

bool confirmed(Host& h, const ConfirmedAction& action) {
  if (!confirm_all(h, action.confirmations)) return false;
  return action.by_list.question.empty() || confirmed_by_list(h, action.by_list);
}

}  // namespace

bool confirmed_by_list(Host& h, const ListConfirmation& list) {
  // A cancel gives -1, which fails this test just as a no does.
  return h.SELECT_FROM_LIST(list.question, list.yes_no) == 0;
}

std::optional<Int> run_confirmed_action(Host& h, const ConfirmedAction& action) {
  copy_variable(h, action.first);
  if (action.entry_place == EntryPlace::before_confirmation) {
    if (!entered(h, action) || !confirmed(h, action)) return std::nullopt;
  } else {
    // The short circuit means a refused confirmation leaves the prefill uncopied and the prompt
    // unshown.
    if (!confirmed(h, action) || !entered(h, action)) return std::nullopt;
  }
  if (action.check != nullptr && !action.check(h)) return std::nullopt;
  // Comes after the entry, so a request naming the entry's variable would replace the typed value.
  assign_requests(h, action.requests);
  const Int result = send_through(h, action.send_method, action.command);
  if (action.place == ReReadPlace::before_message) run_re_reads(h, result, action.re_reads, action.when);
  if (result != FAILURE_RESULT && !action.completion.empty()) h.DELAY(3, action.completion);
  if (result == FAILURE_RESULT && !action.failure.empty()) h.DELAY(3, action.failure);
  if (action.place == ReReadPlace::after_message) run_re_reads(h, result, action.re_reads, action.when);
  return result;
}

namespace {

// The names an action calls when it runs under `method`.
void refer_to_action(Package& package, std::string_view method, const ConfirmedAction& action) {
  if (!action.send_method.empty()) package.refers(method, action.send_method);
  refer_to_steps(package, method, action.re_reads);
}

}  // namespace

void define_confirmed_actions(Package& package, std::span<const ConfirmedAction> actions) {
  // The lambda keeps a reference to the table element, not to a copy.
  for (const ConfirmedAction& row : actions) {
    package.define(row.method, [&row](Host& h) { run_confirmed_action(h, row); });
    refer_to_action(package, row.method, row);
  }
}

std::optional<Int> run_action_choice(Host& h, const ActionChoice& choice) {
  const Int index = h.SELECT_FROM_LIST(choice.title, choice.options);
  // With two actions and three options, index 2 runs nothing. The negative test must precede the
  // unsigned cast below.
  if (index < 0 || index >= static_cast<Int>(choice.actions.size())) return std::nullopt;
  return run_confirmed_action(h, choice.actions[static_cast<std::size_t>(index)]);
}

void define_action_choices(Package& package, std::span<const ActionChoice> choices) {
  for (const ActionChoice& choice : choices) {
    package.define(choice.method, [&choice](Host& h) { run_action_choice(h, choice); });
    // Any of the actions may run under the choice's method, so their references are recorded under
    // that name.
    for (const ConfirmedAction& action : choice.actions) refer_to_action(package, choice.method, action);
  }
}

}  // namespace hart::shapes
