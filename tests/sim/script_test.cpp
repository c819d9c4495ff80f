// The run script: directives and values, and the FILE:LINE message of each
// kind of wrong line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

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
  // set and edit lines share one list in the order written; the edited flag tells them apart.
  ASSERT_EQ(s.initial.size(), 3u);
  EXPECT_EQ(s.initial[0].value, Datum{Int{31}});
  EXPECT_EQ(s.initial[0].line, 3);
  EXPECT_EQ(s.initial[1].value, Datum{Real{-25.0}});
  EXPECT_TRUE(s.initial[1].edited);
  EXPECT_EQ(s.initial[2].value, Datum{std::string("say \"hi\"\\\n")});
  const Script::Exchanges& x = s.commands.at("CMD_X");
  EXPECT_EQ(x.results, (std::vector<Int>{0, 0x80, 3}));
  // Each reply line adds one exchange to the command's queue, and the variable and value pairs on
  // one line belong together: two pairs in the first, one in the second.
  ASSERT_EQ(x.replies.size(), 2u);
  EXPECT_EQ(x.replies[0].size(), 2u);
  EXPECT_EQ(s.connected, 0);
  // The repeated address 5 is kept once.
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
  EXPECT_EQ(s.initial[2].value, Datum{Int{-0x1E}});
}

// A device may report a non-finite real; the script writes it as the
// transcript prints it.
TEST(Script, NonFiniteRealsAreWordsOfTheirOwn) {
  const Script s = parse_script("set VAR_A nan\nreply CMD_X VAR_B inf VAR_C -INF\nset VAR_D \"nan\"\n", "n.script");
  // Only the two set lines count here; values in a reply are kept with their command.
  ASSERT_EQ(s.initial.size(), 2u);
  // A nan is unequal to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(std::get<Real>(s.initial[0].value)));
  EXPECT_EQ(s.initial[1].value, Datum{std::string("nan")});
  const hart::sim::Reply& reply = s.commands.at("CMD_X").replies.at(0);
  EXPECT_EQ(reply[0].second, Datum{Real{INFINITY}});
  EXPECT_EQ(reply[1].second, Datum{Real{-INFINITY}});
  // The word has to match as a whole; text that merely begins with nan is no value.
  EXPECT_THROW(parse_script("set VAR_A nana\n", "n.script"), ScriptError);
  // A method argument is what a user passes: a finite number or a name.
  hart::sim::MethodArguments args;
  EXPECT_THROW(args.add({"-inf", false}), std::invalid_argument);
}

TEST(Script, AByteOrderMarkAtTheStartIsSkipped) {
  // With the mark skipped and the carriage return dropped from the line end, the first line is a
  // plain ok.
  const Script s = parse_script("\xEF\xBB\xBFok\r\nshow VAR_A\n", "bom.script");
  EXPECT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.shows, (std::vector<std::string>{"VAR_A"}));
  // Only at the start: elsewhere it is a byte of the line.
  EXPECT_THROW(parse_script("ok\n\xEF\xBB\xBFok\n", "bom.script"), ScriptError);
}

TEST(Script, AHashAfterBlanksOutsideATextBeginsAComment) {
  // The first # also has a blank before it, but stands inside quotes and stays in the text. The
  // one after the tab ends the line, so its words are not taken for further variable and value
  // pairs.
  const Script s = parse_script(
      "set VAR_T \"a # b\"   # the text keeps its #\n"
      "reply CMD_X VAR_A 1\t# a comment after a tab\n"
      "ok # a comment\n"
      "select -5  # an index out of any list is passed on as it is\n",
      "c.script");
  ASSERT_EQ(s.initial.size(), 1u);
  EXPECT_EQ(s.initial[0].value, Datum{std::string("a # b")});
  EXPECT_EQ(s.commands.at("CMD_X").replies.at(0).size(), 1u);
  ASSERT_EQ(s.answers.size(), 2u);
  EXPECT_EQ(s.answers[1].choice, -5);
  // Without a blank before it the # belongs to the word, and "ok#" is no directive.
  EXPECT_THROW(parse_script("ok# no blank before it\n", "c.script"), ScriptError);
}

// A file is read up to the bound and no further: one byte past it is refused.
TEST(Input, FilesAreReadUpToTheirBound) {
  namespace fs = std::filesystem;
  const fs::path path = fs::temp_directory_path() / ("hart-input-" + std::to_string(::getpid()));
  // Exactly the bound, 1048576 bytes, which must still be read whole.
  std::ofstream(path, std::ios::binary) << std::string(hart::sim::kLargestInput, 'x');
  hart::sim::Input input = hart::sim::read_input(path);
  // An assertion that ends the test, because the next line dereferences the content.
  ASSERT_TRUE(input.content);
  EXPECT_EQ(input.content->size(), hart::sim::kLargestInput);
  // Opened to append, so the file grows to one byte past the bound instead of being replaced.
  std::ofstream(path, std::ios::binary | std::ios::app) << 'x';
  input = hart::sim::read_input(path);
  EXPECT_FALSE(input.content);
  EXPECT_TRUE(input.too_large);
  EXPECT_EQ(input.why, path.string() + ": too large (more than 1048576 bytes)");
  // Removing the file sets up the last case: a missing file also has no content, but too_large
  // stays false and the reason differs.
  fs::remove(path);
  input = hart::sim::read_input(path);
  EXPECT_FALSE(input.too_large);
  EXPECT_EQ(input.why, "no file " + path.string());
}

