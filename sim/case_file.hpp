#pragma once
// Case files: a method test as a header (package, method, arguments), a run
// script, a line "---" and the expected transcript. A run that stops on an
// error ends its transcript with "error: MESSAGE".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/table.hpp"
#include "sim/script.hpp"

namespace hart::sim {

struct Case {
  std::string package;
  std::string method;
  MethodArguments args;
  bool test_runtime = false;  // `runtime tests`: the tree of test-only packages
  Script script;
  std::vector<std::string> expected;
  int expected_first_line = 0;  // line of the case file that holds expected[0]
};

// Reads a case file; `name` is used in messages. Throws ScriptError.
Case parse_case(std::string_view text, std::string name);

// The transcript of the case's run, one string a line, ending in
// "error: MESSAGE" when the run stopped. In messages the runtime tree's
// folder reads RUNTIME_DIR, so a case holds in every build.
std::vector<std::string> run_case(const Case& test, const Loader& loader);

// A readable diff of expected against actual lines; empty when they agree.
std::string diff_lines(const std::vector<std::string>& expected, int expected_first_line,
                       const std::vector<std::string>& actual);

// Runs one case file; the report is empty when it passed.
struct CaseOutcome {
  bool passed = false;
  std::string report;
};
CaseOutcome check_case_file(const std::filesystem::path& file, const Loader& runtime, const Loader& test_runtime);

}  // namespace hart::sim
