/*
 * Runs package methods against a made-up user and device that misbehave in one chosen way, a mode,
 * and sorts the runs into returned, stopped or failed. Sweep::run loads the method tables, builds
 * one item per method and lets workers take items from a shared counter; each run goes through
 * run_once, which joins a FaultUser and a FaultDevice to a fresh host. The plain run of a method
 * has to come first, because the variables it reads decide what the replies modes send. A watchdog
 * and name_running observe the workers through their atomics. Results are totalled after the
 * workers have joined, and print_sweep writes them out.
 */
#include "check/sweep.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <limits>
#include <thread>
#include <typeinfo>

#include "host/constants.hpp"
#include "host/text.hpp"
#include "sim/ref_host.hpp"

namespace hart::check {

using namespace hart::sim;

namespace {

// mode_name indexes this table with the value of a Mode, and mode_named pairs entry i with
// kModes[i], so the names, kModes and the values of Mode must keep one order. With plain first,
// mode_named("plain") gives kModes[0].
constexpr std::array<std::string_view, std::size(kModes)> kModeNames = {
    "plain",         "commands-fail",  "dialogs-cancel", "select-99",     "select--5",      "enter-0",
    "enter--1",      "enter-1e308",    "enter-text",     "enter-nan",     "enter-inf",      "enter--inf",
    "replies-max",   "replies-min",    "reply-one-max",  "reply-one-min", "replies-nan",    "replies-inf",
    "replies--inf",  "reply-one-nan",  "reply-one-inf",  "reply-one--inf", "argument-1",    "argument--1",
    "argument-max",  "argument-min",
};

constexpr Real kNan = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

// The modes whose replies set every variable the plain run read.
bool all_replies_mode(Mode mode) {
  // FaultDevice fills its reply from all the reads for these modes, while the reply-one modes take
  // a single read. A new replies mode left out here would send no values.
  return mode == Mode::replies_max || mode == Mode::replies_min || mode == Mode::replies_nan ||
         mode == Mode::replies_inf || mode == Mode::replies_minus_inf;
}

// What the replies of a mode set a variable read as `read.kind` to, or
// nothing when the mode leaves it alone. The largest and smallest values: a
// long text with list separators in it, for methods that build a list or a
// prompt from a device's text. The non-finite values go only into what was
// read as a real: an integer or a text cannot hold one.
std::optional<Datum> reply_value(Mode mode, const Read& read) {
  // Keeps the value in the kind the method read: 0 gives the integer, 1 the real and anything else
  // the text. In replies-max a variable read as a real gets 1e308, one read as an integer the
  // largest Int.
  auto by_kind = [&](Int integer, Real real, std::string text) -> Datum {
    if (read.kind == 0) return integer;
    if (read.kind == 1) return real;
    return text;
  };
  switch (mode) {
    case Mode::replies_max:
    case Mode::reply_one_max: {
      std::string text;
      for (int i = 0; i < 150; ++i) text += "X;";
      // The text here is 150 times "X;", so 300 characters holding 150 separators.
      return by_kind(std::numeric_limits<Int>::max(), 1e308, text);
    }
    case Mode::replies_min:
    // The smallest text is the empty one. As with the largest values, every kind gets an answer,
    // so the extreme modes skip no variable.
    case Mode::reply_one_min: return by_kind(std::numeric_limits<Int>::min(), -1e308, "");
    default: break;
  }
  // Past this point only the non-finite modes can yield a value, and only for a real. The same
  // nullopt tells runs_for that a reply-one-nan run for an integer variable would change nothing.
  if (read.kind != 1) return std::nullopt;
  switch (mode) {
    case Mode::replies_nan:
    case Mode::reply_one_nan: return Datum{kNan};
    case Mode::replies_inf:
    case Mode::reply_one_inf: return Datum{kInf};
    case Mode::replies_minus_inf:
    case Mode::reply_one_minus_inf: return Datum{-kInf};
    default: return std::nullopt;
  }
}

// True when a per-variable mode has a run for `read`.
bool runs_for(Mode mode, const Read& read) { return reply_value(mode, read).has_value(); }

// A value as a run script writes it, so that it reads back as the same kind.
std::string script_value(const Datum& value) {
  if (const Real* real = std::get_if<Real>(&value)) {
    std::string written = text(*real);
    // A real whose text shows no sign of being one gets a decimal part: "100" becomes "100.0",
    // which a script does not take for an integer. The letters e and n leave exponents, nan and
    // inf as they are.
    if (written.find_first_of(".en") == std::string::npos) written += ".0";
    return written;
  }
  return display(value);
}

// Renders an argument for the command line of a failure report. Reals go through script_value so
// that 0 is written as a real; other kinds are written as text gives them.
std::string argument_text(const Value& value) {
  if (const Real* real = std::get_if<Real>(&value)) return script_value(*real);
  return text(value);
}

// The user of a mode: its fault answers for the first kFaultAnswers dialogs,
// then cancel. Every answer is kept as a run script line.
class FaultUser final : public User {
 public:
  // Holds a reference to the caller's list, which must outlive this user: run_once reads the
  // answers after the run to write the script.
  FaultUser(Mode mode, std::vector<std::string>& answers) : mode_(mode), answers_(answers) {}