TEST(MethodArguments, NumbersAndIdentifierNamesThatOutliveTheirHolder) {
  hart::sim::MethodArguments copy;
  {
    hart::sim::MethodArguments args;
    for (const char* text : {"12", "-0x1F", "4.5", "PRIVATE_COMMAND_181"}) args.add({text, false});
    // The holder is destroyed at the end of this block. The name read from the copy below must
    // therefore not point into the original's storage.
    copy = args;
  }
  const hart::Args values = copy.values();
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0], hart::Value{Int{12}});
  EXPECT_EQ(values[1], hart::Value{Int{-31}});
  EXPECT_EQ(values[2], hart::Value{Real{4.5}});
  EXPECT_EQ(std::get<hart::Identifier>(values[3]).name, "PRIVATE_COMMAND_181");
  // "1x" is neither a number nor an identifier. "text" would do as a name, but the flag marks it
  // as quoted, and a quoted text is refused.
  for (const hart::sim::Field& bad : {hart::sim::Field{"1x", false}, hart::sim::Field{"text", true}})
    EXPECT_THROW(copy.add(bad), std::invalid_argument) << bad.text;
}

TEST(Script, WrongLinesNameFileLineAndWhat) {
  struct Bad {
    const char* text;
    const char* message;
  };
  // The long value has 60 bytes: six up to the UTF-8 character's end, then 54 digits. The message
  // keeps the first 40 and does not cut the character apart. The literals are split after \xad
  // because a hexadecimal escape would otherwise swallow the digits that follow.
  const Bad cases[] = {
      {"set VAR_A", "bad.script:1: usage: set VAR VALUE"},
      {"\nset VAR_A 1 2", "bad.script:2: usage: set VAR VALUE"},
      {"set \"VAR_A\" 1", "bad.script:1: \"VAR_A\" is no identifier name"},
      {"set VAR_A 12abc", "bad.script:1: \"12abc\" is no value: a value is an integer (12, -3, 0x1F), a real (4.0, 1e-3) or a text in double quotes (\"PT-101\")"},
      {"set VAR_A 1.2.3", "bad.script:1: \"1.2.3\" is no value: a value is an integer (12, -3, 0x1F), a real (4.0, 1e-3) or a text in double quotes (\"PT-101\")"},
      {"set VAR_A 99999999999999999999", "bad.script:1: \"99999999999999999999\" is no value: a value is an integer (12, -3, 0x1F), a real (4.0, 1e-3) or a text in double quotes (\"PT-101\")"},
      {"enter abc", "bad.script:1: \"abc\" is no value: a value is an integer (12, -3, 0x1F), a real (4.0, 1e-3) or a text in double quotes (\"PT-101\")"},
      // A long or binary value is quoted by a short prefix, its unprintable bytes escaped.
      {"set VAR_A x\x01\xff\xe4\xb8\xad" "789012345678901234567890123456789012345678901234567890",
       "bad.script:1: \"x\\x01\\xFF\xe4\xb8\xad" "7890123456789012345678901234567890...\" (60 bytes) is no value: a value is an integer (12, -3, 0x1F), a real (4.0, 1e-3) or a text in double quotes (\"PT-101\")"},
      {"set VAR_A \"open", "bad.script:1: a text is not closed by \""},
      {"set VAR_A \"\\t\"", "bad.script:1: unknown escape \"\\\\t\" in a text (\\\", \\\\ and \\n are known)"},
      {"result CMD_X 0x100", "bad.script:1: a command result is 0 to 0xFF, not 0x100"},
      {"result CMD_X 1\nresult CMD_X 2", "bad.script:2: a second result line for CMD_X"},
      {"reply CMD_X VAR_A", "bad.script:1: usage: reply CMD VAR VALUE [VAR VALUE ...]"},
      {"connected 2", "bad.script:1: connected is 0 or 1"},
      {"config plain", "bad.script:1: the configuration name is a quoted text"},
      {"config \"a/b\"", "bad.script:1: no configuration can be named \"a/b\""},
      {"service ZOV_Scan 1", "bad.script:1: no service ZOV_Scan takes its result from a service line"},
      {"select x", "bad.script:1: \"x\" is no integer"},
      {"ok now", "bad.script:1: usage: ok"},
      {"press 1", "bad.script:1: unknown directive press"},
  };
  for (const Bad& bad : cases) {
    try {
      parse_script(bad.text, "bad.script");
      // ADD_FAILURE records the failure and lets the loop go on, so one accepted line does not
      // hide the rows after it.
      ADD_FAILURE() << "accepted: " << bad.text;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), bad.message) << bad.text;
    }
  }
}

}  // namespace
