// Case tables: several cases of one package in one file, each with its method,
// run script and expected transcript; a failing case named by its line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/loader.hpp"
#include "check/case_file.hpp"

namespace {

using hart::Int;
using hart::Value;
using hart::check::Case;
using hart::check::parse_cases;
using hart::sim::ScriptError;

constexpr const char* kTable =
    "# Two writers of the library.\n"  // 1
    "package dd/system/COMMON\n"       // 2
    "\n"                               // 3
    "case WriteDamp\n"                 // 4
    "---\n"                            // 5
    "send_command COMMON_COMMAND_34 -> 0x00\n"
    "return\n"
    "\n"
    "# Backing out of the file name saves nothing.\n"  // 9
    "case SaveConfig 1\n"                              // 10
    "edit VAR_TAG \"PT\"\n"                            // 11
    "cancel\n"
    "---\n"                               // 13
    "GET_LOCAL_VAR_VALUE \"x\" VAR_CONFIG_FILE -> 1\n"
    "return\n";

TEST(CaseTable, EveryCaseTakesTheTablesPackageAndItsOwnLines) {
  const std::vector<Case> cases = parse_cases(kTable, "t.case");
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0].package, "dd/system/COMMON");
  EXPECT_EQ(cases[0].method, "WriteDamp");
  EXPECT_TRUE(cases[0].args.values().empty());
  EXPECT_EQ(cases[0].line, 4);
  // The comment of the next case and the blank line before it are no transcript.
  EXPECT_EQ(cases[0].expected, (std::vector<std::string>{"send_command COMMON_COMMAND_34 -> 0x00", "return"}));
  EXPECT_EQ(cases[0].expected_first_line, 6);
  EXPECT_TRUE(cases[0].script.answers.empty());

  EXPECT_EQ(cases[1].method, "SaveConfig");
  EXPECT_EQ(std::vector<Value>(cases[1].args.values().begin(), cases[1].args.values().end()), (std::vector<Value>{Int{1}}));
  EXPECT_EQ(cases[1].line, 10);
  EXPECT_EQ(cases[1].expected_first_line, 14);
  ASSERT_EQ(cases[1].script.answers.size(), 1u);
  EXPECT_EQ(cases[1].script.answers[0].line, 12);  // the script's lines are the file's
  ASSERT_EQ(cases[1].script.initial.size(), 1u);
  EXPECT_TRUE(cases[1].script.initial[0].edited);
  // A file without case lines is one case, as before.
  EXPECT_EQ(parse_cases("package FD0101\nmethod SelfTest\n---\nreturn\n", "one.case").size(), 1u);
}

TEST(CaseTable, WrongLinesNameFileLineAndWhat) {
  struct Bad {
    const char* text;
    const char* message;
  };
  const Bad cases[] = {
      {"case SelfTest\n---\n", "bad.case: no package line"},
      {"package FD0101\nmethod SelfTest\ncase SelfTest\n---\n",
       "bad.case:2: a case table names each method on its case line"},
      {"package FD0101\nok\ncase SelfTest\n---\n", "bad.case:2: a case table holds run script lines only in its cases"},
      {"package FD0101\ncase\n---\n", "bad.case:2: usage: case METHOD [ARG ...]"},
      {"package FD0101\ncase SelfTest 1x\n---\n", "bad.case:2: method argument \"1x\" is no method argument: an integer (12, -3, 0x1F), a real (4.0, 1e-3) or an identifier name (PRIVATE_COMMAND_181)"},
      {"package FD0101\ncase SelfTest\n---\nreturn\ncase SelfTest\nreturn\n",
       "bad.case:5: no line --- before the case's expected transcript"},
      {"package FD0101\ncase SelfTest\nruntime tests\n---\n",
       "bad.case:3: runtime belongs to the table's header, before its first case"},
      {"package FD0101\ncase SelfTest\nok\npress 1\n---\n", "bad.case:4: unknown directive press"},
  };
  for (const Bad& bad : cases) {
    try {
      parse_cases(bad.text, "bad.case");
      ADD_FAILURE() << "accepted: " << bad.text;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), bad.message) << bad.text;
    }
  }
}

// A diff shows what the terminal cannot: a trailing blank and a control byte,
// each as \xHH. A byte-order mark before the first line is no part of it.
TEST(CaseFile, DiffsShowTrailingBlanksAndControlBytes) {
  const std::vector<Case> cases =
      parse_cases("\xEF\xBB\xBFpackage FD0101\nmethod SelfTest\n---\nreturn \n", "bom.case");
  ASSERT_EQ(cases.size(), 1u);
  EXPECT_EQ(cases[0].package, "FD0101");
  EXPECT_EQ(hart::check::diff_lines({"return ", "ok"}, 4, {"return", "\x1b]0;x\a"}),
            "  - expected (line of the case file)   + actual (line of the transcript)\n"
            "  + 1: return\n"
            "  + 2: \\x1B]0;x\\x07\n"
            "  - 4: return\\x20\n"
            "  - 5: ok\n");
}

TEST(CaseTable, CheckNamesEachFailingCaseByItsLine) {
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("case_table_" + std::to_string(::getpid()) + ".case");
  std::ofstream(file) << "package FD0101\n"
                         "case WriteDamp\n"
                         "---\n"
                         "send_command COMMON_COMMAND_34 -> 0x00\n"
                         "return\n"
                         "case WriteMessage\n"
                         "---\n"
                         "send_command UNIVERSAL_COMMAND_34 -> 0x00\n"
                         "return\n";
  const hart::Loader runtime{HART_RUNTIME_DIR};
  const hart::check::CaseOutcome outcome = hart::check::check_case_file(file, runtime, runtime);
  std::filesystem::remove(file);
  EXPECT_FALSE(outcome.passed);
  EXPECT_EQ(outcome.report, "FAIL " + file.string() +
                                ":6 case WriteMessage\n"
                                "  - expected (line of the case file)   + actual (line of the transcript)\n"
                                "  + 1: send_command UNIVERSAL_COMMAND_17 -> 0x00\n"
                                "  - 8: send_command UNIVERSAL_COMMAND_34 -> 0x00\n");
}

// A case whose method loops without end stops at the run's bounds, so a
// faulty package fails its case instead of hanging the tests.
TEST(CaseRun, AMethodThatLoopsWithoutEndStopsNamingIt) {
  const std::vector<Case> cases = parse_cases(
      "package FFF501\nruntime tests\nmethod PollUntilFailure\n---\n", "endless.case");
  const std::vector<std::string> lines = hart::check::run_case(cases.at(0), hart::Loader(HART_TEST_RUNTIME_DIR));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "error: PollUntilFailure: the bound of 100000 host operations and calls was reached");
}

}  // namespace
