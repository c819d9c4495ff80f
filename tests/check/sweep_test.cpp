// The fault sweep: the faults it must catch, each in the mode that shows it,
// the run scripts that reproduce a failed run, and the extreme replies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "host/ids.hpp"
#include "sim/ref_host.hpp"
#include "check/sweep.hpp"

namespace {

using namespace hart;
namespace fs = std::filesystem;

fs::path scratch(std::string_view name) {
  fs::path path = fs::temp_directory_path() / ("hart-sweep-" + std::to_string(::getpid()) + "-" + std::string(name));
  fs::remove_all(path);
  return path;
}

check::SweepOptions faults_package(std::string stem, const fs::path& out) {
  check::SweepOptions options;
  options.runtime = HART_TEST_RUNTIME_DIR;
  options.packages = {"/dd/built-in/Test/Faults/" + stem};
  options.jobs = 3;
  options.out = out;
  return options;
}

std::size_t count(const std::vector<std::string>& failures, std::string_view what) {
  return static_cast<std::size_t>(std::count_if(failures.begin(), failures.end(), [&](const std::string& failure) {
    return failure.find(what) != std::string::npos;
  }));
}

TEST(Sweep, CatchesEachFaultInTheModesThatShowItAndNoneElse) {
  const fs::path out = scratch("faults");
  check::Sweep sweep(faults_package("FFF501", out));
  std::ostringstream log;
  const check::SweepResult result = sweep.run(log);
  EXPECT_EQ(result.methods, 5u);
  struct Expected {
    std::string_view what;
    std::size_t runs;
  };
  const Expected expected[] = {
      // the user cannot back out: only cancelling shows it
      {"AskUntilConfirmed (mode dialogs-cancel): AskUntilConfirmed: the bound of 1000 dialogs was reached", 1},
      // a healthy device never fails: every mode but commands-fail loops
      {"PollUntilFailure (mode plain): PollUntilFailure: the bound of 100000 host operations and calls was reached", 1},
      {"FFF501 PollUntilFailure", 16},
      // an unchecked index: the choices out of range
      {"PickLevel (mode select-99): threw ", 1},
      {"PickLevel (mode select--5): threw ", 1},
      {"FFF501 PickLevel", 2},
      // every mode that confirms reaches the missing name
      {"CallMissing (mode commands-fail): call of NoSuchMethod: no method of that name is defined", 1},
      {"FFF501 CallMissing", 16},
      {"FFF501 Sound", 0},
  };
  for (const Expected& e : expected) EXPECT_EQ(count(result.failures, e.what), e.runs) << e.what;
  EXPECT_EQ(result.failures.size(), 35u);
  EXPECT_EQ(result.totals.failed, 35u);
  // Seventeen modes for each method (the identifier parameter gets the dummy
  // identifier; there are no argument modes), and one run in each of the five
  // per-variable modes for the one variable the plain runs read (Sound's
  // level, read as a real).
  EXPECT_EQ(result.totals.runs, 5u * 17u + 5u);
  fs::remove_all(out);
}

// The run script the sweep writes for a failed run gives the same fault when
// the reference host runs it.
TEST(Sweep, TheScriptOfAFailedRunReproducesIt) {
  const fs::path out = scratch("reproduce");
  check::SweepOptions options = faults_package("FFF501", out);
  options.method = "PickLevel";
  options.mode = check::Mode::select_99;
  check::Sweep sweep(options);
  std::ostringstream log;
  const check::SweepResult result = sweep.run(log);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.totals.runs, 1u);
  const std::string& failure = result.failures[0];
  EXPECT_NE(failure.find("reproduce: hartmethods run --runtime " + std::string(HART_TEST_RUNTIME_DIR) + " --script " +
                         (out / "FFF501-PickLevel-select-99.script").string() +
                         " \"dd/built-in/Test/Faults/FFF501\" PickLevel"),
            std::string::npos)
      << failure;
  EXPECT_NE(failure.find("or: fault_sweep --runtime"), std::string::npos) << failure;

