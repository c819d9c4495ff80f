// hartmethods: runs entry methods of method packages on the reference host,
// lists packages and their methods, and checks case files.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/loader.hpp"
#include "host/method.hpp"
#include "check/case_file.hpp"
#include "sim/ref_host.hpp"

namespace {

using namespace hart;

// Exit statuses, which the command functions return and main passes on unchanged.
constexpr int kReturned = 0;
constexpr int kStopped = 1;
constexpr int kUsage = 2;

// The help of each command, and the notes they share.
struct CommandHelp {
  std::string_view command;
  std::string_view text;
};
constexpr CommandHelp kCommandHelp[] = {
    {"run",
     "  hartmethods run [--runtime DIR] [--script FILE] [--config-dir DIR] [BOUNDS] PACKAGE METHOD [ARG...]\n"
     "      loads PACKAGE, calls METHOD with the ARGs (integers, reals, or identifier\n"
     "      names such as PRIVATE_COMMAND_181) and prints the transcript of every host\n"
     "      operation; without --script, standard input answers the dialogs;\n"
     "      --config-dir keeps the configuration files in DIR between runs\n"},
    {"packages",
     "  hartmethods packages [--runtime DIR]\n"
     "      prints every package under RUNTIME_DIR/dd\n"},
    {"methods",
     "  hartmethods methods [--runtime DIR] PACKAGE\n"
     "      prints the names of the methods of PACKAGE's table\n"},
    {"check",
     "  hartmethods check [--runtime DIR] [BOUNDS] CASE|DIR...\n"
     "      runs case files (every *.case under a DIR), prints a diff for each that\n"
     "      fails, then N passed, N failed\n"},
};
constexpr std::string_view kGeneralHelp =
    "  hartmethods --help | -h      this help (COMMAND -h: that command's)\n"
    "  hartmethods --version\n";
constexpr std::string_view kNotes =
    "\n"
    "Options take their value as --option VALUE or --option=VALUE; -- ends the\n"
    "options (an ARG such as -5 is no option).\n"
    "PACKAGE is a path under RUNTIME_DIR without extension (dd/system/SYS,\n"
    "dd/built-in/Common/Special/FD0101) or a bare stem of six hex digits (FD0101,\n"
    "or fd0101).\n"
    "BOUNDS stop a run that reaches them: --max-dialogs N (default 1000, none\n"
    "for a run at a terminal) and --max-operations N (host operations and calls,\n"
    "default 100000); 0 is no bound.\n"
    "RUNTIME_DIR is --runtime, else the environment variable RUNTIME_DIR, else\n"
    "the runtime tree of the build. Exit status: 0 the method returned (or all\n"
    "cases passed), 1 the run stopped on an error (or a case failed, or standard\n"
    "output could not be written), 2 a usage error, a bad script or case file,\n"
    "or one too large.\n";

// The help of one command, or of all when `command` is none of them.
std::string help(std::string_view command) {
  std::string text = "usage:\n";
  bool one = false;
  for (const CommandHelp& h : kCommandHelp)
    if (h.command == command) {
      text += h.text;
      one = true;
    }
  if (!one) {
    for (const CommandHelp& h : kCommandHelp) text += h.text;
    text += kGeneralHelp;
  }
  return text.append(kNotes);
}

// The tool's version, and the interface version of the package modules it loads.
const std::string kVersion = "hartmethods 1.0 (package interface version " + std::to_string(kInterfaceVersion) + ")";

// Thrown at any depth for a bad command line and caught in main, which prints it with the usage
// text and returns kUsage. It does not derive from std::exception, so a handler for that type lets
// it through.
struct Usage {
  std::string what;
};

// -h, --help or --version where an option may stand: that is printed, and
// nothing is run.
struct Shown {
  std::string text;
};

struct Options {
  std::string command;
  std::string runtime;
  std::string script;
  std::string config_dir;
  std::optional<std::size_t> max_dialogs;
  std::optional<std::size_t> max_operations;
  // For run these are the package, the method and then its arguments; for check, the case files
  // and folders.
  std::vector<std::string> positional;
};

// A bound given on the command line: a decimal count, 0 for none.
std::size_t bound(std::string_view option, const std::string& value) {
  std::size_t count = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
  if (ec != std::errc{} || end != value.data() + value.size())
    throw Usage{std::string(option) + " takes a count (0: no bound), not " + sim::quote_short(value)};
  return count;
}

// The options, a row each: its name, the commands that take it, and where
// its value goes. Every option takes a value.
struct OptionRow {
  std::string_view name;
  std::string_view commands;  // blank-separated
  void (*store)(Options&, std::string_view name, const std::string& value);
};
constexpr OptionRow kOptions[] = {
    {"--runtime", "run packages methods check", [](Options& o, std::string_view, const std::string& v) { o.runtime = v; }},
    {"--script", "run", [](Options& o, std::string_view, const std::string& v) { o.script = v; }},
    {"--config-dir", "run", [](Options& o, std::string_view, const std::string& v) { o.config_dir = v; }},
    {"--max-dialogs", "run check",
     [](Options& o, std::string_view n, const std::string& v) { o.max_dialogs = bound(n, v); }},
    {"--max-operations", "run check",
     [](Options& o, std::string_view n, const std::string& v) { o.max_operations = bound(n, v); }},
};

bool takes(const OptionRow& row, std::string_view command) {
  for (std::string_view rest = row.commands; !rest.empty();) {
    const std::size_t blank = rest.find(' ');
    if (rest.substr(0, blank) == command) return true;
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  return false;
}

// An argument that stands for an option: a "-" and then no digit or ".", so
// that a negative ARG (-5, -0x1F, -.5) stays an argument.
bool is_option(std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

Options parse_options(int argc, char** argv) {
  Options options;
  options.command = argv[1];
  bool options_end = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options_end || !is_option(arg)) {
      options.positional.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") throw Shown{help(options.command)};
    if (arg == "--version") throw Shown{kVersion + "\n"};
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto row = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const OptionRow& r) {
      return r.name == name && takes(r, options.command);
    });
    if (row == std::end(kOptions)) throw Usage{"unknown option " + std::string(name) + " for " + options.command};
    std::string value;
    if (equals != std::string_view::npos) value = std::string(arg.substr(equals + 1));
    else if (i + 1 < argc) value = argv[++i];
    // An empty value (an unset shell variable) must not fall back to the
    // default: a configuration folder given so would silently keep nothing.
    if (value.empty()) throw Usage{std::string(name) + " needs a value"};
    row->store(options, name, value);
  }
  return options;
}

