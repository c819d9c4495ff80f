// The level packages' item command pairs: every row not listed as an
// exception bears the identifiers the naming rule gives its item (the
// exceptions have case tables of their own); the FMR2xx pre-write checks over
// their codes; the device tag, which no FMU4x page reader nor the hook reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/method_run.hpp"

namespace {

using hart::testing::built_runtime;
using hart::testing::run_lines;

// Runs methods of three level packages on a simulated host and compares the transcripts with what
// the tables here predict. own_methods loads a package's method table and drops the library's
// names; the naming test then turns the remaining names into expected command identifiers through
// naming_rule, guided by kPackages. The other two package tests hand fixed method names to
// run_lines and check the transcript itself. What the tests share is the constant runtime loader
// behind built_runtime.
constexpr std::string_view kFmr25x = "dd/built-in/Endress + Hauser/FMR25x/111E05";
constexpr std::string_view kFmr2xx = "dd/built-in/Endress + Hauser/FMR2xx/110F04";
constexpr std::string_view kFmu4x = "dd/built-in/Endress + Hauser/FMU4x/111104";

// The item name in upper case with an underscore before every capital but the
// first; "4mA" and "20mA" are one word each.
std::string naming_rule(std::string_view item) {
  std::string stem;
  for (std::size_t i = 0; i < item.size(); ++i) {
    const char c = item[i];
    // In "20mAValue" the 'A' at index 3 follows 'm' at 2 and the digit '0' at 1, so it gets no
    // underscore and the result is 20MA_VALUE. Testing i >= 2 first keeps i - 2 from wrapping
    // around, as i is unsigned.
    const bool milliamperes = c == 'A' && i >= 2 && item[i - 1] == 'm' && std::isdigit(item[i - 2]);
    // Neighbouring capitals are split one by one: "EHtag" becomes E_HTAG, not EH_TAG.
    if (std::isupper(c) && i > 0 && !milliamperes) stem += '_';
    stem += static_cast<char>(std::toupper(c));
  }
  return stem;
}

TEST(LevelItems, NamingRuleSplitsAtCapitalsAndKeepsMilliamperesWhole) {
  EXPECT_EQ(naming_rule("LiquidTankShape"), "LIQUID_TANK_SHAPE");
  EXPECT_EQ(naming_rule("4mAValue"), "4MA_VALUE");
  EXPECT_EQ(naming_rule("20mAValue"), "20MA_VALUE");
  EXPECT_EQ(naming_rule("NoOfDecimals"), "NO_OF_DECIMALS");
}

struct Package {
  std::string_view path;
  bool verb_prefix;  // READ_<ITEM> / WRITE_<ITEM>, else <ITEM>_R / <ITEM>_W
  // Item names with Read or Write already cut off, so one entry excuses both the read and the
  // write of an item.
  std::set<std::string_view> exceptions;  // items whose identifiers depart from the rule
  // Whole method names, because they are looked up before the prefix is cut. Without its entry,
  // ReadBasicSetup would be expected to send BASIC_SETUP_R.
  std::set<std::string_view> not_items;   // page readers
};

const Package kPackages[] = {
    {kFmr25x,
     true,
     {"Mediatype", "OverSpillProtect", "StartMap", "PresentMapDist", "MeasuredDist", "ReqPreams", "CurrOutputMode",
      "FixedCurrValue", "StepCharacter", "Reset", "ApplicationParam", "EHtag", "DownLoadMode"},
     {}},
    {kFmr2xx,
     false,
     {"RangeOfMap", "StartMap", "OverSpillProtect", "CustomerUnit", "CurrOutputMode", "FixedCurrValue", "4mAValue",
      "20mAValue", "SimulationLevel", "SimulationVolume", "SimulationCurrent", "DownLoadMode"},
     {}},
    {kFmu4x,
     false,
     {"RespPreamNum", "PvUnit", "CurrOutputMode", "FixedCurrValue", "4mAValue", "20mAValue", "StepCharacter",
      "MeasureadTemperature", "MaxMeasureadTemperature", "EHtag", "DownLoadMode"},
     {"ReadBasicSetup", "ReadSafetySetting", "ReadTemperature", "ReadLinearisationMenu", "ReadExtendedCalibration",
      "ReadOutput", "ReadDisplay", "ReadDiagnostics", "ReadSystemParameter"}},
};

// The package's methods that the library has not: its items' reads and
// writes, its checks and page readers.
std::vector<std::string> own_methods(std::string_view package) {
  const std::vector<std::string> library = built_runtime().load("/dd/system/COMMON").method_names();
  std::string path = "/";
  path += package;
  std::vector<std::string> own;
  // Names are compared, not code, so a package method that replaces a library method is left out
  // as well.
  for (const std::string& name : built_runtime().load(path).method_names())
    if (std::find(library.begin(), library.end(), name) == library.end()) own.push_back(name);
  return own;
}

TEST(LevelItems, RowsOutsideTheExceptionsFollowTheNamingRule) {
  for (const Package& package : kPackages) {
    int checked = 0;
    for (const std::string& method : own_methods(package.path)) {
      const bool read = method.starts_with("Read");
      // The prefix test also passes over the PreWrite checks, whose names begin with Pre.
      if ((!read && !method.starts_with("Write")) || package.not_items.contains(method)) continue;
      const std::string item = method.substr(read ? 4 : 5);
      if (package.exceptions.contains(item)) continue;
      // For an item LiquidTankShape, a read in a suffix package gives "ReadCommand
      // LIQUID_TANK_SHAPE_R -> 0x00", and a write in a prefix package gives "send_command
      // WRITE_LIQUID_TANK_SHAPE -> 0x00".
      std::string expected = read ? "ReadCommand " : "send_command ";
      if (package.verb_prefix) expected += read ? "READ_" : "WRITE_";
      expected += naming_rule(item);
      if (!package.verb_prefix) expected += read ? "_R" : "_W";
      expected += " -> 0x00";
      SCOPED_TRACE(std::string(package.path) + " " + method);
      // The script is empty, so no failure result is set and 0x00 is expected. Just the first line
      // is compared below, which leaves a method free to do more after its command.
      const std::vector<std::string> lines = run_lines(package.path, method, {});
      // Fatal on purpose: front() on an empty vector is undefined behaviour.
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), expected);
      ++checked;
    }
    // Keeps the test from passing with next to nothing checked, for instance when the loop skips
    // most methods. At least 71 rows per package must reach the comparison, so a growing exception
    // list can trip this.
    EXPECT_GT(checked, 70) << package.path;
  }
}