  std::ifstream in(out / "FFF501-PickLevel-select-99.script");
  std::stringstream text;
  text << in.rdbuf();
  const sim::Script script = sim::parse_script(text.str(), "reproduce.script");
  ASSERT_EQ(script.answers.size(), 1u);
  EXPECT_EQ(script.answers[0].choice, 99);
  sim::MemoryConfigStore configs;
  const Loader loader{HART_TEST_RUNTIME_DIR};
  EXPECT_THROW(sim::run_method(loader, "FFF501", "PickLevel", {}, script, configs, sim::RunSetup{}),
               std::out_of_range);
  fs::remove_all(out);
}

// A method that stores or sends a non-finite value it computed fails, in the
// modes that give it one (the extremes overflow the product, the non-finite
// replies pass through it); a method that refuses such a value, or stops on
// the host's error, passes, and so does one that sends the reported value as
// it is. The failure names the variable and reproduces with the reply.
TEST(Sweep, CatchesANonFiniteValueTheMethodComputedAndNotOneItRefuses) {
  const fs::path out = scratch("non-finite");
  check::Sweep sweep(faults_package("FFF503", out));
  std::ostringstream log;
  const check::SweepResult result = sweep.run(log);
  EXPECT_EQ(result.methods, 5u);
  const std::string_view modes[] = {"replies-max",   "replies-min",         "reply-one-max VAR_FLOW",
                                    "reply-one-min VAR_FLOW", "replies-nan",  "replies-inf",
                                    "replies--inf",  "reply-one-nan VAR_FLOW", "reply-one-inf VAR_FLOW",
                                    "reply-one--inf VAR_FLOW"};
  for (std::string_view mode : modes)
    EXPECT_EQ(count(result.failures, "ScaleUnguarded (mode " + std::string(mode) +
                                         "): ScaleUnguarded: _fassign stores "),
              1u)
        << mode;
  EXPECT_EQ(count(result.failures, "FFF503 ScaleUnguarded"), 10u);
  EXPECT_EQ(count(result.failures, "FFF503 ScaleGuarded"), 0u);
  EXPECT_EQ(count(result.failures, "FFF503 ScaleStopped"), 0u);
  EXPECT_EQ(count(result.failures, "FFF503 CopyReported"), 0u);
  EXPECT_EQ(count(result.failures, " into VAR_FLOW_SCALED, a value the method computed"), 10u);
  // The host stops the guarded method with its error, the same in each mode.
  ASSERT_FALSE(result.stops.empty());
  EXPECT_EQ(result.stops[0].message, "ScaleStopped: the value for VAR_FLOW_SCALED is inf, not a finite number");
  // An entered non-finite level: a host that takes it must not let it go
  // out; one that refuses it has the user back out.
  for (const std::string& failure : result.failures) {
    if (failure.find("FFF503 SendEntered") == std::string::npos) continue;
    EXPECT_NE(failure.find("SendEntered: send_command PRIVATE_COMMAND_202 while VAR_LEVEL holds "), std::string::npos)
        << failure;
  }
  EXPECT_LE(count(result.failures, "FFF503 SendEntered"), 3u);

  std::ifstream in(out / "FFF503-ScaleUnguarded-reply-one-inf-VAR_FLOW.script");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\nreply PRIVATE_COMMAND_201 VAR_FLOW inf\n"), std::string::npos) << text.str();
  fs::remove_all(out);
}

HART_COMMAND(CMD_READ_X);
HART_COMMAND(CMD_WRITE_X);
HART_VARIABLE(VAR_X);
HART_VARIABLE(VAR_R);
HART_VARIABLE(VAR_S);

