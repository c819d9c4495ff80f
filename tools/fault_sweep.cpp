// fault_sweep: runs every method of every package of a runtime tree under the
// fault modes of the device and the user, in-process and in parallel, and
// reports per mode and per package; exit status 1 when a run failed.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "host/loader.hpp"
#include "check/sweep.hpp"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Set in an AddressSanitizer build that has the interface header. It selects the sanitizers'
// callbacks in place of the signal handlers below.
#define HART_SWEEP_SANITIZED 1
#endif

namespace {

constexpr std::string_view kUsage =
    "usage: fault_sweep [--runtime DIR] [--jobs N] [--package PACKAGE]... [--method NAME] [--mode MODE]\n"
    "                   [--out DIR]\n"
    "  runs every method of every package of the runtime tree (or of the PACKAGEs) under every\n"
    "  fault mode (or MODE alone); the run scripts of failed runs go to DIR (default fault-sweep).\n"
    "  Modes: plain commands-fail dialogs-cancel select-99 select--5 enter-0 enter--1 enter-1e308\n"
    "  enter-text enter-nan enter-inf enter--inf replies-max replies-min reply-one-max reply-one-min\n"
    "  replies-nan replies-inf replies--inf reply-one-nan reply-one-inf reply-one--inf argument-1\n"
    "  argument--1 argument-max argument-min\n";

// The sweep under way, for the crash handlers: they name the runs it had going.
const hart::check::Sweep* g_running_sweep = nullptr;

// Writes straight to the descriptor of standard error. Does nothing while no sweep is registered,
// so it may be called at any time.
void name_running_runs() {
  if (g_running_sweep) g_running_sweep->name_running(STDERR_FILENO);
}

}  // namespace

#ifdef HART_SWEEP_SANITIZED
// UndefinedBehaviorSanitizer's runtime calls this on each report, before it
// ends the process (its death callbacks are not AddressSanitizer's).
extern "C" void __ubsan_on_report() { name_running_runs(); }
#endif

namespace {

#ifndef HART_SWEEP_SANITIZED
// Names the runs, then restores the default action and raises the signal again, so that the
// process still ends by that signal and its parent sees the crash.
void on_crash(int signal_number) {
  name_running_runs();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}
#endif

// Returns 2 for main to pass on, which keeps a wrong call apart from status 1, a sweep with
// failures.
int usage(std::string_view what) {
  std::cerr << "fault_sweep: " << what << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  hart::check::SweepOptions options;
  options.runtime = HART_RUNTIME_DIR;
  // The runtime tree is the one of the build, replaced by a RUNTIME_DIR that is not empty,
  // replaced in turn by --runtime in the loop below.
  if (const char* env = std::getenv("RUNTIME_DIR"); env && *env) options.runtime = env;
  // hardware_concurrency may return 0 when the number is unknown; the sweep needs at least one
  // job.
  options.jobs = std::max(1u, std::thread::hardware_concurrency());
  options.out = "fault-sweep";
  std::vector<std::string> packages;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    // Past --help every option takes a value, so a last argument standing alone is an error
    // whether its name is known or not.
    if (i + 1 >= argc) return usage(std::string(arg) + " needs a value, or is unknown");
    const std::string value = argv[++i];
    if (arg == "--runtime") {
      options.runtime = value;
    } else if (arg == "--jobs") {
      char* end = nullptr;
      const unsigned long jobs = std::strtoul(value.c_str(), &end, 10);
      // "8x" stops at the x, an empty value gives 0, and "-1" wraps to a huge unsigned number; all
      // three are refused here.
      if (*end != '\0' || jobs == 0 || jobs > 1024) return usage("--jobs takes 1 to 1024");
      options.jobs = static_cast<unsigned>(jobs);
    } else if (arg == "--package") {
      // Kept as typed until the loop ends, because a later --runtime may still change the tree in
      // which the name is looked up.
      packages.push_back(value);
    } else if (arg == "--method") {
      options.method = value;
    } else if (arg == "--mode") {
      options.mode = hart::check::mode_named(value);
      if (!options.mode) return usage("no mode " + value);
    } else if (arg == "--out") {
      options.out = value;
    } else {
      return usage("unknown option " + std::string(arg));
    }
  }
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as no folder instead of throwing.
  if (!std::filesystem::is_directory(options.runtime / "dd", ec))
    return usage("no runtime tree at " + options.runtime.string());
  try {
    const hart::Loader loader(options.runtime);
    // Names are resolved before the sweep starts, so a wrong one ends as a usage error with no
    // method run.
    for (const std::string& package : packages) options.packages.push_back(hart::package_path(loader, package));
  } catch (const hart::Error& e) {
    return usage(e.what());
  }

  hart::check::Sweep sweep(options);
  // Registered before the handlers are installed, so that a crash during the sweep finds it.
  g_running_sweep = &sweep;
#ifdef HART_SWEEP_SANITIZED
  __sanitizer_set_death_callback(name_running_runs);
#else
  for (int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal_number, on_crash);
#endif
  const hart::check::SweepResult result = sweep.run(std::cout);
  // From here on a crash, say while printing, no longer names runs.
  g_running_sweep = nullptr;
  hart::check::print_sweep(std::cout, result, options.jobs);
  // A package that failed to load also gives status 1, even when no run failed.
  return result.failures.empty() && result.load_errors.empty() ? 0 : 1;
}
