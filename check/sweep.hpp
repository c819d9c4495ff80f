#pragma once
// The fault sweep: every method of every package of a runtime tree, run on the
// reference host in-process under fault modes of the device and of the user.
// A run must end with its return or a clear error; it fails when a method
// calls what its table cannot serve, throws anything but the host's Error,
// asks without end, loops without end over host operations, stores a
// non-finite real it computed, or sends a command while a variable of its own
// (assigned, or entered at its prompt) holds one; a value the device reported,
// and a copy of it, is the device's (see RunSetup::non_finite_faults). A run
// that takes longer than the time bound (a loop without host operations) or
// that crashes ends the whole sweep, naming what ran.
//
// How the modes answer. The device answers every exchange with 0 and stores
// nothing, the user confirms, enters 1 and chooses entry 0; each mode changes
// one of these. A mode's fault answers serve the first kFaultAnswers dialogs
// of a run; every later dialog is cancelled, so that a method that loops until
// the user backs out comes to its end. A value the variable cannot take (a
// text for a number, a non-finite number where the host refuses one) is
// refused, and the user then backs out. The replies modes set the variables
// the plain run read: to their kind's extremes, or to NaN and the infinities
// (only those read as reals; an integer or a text holds none).
//
// Arguments. An integer or real parameter gets 0 in every mode, and 1, -1 and
// the largest and smallest values in four modes of its own. An identifier
// parameter (a command or a variable the method is given) gets the dummy
// identifier kSweepIdentifier: the reference host takes any name, so the
// method runs its whole path with it.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/method.hpp"
#include "host/loader.hpp"
#include "sim/datum.hpp"
#include "sim/ref_host.hpp"

