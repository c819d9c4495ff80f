// The reference host: the scripted device, dialogs, services, bit moves and
// the bounds of a run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "host/constants.hpp"
#include "host/ids.hpp"
#include "sim/ref_host.hpp"
#include "host/loader.hpp"

namespace {

using namespace hart;
using sim::parse_script;
using sim::RefHost;

// The scripts below name these variables and commands by the same spelling, as text. Values belong
// to a host's own store, so a test that builds a new host starts without the values of the one
// before.
HART_COMMAND(CMD_READ_X);
HART_VARIABLE(VAR_X);
HART_VARIABLE(VAR_Y);
HART_VARIABLE(VAR_PACKED);
HART_VARIABLE(VAR_FIELD);

// One run: a script, an in-memory configuration store and a transcript.
struct ScriptedRun {
  explicit ScriptedRun(std::string_view text, MethodTable table = {}) : script(parse_script(text, "t.script")) {
    // The name "t.script" given to the parser is what error messages begin with. No user is passed
    // in the setup, so dialogs take their answers from the script.
    host = std::make_unique<RefHost>(std::move(table), script, configs, sim::RunSetup{sim::Transcript(&out)});
  }
  std::string transcript() const { return out.str(); }

  // Members are built in this order and destroyed in reverse. The host comes last because it is
  // handed the stream, the store and the script, which must exist before it and go after it.
  std::ostringstream out;
  sim::MemoryConfigStore configs;
  sim::Script script;
  std::unique_ptr<RefHost> host;
};

// Results and replies are two separate queues. Call 1 gives 0 and stores 1; call 2 gives 0x80;
// call 3 gives 0 and takes reply 2; call 4 finds both queues at their end and repeats 0 and 2.
TEST(Device, ResultsAndRepliesComeInOrderAndTheLastRepeats) {
  ScriptedRun run(
      "result CMD_READ_X 0 0x80 0\n"
      "reply CMD_READ_X VAR_X 1\n"
      "reply CMD_READ_X VAR_X 2\n");
  RefHost& h = *run.host;
  std::vector<std::pair<Int, Int>> seen;  // result, VAR_X after
  for (int i = 0; i < 4; ++i) {
    Int r = h.ReadCommand(CMD_READ_X);
    seen.emplace_back(r, h._ivar_value(VAR_X));
  }
  // The failed exchange stores nothing and uses up no reply.
  EXPECT_EQ(seen, (std::vector<std::pair<Int, Int>>{{0, 1}, {0x80, 1}, {0, 2}, {0, 2}}));
  // A command that no script line mentions still answers, with result 0.
  EXPECT_EQ(h.send_command(Command{"CMD_WITHOUT_LINES"}), 0);
  // The exchange is logged under the name of the host function used, with the result as two
  // hexadecimal digits. Reading a value with _ivar_value leaves no line.
  EXPECT_EQ(run.transcript(),
            "ReadCommand CMD_READ_X -> 0x00\nReadCommand CMD_READ_X -> 0x80\nReadCommand CMD_READ_X -> 0x00\n"
            "ReadCommand CMD_READ_X -> 0x00\nsend_command CMD_WITHOUT_LINES -> 0x00\n");
}

TEST(Device, ReplyLeavesAnEditedValueUntilItsStateIsCleared) {
  // One reply carries both variables, and each is judged alone: the edited VAR_X keeps 7 while
  // VAR_Y takes 2.
  ScriptedRun run("edit VAR_X 7\nreply CMD_READ_X VAR_X 1 VAR_Y 2\n");
  RefHost& h = *run.host;
  h.ReadCommand(CMD_READ_X);
  EXPECT_EQ(h._ivar_value(VAR_X), 7);
  EXPECT_EQ(h._ivar_value(VAR_Y), 2);
  // Clearing STATE_EDITED does not change the value. It lets the next exchange, which repeats the
  // only reply, store 1 over the 7.
  h.update_var_state(VAR_X, STATE_EDITED, 0);
  h.ReadCommand(CMD_READ_X);
  EXPECT_EQ(h._ivar_value(VAR_X), 1);
}

TEST(Store, AssignmentsTakeDecimalTextAndPrintTheStoredValue) {
  // The script makes VAR_X an integer before the first assignment, and a later _fassign does not
  // change that kind: 39.9 becomes 39, cut and not rounded to 40.
  ScriptedRun run("set VAR_X 5\n");
  RefHost& h = *run.host;
  h._fassign(VAR_X, "39.9");        // an integer variable keeps the integer part
  h._iassign(VAR_Y, "4.00");        // a new variable from _iassign is an integer
  h._fassign(Variable{"VAR_Z"}, "4");  // and from _fassign a real
  // The transcript names the source variable here, not the value copied; the value itself is
  // checked at the end through get_string_value.
  h._vassign(Variable{"VAR_COPY"}, VAR_Y);
  // A refused text must leave no trace: the transcript compared next has lines for the four
  // assignments that worked and none for this one.
  EXPECT_THROW(h._iassign(VAR_X, "four"), Error);
  EXPECT_EQ(run.transcript(), "_fassign VAR_X 39\n_iassign VAR_Y 4\n_fassign VAR_Z 4\n_vassign VAR_COPY VAR_Y\n");
  EXPECT_EQ(h._fvar_value(Variable{"VAR_Z"}), 4.0);
  EXPECT_EQ(h.get_string_value(Variable{"VAR_COPY"}), "4");
}

TEST(Bits, SetBitvalueMovesTheFieldDownAtAnyBitNumbers) {
  struct Case {
    Int source, low, high, field;
  };
  // The bit at low lands at bit 0. With source 0xFF, low -3 and high 1, only bits 0 and 1 exist in
  // the range; they move up by 3 and give 0x18. The 0..63 row needs all 64 bits, a width for which
  // no mask can be made by a plain 64-bit shift, and in the last row high - low does not fit in an
  // Int.
  const Case cases[] = {
      {Int{1} << 32, 32, 32, 1},                 // the bit the 33-bit packed fields reach
      {Int{0x3} << 31, 31, 32, 3},
      {Int{0xF0}, 4, 7, 0xF},
      {-1, 0, 63, -1},                           // all 64 bits
      {-1, 63, 63, 1},
      {-1, 60, 70, 0xF},                         // bits past 63 are zero
      {-1, 64, 100, 0},
      {0xFF, 5, 2, 0},                           // an empty range
      {0xFF, -3, 1, 0x18},                       // bits below 0 are zero: bit 0 lands at 3
      {-1, -3, 63, ~Int{0x7}},                   // bits moved past 63 are dropped
      {-1, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), 0},
  };
  for (const Case& c : cases) {
    // A new run for each row, so that neither variable keeps a value or a kind from the row
    // before.
    ScriptedRun run("");
    RefHost& h = *run.host;
    h.assign_int(VAR_PACKED, c.source);
    h.set_bitvalue(VAR_FIELD, VAR_PACKED, c.low, c.high);
    EXPECT_EQ(h._ivar_value(VAR_FIELD), c.field) << c.source << " bits " << c.low << ".." << c.high;
  }
  // A C++ shift by a negative count or by 64 and more is undefined, so bit_Lshift has to give 0
  // for these counts itself. The count 32 must work on 64 bits, not on an int.
  EXPECT_EQ(bit_Lshift(1, 32), Int{1} << 32);
  EXPECT_EQ(bit_Lshift(1, 64), 0);
  EXPECT_EQ(bit_Lshift(1, -1), 0);
  EXPECT_EQ(bit_clear(Int{0x1'FFFF'FFFF}, 32, 32), Int{0xFFFF'FFFF});
  EXPECT_EQ(bit_clear(-1, 0, 200), 0);
  // Bounds far outside 0..63 clear only bits 0..63, at once.
  EXPECT_EQ(bit_clear(-1, 0, std::numeric_limits<Int>::max()), 0);
  // The range is cut to 0..3 here, so four bits are cleared. A range wholly above 63, or one with
  // low above high, clears nothing and returns the value as it was.
  EXPECT_EQ(bit_clear(-1, std::numeric_limits<Int>::min(), 3), ~Int{0xF});
  EXPECT_EQ(bit_clear(-1, 64, std::numeric_limits<Int>::max()), -1);
  EXPECT_EQ(bit_clear(-1, 5, 4), -1);
  EXPECT_EQ(bit_or(Int{1} << 32, 1), Int{0x1'0000'0001});
}

TEST(Dialogs, OkAtAValuePromptAcceptsTheOfferedValue) {
  // ok carries no value of its own, so VAR_X must come out exactly equal to the real that was
  // offered. A trip through shortened text could change it.
  ScriptedRun run("ok\n");
  RefHost& h = *run.host;
  h._fassign(VAR_X, 101.3);
  EXPECT_EQ(h.GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);
  EXPECT_EQ(h._fvar_value(VAR_X), 101.3);
}

TEST(Dialogs, AnswersAreConsumedInOrderAndAWrongKindStops) {
  // Each dialog takes the next line. The entered text "7.25" goes into an integer variable and
  // becomes 7; the cancel after it answers prompt Q and leaves that 7 alone.
  ScriptedRun run("ok\ncancel\nenter \"7.25\"\ncancel\nselect 1\nok\n");
  RefHost& h = *run.host;
  h.assign_int(VAR_X, 3);
  EXPECT_EQ(h.ACKNOWLEDGE("A"), UI_ACTION_OK);
  EXPECT_EQ(h.ACKNOWLEDGE("B"), UI_ACTION_CANCEL);
  EXPECT_EQ(h.GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);
  EXPECT_EQ(h._ivar_value(VAR_X), 7);
  EXPECT_EQ(h.GET_LOCAL_VAR_VALUE("Q", VAR_X), UI_ACTION_CANCEL);
  EXPECT_EQ(h._ivar_value(VAR_X), 7);
  EXPECT_EQ(h.SELECT_FROM_LIST("T", "a;b"), 1);
  try {
    h.SELECT_FROM_LIST("T2", "a;b");
    FAIL() << "ok answered a list";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "t.script:6: ok does not answer SELECT_FROM_LIST \"T2\" \"a;b\"");
  }
  // The refused ok counts as used: this dialog would accept it, yet finds no answer left. The
  // prompt's own quotes are escaped once in the message and once more in the C++ literal.
  try {
    h.ACKNOWLEDGE("C \"q\"");
    FAIL() << "answers ran out";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "no answer left for ACKNOWLEDGE \"C \\\"q\\\"\"");
  }
}