// The runtime tree: a folder that holds the folder dd. Usage when it is none.
std::string runtime_dir(const Options& options) {
  std::string dir = HART_RUNTIME_DIR;
  if (!options.runtime.empty()) dir = options.runtime;
  else if (const char* env = std::getenv("RUNTIME_DIR"); env && *env) dir = env;
  std::error_code ec;
  // The overload with an error code reports a missing or unreadable path as false instead of
  // throwing, so the user gets the usage message.
  if (!std::filesystem::is_directory(dir, ec)) throw Usage{"the runtime tree " + dir + " is no folder"};
  if (!std::filesystem::is_directory(std::filesystem::path(dir) / "dd", ec))
    throw Usage{"the runtime tree " + dir + " holds no folder dd"};
  return dir;
}

// A file too large to be read; the message is "FILE: too large (...)".
struct TooLarge {
  std::string what;
};

// The whole file, or Usage saying why it cannot be read.
std::string read_file(const std::string& what, const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw Usage{"the " + what + " " + path + " is a folder, not a file"};
  sim::Input input = sim::read_input(path);
  if (input.too_large) throw TooLarge{input.why};
  if (!input.content) throw Usage{"cannot read the " + what + " " + path + ": " + input.why};
  return std::move(*input.content);
}

// PACKAGE as typed: a path or a stem holds no control character.
const std::string& package_argument(const std::string& package) {
  // The cast matters where char is signed: bytes above 0x7F, as in UTF-8 names, would be negative
  // and count as control characters.
  auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  if (std::any_of(package.begin(), package.end(), control))
    throw Usage{"no package can be named " + sim::quote_short(package)};
  return package;
}

