#pragma once
// Steps: the reads a method runs in a fixed order, as dependent re-reads after
// a send, as a hook or page reader, or as a device-information read. A step is
// a read command (ReadCommand), a method called by name, a mode dispatch (an
// integer variable whose value selects further steps), or a pause (sleep) for
// a device that needs time before it answers.
//
//   constexpr shapes::DispatchCase kSimulationCases[] = {
//       {1, {shapes::MethodCall{"ReadSimCurrent"}}},
//       {2, {shapes::MethodCall{"ReadSimLevel"}}},
//   };
//   constexpr shapes::Dispatch kBySimulation{VAR_SIMULATION, kSimulationCases};
//   constexpr shapes::Steps kAfterSimulation{UNIVERSAL_COMMAND_3, kBySimulation};
//
// Tables given here must live in static storage: rows refer to them.
#include <span>
#include <string_view>

#include "dd/shapes/fixed_list.hpp"
#include "host/method.hpp"

namespace hart::shapes {

// When a write's dependent re-reads run, judged by its send's result.
enum class ReReads {
  never,
  after_success,  // only when the send did not give the failure result
  always,         // whatever the send gave
  after_failure,  // only when the send gave the failure result
};

// True when `when` admits re-reads after a send that gave `send_result`.
bool re_reads_due(Int send_result, ReReads when);

// A method of the package, called by name as a step (a read method, which may
// set request variables before its own read, or a group reader).
struct MethodCall {
  std::string_view name;
};

// A pause of the host (sleep) as a step.
struct Pause {
  Int milliseconds;
};

struct Dispatch;

// One step: a read command, a method by name, a mode dispatch, or a pause.
class Step {
 public:
  enum class Kind { command, method, dispatch, pause };

  constexpr Step() = default;
  constexpr Step(Command command) : name_{command.name} {}  // NOLINT(google-explicit-constructor)
  constexpr Step(MethodCall method) : name_{method.name}, kind_{Kind::method} {}  // NOLINT
  constexpr Step(const Dispatch& dispatch) : dispatch_{&dispatch}, kind_{Kind::dispatch} {}  // NOLINT
  constexpr Step(Pause pause) : pause_ms_{pause.milliseconds}, kind_{Kind::pause} {}  // NOLINT

  constexpr Kind kind() const { return kind_; }
  // The command or method name; empty for a dispatch or a pause.
  constexpr std::string_view name() const { return name_; }
  constexpr const Dispatch* dispatch() const { return dispatch_; }
  // The milliseconds of a pause; 0 for the other kinds.
  constexpr Int pause_ms() const { return pause_ms_; }

  void run(Host& h) const;

 private:
  std::string_view name_;
  const Dispatch* dispatch_ = nullptr;
  Int pause_ms_ = 0;
  Kind kind_ = Kind::command;
};

// The steps of one row, in the order they run (12 in place; name an array for more).
using Steps = FixedList<Step, 12>;

// One value of a mode dispatch and the steps it runs.
struct DispatchCase {
  Int value;
  Steps steps;
};

// Reads `variable` as an integer (the store's value, no exchange) and runs the
// steps of the first case of that value; any other value runs nothing.
struct Dispatch {
  Variable variable;
  std::span<const DispatchCase> cases;
};

// Tells the package every method that `steps` call by name (those of a
// dispatch's cases included), as called by `method` (Package::refers).
void refer_to_steps(Package& package, std::string_view method, const Steps& steps);

// Runs every step in order; results are not tested.
void run_steps(Host& h, const Steps& steps);

// Runs `steps` in order when `when` admits `send_result`.
void run_re_reads(Host& h, Int send_result, const Steps& steps, ReReads when);

// A method that only runs its steps (a hook, a page reader, a device-information read).
struct StepMethod {
  std::string_view method;
  Steps steps;
};
void define_step_methods(Package& package, std::span<const StepMethod> methods);

}  // namespace hart::shapes
