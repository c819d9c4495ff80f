// The run script: directives and values, and the FILE:LINE message of each
// kind of wrong line.
#include <gtest/gtest.h>

#include "sim/script.hpp"

namespace {

using hart::Int;
using hart::Real;
using hart::sim::Datum;
using hart::sim::parse_script;
using hart::sim::Script;
using hart::sim::ScriptError;

TEST(Script, ReadsEveryDirective) {
  const Script s = parse_script(
      "# a comment\n"
      "\n"
      "  set VAR_A 0x1F\n"
      "edit VAR_B -2.5e1\n"
      "set VAR_C \"say \\\"hi\\\"\\\\\\n\"\n"
      "result CMD_X 0 0x80 3\n"
      "reply CMD_X VAR_A 1 VAR_C \"x\"\n"
      "reply CMD_X VAR_A 2\n"
      "connected 0\n"
      "devices 0 5 63 5\n"
      "config \"plant 1\"\n"
      "service ZOV_SetLang 1\n"
      "ok\ncancel\nenter 4.00\nselect -1\n"
      "show VAR_A\n",
      "s.script");
  ASSERT_EQ(s.initial.size(), 3u);
  EXPECT_EQ(s.initial[0].value, Datum{Int{31}});
  EXPECT_EQ(s.initial[0].line, 3);
  EXPECT_EQ(s.initial[1].value, Datum{Real{-25.0}});
  // set and edit fill the same list in script order; this flag alone tells them apart.
  EXPECT_TRUE(s.initial[1].edited);
  EXPECT_EQ(s.initial[2].value, Datum{std::string("say \"hi\"\\\n")});
  const Script::Exchanges& x = s.commands.at("CMD_X");
  EXPECT_EQ(x.results, (std::vector<Int>{0, 0x80, 3}));
  // Reply lines for one command add up, each being one reply, whereas a second result line is an
  // error.
  ASSERT_EQ(x.replies.size(), 2u);
  EXPECT_EQ(x.replies[0].size(), 2u);
  EXPECT_EQ(s.connected, 0);
  // The repeated 5 is kept once.
  EXPECT_EQ(s.devices, (std::vector<Int>{0, 5, 63}));
  EXPECT_EQ(s.configs, (std::vector<std::string>{"plant 1"}));
  EXPECT_EQ(s.services.at("ZOV_SetLang"), 1);
  ASSERT_EQ(s.answers.size(), 4u);
  // The decimal point makes 4.00 a real, although its value is whole.
  EXPECT_EQ(s.answers[2].value, Datum{Real{4.0}});
  EXPECT_EQ(s.answers[3].choice, -1);
  EXPECT_EQ(s.shows, (std::vector<std::string>{"VAR_A"}));
}

TEST(Script, HexadecimalValuesWhateverTheirDigits) {
  // An "E" among hexadecimal digits is no exponent.
  const Script s = parse_script("set VAR_A 0xE5\nset VAR_B 0XE5\nset VAR_C -0x1e\n", "hex.script");
  ASSERT_EQ(s.initial.size(), 3u);
  EXPECT_EQ(s.initial[0].value, Datum{Int{0xE5}});
  EXPECT_EQ(s.initial[1].value, Datum{Int{0xE5}});
  // The sign stands before the prefix and applies to the whole number: -0x1e is -30.
  EXPECT_EQ(s.initial[2].value, Datum{Int{-0x1E}});
}

TEST(Script, WrongLinesNameFileLineAndWhat) {
  struct Bad {
    const char* text;
    const char* message;
  };
  // Messages are compared in full, with the line number. The twenty-digit number exceeds what 64
  // bits hold and is refused, neither clamped nor turned into a real. 1.2.3 gets a different
  // message from 12abc, because its points rule out an integer from the start. Some lines are well
  // formed but out of range, such as 0x100 for a result or -2 for select.
  const Bad cases[] = {
      {"set VAR_A", "bad.script:1: usage: set VAR VALUE"},
      {"\nset VAR_A 1 2", "bad.script:2: usage: set VAR VALUE"},
      {"set \"VAR_A\" 1", "bad.script:1: \"VAR_A\" is no identifier name"},
      {"set VAR_A 12abc", "bad.script:1: \"12abc\" is no integer"},
      {"set VAR_A 1.2.3", "bad.script:1: 1.2.3 is no value (an integer, a real or a quoted text)"},
      {"set VAR_A 99999999999999999999", "bad.script:1: \"99999999999999999999\" is no integer"},
      {"set VAR_A \"open", "bad.script:1: a text is not closed by \""},
      {"set VAR_A \"\\t\"", "bad.script:1: unknown escape \\t in a text"},
      {"result CMD_X 0x100", "bad.script:1: a command result is 0 to 0xFF, not 0x100"},
      {"result CMD_X 1\nresult CMD_X 2", "bad.script:2: a second result line for CMD_X"},
      {"reply CMD_X VAR_A", "bad.script:1: usage: reply CMD VAR VALUE [VAR VALUE ...]"},
      {"connected 2", "bad.script:1: connected is 0 or 1"},
      {"config plain", "bad.script:1: the configuration name is a quoted text"},
      {"config \"a/b\"", "bad.script:1: no configuration can be named \"a/b\""},
      {"service ZOV_Scan 1", "bad.script:1: no service ZOV_Scan takes its result from a service line"},
      {"select -2", "bad.script:1: select takes an index from 0, or -1 to cancel"},
      {"ok now", "bad.script:1: usage: ok"},
      {"press 1", "bad.script:1: unknown directive press"},
  };
  for (const Bad& bad : cases) {
    try {
      parse_script(bad.text, "bad.script");
      // ADD_FAILURE lets the loop go on, so one accepted line does not hide the cases after it;
      // FAIL would leave the test.
      ADD_FAILURE() << "accepted: " << bad.text;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), bad.message) << bad.text;
    }
  }
}

}  // namespace
