/*
 * Builds trims and loop tests from two steps that share one variable of the store. fix_output puts
 * the level there and sends the fixing command; trim_until_confirmed then takes the ammeter
 * reading into the same variable and sends the trim command until the user agrees. The procedures
 * chain these steps and differ in which results stop them early. After a trim the variable holds
 * the reading, so each further fix has to assign its level again.
 */
#include "dd/shapes/loop_current.hpp"

#include "dd/shapes/paced_send.hpp"

namespace hart::shapes {

void exit_fixed_current(Host& h) { exit_fixed_current(h, {}); }

void exit_fixed_current(Host& h, std::string_view send_method) {
  h._fassign(VAR_AO_LOOP, "0.00");
  send_through(h, send_method, COMMON_COMMAND_40);
}

Answer ask_yes_no(Host& h, std::string_view question, std::string_view options) {
  const Int choice = h.SELECT_FROM_LIST(question, options);
  if (choice == 0) return Answer::yes;
  if (choice == LIST_CANCELLED) return Answer::cancelled;
  return Answer::no;
}

Int fix_output(Host& h, const FixedOutput& output, std::string_view level, std::string_view send_method) {
  assign_requests(h, output.setup);
  // The level must be in the store before the send, since send_through passes on the command
  // alone.
  h._fassign(output.value, level);
  return send_through(h, send_method, output.fix);
}

TrimEnd trim_until_confirmed(Host& h, Variable reading, const TrimCycle& cycle, std::string_view send_method) {
  for (;;) {
    if (h.GET_LOCAL_VAR_VALUE(cycle.prompt, reading) != UI_ACTION_OK) return TrimEnd::backed_out;
    if (send_through(h, send_method, cycle.trim) == FAILURE_RESULT) return TrimEnd::failed;
    switch (ask_yes_no(h, cycle.question, cycle.yes_no)) {
      case Answer::yes: return TrimEnd::confirmed;
      case Answer::cancelled: return TrimEnd::backed_out;
      // This break leaves only the switch, so the loop prompts again and sends the trim with the
      // newly typed reading.
      case Answer::no: break;
    }
  }
}

Int run_trim_step(Host& h, const TrimStep& step) {
  if (!confirm_all(h, step.notices)) return 1;
  if (fix_output(h, step.output, step.level) == FAILURE_RESULT) return 1;
  if (trim_until_confirmed(h, step.output.value, step.cycle) != TrimEnd::confirmed) return 1;
  return 0;
}

void run_da_trim(Host& h, std::string_view closing, void (*leave)(Host&)) {
  if (result_is(h.call("methodDA4mA"), 0)) h.call("methodDA20mA");
  h.DELAY(3, closing);
  leave(h);
}

void run_adjustment(Host& h, const Adjustment& adjustment) {
  if (h.ACKNOWLEDGE(adjustment.notice) != UI_ACTION_OK) return;
  if (fix_output(h, adjustment.output, adjustment.level) == FAILURE_RESULT) {
    adjustment.leave(h);
    return;
  }
  // How the cycle ended makes no difference here, because the exit follows in every case.
  trim_until_confirmed(h, adjustment.output.value, adjustment.cycle);
  adjustment.leave(h);
}

void run_scaled_trim(Host& h, const ScaledTrim& trim) {
  if (h.ACKNOWLEDGE(trim.ammeter_notice) != UI_ACTION_OK) return;
  if (h.ACKNOWLEDGE(trim.notice_4mA) != UI_ACTION_OK) return;
  fix_output(h, trim.output, kLevel4mA, trim.send_method);
  trim_until_confirmed(h, trim.output.value, trim.cycle_4mA, trim.send_method);
  if (h.ACKNOWLEDGE(trim.notice_20mA) != UI_ACTION_OK) {
    trim.leave(h);
    return;
  }
  // Assigns the variable afresh: a reading such as 4.02 left by the 4 mA cycle is replaced by
  // "20.00" before the send.
  fix_output(h, trim.output, kLevel20mA, trim.send_method);
  trim_until_confirmed(h, trim.output.value, trim.cycle_20mA, trim.send_method);
  h.DELAY(3, trim.closing);
  trim.leave(h);
}

void run_level_loop(Host& h, const LevelLoop& loop) {
  if (!loop.notice.empty() && h.ACKNOWLEDGE(loop.notice) != UI_ACTION_OK) return;
  // The prompt stores the typed level in loop.level itself, so the send needs no assignment before
  // it.
  while (h.GET_LOCAL_VAR_VALUE(loop.prompt, loop.level) == UI_ACTION_OK)
    if (h.send_command(loop.fix) == FAILURE_RESULT) break;
  loop.leave(h);
  h.DELAY(3, loop.closing);
}

}  // namespace hart::shapes