TEST(Dialogs, AnEnteredTextThatIsNoNumberStopsTheRunNamingTheLine) {
  ScriptedRun run("set VAR_X 1\n\nenter \"ten\"\n");
  try {
    run.host->GET_LOCAL_VAR_VALUE("P", VAR_X);
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "t.script:3: VAR_X holds a number, and the text \"ten\" is no number");
  }
}

// A value the user enters or edits into a number variable (or one without a
// kind yet) is a finite number, however it is spelled; a text variable keeps
// the text. The device may still report one.
TEST(Dialogs, AnEntryThatIsNoFiniteNumberStopsTheScriptedRunNamingTheLine) {
  struct Case {
    const char* script;
    const char* message;  // empty: accepted
  };
  // A bare nan is a real and a quoted "nan" is a text; the message shows each in its own form.
  // "1e999" is refused because it is past the range of a double. A nan that came from a set line
  // may be accepted with ok, since the user did not enter it.
  const Case cases[] = {
      {"set VAR_X 1.5\nenter nan\n", "t.script:2: VAR_X takes a finite number, not nan"},
      {"set VAR_X 1.5\nenter -inf\n", "t.script:2: VAR_X takes a finite number, not -inf"},
      {"set VAR_X 1\nenter \"nan\"\n", "t.script:2: VAR_X takes a finite number, not \"nan\""},
      {"enter \"Infinity\"\n", "t.script:1: VAR_X takes a finite number, not \"Infinity\""},
      {"enter \"1e999\"\n", "t.script:1: VAR_X takes a finite number, not \"1e999\""},
      {"edit VAR_X inf\nok\n", "t.script:1: VAR_X takes a finite number, not inf"},
      {"set VAR_X \"tag\"\nenter \"nan\"\n", ""},
      {"set VAR_X nan\nok\n", ""},
      {"reply CMD_READ_X VAR_X -inf\nok\n", ""},
  };
  for (const Case& c : cases) {
    // The run is built inside the try, so a row passes whether its error comes while the script is
    // set up or later at the dialog.
    try {
      ScriptedRun run(c.script);
      // Only the last row has a reply line for this command, and there it brings -inf into VAR_X.
      // In the other rows the exchange stores nothing.
      run.host->ReadCommand(CMD_READ_X);
      EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK) << c.script;
      // Reached only when nothing was thrown, so a row that expects a message fails here and
      // prints what was stored in its place.
      EXPECT_STREQ(c.message, "") << c.script << " stored " << run.host->store().display("VAR_X");
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.script;
    }
  }
}