namespace hart::check {

inline constexpr std::size_t kFaultAnswers = 16;
inline constexpr std::string_view kSweepIdentifier = "SWEEP_IDENTIFIER";
// Bounds of one run: dialogs, host operations, time.
inline constexpr std::size_t kSweepDialogs = sim::kRunLimits.dialogs;
inline constexpr std::size_t kSweepOperations = sim::kRunLimits.operations;
inline constexpr std::chrono::seconds kSweepTimeBound{20};

enum class Mode {
  plain,           // the device answers 0, the user confirms, enters 1, chooses 0
  commands_fail,   // every exchange gives the failure result
  dialogs_cancel,  // every dialog is cancelled
  select_99,       // lists are answered 99
  select_minus_5,  // lists are answered -5
  enter_0,         // values entered: 0
  enter_minus_1,   // -1
  enter_1e308,     // 1e308
  enter_text,      // a text
  enter_nan,       // NaN
  enter_inf,       // infinity
  enter_minus_inf, // minus infinity
  replies_max,     // every reply sets the variables the method reads (in the plain run) to the largest values
  replies_min,     // ... to the smallest values (and an empty text)
  reply_one_max,   // one run per variable the plain run read: every reply sets that one alone to its largest
  reply_one_min,   // ... to its smallest value (the others stay as the plain device leaves them)
  replies_nan,     // every reply sets the variables the method reads as reals to NaN
  replies_inf,     // ... to infinity
  replies_minus_inf,  // ... to minus infinity
  reply_one_nan,   // one run per variable the plain run read as a real: every reply sets that one alone to NaN
  reply_one_inf,   // ... to infinity
  reply_one_minus_inf,  // ... to minus infinity
  argument_1,      // number arguments 1 (modes of methods with number parameters only)
  argument_minus_1,
  argument_max,
  argument_min,
};
inline constexpr Mode kModes[] = {
    Mode::plain,         Mode::commands_fail,     Mode::dialogs_cancel,    Mode::select_99,
    Mode::select_minus_5, Mode::enter_0,          Mode::enter_minus_1,     Mode::enter_1e308,
    Mode::enter_text,    Mode::enter_nan,         Mode::enter_inf,         Mode::enter_minus_inf,
    Mode::replies_max,   Mode::replies_min,       Mode::reply_one_max,     Mode::reply_one_min,
    Mode::replies_nan,   Mode::replies_inf,       Mode::replies_minus_inf, Mode::reply_one_nan,
    Mode::reply_one_inf, Mode::reply_one_minus_inf, Mode::argument_1,      Mode::argument_minus_1,
    Mode::argument_max,  Mode::argument_min,
};
std::string_view mode_name(Mode mode);
std::optional<Mode> mode_named(std::string_view name);
// True for the modes that change number arguments.
bool argument_mode(Mode mode);
// True for the modes that run once per variable the plain run read (as a
// real, for the non-finite ones).
bool per_variable_mode(Mode mode);

enum class Outcome {
  returned,  // the method returned
  stopped,   // the run stopped on a clear error of the host (a value that does not fit...)
  failed,    // a fault of the method: see the file comment
};

// A variable the method read, and as which kind (the Datum alternative).
struct Read {
  std::string variable;
  std::size_t kind = 0;
};

// What one run gave.
struct RunReport {
  Outcome outcome = Outcome::returned;
  std::string message;  // the error, when it did not return
  std::string mode;     // the mode's name, with the variable of a per-variable mode
  std::string non_finite;  // the variable that held a non-finite value the method stored or sent
  std::string script;   // a run script that reproduces the run with `hartmethods run`
  std::vector<Value> args;
};

// One run of `method` of `table` under `mode`. A plain run fills `reads`, the
// replies modes use them; a per-variable mode fills reads[variable] alone.
RunReport run_once(const std::shared_ptr<const MethodTable>& table, std::string_view method, Mode mode,
                   std::vector<Read>& reads, std::size_t variable = 0);

// The arguments a method gets in a mode, derived from its parameters.
std::vector<Value> sweep_arguments(std::span<const Parameter> parameters, Mode mode);

struct SweepOptions {
  std::filesystem::path runtime;
  std::vector<std::string> packages;  // load paths ("/dd/..."); empty: every package of the tree
  std::string method;                 // empty: every method of each table
  std::optional<Mode> mode;           // empty: every mode
  unsigned jobs = 1;
  std::filesystem::path out;  // where the scripts of failed runs go
  std::chrono::milliseconds time_bound = kSweepTimeBound;
};

struct SweepTotals {
  std::size_t runs = 0, returned = 0, stopped = 0, failed = 0;
  void add(Outcome outcome);
};

struct SweepResult {
  std::size_t packages = 0, methods = 0;
  SweepTotals totals;
  std::vector<std::pair<std::string, SweepTotals>> by_package;  // in package order
  std::vector<std::pair<Mode, SweepTotals>> by_mode;            // in mode order
  std::vector<std::string> failures;                            // one report each, with how to reproduce it
  // The clear errors runs stopped on: each message once, with its count and
  // the first run that gave it.
  struct Stop {
    std::string message, first;
    std::size_t count = 0;
  };
  std::vector<Stop> stops;
  std::vector<std::string> load_errors;                         // packages whose table could not be built
  double seconds = 0;
};

// The sweep, on `options.jobs` threads. The watchdog ends the process when a
// run passes the time bound, after naming it on `log`.
class Sweep {
 public:
  explicit Sweep(SweepOptions options);
  ~Sweep();
  SweepResult run(std::ostream& log);
  // Names the runs under way on file descriptor `fd`, with write(2) alone, so
  // that a crash handler may call it.
  void name_running(int fd) const noexcept;

 private:
  struct Item;
  struct Worker;
  SweepOptions options_;
  std::vector<Item> items_;
  std::unique_ptr<Worker[]> workers_;
  unsigned worker_count_ = 0;
};

// Prints the sweep's tables: per mode, per package, and the failures.
void print_sweep(std::ostream& out, const SweepResult& result, unsigned jobs);

}  // namespace hart::check
