// The reference host: the scripted device, dialogs, services, bit moves and
// calls by name through the method table.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>

#include "host/constants.hpp"
#include "host/ids.hpp"
#include "sim/ref_host.hpp"

namespace {

using namespace hart;
using sim::parse_script;
using sim::RefHost;

HART_COMMAND(CMD_READ_X);
HART_VARIABLE(VAR_X);
HART_VARIABLE(VAR_Y);
HART_VARIABLE(VAR_PACKED);
HART_VARIABLE(VAR_FIELD);

// One run: a script, an in-memory configuration store and a transcript.
struct ScriptedRun {
  explicit ScriptedRun(std::string_view text, MethodTable table = {}) : script(parse_script(text, "t.script")) {
    // The host is made in the body, when the stream, the store and the parsed script it is handed
    // already exist.
    host = std::make_unique<RefHost>(std::move(table), script, configs, sim::RunSetup{sim::Transcript(&out)});
  }
  std::string transcript() const { return out.str(); }

  std::ostringstream out;
  sim::MemoryConfigStore configs;
  sim::Script script;
  // Declared last and so destroyed first: the transcript was given the address of out, and saves
  // go into this very configs object.
  std::unique_ptr<RefHost> host;
};

TEST(Device, ResultsAndRepliesComeInOrderAndTheLastRepeats) {
  ScriptedRun run(
      "result CMD_READ_X 0 0x80 0\n"
      "reply CMD_READ_X VAR_X 1\n"
      "reply CMD_READ_X VAR_X 2\n");
  RefHost& h = *run.host;
  std::vector<std::pair<Int, Int>> seen;  // result, VAR_X after
  for (int i = 0; i < 4; ++i) {
    // Call 1 takes result 0 and reply 1, call 2 takes 0x80, call 3 takes 0 and reply 2. Both lists
    // are then used up, so call 4 repeats the last entry of each.
    Int r = h.ReadCommand(CMD_READ_X);
    seen.emplace_back(r, h._ivar_value(VAR_X));
  }
  // The failed exchange stores nothing and uses up no reply.
  EXPECT_EQ(seen, (std::vector<std::pair<Int, Int>>{{0, 1}, {0x80, 1}, {0, 2}, {0, 2}}));
  // A command the script does not mention succeeds with 0.
  EXPECT_EQ(h.send_command(Command{"CMD_WITHOUT_LINES"}), 0);
  EXPECT_EQ(run.transcript(),
            "ReadCommand CMD_READ_X -> 0x00\nReadCommand CMD_READ_X -> 0x80\nReadCommand CMD_READ_X -> 0x00\n"
            "ReadCommand CMD_READ_X -> 0x00\nsend_command CMD_WITHOUT_LINES -> 0x00\n");
}

TEST(Device, ReplyLeavesAnEditedValueUntilItsStateIsCleared) {
  ScriptedRun run("edit VAR_X 7\nreply CMD_READ_X VAR_X 1 VAR_Y 2\n");
  RefHost& h = *run.host;
  h.ReadCommand(CMD_READ_X);
  EXPECT_EQ(h._ivar_value(VAR_X), 7);
  EXPECT_EQ(h._ivar_value(VAR_Y), 2);
  // Clearing the edited state lets the next reply through. The single reply line repeats, so the
  // second read stores 1 in VAR_X.
  h.update_var_state(VAR_X, STATE_EDITED, 0);
  h.ReadCommand(CMD_READ_X);
  EXPECT_EQ(h._ivar_value(VAR_X), 1);
}

TEST(Store, AssignmentsTakeDecimalTextAndPrintTheStoredValue) {
  ScriptedRun run("set VAR_X 5\n");
  RefHost& h = *run.host;
  // The kind a variable already has decides, not the function that assigns: VAR_X was set to the
  // integer 5, so "39.9" is stored as 39.
  h._fassign(VAR_X, "39.9");        // an integer variable keeps the integer part
  h._iassign(VAR_Y, "4.00");        // a new variable from _iassign is an integer
  h._fassign(Variable{"VAR_Z"}, "4");  // and from _fassign a real
  h._vassign(Variable{"VAR_COPY"}, VAR_Y);
  EXPECT_THROW(h._iassign(VAR_X, "four"), Error);
  // The refused "four" leaves no line. Assignments print the value as stored, "4.00" as 4, while
  // _vassign prints the two names.
  EXPECT_EQ(run.transcript(), "_fassign VAR_X 39\n_iassign VAR_Y 4\n_fassign VAR_Z 4\n_vassign VAR_COPY VAR_Y\n");
  EXPECT_EQ(h._fvar_value(Variable{"VAR_Z"}), 4.0);
  EXPECT_EQ(h.get_string_value(Variable{"VAR_COPY"}), "4");
}

TEST(Bits, SetBitvalueMovesTheFieldDownAtAnyBitNumbers) {
  struct Case {
    // Bits low to high of source move down so that low lands at bit 0: for 0xF0 and 4..7 the field
    // is 0xF. With low at -3 they move up instead, so bits 0 and 1 of 0xFF land at 3 and 4, which
    // is 0x18.
    Int source, low, high, field;
  };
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
    // A fresh run for each case, so a field left by the case before cannot pass for a result.
    ScriptedRun run("");
    RefHost& h = *run.host;
    h.assign_int(VAR_PACKED, c.source);
    // The last case spans the whole range of Int, where a plain high - low would overflow. Its low
    // end would carry bit 0 far past bit 63, so the field is 0.
    h.set_bitvalue(VAR_FIELD, VAR_PACKED, c.low, c.high);
    EXPECT_EQ(h._ivar_value(VAR_FIELD), c.field) << c.source << " bits " << c.low << ".." << c.high;
  }
  EXPECT_EQ(bit_Lshift(1, 32), Int{1} << 32);
  // C++ leaves a shift by a negative count or by the full width undefined; bit_Lshift gives 0 for
  // both.
  EXPECT_EQ(bit_Lshift(1, 64), 0);
  EXPECT_EQ(bit_Lshift(1, -1), 0);
  // Clears bit 32 alone and keeps the 32 ones below it. An upper bound past 63, as in the next
  // check, clears up to the top bit.
  EXPECT_EQ(bit_clear(Int{0x1'FFFF'FFFF}, 32, 32), Int{0xFFFF'FFFF});
  EXPECT_EQ(bit_clear(-1, 0, 200), 0);
  EXPECT_EQ(bit_or(Int{1} << 32, 1), Int{0x1'0000'0001});
}

TEST(Dialogs, AnswersAreConsumedInOrderAndAWrongKindStops) {
  // All dialogs draw on one queue of answers, so the order of these lines must match the order of
  // the calls below.
  ScriptedRun run("ok\ncancel\nenter \"7.25\"\ncancel\nselect 1\nok\n");
  RefHost& h = *run.host;
  h.assign_int(VAR_X, 3);
  EXPECT_EQ(h.ACKNOWLEDGE("A"), UI_ACTION_OK);
  EXPECT_EQ(h.ACKNOWLEDGE("B"), UI_ACTION_CANCEL);
  EXPECT_EQ(h.GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);
  // VAR_X holds an integer, so the entered 7.25 is stored as 7; the cancelled entry that follows
  // leaves it alone.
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
  try {
    // The ok that did not fit the list is used up all the same, so this dialog finds the queue
    // empty.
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
    EXPECT_STREQ(e.what(), "t.script:3: VAR_X holds a number, and \"ten\" is none");
  }
}

TEST(Dialogs, TerminalAnswersWhenTheScriptHasNone) {
  // One input line for each try: "c" cancels, an empty line confirms, "abc" and 9 are turned down
  // and followed by 12 and 1.
  std::istringstream in("c\n\nabc\n12\n9\n1\n");
  std::ostringstream shown, out;
  sim::Terminal terminal{in, shown};
  sim::MemoryConfigStore configs;
  sim::Script script = parse_script("set VAR_X 0\n", "t");
  RefHost h({}, script, configs, sim::RunSetup{sim::Transcript(&out), &terminal});
  EXPECT_EQ(h.ACKNOWLEDGE("A"), UI_ACTION_CANCEL);
  EXPECT_EQ(h.ACKNOWLEDGE("B"), UI_ACTION_OK);
  EXPECT_EQ(h.GET_LOCAL_VAR_VALUE("P", VAR_X), UI_ACTION_OK);  // "abc" is asked again
  EXPECT_EQ(h._ivar_value(VAR_X), 12);
  EXPECT_EQ(h.SELECT_FROM_LIST("T", "a;b"), 1);  // 9 is asked again
  EXPECT_THROW(h.ACKNOWLEDGE("D"), Error);  // the input has ended
  // Prompts go to the terminal's own stream, apart from the transcript.
  EXPECT_NE(shown.str().find("P"), std::string::npos);
}

TEST(Services, ScanConnectedAndConfigurations) {
  ScriptedRun run(
      "devices 0 3 15 63\nconnected 0\nconfig \"b\"\nservice ZOV_DeleteConfig 5\n"
      "set VAR_X 1\nedit VAR_Y 2.5\n");
  RefHost& h = *run.host;
  EXPECT_EQ(h.ZOV_IsConnected(), 0);
  // Both ends of the address range count: 0..63 finds all four devices, and 1..15 finds 3 and 15.
  EXPECT_EQ(h.ZOV_Scan(1, 0, 63), 4);
  EXPECT_EQ(h.ZOV_Scan(1, 1, 15), 2);
  EXPECT_EQ(h.ZOV_SaveConfig("a", 1), 0);
  EXPECT_EQ(h.ZOV_SaveConfig("../a", 0), 1);
  // "b" comes from the config line and "a" from the save; the refused "../a" adds nothing.
  EXPECT_EQ(h.ZOV_GetConfigList(), "a;b");
  EXPECT_EQ(run.configs.load("a"), (sim::Snapshot{{"VAR_Y", Real{2.5}}}));  // only the edited value
  // Overwrites the saved 2.5 first, so that reading 2.5 again proves the load put it back.
  h._fassign(VAR_Y, 9.0);
  EXPECT_EQ(h.ZOV_LoadAndCommitConfig("a"), 0);
  EXPECT_EQ(h._fvar_value(VAR_Y), 2.5);
  EXPECT_EQ(h.ZOV_LoadAndCommitConfig("missing"), 1);
  EXPECT_EQ(h.ZOV_DeleteConfig("a"), 5);  // the scripted result; nothing deleted
  EXPECT_EQ(h.ZOV_GetConfigList(), "a;b");
  EXPECT_EQ(h.ZOV_SetLang(), 0);
}

TEST(CallByName, ResolvesWhenCalledAndStopsOnWhatCannotBeCalled) {
  MethodTable table;
  table.define("Hook", [](Host& h) { h.sleep(1); });
  table.define("Hook", [](Host& h) { h.sleep(2); });  // a later definition replaces
  table.define("Outer", [](Host& h) { return h.call("Hook"); });
  table.define("Twice", [](Host&, Int n) { return n * 2; });
  table.define("Forever", [](Host& h) { h.call("Forever"); });
  table.constant("UI_ACTION_OK", UI_ACTION_OK);
  ScriptedRun run("", std::move(table));
  RefHost& h = *run.host;
  // No failure is meant here: Hook returns nothing, so Outer passes on an empty result.
  EXPECT_FALSE(h.call("Outer"));
  EXPECT_EQ(run.transcript(), "sleep 2\n");
  EXPECT_TRUE(result_is(h.call("Twice", {Int{21}}), 42));

  auto message = [&](auto&& call) {
    try {
      call();
    } catch (const Error& e) {
      return std::string(e.what());
    }
    // A call that throws nothing yields this text, which matches no expected message and so fails
    // the check.
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { h.call("Missing"); }), "call of Missing: no method of that name is defined");
  EXPECT_EQ(message([&] { h.call("UI_ACTION_OK"); }), "call of UI_ACTION_OK: a constant, not a method");
  EXPECT_EQ(message([&] { h.call("Twice"); }), "call of Twice: it takes 1 argument(s), given 0");
  // Unbounded recursion has to end in an Error before the stack runs out; the depth itself is left
  // open here.
  EXPECT_NE(message([&] { h.call("Forever"); }).find("calls nested"), std::string::npos);
}

TEST(MethodRun, EndsWithTheResultAndTheShowLines) {
  MethodTable table;
  table.define("Half", [](Host&) { return Real{0.5}; });
  ScriptedRun run("set VAR_T \"x\\ny\"\nshow VAR_T\nshow VAR_NEVER\n", std::move(table));
  run.host->run("Half", {});
  // The show lines come after the method's result. A text is printed with its escapes, and a
  // variable that was never set prints as 0.
  EXPECT_EQ(run.transcript(), "return 0.5\nshow VAR_T \"x\\ny\"\nshow VAR_NEVER 0\n");
}

}  // namespace
