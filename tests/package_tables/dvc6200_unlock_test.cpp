// The DVC6200's unlock prompt when the device never reports 0 seconds left:
// the prompt stops after the 900 rounds the countdown can last, and no success
// is reported. (A case file would hold 900 prompts; this counts them.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/package_tables/method_run.hpp"

namespace {

TEST(Dvc6200Unlock, EndsAfterNineHundredRoundsWithoutSuccess) {
  std::vector<std::string> script = {"set VAR_WRITE_PROTECTION 1", "select 0", "reply COMMAND_141_2 VAR_DUMMY2 5"};
  script.insert(script.end(), 901, "ok");  // one answer more than the rounds
  const std::vector<std::string> lines =
      hart::testing::run_lines("dd/built-in/Fisher Controls/DVC6200/130901", "MethodChangeWriteProtection", script);
  const auto count = [&lines](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
  EXPECT_EQ(count("ACKNOWLEDGE \"按下仪表上的解锁按钮，然后点击‘确认’\" -> 0"), 900);
  EXPECT_EQ(count("send_command COMMAND_141_2 -> 0x00"), 900);
  EXPECT_EQ(count("ReadCommand UNIVERSAL_COMMAND_15 -> 0x00"), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "return");
  EXPECT_EQ(lines[lines.size() - 2], "send_command COMMAND_141_2 -> 0x00");
}

}  // namespace
