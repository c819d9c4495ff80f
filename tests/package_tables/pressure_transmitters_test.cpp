// The 3051, 2088 and FCX-A2 pressure packages: the kinds of read and write row
// with their irregular entries, and the methods the FCX-A2 shares with the 3051
// revision 3, which must behave alike (their method tables:
// tests/method_sets/).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/package_run.hpp"

namespace {

constexpr std::string_view kRevision3 = "dd/built-in/Rosemount/3051/260603";
constexpr std::string_view kRevision7 = "dd/built-in/Rosemount/3051/260607";
constexpr std::string_view kRevision9 = "dd/built-in/Rosemount/3051/260609";
constexpr std::string_view k2088 = "dd/built-in/Rosemount/2088/262303";
constexpr std::string_view kFcxA2 = "dd/built-in/FUJI/FCX-A2/150203";

using hart::testing::run_lines;

// ---- Read and write rows ----------------------------------------------------------

struct RowCase {
  std::string_view package;
  std::string_view method;
  // Lines that prepare the run. "result PRIVATE_COMMAND_165 0x80" makes that command answer 0x80;
  // rows with an empty script expect 0x00 from their commands.
  std::vector<std::string> script;
  // The complete transcript in order, with the closing return, so a row also shows that nothing
  // else was sent.
  std::vector<std::string> transcript;
};

TEST(PressureRows, EachKindOfRowAndItsIrregularEntries) {
  // The WriteCustomerLRV row shows how much a transcript fixes: one send of PRIVATE_COMMAND_136,
  // then the copies of the upper and the lower range, in that order, although the method is named
  // for one limit. Swapping the copies or moving them before the send would fail the row.
  const RowCase rows[] = {
      // Refreshes: universal command 3 carries the PV and the loop current.
      {kRevision3, "RefreshTemperature", {}, {"ReadCommand UNIVERSAL_COMMAND_3 -> 0x00", "return"}},
      {kFcxA2, "RefreshAmpTemperature", {}, {"ReadCommand COMMON_COMMAND_110 -> 0x00", "return"}},
      {kRevision9, "ReadPV", {}, {"ReadCommand UNIVERSAL_COMMAND_3 -> 0x00", "return"}},
      // Writers of one group send the group's one command; names as the
      // descriptions call them.
      {kRevision3, "WriteCustomerUnit", {}, {"send_command PRIVATE_COMMAND_136 -> 0x00", "return"}},
      {kRevision3, "WriteUaerURV", {}, {"send_command PRIVATE_COMMAND_136 -> 0x00", "return"}},
      {kRevision3, "WriteDisplayOption", {}, {"send_command PRIVATE_COMMAND_129 -> 0x00", "return"}},
      {kRevision7, "WriteMaterial", {}, {"send_command PRIVATE_COMMAND_129 -> 0x00", "return"}},
      {kRevision7, "WritePressureAlertMode", {},
       {"send_command PRIVATE_WRITE_PRESSURE_ALERT_SWITCH -> 0x00", "return"}},
      // A plain writer ignores a failure: nothing follows it.
      {kRevision7, "WriteProtect", {"result PRIVATE_COMMAND_165 0x80"},
       {"send_command PRIVATE_COMMAND_165 -> 0x80", "return"}},
      // Readers of one command each make their own exchange.
      {kRevision9, "ReadSensorLimit", {}, {"ReadCommand COMMON_COMMAND_14 -> 0x00", "return"}},
      {kRevision9, "ReadPressureUnit", {}, {"ReadCommand COMMON_COMMAND_33 -> 0x00", "return"}},
      {kRevision9, "ReadSensorTemp", {}, {"ReadCommand COMMON_COMMAND_33 -> 0x00", "return"}},
      {kRevision9, "ReadSVTransferFunction", {}, {"ReadCommand SCALED_VARIABLE_UNIT_R -> 0x00", "return"}},
      // The range writer re-reads nothing, unlike the library's WriteUserRange.
      {kRevision9, "WriteUserRangeValue", {}, {"send_command COMMON_COMMAND_35 -> 0x00", "return"}},
      {kRevision9, "WriteUserRange", {},
       {"send_command COMMON_COMMAND_35 -> 0x00", "ReadCommand UNIVERSAL_COMMAND_15 -> 0x00", "return"}},
      {kRevision9, "WriteTransferFunction", {}, {"send_command COMMON_COMMAND_47 -> 0x00", "return"}},
      {kRevision9, "WriteSVTransferFunction", {},
       {"send_command SCALED_VARIABLE_TRANSFER_FUNCTION_W -> 0x00", "return"}},
      {kRevision9, "WriteAlarmRange", {"result ALARM_INFO_W 0x80"}, {"send_command ALARM_INFO_W -> 0x80", "return"}},
      // The 2088: empty readers send nothing; only the custom range writers
      // copy into the shadow copies.
      {k2088, "ReadDisplayOption", {}, {"return"}},
      {k2088, "ReadUpperCalibrationPoint", {}, {"return"}},
      {k2088, "ReadSensorTemperature", {}, {"ReadCommand COMMON_COMMAND_110 -> 0x00", "return"}},
      {k2088, "WriteCustomerTransferFunction", {}, {"send_command PRIVATE_COMMAND_136 -> 0x00", "return"}},
      {k2088, "WriteCustomerUnits", {}, {"send_command PRIVATE_COMMAND_136 -> 0x00", "return"}},
      {k2088, "WriteLocalZeroSpan", {}, {"send_command PRIVATE_COMMAND_132 -> 0x00", "return"}},
      {k2088, "WriteCustomerLRV", {},
       {"send_command PRIVATE_COMMAND_136 -> 0x00", "_vassign VAR_CUSTOMER_RANGE_UPPER_TEMP VAR_CUSTOMER_RANGE_UPPER",
        "_vassign VAR_CUSTOMER_RANGE_LOWER_TEMP VAR_CUSTOMER_RANGE_LOWER", "return"}},
  };
  for (const RowCase& row : rows) {
    // Names the package as well as the method, because several packages have methods of the same
    // name, such as WriteTransferFunction.
    SCOPED_TRACE(std::string(row.package) + " " + std::string(row.method));
    EXPECT_EQ(run_lines(row.package, row.method, row.script), row.transcript);
  }
}

// ---- Methods the FCX-A2 shares with revision 3 -------------------------------------

TEST(PressureSharedMethods, FcxA2BehavesAsRevision3) {
  struct Run {
    std::string_view method;
    // User answers and command results for the run: "enter 100.0" supplies a value, "ok" and
    // "cancel" answer a prompt, and "result" sets what a command returns.
    std::vector<std::string> script;
  };
  // The temperature refresh is left out because it differs by design: RefreshTemperature sends
  // UNIVERSAL_COMMAND_3 and RefreshAmpTemperature sends COMMON_COMMAND_110. WriteTrimHigh and
  // FactoryAnalogOutput appear twice, so that the cancelled path is compared too.
  const Run runs[] = {
      {"RefreshPV", {}},
      {"RefreshAO", {}},
      {"WriteTrimHigh", {"enter 100.0"}},
      {"WriteTrimHigh", {"cancel"}},
      {"WriteTrimLow", {"enter 0.5", "result PRIVATE_COMMAND_131 0x80"}},
      {"FactorySensor", {"ok"}},
      {"FactoryAnalogOutput", {"ok", "result PRIVATE_COMMAND_ANALOG_138 0x80"}},
      {"FactoryAnalogOutput", {"cancel"}},
      {"WriteMaterial", {}},
      {"WriteDisplayOption", {}},
      {"WriteDecimalPlaces", {}},
      {"WriteUaerURV", {}},
      {"WriteUaerLRV", {}},
      {"WriteTransferFunction", {}},
      {"WriteCustomerUnit", {"result PRIVATE_COMMAND_136 0x80"}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.method);
    // Revision 3's run is the expectation, with no literal transcript, so a change made alike in
    // both packages passes here and has to be caught by the row test.
    const std::vector<std::string> revision3 = run_lines(kRevision3, r.method, r.script);
    // Makes sure the reference run reached a plain return; otherwise two runs that broke off in
    // the same way would count as equal.
    EXPECT_EQ(revision3.back(), "return");
    // The FCX-A2 gets the same script, so a differing command name, prompt or order of steps shows
    // up as a differing line.
    EXPECT_EQ(run_lines(kFcxA2, r.method, r.script), revision3);
  }
}

}  // namespace