// Whose value a variable holds: a decimal the method stores is checked as a
// number; a reply over a value the method assigned makes it the device's, a
// copy of it stays the device's and goes out, and a value computed from it is
// the method's again.
TEST(Sweep, TheNonFiniteCheckTellsTheMethodsValuesFromTheDevices) {
  MethodTable table;
  table.define("StoreDecimal", [](Host& h) {
    h.ReadCommand(CMD_READ_X);
    h._fassign(VAR_S, text(h._fvar_value(VAR_R) * 2));
  });
  table.define("ReplyOverAssigned", [](Host& h) {
    h._fassign(VAR_R, Real{1});
    h.ReadCommand(CMD_READ_X);
    h._vassign(VAR_S, VAR_R);
    h.send_command(CMD_WRITE_X);
    // Past the send: a value computed from the copy is the method's.
    h._fassign(VAR_X, h._fvar_value(VAR_S) + 1);
  });
  const auto shared = std::make_shared<const MethodTable>(std::move(table));
  for (const std::string_view method : {"StoreDecimal", "ReplyOverAssigned"}) {
    std::vector<check::Read> reads;
    ASSERT_EQ(check::run_once(shared, method, check::Mode::plain, reads).outcome, check::Outcome::returned) << method;
    ASSERT_EQ(reads.size(), 1u) << method;
  }
  std::vector<check::Read> reads = {{"VAR_R", 1}};
  const check::RunReport decimal = check::run_once(shared, "StoreDecimal", check::Mode::replies_minus_inf, reads);
  EXPECT_EQ(decimal.outcome, check::Outcome::failed);
  EXPECT_EQ(decimal.message, "StoreDecimal: _fassign stores -inf into VAR_S, a value the method computed");
  EXPECT_EQ(decimal.non_finite, "VAR_S");
  EXPECT_EQ(check::run_once(shared, "ReplyOverAssigned", check::Mode::replies_nan, reads).message,
            "ReplyOverAssigned: _fassign stores nan into VAR_X, a value the method computed");
}

// The replies modes give every variable the plain run read its extreme value,
// in the kind it was read as; the per-variable modes one variable at a time.
TEST(Sweep, RepliesFillTheVariablesThePlainRunReadWithExtremes) {
  MethodTable table;
  table.define("ReadX", [](Host& h) {
    h.ReadCommand(CMD_READ_X);
    const Int x = h._ivar_value(VAR_X);
    const Real r = h._fvar_value(VAR_R);
    if (x == std::numeric_limits<Int>::max() && r == 1e308) throw Error("saw the largest values");
    if (x == std::numeric_limits<Int>::min() && r == -1e308) throw Error("saw the smallest values");
    if (x == std::numeric_limits<Int>::max() && r == 0) throw Error("saw the largest integer alone");
    if (x == 0 && r == -1e308) throw Error("saw the smallest real alone");
  });
  const auto shared = std::make_shared<const MethodTable>(std::move(table));
  std::vector<check::Read> reads;
  EXPECT_EQ(check::run_once(shared, "ReadX", check::Mode::plain, reads).outcome, check::Outcome::returned);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].variable, "VAR_X");
  EXPECT_EQ(reads[1].kind, 1u);
  EXPECT_EQ(check::run_once(shared, "ReadX", check::Mode::replies_max, reads).message, "saw the largest values");
  EXPECT_EQ(check::run_once(shared, "ReadX", check::Mode::replies_min, reads).message, "saw the smallest values");
  // One variable at a time: the other stays as the plain device leaves it.
  const check::RunReport integer_alone = check::run_once(shared, "ReadX", check::Mode::reply_one_max, reads, 0);
  EXPECT_EQ(integer_alone.message, "saw the largest integer alone");
  EXPECT_EQ(integer_alone.mode, "reply-one-max VAR_X");
  EXPECT_EQ(check::run_once(shared, "ReadX", check::Mode::reply_one_min, reads, 1).message, "saw the smallest real alone");
}

TEST(Sweep, ArgumentsFollowTheParameters) {
  using P = Parameter;
  const P parameters[] = {P::integer, P::real, P::identifier};
  EXPECT_EQ(check::sweep_arguments(parameters, check::Mode::plain),
            (std::vector<Value>{Int{0}, Real{0}, Identifier{check::kSweepIdentifier}}));
  EXPECT_EQ(check::sweep_arguments(parameters, check::Mode::argument_max),
            (std::vector<Value>{std::numeric_limits<Int>::max(), Real{1e308}, Identifier{check::kSweepIdentifier}}));
}

// A run that loops without host operations passes the time bound: the sweep
// names it and ends the process.
TEST(SweepDeathTest, ARunPastTheTimeBoundEndsTheSweepNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path out = scratch("spin");
  check::SweepOptions options = faults_package("FFF502", out);
  options.time_bound = std::chrono::milliseconds(300);
  EXPECT_EXIT(
      {
        check::Sweep sweep(options);
        sweep.run(std::cerr);
      },
      ::testing::ExitedWithCode(3),
      "FAIL dd/built-in/Test/Faults/FFF502 Spin \\(mode plain\\): the run took more than 0.3 s");
}

}  // namespace
