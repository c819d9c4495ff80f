// The PROMAG10 and PROMASS40 item command pairs: the rows whose identifiers
// do not follow from their method names, and every write's re-reads, which
// run the same whether the send succeeded or failed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/method_run.hpp"

namespace {

// Runs one package method at a time through run_lines and compares its whole transcript, so an
// extra, missing or reordered exchange fails the test. The script sets the result of the method's
// own command, and the transcript gives the exchanges in order and closes with "return". The first
// test derives the exchange word from the method's prefix and runs with 0x80 only. The second
// lists each write's re-reads and runs every row with 0x00 and again with 0x80.
constexpr std::string_view kPromag10 = "dd/built-in/Endress + Hauser/PROMAG10/114504";
constexpr std::string_view kPromass40 = "dd/built-in/Endress + Hauser/PROMASS40/115308";

// Holds only the bare command identifier; the loop adds the exchange word and the status. The
// views point at string literals, so they stay valid for the whole run.
struct Row {
  std::string_view package;
  std::string_view method;
  std::string_view command;
};

// Each makes its one exchange and hands nothing back, also when it fails (a
// write then re-reads nothing).
TEST(FlowItems, OddlySpeltRowsMakeOneExchange) {
  // Command names are compared letter for letter, so tidying DIAPLSY_FORMAT_R or
  // PULS_FREQ_FAIL_SAFE_VALUE_R here would break its row. The two packages also spell alike
  // settings differently: ON_VALUE_LF_CUTOFF_R in PROMAG10, ONVALUE_LF_CUTOFF_R in PROMASS40.
  const Row rows[] = {
      {kPromag10, "ReadCurrentValue20mA", "VALUE_20MA_R"},
      {kPromag10, "WriteCurrentValue20mA", "VALUE_20MA_W"},
      {kPromag10, "ReadOnValueLFCutoff", "ON_VALUE_LF_CUTOFF_R"},
      {kPromag10, "WriteOnValueLFCutoff", "ON_VALUE_LF_CUTOFF_W"},
      {kPromag10, "ReadOverflow", "OVERFLOW_R"},
      {kPromag10, "ReadKFactor", "K_FACTOR_R"},
      {kPromag10, "WriteKFactor", "K_FACTOR_W"},
      {kPromag10, "ReadContrastLCD", "CONTRAST_LCD_R"},
      {kPromag10, "ReadVolumePulseUnit", "VOLUME_PULSE_UNIT_R"},
      {kPromag10, "WriteSystemReset", "SYSTEM_RESET_W"},
      {kPromag10, "RefreshPV", "UNIVERSAL_COMMAND_3"},
      {kPromag10, "RefreshAO", "UNIVERSAL_COMMAND_3"},
      {kPromass40, "ReadDisplayFormat", "DIAPLSY_FORMAT_R"},
      {kPromass40, "WriteDisplayFormat", "DIAPLSY_FORMAT_W"},
      {kPromass40, "ReadPulseFreqFailSafeValue", "PULS_FREQ_FAIL_SAFE_VALUE_R"},
      {kPromass40, "WritePulseFreqFailSafeValue", "PULS_FREQ_FAIL_SAFE_VALUE_W"},
      {kPromass40, "ReadLFCutoff", "ONVALUE_LF_CUTOFF_R"},
      {kPromass40, "WriteLFCutoff", "ONVALUE_LF_CUTOFF_W"},
      {kPromass40, "ReadOffValueLFCutoff", "OFFVALUE_LF_CUTOFF_R"},
      {kPromass40, "WriteOffValueLFCutoff", "OFFVALUE_LF_CUTOFF_W"},
      {kPromass40, "ReadLcdContrast", "CONTRAST_LCD_R"},
      {kPromass40, "WriteLcdBackLight", "BACKLIGHT_LCD_W"},
      {kPromass40, "WriteFlowDamp", "FLOW_DAMPING_W"},
      {kPromass40, "WriteAllTotalizerFailSafeMode", "FAIL_SAFE_ALL_TOTALIZER_W"},
      {kPromass40, "Read20mAValue", "VALUE_20MA_R"},
      {kPromass40, "ReadOverFlow", "OVERFLOW_R"},
      {kPromass40, "ReadVarMapping", "COMMON_COMMAND_50"},
      {kPromass40, "ReadAO", "AO_R"},
      {kPromass40, "WriteTimeConstant", "TIME_CONSTANT_W"},
      {kPromass40, "WriteVolumeUnit", "VOLUME_UNIT_W"},
      {kPromass40, "WriteCurrentSpan", "CURRENT_SPAN_W"},
      {kPromass40, "RefreshAO", "UNIVERSAL_COMMAND_3"},
  };
  for (const Row& row : rows) {
    // The package belongs in the trace because RefreshAO is listed for both packages.
    SCOPED_TRACE(std::string(row.package) + " " + std::string(row.method));
    // Only a "Write" prefix means a send; Read and Refresh methods both fall to ReadCommand, so
    // RefreshPV expects "ReadCommand UNIVERSAL_COMMAND_3 -> 0x80".
    const std::string exchange = row.method.starts_with("Write") ? "send_command " : "ReadCommand ";
    // The scripted 0x80 has to come back in the exchange line, and the bare "return" shows that
    // the failure is not passed on as a value.
    EXPECT_EQ(hart::testing::run_lines(row.package, row.method, {"result " + std::string(row.command) + " 0x80"}),
              (std::vector<std::string>{exchange + std::string(row.command) + " -> 0x80", "return"}));
  }
}

struct ReReadRow {
  std::string_view package;
  std::string_view method;
  std::string_view command;
  // Order matters, since the list is compared position by position; names stand without the
  // exchange word or status.
  std::vector<std::string_view> re_reads;
};

TEST(FlowItems, WritesReReadInOrderWhateverTheResult) {
  // Shared by the four PROMASS40 rows for the variable mapping and the flow units; each row takes
  // its own copy.
  const std::vector<std::string_view> after_flow_unit = {"VALUE_20MA_R", "VALUE_F_HIGH_R", "ONVALUE_LF_CUTOFF_R"};
  // The same method name can differ by package: WriteVolumeFlowUnit re-reads six commands in
  // PROMAG10 but three in PROMASS40. A re-read need not concern the written item either, as
  // WriteNominalDiameter is followed by MEASURING_PERIOD_R.
  const ReReadRow rows[] = {
      {kPromag10, "WriteVolumeFlowUnit", "VOLUME_FLOW_UNIT_W",
       {"UNIVERSAL_COMMAND_3", "VALUE_20MA_R", "ON_VALUE_R", "OFF_VALUE_R", "ON_VALUE_LF_CUTOFF_R",
        "VALUE_SIMULATION_MEASURED_R"}},
      {kPromag10, "WriteVolumeUnit", "VOLUME_UNIT_W", {"SUM_R", "OVERFLOW_R"}},
      {kPromag10, "WriteAccessCode", "ACCESS_CODE_W", {"ACCESS_CODE_R", "DEFAULT_PRIVATE_CODE_R"}},
      {kPromag10, "WriteTestDisplay", "TEST_DISPLAY_W", {"TEST_DISPLAY_R"}},
      {kPromag10, "WriteResetTotalizer", "RESET_TOTALIZER_W", {"RESET_TOTALIZER_R"}},
      {kPromag10, "WriteCurrentSpan", "CURRENT_SPAN_W", {"VALUE_20MA_R"}},
      {kPromag10, "WriteEPDAdjustment", "EPD_ADJUSTMENT_W", {"EPD_ADJUSTMENT_R"}},
      {kPromag10, "WriteNominalDiameter", "NOMINAL_DIAMETER_W", {"MEASURING_PERIOD_R"}},
      {kPromag10, "WriteSimulationMeasured", "SIMULATION_MEASURED_W", {"VALUE_SIMULATION_MEASURED_R"}},
      {kPromass40, "WriteVarMapping", "COMMON_COMMAND_51", after_flow_unit},
      {kPromass40, "WriteMassFlowUnit", "MASS_FLOW_UNIT_W", after_flow_unit},
      {kPromass40, "WriteVolumeFlowUnit", "VOLUME_FLOW_UNIT_W", after_flow_unit},
      {kPromass40, "WriteCorVolumeFlowUnit", "COR_VOLUME_FLOW_UNIT_W", after_flow_unit},
      {kPromass40, "WriteResetAllTotalizer", "RESET_ALL_TOTALIZER_W", {"RESET_ALL_TOTALIZER_R"}},
      {kPromass40, "WriteTestDisplay", "TEST_DISPLAY_W", {"TEST_DISPLAY_R"}},
      {kPromass40, "WriteResetTotalizer", "RESET_TOTALIZER_W", {"RESET_TOTALIZER_R"}},
  };
  for (const std::string_view result : {"0x00", "0x80"}) {
    for (const ReReadRow& row : rows) {
      SCOPED_TRACE(std::string(row.method) + " " + std::string(result));
      // With WriteVolumeUnit and 0x80 this builds "send_command VOLUME_UNIT_W -> 0x80", then the
      // reads of SUM_R and OVERFLOW_R, then "return".
      std::vector<std::string> expected = {"send_command " + std::string(row.command) + " -> " + std::string(result)};
      // The script sets a result for the write alone, so the re-reads keep the default 0x00 even
      // in the 0x80 round.
      for (const std::string_view re_read : row.re_reads) expected.push_back("ReadCommand " + std::string(re_read) + " -> 0x00");
      expected.emplace_back("return");
      EXPECT_EQ(hart::testing::run_lines(row.package, row.method,
                                         {"result " + std::string(row.command) + " " + std::string(result)}),
                expected);
    }
  }
}

}  // namespace
