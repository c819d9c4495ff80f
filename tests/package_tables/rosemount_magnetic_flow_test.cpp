// The magnetic flowmeter packages' plain writes: the four rows both packages
// share and the Magmeter's five writers of P133 send their command once,
// after success and after failure alike, and re-read nothing. The Magmeter's
// totals are read with the command that carries them, whatever the name says.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/method_run.hpp"

namespace {

// Each test walks a table of package, method and command, runs the method through run_lines with a
// short script, and compares the whole transcript with lines built from the row. An extra send, a
// re-read or a changed return line therefore fails the row just as a wrong command does.
constexpr std::string_view k8732E = "dd/built-in/Rosemount/8732E/263C03";
constexpr std::string_view kMagmeter = "dd/built-in/Rosemount/Magmeter/260407";

using hart::testing::run_lines;

// The views refer to string literals, so a row can be copied or kept without owning its text.
struct Exchange {
  std::string_view package;
  std::string_view method;
  std::string_view command;
};

TEST(RosemountMagneticFlowWrites, PlainWritesSendOnceAndRereadNothing) {
  const Exchange writes[] = {
      {k8732E, "WritePulseScaling", "PRIVATE_COMMAND_135"},
      {k8732E, "WritePulseWidth", "PRIVATE_COMMAND_136"},
      {k8732E, "WriteLowFlowCutoff", "PRIVATE_COMMAND_137"},
      {k8732E, "WriteTimeLimit", "PRIVATE_COMMAND_142"},
      {kMagmeter, "WritePulseScaling", "PRIVATE_COMMAND_135"},
      {kMagmeter, "WritePulseWidth", "PRIVATE_COMMAND_136"},
      {kMagmeter, "WriteLowFlowCutoff", "PRIVATE_COMMAND_137"},
      {kMagmeter, "WriteTimeLimit", "PRIVATE_COMMAND_142"},
      {kMagmeter, "WriteSpecVolUnit", "PRIVATE_COMMAND_133"},
      {kMagmeter, "WriteBaseVolUnit", "PRIVATE_COMMAND_133"},
      {kMagmeter, "WriteConversionNumber", "PRIVATE_COMMAND_133"},
      {kMagmeter, "WriteBaseTimeUnit", "PRIVATE_COMMAND_133"},
      {kMagmeter, "WriteFlowRateUnit", "PRIVATE_COMMAND_133"},
  };
  // The full table runs once per result, so a re-read made only after success (0x00) or only after
  // failure (0x80) would show.
  for (const std::string_view result : {"0x00", "0x80"}) {
    for (const Exchange& write : writes) {
      SCOPED_TRACE(std::string(write.package) + " " + std::string(write.method) + " " + std::string(result));
      // For WriteTimeLimit and 0x80 this gives "send_command PRIVATE_COMMAND_142 -> 0x80", then
      // "return". The bare "return" also requires that the method hands back no value.
      const std::vector<std::string> expected = {
          "send_command " + std::string(write.command) + " -> " + std::string(result), "return"};
      EXPECT_EQ(run_lines(write.package, write.method, {"result " + std::string(write.command) + " " + std::string(result)}),
                expected);
    }
  }
}

TEST(RosemountMagneticFlowReads, MagmeterTotalsReadTheirCarrier) {
  // Two methods share each command, so a row pins the pairing, not a one-to-one mapping.
  const Exchange reads[] = {
      {kMagmeter, "ReadGrossTotal", "PRIVATE_COMMAND_110"},
      {kMagmeter, "ReadPulseOutput", "PRIVATE_COMMAND_110"},
      {kMagmeter, "ReadNetTotal", "COMMON_COMMAND_33"},
      {kMagmeter, "ReadReverseTotal", "COMMON_COMMAND_33"},
  };
  for (const Exchange& read : reads) {
    SCOPED_TRACE(read.method);
    const std::vector<std::string> expected = {"ReadCommand " + std::string(read.command) + " -> 0x00", "return"};
    // With an empty script no result is set, and the expected line counts on the read then ending
    // in 0x00.
    EXPECT_EQ(run_lines(read.package, read.method, {}), expected);
  }
}

}  // namespace