// A terminal session: what was typed, the transcript it gave, what was shown.
struct TerminalRun {
  // The terminal is bound to in and shown, so both must be declared before it. The script stays
  // empty; answers come from the terminal passed to the host as its user.
  explicit TerminalRun(std::string typed) : in(std::move(typed)), terminal(in, shown) {
    host = std::make_unique<RefHost>(MethodTable{}, script, configs, sim::RunSetup{sim::Transcript(&out), &terminal});
  }
  std::istringstream in;
  std::ostringstream shown, out;
  sim::Terminal terminal;
  sim::MemoryConfigStore configs;
  sim::Script script;
  std::unique_ptr<RefHost> host;
};

TEST(Terminal, AcknowledgeTakesOnlyItsWordsAndAsksAgainOtherwise) {
  struct Case {
    const char* typed;
    Int result;
  };
  // Case and surrounding blanks do not matter, a bare line end means OK, and a carriage return
  // before the line end is ignored. A longer word that starts like a known one, such as "yess",
  // does not count.
  const Case cases[] = {
      {"\n", UI_ACTION_OK},     {"y\n", UI_ACTION_OK},       {"YES\n", UI_ACTION_OK},    {" Ok \n", UI_ACTION_OK},
      {"c\n", UI_ACTION_CANCEL}, {"N\n", UI_ACTION_CANCEL},   {"no\n", UI_ACTION_CANCEL}, {"Cancel\n", UI_ACTION_CANCEL},
      {"x\nyess\nno\n", UI_ACTION_CANCEL},  // anything else is asked again
      {"0\nq\r\ny\r\n", UI_ACTION_OK},
  };
  for (const Case& c : cases) {
    TerminalRun run(c.typed);
    EXPECT_EQ(run.host->ACKNOWLEDGE("A"), c.result) << c.typed;
    // The result alone cannot show a wrong early stop: in the last row, taking "0" as OK would
    // also give UI_ACTION_OK, but would leave lines unread.
    EXPECT_EQ(run.in.peek(), std::char_traits<char>::eof()) << c.typed << ": every line was read";
  }
}

