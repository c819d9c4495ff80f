// The LABOM PASCAL Ci4, SIC HVP and SIC PDS packages: the LABOM
// temperature-unit mapping at each read that applies it, and the kinds of read
// and write row with their irregular entries (their method tables:
// tests/method_sets/).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/package_run.hpp"

namespace {

constexpr std::string_view kLabom = "dd/built-in/LABOM/PASCAL Ci4 Delta P/7FEC00";
constexpr std::string_view kHvp = "dd/built-in/SIC/HVP/D48205";
constexpr std::string_view kPds2 = "dd/built-in/SIC/PDS/D48102";
constexpr std::string_view kPds3 = "dd/built-in/SIC/PDS/D48103";

using hart::testing::run_lines;

// ---- LABOM temperature-unit mapping ----------------------------------------------------

// The device's codes 0 and 204 become 32 and 33, with the edited-state reset;
// 32 stays as reported. The mapping follows the hook's read of universal
// command 3, the PV refresh and a temperature-unit write's re-reads.
TEST(LabomTemperatureUnit, MappedAfterEveryReadThatAppliesIt) {
  // The codes are kept as text because they are spliced into script lines and compared with the
  // end of a transcript line.
  struct Code {
    std::string reported;
    std::string shown;
    // Whether the code is one that gets replaced, and so whether the state reset must appear.
    bool mapped;
  };
  const Code codes[] = {{"0", "32", true}, {"204", "33", true}, {"32", "32", false}};
  // Three methods times three codes make nine runs. The reported code is always attached to
  // UNIVERSAL_COMMAND_3, so a method has to read that command for the mapping to be seen.
  for (const std::string_view method : {"ReadDeviceInfo", "RefreshPV", "WriteUnitTemperature"}) {
    for (const Code& code : codes) {
      SCOPED_TRACE(std::string(method) + " reporting " + code.reported);
      // The display unit equals the mapped one, so device information writes nothing.
      const std::vector<std::string> transcript =
          run_lines(kLabom, method,
              {"reply UNIVERSAL_COMMAND_3 VAR_UNIT_TEMPERATURE " + code.reported,
               "set VAR_DISPLAY_UNIT_TEMPERATURE " + code.shown, "show VAR_UNIT_TEMPERATURE"});
      // The script's "show" adds its line after the method's own, so the last line here is the
      // variable's final value and not "return". A report of 204 must end in "show
      // VAR_UNIT_TEMPERATURE 33".
      EXPECT_EQ(transcript.back(), "show VAR_UNIT_TEMPERATURE " + code.shown);
      // The whole line has to match, including the two numbers after the variable name; where it
      // stands in the transcript is left open.
      const bool reset = std::find(transcript.begin(), transcript.end(),
                                   "update_var_state VAR_UNIT_TEMPERATURE 3 0") != transcript.end();
      // Checked in both directions: codes 0 and 204 need the reset line, while for 32 it must be
      // absent, so an unmapped value keeps its state.
      EXPECT_EQ(reset, code.mapped);
      // Counts by prefix, so a send of COMMON_COMMAND_53 with a suffix, such as
      // COMMON_COMMAND_53_PRESSURE_UNIT, would count too. WriteUnitTemperature makes one such
      // send, its own; the other two methods must make none.
      EXPECT_EQ(std::count_if(transcript.begin(), transcript.end(),
                              [](const std::string& line) { return line.starts_with("send_command COMMON_COMMAND_53"); }),
                method == "WriteUnitTemperature" ? 1 : 0);
    }
  }
}

// ---- Read and write rows ----------------------------------------------------------------

TEST(LabomSicRows, EachKindOfRowAndItsIrregularEntries) {
  struct RowCase {
    std::string_view package;
    std::string_view method;
    // Results, replies and prompt answers for the run; when empty, the commands in these rows
    // answer 0x00.
    std::vector<std::string> script;
    // The complete expected transcript, closing "return" included, so a row with "return" alone
    // states that the method contacts no device.
    std::vector<std::string> transcript;
  };
  // Several methods share a command yet differ afterwards: WriteMaintenanceInterval and
  // WriteMaintenanceTimerStatus both send PRIVATE_COMMAND_169, but only the first reads
  // PRIVATE_COMMAND_170, even after 0x80. WriteUnitPressure is listed twice, since 0x80 ends it
  // after the send while 0x00 brings five reads. Its second run replies temperature unit 0, and
  // the lack of an update_var_state line shows that nothing was mapped. In Restart the "ok"
  // answers the prompt, giving "-> 0", and the failed send then ends the method without a message.
  const RowCase rows[] = {
      // LABOM: empty readers, the display group's one write, the items that
      // reach no device, and the current mode on universal commands 6 and 7.
      {kLabom, "ReadTemperature", {}, {"return"}},
      {kLabom, "Read5thValue", {}, {"return"}},
      {kLabom, "ReadLowerAdjustment", {}, {"ReadCommand COMMON_COMMAND_80 -> 0x00", "return"}},
      {kLabom, "Write3rdValue", {}, {"send_command PRIVATE_COMMAND_155 -> 0x00", "return"}},
      {kLabom, "WriteBacklight", {}, {"send_command PRIVATE_COMMAND_155 -> 0x00", "return"}},
      {kLabom, "WritePosCorrValue", {}, {"return"}},
      {kLabom, "WriteRemainingTime", {}, {"return"}},
      {kLabom, "ReadCurrentMode", {}, {"ReadCommand UNIVERSAL_COMMAND_7 -> 0x00", "return"}},
      {kLabom, "WriteCurrentMode", {}, {"send_command UNIVERSAL_COMMAND_6 -> 0x00", "return"}},
      {kLabom, "WriteTransferFunction", {}, {"send_command COMMON_COMMAND_47 -> 0x00", "return"}},
      {kLabom, "WriteUpperCurrentLimit", {}, {"send_command PRIVATE_COMMAND_145 -> 0x00", "return"}},
      {kLabom, "WriteMaintenanceInterval", {"result PRIVATE_COMMAND_169 0x80"},
       {"send_command PRIVATE_COMMAND_169 -> 0x80", "ReadCommand PRIVATE_COMMAND_170 -> 0x00", "return"}},
      {kLabom, "WriteMaintenanceTimerStatus", {}, {"send_command PRIVATE_COMMAND_169 -> 0x00", "return"}},
      // The pressure unit re-reads after success only, and maps nothing.
      {kLabom, "WriteUnitPressure", {"result COMMON_COMMAND_53_PRESSURE_UNIT 0x80"},
       {"send_command COMMON_COMMAND_53_PRESSURE_UNIT -> 0x80", "return"}},
      {kLabom, "WriteUnitPressure", {"reply PRIVATE_COMMAND_146 VAR_UNIT_TEMPERATURE 0"},
       {"send_command COMMON_COMMAND_53_PRESSURE_UNIT -> 0x00", "ReadCommand UNIVERSAL_COMMAND_14 -> 0x00",
        "ReadCommand UNIVERSAL_COMMAND_15 -> 0x00", "ReadCommand PRIVATE_COMMAND_129 -> 0x00",
        "ReadCommand PRIVATE_COMMAND_132_PRESSURE -> 0x00", "ReadCommand PRIVATE_COMMAND_146 -> 0x00", "return"}},
      {kLabom, "Restart", {"ok", "result COMMON_COMMAND_42 0x80"},
       {"ACKNOWLEDGE \"确认执行该操作? \" -> 0", "send_command COMMON_COMMAND_42 -> 0x80", "return"}},
      // HVP: plain writes send their pair's write and nothing else.
      {kHvp, "RefreshTemp", {}, {"ReadCommand UNIVERSAL_COMMAND_3 -> 0x00", "return"}},
      {kHvp, "WriteSelfCalibrate", {}, {"send_command PRIVATE_COMMAND_201 -> 0x00", "return"}},
      {kHvp, "WriteControlModel", {}, {"send_command PRIVATE_COMMAND_201 -> 0x00", "return"}},
      {kHvp, "WriteSelfCalibrateCmd", {"result PRIVATE_COMMAND_190 0x80"},
       {"send_command PRIVATE_COMMAND_190 -> 0x80", "return"}},
      {kHvp, "WriteSL16_20", {}, {"send_command PRIVATE_COMMAND_194 -> 0x00", "return"}},
      // PDS: item suffixes; the re-reads run whatever the result.
      {kPds2, "ReadTransmitterType", {}, {"ReadCommand PRIVATE_COMMAND_150_2 -> 0x00", "return"}},
      {kPds2, "WriteDisPressureType", {}, {"send_command PRIVATE_COMMAND_151_3 -> 0x00", "return"}},
      {kPds2, "WriteVarDisMode", {"result PRIVATE_COMMAND_151_0 0x80"},
       {"send_command PRIVATE_COMMAND_151_0 -> 0x80", "ReadCommand UNIVERSAL_COMMAND_14 -> 0x00",
        "ReadCommand UNIVERSAL_COMMAND_15 -> 0x00", "return"}},
      {kPds2, "WriteWriteProtect", {"result PRIVATE_COMMAND_140 0x80"},
       {"send_command PRIVATE_COMMAND_140 -> 0x80", "ReadCommand UNIVERSAL_COMMAND_15 -> 0x00", "return"}},
      {kPds2, "WriteAlarmCode", {}, {"send_command PRIVATE_COMMAND_141 -> 0x00", "return"}},
      {kPds3, "ReadLongTag", {}, {"ReadCommand UNIVERSAL_COMMAND_20 -> 0x00", "return"}},
  };
  for (const RowCase& row : rows) {
    SCOPED_TRACE(std::string(row.package) + " " + std::string(row.method));
    // Whole vectors are compared, so for PDS WriteVarDisMode both the 0x80 on the send and the two
    // reads after it, 14 before 15, have to match.
    EXPECT_EQ(run_lines(row.package, row.method, row.script), row.transcript);
  }
}

}  // namespace