// Each check reads its mode variable only: 0 lets the write go on, 1 refuses
// it after the text has been shown for 3 seconds.
TEST(Fmr2xxPreWriteChecks, LetThroughOnlyTheirCodes) {
  // Holds sample codes for both outcomes, not the full range. PreWriteMaxScale, for example, must
  // let 0 and 245 through and refuse 1 and 244.
  struct Check {
    std::string_view method;
    std::string_view variable;
    std::vector<int> goes;
    std::vector<int> refuses;
    std::string_view text;
  };
  const std::string_view mapping = "【确认距离】选择【距离=ok】、【距离太小】和【手动】时才可操作。";
  const std::string_view turn_down = "【电流输出模式】选择【电流量程比】时才可操作。";
  const Check checks[] = {
      {"PreWritePipeDiameter", "VAR_TANK_SHAPE", {2, 3}, {0, 1, 4}, "【罐体形状】选择【旁通管】和【导波管】时才可操作。"},
      {"PreWriteRangeOfMapping", "VAR_CHECK_DISTANCE", {0, 1, 4}, {2, 3}, mapping},
      {"PreWriteStartMapping", "VAR_CHECK_DISTANCE", {0, 1, 4}, {2, 3}, mapping},
      {"PreWriteOutputOnAlarm", "VAR_OUTPUT_ON_ALARM", {0, 1, 4}, {2, 3}, "【输出报警】选择【用户设定】时才可操作。"},
      {"PreWriteRampSpanMin", "VAR_OUTPUT_ECHO_LOSS", {2}, {0, 1, 3}, "【输出回波丢失】选择【斜率%/分】时才可操作。"},
      {"PreWriteMaxScale", "VAR_LINEARISATION", {0, 245}, {1, 244}, "【线性化】选择【线性】和【卧式柱形罐】时才可操作。"},
      {"PreWriteDiameterVessel", "VAR_LINEARISATION", {245}, {0, 1}, "【线性化】选择【卧式柱形罐】时才可操作。"},
      {"PreWriteFixedCurrValue", "VAR_CURRENT_OUTPUT_MODE", {2}, {0, 1}, "【电流输出模式】选择【固定电流】时才可操作。"},
      {"PreWrite4mAValue", "VAR_CURRENT_OUTPUT_MODE", {1}, {0, 2}, turn_down},
      {"PreWrite20mAValue", "VAR_CURRENT_OUTPUT_MODE", {1}, {0, 2}, turn_down},
      {"PreWriteSimulationLevel", "VAR_SIMULATION", {1}, {0, 2, 3}, "【模拟】选择【模拟液位】时才可操作。"},
      {"PreWriteSimulationVolume", "VAR_SIMULATION", {2}, {0, 1, 3}, "【模拟】选择【模拟体积】时才可操作。"},
      {"PreWriteSimulationCurrent", "VAR_SIMULATION", {3}, {0, 1, 2}, "【模拟】选择【模拟电流】时才可操作。"},
  };
  for (const Check& check : checks) {
    // Puts one line such as "set VAR_TANK_SHAPE 2" into the script. Capturing check by reference
    // is fine because the lambda is used within the same loop pass.
    const auto run = [&check](int value) {
      SCOPED_TRACE(std::string(check.method) + " with " + std::to_string(value));
      return run_lines(kFmr2xx, check.method, {"set " + std::string(check.variable) + " " + std::to_string(value)});
    };
    // The whole transcript is compared, so an accepted code must cause no delay and no command.
    for (const int value : check.goes) EXPECT_EQ(run(value), (std::vector<std::string>{"return 0"}));
    for (const int value : check.refuses)
      EXPECT_EQ(run(value), (std::vector<std::string>{"DELAY 3 \"" + std::string(check.text) + "\"", "return 1"}));
  }
}

TEST(Fmu4xPages, NoPageReaderNorTheHookReadsTheDeviceTag) {
  const std::string_view readers[] = {"ReadBasicSetup", "ReadSafetySetting", "ReadTemperature",
                                      "ReadLinearisationMenu", "ReadExtendedCalibration", "ReadOutput",
                                      "ReadDisplay", "ReadDiagnostics", "ReadSystemParameter", "ReadDeviceInfo"};
  for (const std::string_view reader : readers) {
    const std::vector<std::string> lines = run_lines(kFmu4x, reader, {});
    // Stops the search below from passing on a transcript with hardly anything in it.
    EXPECT_GT(lines.size(), 2U) << reader;
    // A substring search, so a longer identifier such as EH_TAG_R would be caught too.
    for (const std::string& line : lines) EXPECT_EQ(line.find("EH_TAG"), std::string::npos) << reader << ": " << line;
  }
}

}  // namespace