  Int acknowledge(std::string_view) override {
    if (cancelling()) return cancel();
    answers_.emplace_back("ok");
    return UI_ACTION_OK;
  }

  std::optional<Datum> enter(std::string_view, std::string_view, std::string_view, std::string_view refusal) override {
    // The value was refused: this user backs out, as a scripted run would
    // have to (a script's refused value stops the run).
    if (!refusal.empty()) {
      // Replaces the line of the answer just refused: in enter-0, "enter 0" turns into "cancel".
      // This relies on a refusal coming only after a value was entered, so that the last line is
      // that value. The dialog is not counted again, since cancelling() has not been called on
      // this path.
      answers_.back() = "cancel";
      return std::nullopt;
    }
    if (cancelling()) {
      // Called for the script line it adds; the action code it returns has no use here.
      cancel();
      return std::nullopt;
    }
    // Modes that are not about entered values answer with the integer 1, so their runs get past
    // the dialog to the fault they are meant to provoke.
    Datum value = Int{1};
    switch (mode_) {
      case Mode::enter_0: value = Int{0}; break;
      case Mode::enter_minus_1: value = Int{-1}; break;
      case Mode::enter_1e308: value = Real{1e308}; break;
      case Mode::enter_text: value = std::string("abc"); break;
      case Mode::enter_nan: value = kNan; break;
      case Mode::enter_inf: value = kInf; break;
      case Mode::enter_minus_inf: value = -kInf; break;
      default: break;
    }
    answers_.push_back("enter " + script_value(value));
    return value;
  }

  Int select(std::string_view, const std::vector<std::string_view>&) override {
    Int choice = 0;
    // Once the user is cancelling, the mode's bad choice is no longer given, so a method that
    // repeats its menu on a bad choice is offered a way out. Otherwise modes without a choice of
    // their own take 0.
    if (cancelling()) choice = LIST_CANCELLED;
    else if (mode_ == Mode::select_99) choice = 99;
    else if (mode_ == Mode::select_minus_5) choice = -5;
    answers_.push_back("select " + text(choice));
    return choice;
  }

  void show(std::string_view) override {}

 private:
  // Counts the dialog as well as testing it, so it must be called exactly once per dialog. The
  // increment comes before the comparison: dialogs 1 to kFaultAnswers get the mode's answer and
  // the next one is cancelled. In dialogs-cancel the first test decides and nothing is counted.
  bool cancelling() { return mode_ == Mode::dialogs_cancel || ++dialogs_ > kFaultAnswers; }
  Int cancel() {
    answers_.emplace_back("cancel");
    return UI_ACTION_CANCEL;
  }

  Mode mode_;
  std::vector<std::string>& answers_;
  std::size_t dialogs_ = 0;
};

// The device of a mode. It keeps the commands exchanged, in order, for the
// run script; in the plain run it learns which variables the method reads.
class FaultDevice final : public Device {
 public:
  // Builds the whole reply before the run starts, so each command gets the same values. In the
  // plain run `reads` is still empty and the reply stays empty too.
  FaultDevice(Mode mode, std::vector<Read>& reads, std::size_t variable) : mode_(mode), reads_(reads) {
    auto add = [&](const Read& read) {
      if (std::optional<Datum> value = reply_value(mode, read)) reply_.emplace_back(read.variable, std::move(*value));
    };
    if (all_replies_mode(mode))
      for (const Read& read : reads) add(read);
    // An index beyond the reads leaves the reply empty, which makes the device behave as in the
    // plain run.
    if (per_variable_mode(mode) && variable < reads.size()) add(reads[variable]);
  }