TEST(Terminal, ValuesAndChoicesAreAskedAgainUntilTheyFit) {
  // The value prompt uses up "abc" and 12; the list uses up 9, -1 and 1. Both read from one input,
  // so a prompt that took a line too many or too few would upset the other.
  TerminalRun run("abc\n12\n9\n-1\n1\n");
  // This makes VAR_X an integer. A variable without a kind could keep "abc" as a text, and nothing
  // would be asked again.
  run.host->assign_int(VAR_X, 0);
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);  // "abc" is no number: asked again
  EXPECT_EQ(run.host->_ivar_value(VAR_X), 12);
  EXPECT_EQ(run.host->SELECT_FROM_LIST("T", "a;b"), 1);  // 9 and -1 are no choices: asked again
  EXPECT_NE(run.shown.str().find("VAR_X holds a number, and the text \"abc\" is no number; again:"), std::string::npos);
}

TEST(Terminal, ANumberThatIsNotFiniteIsAskedAgainSayingWhy) {
  // All five lines answer one dialog: four are refused, and 2.5 is stored. Typed nan and -INF are
  // read as reals and shown in lower case, while Infinity and 1e999 are shown as quoted texts.
  TerminalRun run("nan\nInfinity\n-INF\n1e999\n2.5\n");
  run.host->_fassign(VAR_X, 1.0);
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);
  EXPECT_EQ(run.host->_fvar_value(VAR_X), 2.5);
  for (const char* why : {"VAR_X takes a finite number, not nan; again:", "not \"Infinity\"; again:",
                          "not -inf; again:", "not \"1e999\"; again:"})
    EXPECT_NE(run.shown.str().find(why), std::string::npos) << why << " in\n" << run.shown.str();
}