// The bounds of a run: as given, else the default ones, but for a user at a
// terminal no bound of dialogs (a method may ask again by design while values
// are typed, and that user can stop it).
sim::Limits limits(const Options& options, bool at_terminal) {
  sim::Limits limits = sim::kRunLimits;
  if (at_terminal) limits.dialogs = 0;
  if (options.max_dialogs) limits.dialogs = *options.max_dialogs;
  if (options.max_operations) limits.operations = *options.max_operations;
  return limits;
}

int run(const Options& options) {
  if (options.positional.size() < 2) throw Usage{"run needs PACKAGE and METHOD"};
  package_argument(options.positional[0]);
  if (const std::string& method = options.positional[1]; !sim::is_identifier(sim::Field{method, false}))
    throw Usage{"no method can be named " + sim::quote_short(method) + ": a method name is letters, digits and _"};
  sim::MethodArguments args;
  for (std::size_t i = 2; i < options.positional.size(); ++i) {
    try {
      args.add(sim::Field{options.positional[i], false});
    } catch (const std::invalid_argument& e) {
      throw Usage{std::string("method argument ") + e.what()};
    }
  }

  sim::Script script;
  script.name = "(no script)";
  if (!options.script.empty()) {
    const std::string content = read_file("script", options.script);
    try {
      script = sim::parse_script(content, options.script);
    } catch (const sim::ScriptError& e) {
      std::cerr << e.what() << '\n';
      return kUsage;
    }
  }

  sim::MemoryConfigStore memory;
  sim::FolderConfigStore folder(options.config_dir);
  if (!options.config_dir.empty())
    if (std::optional<std::string> why = sim::FolderConfigStore::unusable(options.config_dir))
      throw Usage{"--config-dir: " + *why};
  sim::ConfigStore& configs = options.config_dir.empty() ? static_cast<sim::ConfigStore&>(memory) : folder;

  // Without a script, standard input answers every dialog, a terminal or
  // not, and its end cancels the rest. With one, dialogs past its answers go
  // to the terminal only: piped input is no user who saw the question. Only a
  // person at the terminal sees the pauses, so only that run waits.
  const bool at_terminal = isatty(STDIN_FILENO) != 0;
  sim::Terminal terminal{std::cin, std::cerr};
  sim::RunSetup setup{sim::Transcript(&std::cout), options.script.empty() || at_terminal ? &terminal : nullptr,
                      options.script.empty() && at_terminal, &std::cerr};
  setup.limits = limits(options, at_terminal);
  const Loader loader(runtime_dir(options));
  try {
    sim::run_method(loader, options.positional[0], options.positional[1], args.values(), script, configs, setup);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "error: " << e.what() << '\n';
    return kStopped;
  }
  return kReturned;
}

int packages(const Options& options) {
  if (!options.positional.empty()) throw Usage{"packages takes no arguments"};
  for (const std::string& package : Loader(runtime_dir(options)).packages()) std::cout << package << '\n';
  return kReturned;
}

int methods(const Options& options) {
  if (options.positional.size() != 1) throw Usage{"methods needs one PACKAGE"};
  const Loader loader(runtime_dir(options));
  // A package that fails to load is status 1, while a name with control characters throws Usage,
  // which passes this handler and ends as status 2.
  try {
    MethodTable table = loader.load(package_path(loader, package_argument(options.positional[0])));
    for (const std::string& name : table.method_names()) std::cout << name << '\n';
  } catch (const Error& e) {
    std::cerr << "error: " << e.what() << '\n';
    return kStopped;
  }
  return kReturned;
}

