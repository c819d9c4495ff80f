#pragma once
// The confirmed action: dialogs to confirm, request variables, one send, then
// the completion message unless the exchange failed, with the dependent
// re-reads before or after that message. A package declares its actions as
// one constexpr table of rows and defines them with define_confirmed_actions,
// or runs one row inside a method of its own with run_confirmed_action:
//
//   constexpr shapes::ConfirmedAction kActions[] = {
//       // method      dialogs     requests                command              completion
//       {"ResetTotal", {kConfirm}, {{VAR_TOTAL_CODE, "4"}}, PRIVATE_COMMAND_146, kDone},
//       //                                                                      re-reads, when, where
//       {"SetLower",   {kConfirm}, {},                      COMMON_COMMAND_37,   kDone,
//        {UNIVERSAL_COMMAND_15}, shapes::ReReads::always, shapes::ReReadPlace::before_message},
//   };
//   shapes::define_confirmed_actions(package, kActions);
//
// The rows must live in static storage: the defined methods refer to them.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/steps.hpp"
#include "host/method.hpp"

namespace hart::shapes {

// Texts shown with ACKNOWLEDGE one after another; each must be confirmed.
using Dialogs = FixedList<std::string_view, 4>;

// How a request variable takes its decimal text.
enum class Assign {
  real,     // _fassign (the rule)
  integer,  // _iassign, where the device description asks for it
};

// A request variable and the decimal text it takes just before the send, so
// that the request carries that code or value.
struct Request {
  Variable variable;
  std::string_view decimal;
  Assign assign = Assign::real;
};
using Requests = FixedList<Request, 4>;

// Shows every text with ACKNOWLEDGE in order; false at the first answer other
// than UI_ACTION_OK (the later texts are not shown).
bool confirm_all(Host& h, const Dialogs& dialogs);

// Assigns every request variable in order.
void assign_requests(Host& h, const Requests& requests);

// Whether the dependent re-reads come before or after the completion message.
enum class ReReadPlace { before_message, after_message };

// What the entered value must be. A prompt answered with OK accepts the value
// the variable holds as it stands: one the method copied there from the
// device (a prefill) may be NaN or an infinity, which no request may carry.
enum class EntryValue {
  any,            // a text, or a number the device takes as it is
  finite_number,  // a value that is not a finite number stops the run with
                  // the host's Error, naming the method and the variable,
                  // before any further dialog, request or send
};

// A value the user types for the action (GET_LOCAL_VAR_VALUE into the
// variable, which the request then carries); backing out sends nothing.
struct ValueEntry {
  std::string_view prompt;  // empty: no entry
  Variable variable;
  EntryValue value = EntryValue::any;
};

// Whether the value entry comes before or after the confirmations.
enum class EntryPlace { before_confirmation, after_confirmation };

// A confirmation by a yes/no list whose options put yes first ("是;否"):
// anything but yes backs out.
struct ListConfirmation {
  std::string_view question;  // empty: none
  std::string_view yes_no;
};

// SELECT_FROM_LIST(question, yes_no); true only on answer 0 (yes).
bool confirmed_by_list(Host& h, const ListConfirmation& list);

// A copy of one store value into another (_vassign), with no exchange; an
// empty destination copies nothing. The copy stays when the user backs out
// afterwards.
struct VariableCopy {
  Variable destination;
  Variable source;
};
void copy_variable(Host& h, const VariableCopy& copy);

// One confirmed action. `when` judges the re-reads by the send's result as a
// writer's do; the completion message is shown for 3 seconds unless the send
// gave the failure result (an empty completion: no message on any path), the
// `failure` text for 3 seconds on the failure result (empty: none).
// `check` runs after the dialogs and the value entry: false ends the action
// with nothing assigned or sent (the check shows its own notice), so a typed
// value can be refused.
// `first` is copied before any dialog (a trim takes the PV unit as its unit);
// `prefill` just before the value entry's prompt, so that the prompt starts
// from that value (a trim starts from the device's last calibration point).
// The send goes through the package's paced-send method when `send_method`
// names one (dd/shapes/paced_send.hpp).
struct ConfirmedAction {
  std::string_view method;  // the procedure's global name
  Dialogs confirmations{};  // may be empty: the send follows the call at once
  Requests requests{};
  Command command;          // sent once with send_command
  std::string_view completion{};  // empty: no message
  Steps re_reads{};
  ReReads when = ReReads::never;
  ReReadPlace place = ReReadPlace::after_message;
  ValueEntry entry{};
  EntryPlace entry_place = EntryPlace::before_confirmation;
  ListConfirmation by_list{};  // asked after the ACKNOWLEDGE confirmations
  VariableCopy first{};
  VariableCopy prefill{};
  std::string_view send_method{};
  std::string_view failure{};
  bool (*check)(Host&) = nullptr;
};

// Runs the action: the first copy, the value entry (with its prefill) and the
// confirmations (ACKNOWLEDGE texts, then the list) in the row's order,
// the check, requests, send, re-reads and message as the row says. Returns the
// send's result, or nothing when the user backed out or the check refused
// (then no request was assigned and nothing was sent; the copies made so far
// stay).
std::optional<Int> run_confirmed_action(Host& h, const ConfirmedAction& action);

// Defines every row as a procedure that returns nothing.
void define_confirmed_actions(Package& package, std::span<const ConfirmedAction> actions);

// A list whose choice selects the action to run (one row per option, in the
// list's order; each row's `method` is the procedure's own name). A cancel, or
// an index past the rows (a "退出" entry), runs nothing.
struct ActionChoice {
  std::string_view method;
  std::string_view title;
  std::string_view options;
  std::span<const ConfirmedAction> actions;
};
// The chosen action's send result, or nothing when none was sent.
std::optional<Int> run_action_choice(Host& h, const ActionChoice& choice);

// Defines every choice as a procedure that returns nothing.
void define_action_choices(Package& package, std::span<const ActionChoice> choices);

}  // namespace hart::shapes