// A line is read up to its bound; a last line without its line end still counts.
TEST(Terminal, LinesAreBoundedAndTheLastNeedsNoLineEnd) {
  TerminalRun last("ok");
  EXPECT_EQ(last.host->ACKNOWLEDGE("A"), UI_ACTION_OK);
  // The input has run out after the first answer, so this dialog is cancelled.
  EXPECT_EQ(last.host->ACKNOWLEDGE("B"), UI_ACTION_CANCEL);
  // The first line is exactly at the bound, its line end not counted, and its blanks read as an
  // empty line, which means OK. The second is one byte longer and stops the run with an error
  // instead of being asked again.
  TerminalRun longest(std::string(sim::Terminal::kLongestLine, ' ') + "\n" +
                      std::string(sim::Terminal::kLongestLine + 1, 'y'));
  EXPECT_EQ(longest.host->ACKNOWLEDGE("A"), UI_ACTION_OK);
  try {
    longest.host->ACKNOWLEDGE("B");
    FAIL() << "a line past the bound was read";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "standard input: a line longer than 65536 bytes");
  }
}

// What was typed is kept as typed where it is no number's own form: a file
// name "007" stays "007"; a number variable still takes the number.
TEST(Terminal, ATypedValueKeepsItsFormUnlessItIsANumbersOwn) {
  // VAR_X has no kind yet and keeps the text "007". VAR_Y is made an integer first, so 1.50
  // becomes 1; VAR_PACKED is made a real first, so 4.00 is held as a number and displayed as 4.
  TerminalRun run("007\n1.50\n12\n4.00\n");
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);
  EXPECT_EQ(run.host->get_string_value(VAR_X), "007");
  run.host->_iassign(VAR_Y, "0");
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_Y), UI_ACTION_OK);
  EXPECT_EQ(run.host->_ivar_value(VAR_Y), 1);
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", Variable{"VAR_N"}), UI_ACTION_OK);
  EXPECT_EQ(run.host->store().display("VAR_N"), "12");
  run.host->_fassign(VAR_PACKED, "0");
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_PACKED), UI_ACTION_OK);
  EXPECT_EQ(run.host->store().display("VAR_PACKED"), "4");
}

TEST(Terminal, EndOfInputCancelsEveryDialogFromThenOn) {
  TerminalRun run("y\n");
  run.host->assign_int(VAR_X, 5);
  EXPECT_EQ(run.host->ACKNOWLEDGE("A"), UI_ACTION_OK);
  EXPECT_EQ(run.host->ACKNOWLEDGE("B"), UI_ACTION_CANCEL);
  EXPECT_EQ(run.host->GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_CANCEL);
  // The cancelled prompt must leave the earlier value in place. The list that follows reports its
  // cancel with a code of its own, LIST_CANCELLED.
  EXPECT_EQ(run.host->_ivar_value(VAR_X), 5);
  EXPECT_EQ(run.host->SELECT_FROM_LIST("T", "a;b"), LIST_CANCELLED);
  EXPECT_EQ(run.host->ACKNOWLEDGE("C"), UI_ACTION_CANCEL);
  EXPECT_NE(run.shown.str().find("(end of input: cancelled)"), std::string::npos);
}

