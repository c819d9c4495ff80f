// The Deltabar M and DeltabarS packages against their naming rule: every
// one-command method exchanges the identifier the rule forms from its item
// name, unless it is one of the listed exceptions (irregular spellings,
// numbered commands, empty bodies). Then the dependent re-reads after a good
// and after a failed send.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/package_run.hpp"

namespace {

using hart::testing::names_beyond_library;
using hart::testing::run_lines;

// Derives the expected exchange of each one-command method from its name and compares it with the
// transcript of a real run. rule_exchange() strips the verb and has item_identifier() spell the
// rest as a command identifier; a PackageRules object for each package lists what departs from
// that. expect_one_command_methods() walks the package's methods and picks between rule and
// exception, checking just the method's own exchange where more follows. expect_re_reads() then
// checks the full sequence of the methods in the re-read table, once with a good and once with a
// failed send.
constexpr std::string_view kDeltabarM = "dd/built-in/Endress + Hauser/Deltabar M 5x/112101";
constexpr std::string_view kDeltabarS = "dd/built-in/Endress + Hauser/DeltabarS/111715";

// <ITEM> of an item name: capitals with an underscore between words, a run of
// capitals one word except a last capital that begins the next word, a digit
// staying with the word before it.
std::string item_identifier(std::string_view item) {
  // The casts are needed because the <cctype> functions are undefined for negative values, which a
  // plain char may hold.
  const auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  const auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  for (std::size_t i = 0; i < item.size(); ++i) {
    const char c = item[i];
    // The first letter is skipped, so no identifier starts with an underscore and item[i - 1]
    // exists.
    if (i > 0 && upper(c)) {
      const char before = item[i - 1];
      // False at the last character, so the V of PressureLRV has nothing after it and stays in its
      // run.
      const bool lower_after = i + 1 < item.size() && lower(item[i + 1]);
      // A capital opens a word after a small letter, after a digit, or at the end of a run when a
      // small letter follows. In PCBTGreaterCount the letters C, B and T follow capitals with no
      // small letter next, so they add nothing; G follows T but precedes r, which gives
      // PCBT_GREATER. The last case also splits LRLsensor into LR_LSENSOR, which is why
      // ReadLRLsensor needs an exception.
      if (lower(before) || digit(before) || (upper(before) && lower_after)) out += '_';
    }
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

TEST(DeltabarNamingRule, FormsTheGivenExamples) {
  EXPECT_EQ(item_identifier("PressureLRV"), "PRESSURE_LRV");
  EXPECT_EQ(item_identifier("AddDisplayValue"), "ADD_DISPLAY_VALUE");
  EXPECT_EQ(item_identifier("Totalizer1Mode"), "TOTALIZER1_MODE");
  EXPECT_EQ(item_identifier("PCBTGreaterCount"), "PCBT_GREATER_COUNT");
  // Only a capital can open a word, so no underscore comes before the digit. Deltabar M's command
  // is spelled FORMAT_1ST_VALUE, and its read and write therefore stand among the exceptions.
  EXPECT_EQ(item_identifier("Format1stValue"), "FORMAT1ST_VALUE");
}

// The exchange the rule gives a method, or "" when its name has no verb prefix.
std::string rule_exchange(std::string_view method) {
  // Builds a complete transcript line. The code is fixed at 0x00 because the rule is applied only
  // to runs without a script, where commands answer that.
  const auto exchange = [](std::string_view operation, std::string_view item) {
    std::string line(operation);
    line += item_identifier(item);
    line += " -> 0x00";
    return line;
  };
  // Both verbs lead to the same read command, so RefreshX and ReadX are expected to make one and
  // the same exchange. ReadPressureLRV, for instance, gives "ReadCommand CMD_READ_PRESSURE_LRV ->
  // 0x00". Neither verb is a prefix of the other, so their order here has no effect.
  for (const std::string_view read : {"Refresh", "Read"})
    if (method.starts_with(read)) return exchange("ReadCommand CMD_READ_", method.substr(read.size()));
  // 5 is the length of "Write" and must change with it.
  if (method.starts_with("Write")) return exchange("send_command CMD_WRITE_", method.substr(5));
  // Totalizer2OverFlow of Deltabar M ends here: it has no verb, so it can pass only through its
  // exception.
  return "";
}

// One method that reads other values around its own send. The fields hold bare command names, to
// which expect_re_reads() adds the operation and the reply code. before comes last and defaults to
// empty so that rows can leave it out; WriteLowTrimSensor of Deltabar M is the one row that fills
// it. The views point at string literals, which live as long as the program.
struct ReReadRow {
  std::string_view method;
  std::string_view send;
  std::vector<std::string_view> after;   // read after the send, in order
  std::vector<std::string_view> before{};  // read before the send
};

// What one package is expected to do, in the order it is consulted: a method in not_one_command is
// skipped, one in exceptions uses the exchange given there, and the others follow the rule.
// re_reads and dispatching do not change the expected exchange, only where it is looked for and
// whether more lines may follow.
struct PackageRules {
  std::string_view package;
  // Methods whose exchange the rule does not give: the exchange, or "" for a
  // method that sends nothing. Library names the package defines again stand
  // here too.
  std::map<std::string_view, std::string_view> exceptions;
  // Page readers, the hook and procedures: not one-command methods.
  std::set<std::string_view> not_one_command;
  // A method may stand both here and in exceptions, as WriteVolumeFlowUnit does; its send must
  // then name the same command in both places, since each is compared with a run of the same
  // method.
  std::vector<ReReadRow> re_reads;
  // Methods that exchange more after their own command on a fresh store (0 in
  // every variable) beyond the re-read table: mode dispatches.
  std::set<std::string_view> dispatching;
};

// Built once on the first call and then shared by reference between the two Deltabar M tests. The
// identifiers must match the transcript letter for letter, so a spelling such as EMPTY_CALOBRATION
// has to stay as it is, in the exceptions and in the re-reads alike.
const PackageRules& deltabar_m() {
  // The flow measuring type and the four flow units (mass, volume, norm and standard) share the
  // same six re-reads in the same order; a change to that sequence touches five rows.
  // WriteLowTrimSensor reads the measuring pressure first, so its send is the second line of its
  // transcript. No method dispatches on a mode here, hence the empty last set.
  static const PackageRules rules{
      kDeltabarM,
      {
          {"ReadFormat1stValue", "ReadCommand CMD_READ_FORMAT_1ST_VALUE -> 0x00"},
          {"WriteFormat1stValue", "send_command CMD_WRITE_FORMAT_1ST_VALUE -> 0x00"},
          {"ReadMinCurrent", "ReadCommand CMD_READ_SET_MIN_CURRENT -> 0x00"},
          {"WriteMinCurrent", "send_command CMD_WRITE_SET_MIN_CURRENT -> 0x00"},
          {"ReadEmptyCalibration", "ReadCommand CMD_READ_EMPTY_CALOBRATION -> 0x00"},
          {"WriteEmptyCalibration", "send_command CMD_WRITE_EMPTY_CALOBRATION -> 0x00"},
          {"ReadVolumeFlowUnit", "ReadCommand CMD_READ_VOL_FLOW_UNIT -> 0x00"},
          {"WriteVolumeFlowUnit", "send_command CMD_WRITE_VOL_FLOW_UNIT -> 0x00"},
          {"ReadNormVolumeFlowUnit", "ReadCommand CMD_READ_NORM_VOL_FLOW_UNIT -> 0x00"},
          {"WriteNormVolumeFlowUnit", "send_command CMD_WRITE_NORM_VOL_FLOW_UNIT -> 0x00"},
          {"ReadStdVolumeFlowUnit", "ReadCommand CMD_READ_STD_VOL_FLOW_UNIT -> 0x00"},
          {"WriteStdVolumeFlowUnit", "send_command CMD_WRITE_STD_VOL_FLOW_UNIT -> 0x00"},
          {"ReadLowFlowCutOff", "ReadCommand CMD_READ_LOW_FLOW_CUTOFF -> 0x00"},
          {"WriteLowFlowCutOff", "send_command CMD_WRITE_LOW_FLOW_CUTOFF -> 0x00"},
          {"ReadTotalizer1FailSafe", "ReadCommand CMD_READ_TOTALIZER1_FAILSAFE -> 0x00"},
          {"WriteTotalizer1FailSafe", "send_command CMD_WRITE_TOTALIZER1_FAILSAFE -> 0x00"},
          {"ReadTotalizer2FailSafe", "ReadCommand CMD_READ_TOTALIZER2_FAILSAFE -> 0x00"},
          {"WriteTotalizer2FailSafe", "send_command CMD_WRITE_TOTALIZER2_FAILSAFE -> 0x00"},
          {"ReadTotalizer1", "ReadCommand CMD_READ_TOTALIZER1_VALUE -> 0x00"},
          {"RefreshTotalizer1", "ReadCommand CMD_READ_TOTALIZER1_VALUE -> 0x00"},
          {"ReadTotalizer2", "ReadCommand CMD_READ_TOTALIZER2_VALUE -> 0x00"},
          {"RefreshTotalizer2", "ReadCommand CMD_READ_TOTALIZER2_VALUE -> 0x00"},
          {"ReadTotalizer1OverFlow", "ReadCommand CMD_READ_TOTALIZER1_OVERFLOW -> 0x00"},
          {"RefreshTotalizer1OverFlow", "ReadCommand CMD_READ_TOTALIZER1_OVERFLOW -> 0x00"},
          {"Totalizer2OverFlow", "ReadCommand CMD_READ_TOTALIZER2_OVERFLOW -> 0x00"},
          {"RefreshTotalizer2OverFlow", "ReadCommand CMD_READ_TOTALIZER2_OVERFLOW -> 0x00"},
          {"ReadLRLsensor", "ReadCommand CMD_READ_SENSOR_LRL -> 0x00"},
          {"ReadURLsensor", "ReadCommand CMD_READ_SENSOR_URL -> 0x00"},
          {"RefreshPV", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
          {"RefreshAO", "ReadCommand UNIVERSAL_COMMAND_2 -> 0x00"},
          {"RefreshPercent", "ReadCommand UNIVERSAL_COMMAND_2 -> 0x00"},
          {"WritePollAddr", "send_command CMD_WRITE_POLL_ADDR -> 0x00"},
          {"WriteRespPreamNum", "send_command COMMON_COMMAND_59 -> 0x00"},
          {"WriteDamp", "send_command COMMON_COMMAND_34 -> 0x00"},
      },
      {"ReadBasicSetting", "ReadMeasuringPressureMenus", "ReadMeasuringLevelMenus", "ReadMeasuringFlowMenus",
       "ReadSensorInfo", "ReadSimulation", "PosZeroAdjust", "SetPressureLRV", "SetPressureURV", "ResetTotalizer1"},
      {
          {"WritePressureUnit", "CMD_WRITE_PRESSURE_UNIT",
           {"CMD_READ_CALIBRATION_OFFSET", "CMD_READ_CORRECTED_PRESSURE", "CMD_READ_PRESSURE_AFTER_DAMP",
            "CMD_READ_PRESSURE_LRV", "CMD_READ_PRESSURE_URV"}},
          {"WriteOutputUnit", "CMD_WRITE_OUTPUT_UNIT",
           {"CMD_READ_LEVEL_LRV", "CMD_READ_LEVEL_URV", "CMD_READ_EMPTY_TANK", "CMD_READ_FULL_TANK",
            "CMD_READ_LEVEL_BEFORE_LINEAR", "CMD_READ_EMPTY_CALOBRATION", "CMD_READ_FULL_CALIBRATION"}},
          {"WriteDensityUnit", "CMD_WRITE_DENSITY_UNIT", {"CMD_READ_ADJUST_DENSITY", "CMD_READ_PROCESS_DENSITY"}},
          {"WriteLevelSelection", "CMD_WRITE_LEVEL_SELECTION",
           {"CMD_READ_EMPTY_CALOBRATION", "CMD_READ_FULL_CALIBRATION"}},
          {"WriteHeightUnit", "CMD_WRITE_HEIGHT_UNIT", {"CMD_READ_EMPTY_CALOBRATION", "CMD_READ_FULL_CALIBRATION"}},
          {"WriteFlowMeasureType", "CMD_WRITE_FLOW_MEASURE_TYPE",
           {"CMD_READ_MAX_FLOW", "CMD_READ_MAX_PRESSURE_FLOW", "CMD_READ_LOW_FLOW_CUTOFF", "CMD_READ_FLOW_VALUE",
            "CMD_READ_FLOW_LRV", "CMD_READ_FLOW_URV"}},
          {"WriteMassFlowUnit", "CMD_WRITE_MASS_FLOW_UNIT",
           {"CMD_READ_MAX_FLOW", "CMD_READ_MAX_PRESSURE_FLOW", "CMD_READ_LOW_FLOW_CUTOFF", "CMD_READ_FLOW_VALUE",
            "CMD_READ_FLOW_LRV", "CMD_READ_FLOW_URV"}},
          {"WriteVolumeFlowUnit", "CMD_WRITE_VOL_FLOW_UNIT",
           {"CMD_READ_MAX_FLOW", "CMD_READ_MAX_PRESSURE_FLOW", "CMD_READ_LOW_FLOW_CUTOFF", "CMD_READ_FLOW_VALUE",
            "CMD_READ_FLOW_LRV", "CMD_READ_FLOW_URV"}},
          {"WriteNormVolumeFlowUnit", "CMD_WRITE_NORM_VOL_FLOW_UNIT",
           {"CMD_READ_MAX_FLOW", "CMD_READ_MAX_PRESSURE_FLOW", "CMD_READ_LOW_FLOW_CUTOFF", "CMD_READ_FLOW_VALUE",
            "CMD_READ_FLOW_LRV", "CMD_READ_FLOW_URV"}},
          {"WriteStdVolumeFlowUnit", "CMD_WRITE_STD_VOL_FLOW_UNIT",
           {"CMD_READ_MAX_FLOW", "CMD_READ_MAX_PRESSURE_FLOW", "CMD_READ_LOW_FLOW_CUTOFF", "CMD_READ_FLOW_VALUE",
            "CMD_READ_FLOW_LRV", "CMD_READ_FLOW_URV"}},
          {"WriteTotalizer1Unit", "CMD_WRITE_TOTALIZER1_UNIT",
           {"CMD_READ_TOTALIZER1_VALUE", "CMD_READ_TOTALIZER1_OVERFLOW"}},
          {"WriteTotalizer2Unit", "CMD_WRITE_TOTALIZER2_UNIT",
           {"CMD_READ_TOTALIZER2_VALUE", "CMD_READ_TOTALIZER2_OVERFLOW"}},
          {"WriteLowTrimSensor", "CMD_WRITE_LOW_TRIM_SENSOR",
           {"CMD_READ_LOW_TRIM_MEASURED", "CMD_READ_HIGH_TRIM_MEASURED"}, {"CMD_READ_MEASURING_PRESSURE"}},
          {"WriteHighTrimSensor", "CMD_WRITE_HIGH_TRIM_SENSOR",
           {"CMD_READ_LOW_TRIM_MEASURED", "CMD_READ_HIGH_TRIM_MEASURED"}},
      },
      {},
  };
  return rules;
}

// Kept apart from Deltabar M because the same method name can lead to another command: WriteDamp
// sends COMMON_COMMAND_34 there and CMD_WRITE_DAMP here, and ReadTotalizer1 reads
// CMD_READ_TOTALIZER1_VALUE there but follows the rule here. Rows must not be copied between the
// two without checking the identifiers.
const PackageRules& deltabar_s() {
  // An empty exchange in the exceptions means that the method must return without sending
  // anything, which is itself checked. WriteMeasuringMode is in the last set because it reads on
  // after its send, depending on the mode; its first line must still be the exchange the rule
  // gives.
  static const PackageRules rules{
      kDeltabarS,
      {
          {"ReadRespPreamNum", "ReadCommand CMD_READ_RESP_PREAMS_NUM -> 0x00"},
          {"WriteRespPreamNum", "send_command CMD_WRITE_RESP_PREAMS_NUM -> 0x00"},
          {"RefreshSensorTemperature", "ReadCommand CMD_READ_SENSOR_TEMP -> 0x00"},
          {"RefreshTotalizer1OverFlow", "ReadCommand CMD_READ_TOTALIZER1_OVERFLOW -> 0x00"},
          {"ReadPosInputValue", "ReadCommand CMD_READ_POSITION_INPUT_VALUE -> 0x00"},
          {"WritePosInputValue", "send_command CMD_WRITE_POSITION_INPUT_VALUE -> 0x00"},
          {"ReadCalibOffset", "ReadCommand CMD_READ_CALIBRATION_OFFSET -> 0x00"},
          {"WriteCalibOffset", "send_command CMD_WRITE_CALIBRATION_OFFSET -> 0x00"},
          {"ReadLFCutOffMode", "ReadCommand CMD_READ_LF_CUTOFF_SWITCH -> 0x00"},
          {"WriteLFCutOffMode", "send_command CMD_WRITE_LF_CUTOFF_SWITCH -> 0x00"},
          {"ReadLFCutOffValue", "ReadCommand CMD_READ_LF_CUTOFF_VALUE -> 0x00"},
          {"WriteLFCutOffValue", "send_command CMD_WRITE_LF_CUTOFF_VALUE -> 0x00"},
          {"ReadTotal1Unit", "ReadCommand CMD_READ_TOTALIZER1_UNIT -> 0x00"},
          {"WriteTotal1Unit", "send_command CMD_WRITE_TOTALIZER1_UNIT -> 0x00"},
          {"ReadTotal2Unit", "ReadCommand CMD_READ_TOTALIZER2_UNIT -> 0x00"},
          {"WriteTotal2Unit", "send_command CMD_WRITE_TOTALIZER2_UNIT -> 0x00"},
          {"ReadMaxAlarmValue", "ReadCommand CMD_READ_MAX_ALARM -> 0x00"},
          {"WriteMaxAlarmValue", "send_command CMD_WRITE_MAX_ALARM -> 0x00"},
          {"ReadMinCurrentValue", "ReadCommand CMD_READ_MIN_CURRENT -> 0x00"},
          {"WriteMinCurrentValue", "send_command CMD_WRITE_MIN_CURRENT -> 0x00"},
          {"ReadElecSerialNo", "ReadCommand CMD_READ_ELECTRONIC_SERIAL_NO -> 0x00"},
          {"ReadHardWareRev", "ReadCommand CMD_READ_HARDWARE_REV -> 0x00"},
          {"ReadSoftWareRev", "ReadCommand CMD_READ_SOFTWARE_REV -> 0x00"},
          {"ReadConfigRecoder", "ReadCommand CMD_READ_CONFIG_RECORDER -> 0x00"},
          {"ReadAllowedMinTemp", "ReadCommand CMD_READ_ALLOWED_MIN_TEMPERATURE -> 0x00"},
          {"ReadAllowedMaxTemp", "ReadCommand CMD_READ_ALLOWED_MAX_TEMPERATURE -> 0x00"},
          {"ReadPmaxProcessConnection", "ReadCommand CMD_READ_PMAX_PROCESS_CONN -> 0x00"},
          {"WritePmaxProcessConnection", "send_command CMD_WRITE_PMAX_PROCESS_CONN -> 0x00"},
          {"ReadProcessConnectionType", "ReadCommand CMD_READ_PROCESS_CONN_TYPE -> 0x00"},
          {"WriteProcessConnectionType", "send_command CMD_WRITE_PROCESS_CONN_TYPE -> 0x00"},
          {"ReadMateProcessConnPlus", "ReadCommand CMD_READ_MATER_PROCESS_CONN_PLUS -> 0x00"},
          {"WriteMateProcessConnPlus", "send_command CMD_WRITE_MATER_PROCESS_CONN_PLUS -> 0x00"},
          {"ReadMateProcessConnMinus", "ReadCommand CMD_READ_MATER_PROCESS_CONN_MINUS -> 0x00"},
          {"WriteMateProcessConnMinus", "send_command CMD_WRITE_MATER_PROCESS_CONN_MINUS -> 0x00"},
          {"ReadMaxMeasuredPressure", "ReadCommand CMD_READ_MAX_MEASURE_PRESSURE -> 0x00"},
          {"ReadMinMeasuredPressure", "ReadCommand CMD_READ_MIN_MEASURE_PROCESS -> 0x00"},
          {"ReadMaxMeasuredTemp", "ReadCommand CMD_READ_MAX_MEASURE_TEMP -> 0x00"},
          {"ReadMinMeasuredTemp", "ReadCommand CMD_READ_MIN_MEASURE_TEMP -> 0x00"},
          {"ReadSimulationLevel", "ReadCommand CMD_READ_SIMULATION_LEVEL_NO -> 0x00"},
          {"WriteSimulationLevel", "send_command CMD_WRITE_SIMULATION_LEVEL_NO -> 0x00"},
          {"ReadSimulationFlow", "ReadCommand CMD_READ_SIMULATION_FLOW_NO -> 0x00"},
          {"WriteSimulationFlow", "send_command CMD_WRITE_SIMULATION_FLOW_NO -> 0x00"},
          // Methods that send nothing. (The bolts material's write follows
          // the rule, as its read does, so it stands in no list.)
          {"ReadFlowMassType", ""},
          {"WriteFlowMassType", ""},
          {"ReadDigitsSet", ""},
          {"ReadLinearSqroot", ""},
          {"WriteLinearSqroot", ""},
          {"RefreshTotalizer2OverFlow", ""},
          {"RefreshPV", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
          {"RefreshAO", "ReadCommand CMD_READ_AO -> 0x00"},
          {"RefreshPercent", "ReadCommand UNIVERSAL_COMMAND_2 -> 0x00"},
          {"WriteDamp", "send_command CMD_WRITE_DAMP -> 0x00"},
          {"WritePollAddr", "send_command UNIVERSAL_COMMAND_6 -> 0x00"},
          {"WriteVarMapping", "send_command COMMON_COMMAND_51 -> 0x00"},
      },
      {"ReadProcessVariable", "ReadBasicSetting", "ReadLCDDisplay", "ReadOutput", "ReadTransmitterData",
       "ReadProcessConnection", "ReadSensorData", "ReadProcessInfo", "ReadOperationInfo", "ReadDiagnostics",
       "PosZeroAdjust", "ResetTotalizer1"},
      {
          {"WriteLevelSelection", "CMD_WRITE_LEVEL_SELECTION", {"COMMON_COMMAND_50"}},
          {"WritePressureUnit", "CMD_WRITE_PRESSURE_UNIT",
           {"CMD_READ_POSITION_INPUT_VALUE", "CMD_READ_CALIBRATION_OFFSET", "CMD_READ_MAX_PRESSURE_FLOW",
            "CMD_READ_PRESSURE_LRV", "CMD_READ_PRESSURE_URV"}},
          {"WriteLevelUnit", "CMD_WRITE_LEVEL_UNIT",
           {"CMD_READ_LEVEL_BEFORE_LIN", "CMD_READ_LEVEL_LRV", "CMD_READ_LEVEL_URV"}},
          {"WriteFlowUnit", "CMD_WRITE_FLOW_UNIT",
           {"CMD_READ_SUPPRESSED_FLOW", "CMD_READ_MAX_FLOW", "CMD_READ_FLOW_LRV", "CMD_READ_FLOW_URV",
            "CMD_READ_LF_CUTOFF_VALUE"}},
          {"WriteTemperatureUnit", "CMD_WRITE_TEMPERATURE_UNIT", {"CMD_READ_SENSOR_TEMP", "CMD_READ_PCB_TEMPERATURE"}},
          {"WriteDensityUnit", "CMD_WRITE_DENSITY_UNIT", {"CMD_READ_ADJUST_DENSITY", "CMD_READ_PROCESS_DENSITY"}},
          {"WriteLFCutOffMode", "CMD_WRITE_LF_CUTOFF_SWITCH", {"CMD_READ_LF_CUTOFF_VALUE"}},
          {"WriteTotal1Unit", "CMD_WRITE_TOTALIZER1_UNIT", {"CMD_READ_TOTALIZER1", "CMD_READ_TOTALIZER1_OVERFLOW"}},
          // The totalizer-2 overflow's refresh sends nothing.
          {"WriteTotal2Unit", "CMD_WRITE_TOTALIZER2_UNIT", {"CMD_READ_TOTALIZER2"}},
          {"WriteInsertPinNo", "CMD_WRITE_INSERT_PIN_NO", {"CMD_READ_STATUS_LOCKING"}},
          {"WriteResetPeakHold", "CMD_WRITE_RESET_PEAK_HOLD",
           {"CMD_READ_P_GREATER_COUNT", "CMD_READ_P_LESS_COUNT", "CMD_READ_MAX_MEASURE_PRESSURE",
            "CMD_READ_MIN_MEASURE_PROCESS", "CMD_READ_T_GREATER_COUNT", "CMD_READ_T_LESS_COUNT",
            "CMD_READ_MAX_MEASURE_TEMP", "CMD_READ_MIN_MEASURE_TEMP", "CMD_READ_PCBT_GREATER_COUNT",
            "CMD_READ_PCBT_LESS_COUNT", "CMD_READ_PCB_MAX_TEMP", "CMD_READ_PCB_MIN_TEMP"}},
      },
      // Measuring mode 0 reads the pressure range after command 50.
      {"WriteMeasuringMode"},
  };
  return rules;
}

// Where the method's own exchange stands in its transcript, when it reads
// more than that exchange.
std::optional<std::size_t> own_exchange_place(const PackageRules& rules, std::string_view method) {
  // Each read before the send takes one transcript line, so their number is the index of the send:
  // 1 for WriteLowTrimSensor, 0 for a row without before.
  for (const ReReadRow& row : rules.re_reads)
    if (row.method == method) return row.before.size();
  if (rules.dispatching.contains(method)) return 0;
  // No place means that nothing else may be exchanged, and the caller then compares the whole
  // transcript.
  return std::nullopt;
}

// Every method the package adds beyond the library, and every library name
// among the exceptions, makes its one exchange and, unless it re-reads,
// nothing more.
void expect_one_command_methods(const PackageRules& rules) {
  // A set, because a method can be both beyond the library and among the exceptions; it is then
  // run once.
  std::set<std::string> methods;
  for (std::string& name : names_beyond_library(rules.package)) methods.insert(std::move(name));
  // Library names that the package defines again are not among the names beyond the library, so
  // the exceptions are what brings them in.
  for (const auto& [method, exchange] : rules.exceptions) methods.emplace(method);
  for (const std::string& method : methods) {
    // Has to come before the assertion below: PosZeroAdjust and ResetTotalizer1 have no verb and
    // no exception, and would fail it.
    if (rules.not_one_command.contains(method)) continue;
    SCOPED_TRACE(method);
    const auto exception = rules.exceptions.find(method);
    // The exception wins even where the rule gives a result: for ReadMinCurrent of Deltabar M the
    // rule forms CMD_READ_MIN_CURRENT, but the listed CMD_READ_SET_MIN_CURRENT is expected.
    const std::string exchange = exception != rules.exceptions.end() ? std::string(exception->second) : rule_exchange(method);
    // An empty exchange has two meanings: from the exceptions it says that the method sends
    // nothing, from the rule that the name has no verb. This lets the first through and stops on
    // the second, so a method newly added to a package must fit the rule or be listed. Being an
    // ASSERT, it leaves the function, and the methods after it in the set are not run.
    ASSERT_TRUE(exception != rules.exceptions.end() || !exchange.empty()) << "a method outside the rule and the lists";
    // With no script the commands answer 0x00, the code that the expected exchanges carry.
    const std::vector<std::string> transcript = run_lines(rules.package, method, {});
    if (exchange.empty()) {
      EXPECT_EQ(transcript, std::vector<std::string>{"return"});
    } else if (const std::optional<std::size_t> place = own_exchange_place(rules, method)) {
      // Guards the index on the next line against a transcript shorter than expected.
      ASSERT_LT(*place, transcript.size());
      // Only the method's own exchange is compared here. For a method in re_reads, the lines
      // around it are covered by expect_re_reads().
      EXPECT_EQ(transcript[*place], exchange);
    } else {
      // Neither re-read nor dispatch is listed, so a single further exchange is a failure. A
      // method that gains a re-read needs a row in re_reads.
      EXPECT_EQ(transcript, (std::vector<std::string>{exchange, "return"}));
    }
  }
}

// One test for each package, so that an ASSERT that ends the walk through one does not keep the
// other from running.
TEST(DeltabarOneCommandMethods, DeltabarMFollowsTheRuleOrItsExceptions) { expect_one_command_methods(deltabar_m()); }
TEST(DeltabarOneCommandMethods, DeltabarSFollowsTheRuleOrItsExceptions) { expect_one_command_methods(deltabar_s()); }

// The re-reads run in their order after the send whatever it gave; a failed
// send changes nothing.
void expect_re_reads(const PackageRules& rules) {
  // Runs the whole table under both reply codes. The expected lines differ only in the code of the
  // send, which shows that the re-reads do not depend on it.
  for (const std::string_view result : {"0x00", "0x80"}) {
    for (const ReReadRow& row : rules.re_reads) {
      SCOPED_TRACE(std::string(row.method) + " -> " + std::string(result));
      std::vector<std::string> expected;
      // The reads keep 0x00 in both rounds, because the script below sets the reply of the send
      // command alone.
      for (const std::string_view read : row.before) expected.push_back("ReadCommand " + std::string(read) + " -> 0x00");
      expected.push_back("send_command " + std::string(row.send) + " -> " + std::string(result));
      // Follows the order in the row, so a package that reads the same values in another order
      // fails.
      for (const std::string_view read : row.after) expected.push_back("ReadCommand " + std::string(read) + " -> 0x00");
      expected.emplace_back("return");
      // The whole transcript is compared, so a read beyond those in the row fails as well. For
      // WriteHeightUnit of Deltabar M with 0x80 that is the failed send, two reads answering 0x00,
      // and "return".
      EXPECT_EQ(run_lines(rules.package, row.method, {"result " + std::string(row.send) + " " + std::string(result)}),
                expected);
    }
  }
}

TEST(DeltabarReReads, DeltabarMAfterGoodAndFailedSends) { expect_re_reads(deltabar_m()); }
TEST(DeltabarReReads, DeltabarSAfterGoodAndFailedSends) { expect_re_reads(deltabar_s()); }

}  // namespace
