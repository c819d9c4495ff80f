/*
 * Runs step lists against the host and reports the methods they call to the package. A dispatch
 * holds step lists of its own, so run_steps and Step::run call each other to any depth.
 */
#include "dd/shapes/steps.hpp"

namespace hart::shapes {

bool re_reads_due(Int send_result, ReReads when) {
  const bool failed = send_result == FAILURE_RESULT;
  return when == ReReads::always || (when == ReReads::after_success && !failed) ||
         (when == ReReads::after_failure && failed);
}

void Step::run(Host& h) const {
  switch (kind_) {
    case Kind::command: h.ReadCommand(Command{name_}); return;
    case Kind::method: h.call(name_); return;
    case Kind::dispatch: {
      // Read only when this step is reached, so an earlier step in the list can refresh the
      // variable first. With cases 1 and 2, a value of 2 runs the second case and 3 runs nothing.
      const Int value = h._ivar_value(dispatch_->variable);
      for (const DispatchCase& row : dispatch_->cases)
        if (row.value == value) {
          run_steps(h, row.steps);
          return;
        }
      return;
    }
    case Kind::pause: h.sleep(pause_ms_); return;
  }
}

void refer_to_steps(Package& package, std::string_view method, const Steps& steps) {
  for (const Step& step : steps) {
    switch (step.kind()) {
      case Step::Kind::command:
      case Step::Kind::pause: break;
      case Step::Kind::method: package.refers(method, step.name()); break;
      case Step::Kind::dispatch:
        // The value is not known at definition time, so every case is walked; a dispatch that led
        // back to itself would recurse without end.
        for (const DispatchCase& row : step.dispatch()->cases) refer_to_steps(package, method, row.steps);
        break;
    }
  }
}

void run_steps(Host& h, const Steps& steps) {
  for (const Step& step : steps) step.run(h);
}

void run_re_reads(Host& h, Int send_result, const Steps& steps, ReReads when) {
  if (re_reads_due(send_result, when)) run_steps(h, steps);
}

void define_step_methods(Package& package, std::span<const StepMethod> methods) {
  for (const StepMethod& row : methods) {
    package.define(row.method, [&row](Host& h) { run_steps(h, row.steps); });
    refer_to_steps(package, row.method, row.steps);
  }
}

}  // namespace hart::shapes