// A D/A trim whose user stops typing at the first reading: the trim backs out
// and still leaves fixed current, as it does for a cancel.
TEST(Terminal, EndOfInputInADATrimSendsTheExitFromFixedCurrent) {
  const Loader loader{HART_RUNTIME_DIR};
  // Two bare line ends accept two dialogs; whatever is asked after them meets the end of input and
  // is cancelled.
  std::istringstream in("\n\n");
  std::ostringstream shown, out;
  sim::Terminal terminal(in, shown);
  sim::MemoryConfigStore configs;
  const sim::Script script;
  sim::run_method(loader, "FD0101", "DAtrim", {}, script, configs, sim::RunSetup{sim::Transcript(&out), &terminal});
  const std::string transcript = out.str();
  EXPECT_NE(transcript.find("VAR_AO_LOOP -> 1\nDELAY 3"), std::string::npos) << transcript;
  // Comparing the tail as one piece also fixes the order: the zero goes into VAR_AO_LOOP before
  // the command is sent, and only the return follows.
  EXPECT_TRUE(transcript.ends_with("_fassign VAR_AO_LOOP 0\nsend_command COMMON_COMMAND_40 -> 0x00\nreturn\n"))
      << transcript;
}

TEST(Limits, ARunThatAsksOrLoopsWithoutEndStopsNamingTheMethod) {
  MethodTable table;
  table.define("AskForever", [](Host& h) {
    // No answer from the user below equals 99, so only the host's bound can end this loop.
    while (h.ACKNOWLEDGE("again?") != 99) {
    }
  });
  table.define("Outer", [](Host& h) { h.call("AskForever"); });
  table.define("SpinForever", [](Host& h) {
    while (h.ReadCommand(CMD_READ_X) != 99) {
    }
  });
  // A user that cancels every dialog at once and shows nothing. It is declared before the host,
  // which is given its address and must not outlive it.
  struct Always final : sim::User {
    Int acknowledge(std::string_view) override { return UI_ACTION_CANCEL; }
    std::optional<sim::Datum> enter(std::string_view, std::string_view, std::string_view, std::string_view) override {
      return std::nullopt;
    }
    Int select(std::string_view, const std::vector<std::string_view>&) override { return LIST_CANCELLED; }
    void show(std::string_view) override {}
  } user;
  const sim::Script script;
  sim::MemoryConfigStore configs;
  // The last field bounds a run to 50 dialogs and 1000 operations. AskForever reaches the first
  // bound well before the second; SpinForever asks nothing and can only reach the second.
  RefHost host(std::move(table), script, configs, sim::RunSetup{{}, &user, false, nullptr, nullptr, {50, 1000}});
  try {
    host.run("Outer", {});
    FAIL() << "no limit reached";
  } catch (const sim::LimitError& e) {
    // The message names the method that was looping, not Outer, which was started and only called
    // it.
    EXPECT_STREQ(e.what(), "AskForever: the bound of 50 dialogs was reached");
  }
  try {
    // The same host can start another run after a LimitError.
    host.run("SpinForever", {});
    FAIL() << "no limit reached";
  } catch (const sim::LimitError& e) {
    EXPECT_STREQ(e.what(), "SpinForever: the bound of 1000 host operations and calls was reached");
  }
}