// The case files a CASE argument names: the file itself, or every *.case
// under a folder, sorted.
std::vector<std::string> case_files(const std::string& argument) {
  std::error_code ec;
  // Anything that is not a folder, even a path that does not exist, is returned as it stands and
  // left to check_case_file.
  if (!std::filesystem::is_directory(argument, ec)) return {argument};
  std::vector<std::string> files;
  // Stepping with increment(ec) avoids exceptions. ec is tested before the iterator, and an error
  // is reported after the loop, so a half-read folder is not taken for the full list.
  for (auto it = std::filesystem::recursive_directory_iterator(argument, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".case") files.push_back(it->path().string());
  if (ec) throw Usage{"cannot read the folder " + argument + ": " + ec.message()};
  // An empty folder is an error, since otherwise a mistyped path could end as "0 passed, 0 failed"
  // with status 0.
  if (files.empty()) throw Usage{"no case file under " + argument};
  // Directory iteration has no specified order, and sorting keeps the reports the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

int check_cases(const Options& options) {
  if (options.positional.empty()) throw Usage{"check needs at least one CASE"};
  std::vector<std::string> files;
  for (const std::string& argument : options.positional) {
    std::vector<std::string> found = case_files(argument);
    files.insert(files.end(), found.begin(), found.end());
  }
  Loader runtime(runtime_dir(options));
  Loader test_runtime(HART_TEST_RUNTIME_DIR);
  int passed = 0, failed = 0;
  bool too_large = false;
  for (const std::string& file : files) {
    hart::check::CaseOutcome outcome = hart::check::check_case_file(file, runtime, test_runtime, limits(options, false));
    if (outcome.passed) {
      ++passed;
    } else {
      ++failed;
      // A file too large to be a case file is named where usage errors go;
      // the other files are still checked.
      (outcome.too_large ? std::cerr : std::cout) << outcome.report;
      too_large = too_large || outcome.too_large;
    }
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  if (too_large) return kUsage;
  return failed == 0 ? kReturned : kStopped;
}

// A standard stream that is closed gets /dev/null, so that no file the run
// opens takes its number (a configuration file written as the transcript).
// False when standard output was the one closed: nothing could be shown.
bool standard_streams_open() {
  bool output_open = true;
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) output_open = false;
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) ::close(opened);
  }
  return output_open;
}

// The exit status once standard output is written out: a transcript or a
// listing that could not be written in full is no success.
int finish(int status) {
  errno = 0;
  std::cout.flush();
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && std::cout && !std::ferror(stdout)) return status;
  std::cerr << "hartmethods: cannot write to standard output"
            << (error != 0 ? ": " + std::string(std::strerror(error)) : std::string()) << '\n';
  return status == kReturned ? kStopped : status;
}

int dispatch(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << help("");
    return kUsage;
  }
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h") {
    std::cout << help("");
    return kReturned;
  }
  if (command == "--version") {
    std::cout << kVersion << '\n';
    return kReturned;
  }
  try {
    if (is_option(command)) throw Usage{"unknown option " + std::string(command)};
    if (std::none_of(std::begin(kCommandHelp), std::end(kCommandHelp),
                     [&](const CommandHelp& h) { return h.command == command; }))
      throw Usage{"unknown command " + std::string(command)};
    Options options = parse_options(argc, argv);
    if (command == "run") return run(options);
    if (command == "packages") return packages(options);
    if (command == "methods") return methods(options);
    return check_cases(options);
  } catch (const Shown& shown) {
    std::cout << shown.text;
    return kReturned;
  } catch (const Usage& usage) {
    std::cerr << "hartmethods: " << usage.what << "\n\n" << help(command);
    return kUsage;
  } catch (const TooLarge& too_large) {
    std::cerr << too_large.what << '\n';
    return kUsage;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!standard_streams_open()) {
    std::cerr << "hartmethods: standard output is closed: nothing could be shown\n";
    return kStopped;
  }
  return finish(dispatch(argc, argv));
}