  Exchange exchange(std::string_view command) override {
    // Each command is kept once, in the order first sent, since one script line covers its
    // repeats.
    if (std::find(commands_.begin(), commands_.end(), command) == commands_.end()) commands_.emplace_back(command);
    if (mode_ == Mode::commands_fail) return {FAILURE_RESULT, nullptr};
    // Hands out a pointer to the member, which stays unchanged after the constructor; the device
    // must outlive the use of the exchange. A null reply means the command succeeded and set
    // nothing.
    return {0, reply_.empty() ? nullptr : &reply_};
  }

  void read(std::string_view variable, std::size_t kind) override {
    // Reads are recorded in the plain run alone. Later runs must not grow the list, because a
    // worker publishes a pointer to a name inside it while they are under way.
    if (mode_ != Mode::plain) return;
    // The first read of a variable fixes its kind; a later read of the same variable as another
    // kind is ignored.
    if (std::none_of(reads_.begin(), reads_.end(), [&](const Read& r) { return r.variable == variable; }))
      reads_.push_back({std::string(variable), kind});
  }

  // The device lines of a run script that answers as this device did.
  std::string script_lines() const {
    std::string lines;
    for (const std::string& command : commands_) {
      if (mode_ == Mode::commands_fail) {
        lines += "result " + command + " 0x80\n";
      } else if (!reply_.empty()) {
        // Commands that got no values produce no line at all, so a plain run's script has no
        // device lines.
        lines += "reply " + command;
        for (const auto& [variable, value] : reply_) lines += " " + variable + " " + script_value(value);
        lines += '\n';
      }
    }
    return lines;
  }