TEST(Warnings, UnusedAnswersAndFailingServicesAreNamed) {
  MethodTable table;
  // Neither failing service stops the method. The store is empty, so "missing" is not found; "a;b"
  // is refused as a name, and in a list joined by semicolons it would read as two.
  table.define("OneDialog", [](Host& h) {
    h.ACKNOWLEDGE("A");
    h.ZOV_LoadAndCommitConfig("missing");
    h.ZOV_DeleteConfig("a;b");
  });
  const sim::Script script = parse_script("ok\n# two left:\nok\nselect 1\n", "w.script");
  sim::MemoryConfigStore configs;
  std::ostringstream warnings;
  RefHost host(std::move(table), script, configs, sim::RunSetup{{}, nullptr, false, &warnings});
  host.run("OneDialog", {});
  EXPECT_EQ(warnings.str(),
            "warning: ZOV_LoadAndCommitConfig \"missing\" failed: no configuration \"missing\"\n"
            "warning: ZOV_DeleteConfig \"a;b\" failed: no configuration can be named so\n"
            "warning: 2 answers left unused, from line 3 of w.script\n");
}

TEST(Services, ScanConnectedAndConfigurations) {
  ScriptedRun run(
      "devices 0 3 15 63\nconnected 0\nconfig \"b\"\nservice ZOV_DeleteConfig 5\n"
      "set VAR_X 1\nedit VAR_Y 2.5\n");
  RefHost& h = *run.host;
  EXPECT_EQ(h.ZOV_IsConnected(), 0);
  // The count covers the scripted addresses between the two bounds, both included: 0..63 finds all
  // four, 1..15 finds 3 and 15.
  EXPECT_EQ(h.ZOV_Scan(1, 0, 63), 4);
  EXPECT_EQ(h.ZOV_Scan(1, 1, 15), 2);
  EXPECT_EQ(h.ZOV_SaveConfig("a", 1), 0);
  EXPECT_EQ(h.ZOV_SaveConfig("../a", 0), 1);
  // The config line put "b" into the store before "a" was saved, so the list is in name order, not
  // in order of saving. The refused "../a" is absent.
  EXPECT_EQ(h.ZOV_GetConfigList(), "a;b");
  EXPECT_EQ(run.configs.load("a"), (sim::Snapshot{{"VAR_Y", Real{2.5}}}));  // only the edited value
  // Changing VAR_Y first makes the load visible: 2.5 can then only come back from the
  // configuration.
  h._fassign(VAR_Y, 9.0);
  EXPECT_EQ(h.ZOV_LoadAndCommitConfig("a"), 0);
  EXPECT_EQ(h._fvar_value(VAR_Y), 2.5);
  EXPECT_EQ(h.ZOV_LoadAndCommitConfig("missing"), 1);
  EXPECT_EQ(h.ZOV_DeleteConfig("a"), 5);  // the scripted result; nothing deleted
  EXPECT_EQ(h.ZOV_GetConfigList(), "a;b");
  // A service without a script line of its own gives 0.
  EXPECT_EQ(h.ZOV_SetLang(), 0);
}

// A configuration with a value its variable cannot take is not committed at
// all: the method gets the failure result, the warning names the variable.
TEST(Services, ALoadThatDoesNotFitCommitsNothing) {
  MethodTable table;
  table.define("Load", [](Host& h) { return h.ZOV_LoadAndCommitConfig("plant"); });
  const sim::Script script = parse_script("set VAR_X 1\nset VAR_Y 2\n", "l.script");
  sim::MemoryConfigStore configs;
  // VAR_X would fit and comes before VAR_Y, so a load that stored values one by one would leave 5
  // behind. All values have to be checked before the first is stored.
  ASSERT_TRUE(configs.save("plant", {{"VAR_X", Int{5}}, {"VAR_Y", std::string("abc")}}));
  std::ostringstream out, warnings;
  RefHost host(std::move(table), script, configs, sim::RunSetup{sim::Transcript(&out), nullptr, false, &warnings});
  // The failure reaches the method as an ordinary result, which it returns; the host throws
  // nothing.
  EXPECT_TRUE(result_is(host.run("Load", {}), 1));
  EXPECT_EQ(host._ivar_value(VAR_X), 1);
  EXPECT_EQ(host._ivar_value(VAR_Y), 2);
  EXPECT_EQ(out.str(), "ZOV_LoadAndCommitConfig \"plant\" -> 1\nreturn 1\n");
  EXPECT_EQ(warnings.str(),
            "warning: ZOV_LoadAndCommitConfig \"plant\" failed: VAR_Y holds a number, and the text \"abc\" is no "
            "number\n");
}

