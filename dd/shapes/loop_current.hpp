#pragma once
// The fixed-output shapes: fixing an output at a level, the trim cycle against
// a typed ammeter reading, the D/A trim step and the procedures built from
// them. Every text comes from the calling package; rows must live in static
// storage when a defined method refers to them.
//
// Contract on the fixed mode: whatever fixes the output leaves it fixed. The
// procedures run_adjustment, run_da_trim, run_scaled_trim and run_level_loop
// end every path that sent a level with their exit; run_trim_step never
// exits, its caller does.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "host/host.hpp"
#include "host/ids.hpp"

namespace hart::shapes {

// The levels that the loop-current procedures fix, as decimal text.
inline constexpr std::string_view kLevel4mA = "4.00";
inline constexpr std::string_view kLevel20mA = "20.00";

// Returns the loop current to normal: "0.00" into VAR_AO_LOOP, then
// common-practice command 40; its result is not tested. The second form sends
// through the package's paced-send method (dd/shapes/paced_send.hpp).
void exit_fixed_current(Host& h);
void exit_fixed_current(Host& h, std::string_view send_method);

// The answer to a yes/no list whose options put yes first ("是Yes;否No",
// "是;否"): index 0 is yes, -1 is cancel, any other index counts as no.
enum class Answer { yes, no, cancelled };
Answer ask_yes_no(Host& h, std::string_view question, std::string_view options);

// An output that can be fixed: the variable that carries both the level to fix
// and the ammeter reading of a trim, the command that fixes the output at that
// level, and the request variables assigned before the level on every fix (an
// analog channel's number and unit code; none for the loop current).
struct FixedOutput {
  Variable value;
  Command fix;
  Requests setup{};
};
inline constexpr FixedOutput kLoopCurrent{VAR_AO_LOOP, COMMON_COMMAND_40};

// Assigns the setup requests, then `level` into the output's value, and sends
// the fixing command (through `send_method` when it names one); returns its
// result.
Int fix_output(Host& h, const FixedOutput& output, std::string_view level, std::string_view send_method = {});

// One trim cycle, repeated until the user confirms the output: the prompt for
// the ammeter reading (GET_LOCAL_VAR_VALUE into the output's value), the trim
// command that carries it, and the yes/no question with its options.
struct TrimCycle {
  std::string_view prompt;
  Command trim;
  std::string_view question;
  std::string_view yes_no;
};

// How a trim cycle ended.
enum class TrimEnd {
  confirmed,   // the user answered yes
  backed_out,  // the prompt was not accepted, or the list was cancelled
  failed,      // the trim command gave the failure result
};

// Runs the cycle until it ends: prompt, trim send (through `send_method` when
// it names one), question; "no" repeats.
TrimEnd trim_until_confirmed(Host& h, Variable reading, const TrimCycle& cycle,
                             std::string_view send_method = {});

// A D/A trim step: notices (all must be confirmed), fix the output at the
// level, then the trim cycle.
struct TrimStep {
  Dialogs notices;
  FixedOutput output;
  std::string_view level;
  TrimCycle cycle;
};

// Returns 0 when the user confirmed the output, 1 when a notice, the prompt or
// the list was backed out of or a send gave the failure result. The output
// stays fixed at the level on every path: the caller performs the exit.
Int run_trim_step(Host& h, const TrimStep& step);

// The D/A trim: calls methodDA4mA by name and, only when it returned 0,
// methodDA20mA (result unused), so a package's replacements run; then the
// closing message for 3 seconds and `leave`, on every path.
void run_da_trim(Host& h, std::string_view closing, void (*leave)(Host&) = exit_fixed_current);

// An adjustment at one level: the ammeter notice, fix the output (the loop
// current unless the row names another) at the level, the trim cycle, then
// the exit (`leave`). A failed fix performs
// the exit at once; no closing message on any path.
struct Adjustment {
  std::string_view notice;
  std::string_view level;
  TrimCycle cycle;
  FixedOutput output = kLoopCurrent;
  void (*leave)(Host&) = exit_fixed_current;
};
void run_adjustment(Host& h, const Adjustment& adjustment);

// The scaled D/A trim of the output (the loop current unless the row names
// another) at 4 and 20 mA, leaving the fixed mode with `leave`. The fixing sends are
// not tested, and a 4 mA cycle that ends in any way goes on to 20 mA. Backing
// out of a notice before anything was sent returns at once; backing out of
// the 20 mA notice performs the exit and returns without the closing message;
// every other path ends with the closing message, then the exit. The fixing
// and trim sends go through the package's paced-send method when
// `send_method` names one; the exit is `leave`'s own.
struct ScaledTrim {
  std::string_view ammeter_notice;
  std::string_view notice_4mA;
  TrimCycle cycle_4mA;
  std::string_view notice_20mA;
  TrimCycle cycle_20mA;
  std::string_view closing;
  FixedOutput output = kLoopCurrent;
  void (*leave)(Host&) = exit_fixed_current;
  std::string_view send_method{};
};
void run_scaled_trim(Host& h, const ScaledTrim& trim);

// A loop test: the notice (empty: none), then, as often as the user likes, the
// prompt for a level (GET_LOCAL_VAR_VALUE into `level`) and its send, each
// accepted level fixed at once. Backing out of the prompt or the failure
// result ends the loop; then `leave` and the closing message for 3 seconds, on
// every path that passed the notice.
struct LevelLoop {
  std::string_view notice;
  std::string_view prompt;
  Variable level;
  Command fix;
  void (*leave)(Host&);
  std::string_view closing;
};
void run_level_loop(Host& h, const LevelLoop& loop);

}  // namespace hart::shapes
