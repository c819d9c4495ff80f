#pragma once
// Case files: a method test as a header (package, method, arguments), a run
// script, a line "---" and the expected transcript; or a table of such tests
// that share the package, one `case METHOD [ARG ...]` line each. A run that
// stops on an error ends its transcript with "error: MESSAGE".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/loader.hpp"
#include "sim/ref_host.hpp"
#include "sim/script.hpp"

namespace hart::check {

using sim::MethodArguments;
using sim::Script;

struct Case {
  std::string package;
  std::string method;
  MethodArguments args;
  bool test_runtime = false;  // `runtime tests`: the tree of test-only packages
  Script script;
  std::vector<std::string> expected;
  int expected_first_line = 0;  // line of the case file that holds expected[0]
  int line = 0;                 // in a table, the line of the case's `case` line
};

// Reads a case file of one case; `name` is used in messages. Throws ScriptError.
Case parse_case(std::string_view text, std::string name);
// Reads a case file, a table or one case. Throws ScriptError.
std::vector<Case> parse_cases(std::string_view text, std::string name);

// The transcript of the case's run, one string a line, ending in
// "error: MESSAGE" when the run stopped. In messages the runtime tree's
// folder reads RUNTIME_DIR, so a case holds in every build.
std::vector<std::string> run_case(const Case& test, const Loader& loader, sim::Limits limits = sim::kRunLimits);

// A readable diff of expected against actual lines; empty when they agree.
std::string diff_lines(const std::vector<std::string>& expected, int expected_first_line,
                       const std::vector<std::string>& actual);

// Runs every case of one case file; the report is empty when all passed, and
// names each failing case of a table by its line.
struct CaseOutcome {
  bool passed = false;
  std::string report;
  // The file is larger than a case file may be (the report says so): a
  // usage error rather than a failing case.
  bool too_large = false;
};
CaseOutcome check_case_file(const std::filesystem::path& file, const Loader& runtime, const Loader& test_runtime,
                            sim::Limits limits = sim::kRunLimits);

}  // namespace hart::check