// A device may report a non-finite value, but no configuration keeps one: the
// save is refused, and a text "inf" does not load into a number variable.
TEST(Services, NoNonFiniteValueIsSavedOrLoaded) {
  ScriptedRun run("reply CMD_READ_X VAR_X nan\nset VAR_Y 2.5\n");
  RefHost& h = *run.host;
  h.ReadCommand(CMD_READ_X);
  // One nan refuses the whole save, the good VAR_Y with it, and no partial configuration appears
  // in the list.
  EXPECT_EQ(h.ZOV_SaveConfig("a", 0), 1);
  EXPECT_EQ(h.ZOV_GetConfigList(), "");
  // The store accepts "inf" because it is a text here; the refusal comes at the load, when it
  // meets the number variable VAR_Y.
  ASSERT_TRUE(run.configs.save("b", {{"VAR_Y", std::string("inf")}}));
  EXPECT_EQ(h.ZOV_LoadAndCommitConfig("b"), 1);
  EXPECT_EQ(h._fvar_value(VAR_Y), 2.5);
  std::string why;
  EXPECT_FALSE(run.configs.save("c", {{"VAR_Y", Real{-INFINITY}}}, why));
  EXPECT_EQ(why, "VAR_Y holds -inf, which a configuration cannot keep");
}

// The list names on standard error each file it leaves out; a folder that
// cannot be listed stops the run, never reads as "no files".
TEST(Services, TheConfigurationListSaysWhatItCannotDo) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("hart-list-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "broken.cfg") << "hartmethods configuration 1\nVAR_A int x\n";
  sim::FolderConfigStore configs(folder);
  const sim::Script script;
  std::ostringstream out, warnings;
  RefHost host(MethodTable{}, script, configs, sim::RunSetup{sim::Transcript(&out), nullptr, false, &warnings});
  EXPECT_EQ(host.ZOV_GetConfigList(), "");
  EXPECT_EQ(warnings.str(), "warning: ZOV_GetConfigList: " + (folder / "broken.cfg").string() +
                                ":2: \"x\" is no integer; it is not listed\n");
  fs::remove_all(folder);
  try {
    host.ZOV_GetConfigList();
    FAIL() << "an unlistable folder gave a list";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "ZOV_GetConfigList: cannot list the folder " + folder.string() + ": No such file or directory");
  }
  // The call that threw wrote no transcript line; only the first, empty list is there.
  EXPECT_EQ(out.str(), "ZOV_GetConfigList -> \"\"\n");
}

TEST(Limits, CallsByNameCountAgainstTheOperations) {
  // A loop of calls to a method that does nothing else still ends.
  MethodTable table;
  table.define("Nothing", [](Host&) {});
  // Nothing performs no host operation, so the call itself has to be counted, or this loop would
  // never reach the bound of 1000.
  table.define("CallForever", [](Host& h) {
    for (;;) h.call("Nothing");
  });
  const sim::Script script;
  sim::MemoryConfigStore configs;
  RefHost host(std::move(table), script, configs, sim::RunSetup{{}, nullptr, false, nullptr, nullptr, {0, 1000}});
  EXPECT_THROW(host.run("CallForever", {}), sim::LimitError);
}

TEST(MethodRun, EndsWithTheResultAndTheShowLines) {
  MethodTable table;
  table.define("Half", [](Host&) { return Real{0.5}; });
  ScriptedRun run("set VAR_T \"x\\ny\"\nshow VAR_T\nshow VAR_NEVER\n", std::move(table));
  run.host->run("Half", {});
  // The return line comes first, then the shows in script order. The line break inside VAR_T is
  // printed as an escape, so it stays on one transcript line, and a variable that was never
  // assigned shows as 0.
  EXPECT_EQ(run.transcript(), "return 0.5\nshow VAR_T \"x\\ny\"\nshow VAR_NEVER 0\n");
}

}  // namespace