 private:
  Mode mode_;
  std::vector<Read>& reads_;
  Reply reply_;
  std::vector<std::string> commands_;
};

// Both the run and the script written for a failure list their configurations from here, so a
// repeated run starts with the same two.
constexpr std::string_view kSweepConfigs[] = {"sweep-a", "sweep-b"};

}  // namespace

std::string_view mode_name(Mode mode) { return kModeNames[static_cast<std::size_t>(mode)]; }

std::optional<Mode> mode_named(std::string_view name) {
  for (std::size_t i = 0; i < kModeNames.size(); ++i)
    if (kModeNames[i] == name) return kModes[i];
  return std::nullopt;
}

bool per_variable_mode(Mode mode) {
  return mode == Mode::reply_one_max || mode == Mode::reply_one_min || mode == Mode::reply_one_nan ||
         mode == Mode::reply_one_inf || mode == Mode::reply_one_minus_inf;
}

bool argument_mode(Mode mode) {
  return mode == Mode::argument_1 || mode == Mode::argument_minus_1 || mode == Mode::argument_max ||
         mode == Mode::argument_min;
}

// Builds one value per parameter, in order. Modes that are not argument modes pass zeros; in
// argument-max an integer, a real and an identifier become the largest Int, 1e308 and
// kSweepIdentifier.
std::vector<Value> sweep_arguments(std::span<const Parameter> parameters, Mode mode) {
  std::vector<Value> args;
  for (const Parameter parameter : parameters) {
    if (parameter == Parameter::identifier) {
      args.emplace_back(Identifier{kSweepIdentifier});
      continue;
    }
    const bool integer = parameter == Parameter::integer;
    switch (mode) {
      // Both arms are wrapped in Value because a bare choice between an Int and a Real would turn
      // the integer into a real.
      case Mode::argument_1: args.emplace_back(integer ? Value{Int{1}} : Value{Real{1}}); break;
      case Mode::argument_minus_1: args.emplace_back(integer ? Value{Int{-1}} : Value{Real{-1}}); break;
      case Mode::argument_max:
        args.emplace_back(integer ? Value{std::numeric_limits<Int>::max()} : Value{Real{1e308}});
        break;
      case Mode::argument_min:
        args.emplace_back(integer ? Value{std::numeric_limits<Int>::min()} : Value{Real{-1e308}});
        break;
      default: args.emplace_back(integer ? Value{Int{0}} : Value{Real{0}}); break;
    }
  }
  return args;
}

// Makes one run and turns whatever it throws into a report, so nothing the method raises reaches
// the worker thread. `reads` is filled when the mode is plain and only read in the other modes;
// `variable` matters to the per-variable modes alone.
RunReport run_once(const std::shared_ptr<const MethodTable>& table, std::string_view method, Mode mode,
                   std::vector<Read>& reads, std::size_t variable) {
  RunReport report;
  report.mode = mode_name(mode);
  // The label names the variable too, as in "reply-one-max VAR_PV", so the runs of one mode can be
  // told apart in reports and file names.
  if (per_variable_mode(mode) && variable < reads.size()) report.mode += " " + reads[variable].variable;
  const Method* entry = table->method(method);
  // With an unknown method the arguments stay empty, and the host is left to report the name when
  // it is run.
  if (entry) report.args = sweep_arguments(entry->parameters(), mode);
  Script script;
  script.name = "(fault sweep)";
  for (std::string_view name : kSweepConfigs) script.configs.emplace_back(name);
  // A new store for each run, so that nothing a method saves can change the outcome of a later
  // run.
  MemoryConfigStore configs;
  std::vector<std::string> answers;
  FaultUser user(mode, answers);
  FaultDevice device(mode, reads, variable);
  RunSetup setup;
  setup.user = &user;
  setup.device = &device;
  setup.limits = {kSweepDialogs, kSweepOperations};
  setup.non_finite_faults = true;
  auto end = [&](Outcome outcome, std::string message) {
    report.outcome = outcome;
    report.message = std::move(message);
  };
  // Handlers are tried in order, so the specific errors come before Error. A plain Error counts as
  // stopped, a clear refusal; the errors named before it and all foreign exceptions count as
  // failed. A run that throws nothing keeps the outcome the report began with.
  try {
    RefHost host(table, script, configs, setup);
    host.run(method, report.args);
  } catch (const LimitError& e) {
    end(Outcome::failed, e.what());
  } catch (const NonFiniteError& e) {
    end(Outcome::failed, e.what());
    report.non_finite = e.variable();
  } catch (const CallError& e) {
    end(Outcome::failed, e.what());
  } catch (const Error& e) {
    end(Outcome::stopped, e.what());
  } catch (const std::exception& e) {
    end(Outcome::failed, std::string("threw ") + typeid(e).name() + ": " + e.what());
  } catch (...) {
    end(Outcome::failed, "threw something that is no std::exception");
  }
  // Only a failed run gets a script: its configurations first, then the device lines, then the
  // user's answers in the order given.
  if (report.outcome == Outcome::failed) {
    report.script = "# The fault sweep's run in mode " + report.mode + ": " + report.message + "\n";
    for (std::string_view name : kSweepConfigs) report.script += "config " + quote(name) + "\n";
    report.script += device.script_lines();
    for (const std::string& answer : answers) report.script += answer + "\n";
  }
  return report;
}

// Keeps runs equal to returned + stopped + failed; an outcome that is neither returned nor stopped
// counts as failed.
void SweepTotals::add(Outcome outcome) {
  ++runs;
  if (outcome == Outcome::returned) ++returned;
  else if (outcome == Outcome::stopped) ++stopped;
  else ++failed;
}

// ---- The sweep --------------------------------------------------------------

struct Sweep::Item {
  // Index into the packages of the sweep, shared by the tables and the totals per package.
  std::size_t package = 0;
  std::string method;
  std::vector<Mode> modes;
  std::string label;  // "PACKAGE METHOD", for the watchdog and crash handlers
  // One per run: its mode, its outcome, and the report of a failed run or the
  // message of a stopped one.
  struct Result {
    Mode mode;
    std::string mode_label;
    Outcome outcome;
    std::string text;
  };
  // Written only by the worker that took the item and read after all workers have joined, so it
  // needs no lock.
  std::vector<Result> results;
};

// What a worker is doing, for other threads to see. The fields are atomic because the watchdog and
// name_running read them during a run; atomics cannot be moved, so the workers live in an array of
// fixed size.
struct Sweep::Worker {
  std::atomic<std::int64_t> started{0};  // steady-clock nanoseconds of the run under way; 0 when idle
  std::atomic<std::size_t> item{0};
  std::atomic<std::size_t> mode{0};
  std::atomic<const std::string*> variable{nullptr};  // of a per-variable mode, while its run is under way
  std::atomic<std::thread::id> thread{};
};

Sweep::Sweep(SweepOptions options) : options_(std::move(options)) {}
// Defined here, where Item and Worker are complete, because destroying the members needs their
// full types.
Sweep::~Sweep() = default;

// Meant to be called while the process is failing: it reads the atomics and sends existing text
// straight to the descriptor with write, building no strings and using no stream. A short write
// continues with the rest; an error gives up on that piece.
void Sweep::name_running(int fd) const noexcept {
  auto put = [fd](std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = ::write(fd, text.data(), text.size());
      if (n <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  };
  // The handler runs on the thread whose run failed: that run first, then the
  // others under way.
  const std::thread::id self = std::this_thread::get_id();
  for (const bool own : {true, false})
    for (unsigned w = 0; w < worker_count_; ++w) {
      const Worker& worker = workers_[w];
      // Skips idle workers, and in each of the two passes the workers that belong to the other
      // pass.
      if (worker.started.load() == 0 || (worker.thread.load() == self) != own) continue;
      const std::size_t item = worker.item.load();
      if (item >= items_.size()) continue;
      put(own ? "fault sweep: the run that failed: " : "fault sweep: also running: ");
      put(items_[item].label);
      put(" (mode ");
      put(kModeNames[worker.mode.load() % kModeNames.size()]);
      // The name is printed for the calling thread only. Another worker may finish its run and
      // release its list of reads at this moment, which would leave the pointer dangling.
      if (const std::string* variable = worker.variable.load(); own && variable) {
        put(" ");
        put(*variable);
      }
      put(")\n");
    }
}

namespace {
// Steady time, so a change of the system clock cannot make a run look overdue.
std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// What failed, with the run script of the run (written to `out`) and the two
// commands that run it again.
std::string failure_report(const std::filesystem::path& runtime, const std::filesystem::path& out,
                           const std::string& package, const std::string& method, Mode mode,
                           const RunReport& report) {
  std::ostringstream args;
  for (const Value& arg : report.args) args << ' ' << argument_text(arg);
  // Package "/dd/Special/FD0101", method ReadDeviceInfo and mode "reply-one-max VAR_PV" give
  // FD0101-ReadDeviceInfo-reply-one-max-VAR_PV once the blanks are replaced.
  std::string stem = package.substr(package.rfind('/') + 1) + '-' + method + '-' + report.mode;
  std::replace(stem.begin(), stem.end(), ' ', '-');
  const std::filesystem::path file = out / (stem + ".script");
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::ofstream(file) << report.script;
  // Package paths carry a leading slash inside the sweep, and reports show them without it. An
  // empty path would make substr throw.
  const std::string shown = quote(std::string_view(package).substr(1));
  std::ostringstream text;
  // The second command takes the bare mode name rather than the label, since mode_named does not
  // know a name with a variable behind it.
  text << "FAIL " << package.substr(1) << ' ' << method << args.str() << " (mode " << report.mode << "): " << report.message << "\n  reproduce: hartmethods run --runtime " << runtime.string() << " --script "
       << file.string() << ' ' << shown << ' ' << method << args.str() << "\n  or: fault_sweep --runtime "
       << runtime.string() << " --package " << shown << " --method " << method << " --mode " << mode_name(mode)
       << '\n';
  return text.str();
}
}  // namespace

SweepResult Sweep::run(std::ostream& log) {
  const auto start = std::chrono::steady_clock::now();
  SweepResult result;
  const Loader loader(options_.runtime);

  // The tables, loaded before any run.
  std::vector<std::string> packages = options_.packages;
  if (packages.empty())
    for (const std::string& package : loader.packages()) packages.push_back("/" + package);
  std::vector<std::shared_ptr<const MethodTable>> tables(packages.size());
  std::vector<bool> loaded(packages.size(), false);
  for (std::size_t p = 0; p < packages.size(); ++p) {
    try {
      // Workers share the tables as const, and each run builds its own host around one.
      tables[p] = std::make_shared<const MethodTable>(loader.load(packages[p]));
      loaded[p] = true;
    } catch (const Error& e) {
      // A package that fails to load is reported and keeps its place with a null table, so index p
      // means the same package in all the lists.
      result.load_errors.push_back(packages[p] + ": " + e.what());
    }
  }

  items_.clear();
  for (std::size_t p = 0; p < packages.size(); ++p) {
    if (!loaded[p]) continue;
    for (const std::string& method : tables[p]->method_names()) {
      if (!options_.method.empty() && method != options_.method) continue;
      const std::span<const Parameter> parameters = tables[p]->method(method)->parameters();
      const bool numbers = std::any_of(parameters.begin(), parameters.end(),
                                       [](Parameter k) { return k != Parameter::identifier; });
      Item item;
      item.package = p;
      item.method = method;
      item.label = packages[p].substr(1) + " " + method;
      for (const Mode mode : kModes) {
        // A sweep of a single mode still keeps plain, whose reads the replies modes need. Its
        // result is dropped after the run.
        if (options_.mode && mode != *options_.mode && mode != Mode::plain) continue;
        // Without a number among the parameters, an argument mode would only repeat the plain run.
        if (argument_mode(mode) && !numbers) continue;
        item.modes.push_back(mode);
      }
      items_.push_back(std::move(item));
    }
  }

  // Zero jobs still gives one worker.
  worker_count_ = std::max(1u, options_.jobs);
  workers_ = std::make_unique<Worker[]>(worker_count_);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> done{false};

  auto work = [&](Worker& worker) {
    worker.thread = std::this_thread::get_id();
    // The atomic counter gives each item to one worker. All modes of a method therefore run in
    // order on one thread and can share the local list of reads. The items themselves must not be
    // added or removed while workers run.
    for (std::size_t i = next++; i < items_.size(); i = next++) {
      Item& item = items_[i];
      worker.item = i;
      // The plain run comes first: the replies modes fill what it read.
      std::vector<Read> reads;
      for (const Mode mode : item.modes) {
        worker.mode = static_cast<std::size_t>(mode);
        // A per-variable mode runs once for each variable the plain run read
        // (as a real, for the non-finite replies).
        const std::size_t runs = per_variable_mode(mode) ? reads.size() : 1;
        for (std::size_t variable = 0; variable < runs; ++variable) {
          if (per_variable_mode(mode) && !runs_for(mode, reads[variable])) continue;
          // Points into `reads`, which stays in place because only the plain run adds to it, and
          // that run publishes null here.
          worker.variable = runs > 1 || per_variable_mode(mode) ? &reads[variable].variable : nullptr;
          // Set last, after the item, mode and variable, so that whoever sees a nonzero start
          // finds the fields of this run. It is cleared first for the same reason.
          worker.started = now_ns();
          RunReport report = run_once(tables[item.package], item.method, mode, reads, variable);
          worker.started = 0;
          worker.variable = nullptr;
          // The plain run of a single-mode sweep only prepares the replies modes.
          if (options_.mode && mode != *options_.mode) continue;
          std::string text = report.outcome == Outcome::stopped ? report.message : std::string();
          if (report.outcome == Outcome::failed)
            text = failure_report(options_.runtime, options_.out, packages[item.package], item.method, mode, report);
          item.results.push_back({mode, report.mode, report.outcome, std::move(text)});
        }
      }
    }
  };

  // A run that passes the time bound loops without host operations or waits:
  // nothing can stop it in-process, so the sweep ends here, naming it.
  std::thread watchdog([&] {
    const std::int64_t bound = std::chrono::duration_cast<std::chrono::nanoseconds>(options_.time_bound).count();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      for (unsigned w = 0; w < worker_count_; ++w) {
        const std::int64_t started = workers_[w].started;
        // Checked about every 50 ms, so an overdue run is noticed slightly after the bound.
        if (started == 0 || now_ns() - started < bound) continue;
        const Item& item = items_[workers_[w].item];
        const Mode mode = kModes[workers_[w].mode];
        // The workers never write to the log, so no lock is needed. The flush at the end matters
        // because _Exit does not flush streams.
        log << "FAIL " << item.label << " (mode " << mode_name(mode) << "): the run took more than "
            << std::chrono::duration<double>(options_.time_bound).count()
            << " s; it loops without host operations\n  reproduce: fault_sweep --runtime " << options_.runtime.string()
            << " --package " << quote(packages[item.package].substr(1)) << " --method " << item.method << " --mode "
            << mode_name(mode) << std::endl;
        // Leaves without joining threads or running destructors: a join would wait for the looping
        // run forever.
        std::_Exit(3);
      }
    }
  });
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread serves as worker 0; with one job the watchdog is the
  // only extra thread.
  for (unsigned w = 1; w < worker_count_; ++w) threads.emplace_back(work, std::ref(workers_[w]));
  work(workers_[0]);
  for (std::thread& thread : threads) thread.join();
  // Set only after the joins, so the watchdog guards the last run as well.
  done = true;
  watchdog.join();

  // The tables of the report, in package and mode order.
  std::vector<SweepTotals> per_package(packages.size());
  std::array<SweepTotals, std::size(kModes)> per_mode{};
  std::vector<bool> package_swept(packages.size(), false);
  // Walks the items in the order they were built, so the report does not depend on which thread
  // ran what.
  for (const Item& item : items_) {
    // Counts a method even when it has no result, as when a sweep of argument-1 meets a method
    // without number parameters.
    ++result.methods;
    package_swept[item.package] = true;
    for (const Item::Result& run : item.results) {
      result.totals.add(run.outcome);
      per_package[item.package].add(run.outcome);
      per_mode[static_cast<std::size_t>(run.mode)].add(run.outcome);
      if (run.outcome == Outcome::failed) {
        result.failures.push_back(run.text);
      } else if (run.outcome == Outcome::stopped) {
        auto same = [&](const SweepResult::Stop& stop) { return stop.message == run.text; };
        // Groups stops by their exact message; the entry keeps the label of the first run that
        // gave it and counts the rest.
        auto it = std::find_if(result.stops.begin(), result.stops.end(), same);
        if (it == result.stops.end())
          it = result.stops.insert(result.stops.end(), {run.text, item.label + " (mode " + run.mode_label + ")"});
        ++it->count;
      }
    }
  }
  for (std::size_t p = 0; p < packages.size(); ++p)
    if (package_swept[p]) {
      ++result.packages;
      result.by_package.emplace_back(packages[p].substr(1), per_package[p]);
    }
  for (const Mode mode : kModes)
    if (per_mode[static_cast<std::size_t>(mode)].runs > 0)
      result.by_mode.emplace_back(mode, per_mode[static_cast<std::size_t>(mode)]);
  // Covers loading the tables and ending the watchdog as well as the runs, and so does the rate
  // printed from it.
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

void print_sweep(std::ostream& out, const SweepResult& result, unsigned jobs) {
  auto row = [&](std::string_view name, std::size_t width, const SweepTotals& t) {
    out << "  " << std::left << std::setw(static_cast<int>(width)) << name << std::right << std::setw(8) << t.runs
        << std::setw(10) << t.returned << std::setw(9) << t.stopped << std::setw(8) << t.failed << '\n';
  };
  auto header = [&](std::string_view name, std::size_t width) {
    out << "  " << std::left << std::setw(static_cast<int>(width)) << name << std::right << std::setw(8) << "runs"
        << std::setw(10) << "returned" << std::setw(9) << "stopped" << std::setw(8) << "failed" << '\n';
  };
  // Guards the division when no time was measured.
  const double rate = result.seconds > 0 ? static_cast<double>(result.totals.runs) / result.seconds : 0;
  out << "fault sweep: " << result.packages << " packages, " << result.methods << " methods, " << result.by_mode.size()
      << " modes, " << result.totals.runs << " runs in " << std::fixed << std::setprecision(2) << result.seconds
      << " s on " << jobs << " threads (" << std::setprecision(0) << rate << " runs/s)\n"
      << std::defaultfloat;
  header("mode", 16);
  for (const auto& [mode, totals] : result.by_mode) row(mode_name(mode), 16, totals);
  // Starts wide enough for the heading "package" and grows to the longest path, so the number
  // columns stay aligned.
  std::size_t width = 8;
  for (const auto& entry : result.by_package) width = std::max(width, entry.first.size());
  header("package", width);
  for (const auto& [package, totals] : result.by_package) row(package, width, totals);
  row("all", width, result.totals);
  if (!result.stops.empty()) out << "  clear errors runs stopped on (count, first run, message):\n";
  for (const SweepResult::Stop& stop : result.stops)
    out << "  " << std::setw(6) << stop.count << "  " << stop.first << ": " << stop.message << '\n';
  for (const std::string& error : result.load_errors) out << "FAIL load of " << error << '\n';
  // Each failure text already ends with a line break.
  for (const std::string& failure : result.failures) out << failure;
  // Stopped runs do not fail the sweep; a failed run or a package that did not load does.
  out << (result.failures.empty() && result.load_errors.empty() ? "fault sweep passed\n" : "fault sweep failed\n");
}

}  // namespace hart::check
