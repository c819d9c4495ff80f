// The PROWIRL72 package's tables, row by row: every read method makes its
// group's exchange (the forwarding ones too), every write method sets
// selector 1, sends and re-reads whatever the result, and returns that result.
// Each row runs on a fresh store, so every code of a read shows as assigned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/table.hpp"
#include "sim/case_file.hpp"
#include "sim/config_store.hpp"
#include "sim/ref_host.hpp"

namespace {

using hart::Int;

constexpr std::string_view kPackage = "dd/built-in/Endress + Hauser/PROWIRL72/115607";

const hart::Loader& runtime() {
  static const hart::Loader loader{HART_RUNTIME_DIR};
  return loader;
}

// The transcript of `method` on a fresh device with the given script lines.
std::vector<std::string> run(std::string_view method, const std::vector<std::string>& script) {
  std::string text = "package " + std::string(kPackage) + "\nmethod " + std::string(method) + "\n";
  for (const std::string& line : script) text += line + "\n";
  text += "---\n";
  return hart::sim::run_case(hart::sim::parse_case(text, std::string(method)), runtime());
}

std::string hex_result(Int result) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02llX", static_cast<unsigned long long>(result));
  return buffer;
}

struct Exchange {
  std::string_view command;
  std::vector<Int> codes;  // selector 1 first
};

void append(std::vector<std::string>& lines, const Exchange& exchange) {
  for (std::size_t i = 0; i < exchange.codes.size(); ++i)
    lines.push_back("_iassign VAR_VARIABLE_FLAG" + std::to_string(i + 1) + " " + std::to_string(exchange.codes[i]));
  lines.push_back("ReadCommand " + std::string(exchange.command) + " -> 0x00");
}

const std::vector<Int> kMeasureCodes = {0x038401, 0x036401, 0x036601, 0x036801};

struct ReadRow {
  std::string_view method;
  Exchange exchange;
};

// Every read and refresh method with the exchange it makes, forwarding ones
// resolved to the read they run. ReadPVUnit's row holds for a measuring type
// of 0, as a fresh store has.
const std::vector<ReadRow>& read_rows() {
  static const std::vector<ReadRow> rows = {
      {"ReadPVUnit", {"READ_MEASURE_PV_UNIT_204_3", kMeasureCodes}},
      {"ReadTemperatureUnit", {"READ_TEMPERATURE_LENGTH_UNIT_204", {0x036A01, 0x036D01, 0x038001}}},
      {"ReadLengthUnit", {"READ_TEMPERATURE_LENGTH_UNIT_204", {0x036A01, 0x036D01, 0x038001}}},
      {"ReadDensityUnit", {"READ_TEMPERATURE_LENGTH_UNIT_204", {0x036A01, 0x036D01, 0x038001}}},
      {"ReadDateTimeUnit", {"READ_FORMAT_DATE_TIME_204", {0x037A01, 0x037B01, 0x039B01}}},
      {"RefreshVortexFreq", {"PRIVATE_COMMAND_202", {0x02F401, 0x02F501, 0x02A001}}},
      {"RefreshVelocity", {"PRIVATE_COMMAND_202", {0x02F401, 0x02F501, 0x02A001}}},
      {"RefreshTotalizerSum", {"READ_SUM_OVERFLOW_204", {0x076E01, 0x076F01}}},
      {"RefreshOverFlow", {"READ_SUM_OVERFLOW_204", {0x076E01, 0x076F01}}},
      {"ReadLanguage", {"READ_LANGUAGE_ACCESS_CODE_204", {0x067A01, 0x066401, 0x066E01, 0x066F01}}},
      {"ReadAccessCode", {"READ_LANGUAGE_ACCESS_CODE_204", {0x067A01, 0x066401, 0x066E01, 0x066F01}}},
      {"ReadDisplayDamping", {"READ_DISPLAY_INFO_204", {0x066601, 0x066701, 0x067801}}},
      {"ReadLcdContrast", {"READ_DISPLAY_INFO_204", {0x066601, 0x066701, 0x067801}}},
      {"ReadTestDisplay", {"READ_DISPLAY_INFO_204", {0x066601, 0x066701, 0x067801}}},
      {"ReadTotalizerUnit",
       {"READ_TOTALIZERUNIT_RESET_SAFEMODE_204", {0x076601, 0x076501, 0x076701, 0x076B01, 0x076901}}},
      {"ReadResetTotalizer",
       {"READ_TOTALIZERUNIT_RESET_SAFEMODE_204", {0x076601, 0x076501, 0x076701, 0x076B01, 0x076901}}},
      {"ReadTotalizerFailSafeMode",
       {"READ_TOTALIZERUNIT_RESET_SAFEMODE_204", {0x076601, 0x076501, 0x076701, 0x076B01, 0x076901}}},
      {"ReadCurrentSpan", {"READ_CURRENT_OUTPUT_INFO_204", {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}}},
      {"ReadValue20mA", {"READ_CURRENT_OUTPUT_INFO_204", {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}}},
      {"ReadTimeConstant", {"READ_CURRENT_OUTPUT_INFO_204", {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}}},
      {"ReadCurrentFailSafeMode", {"READ_CURRENT_OUTPUT_INFO_204", {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}}},
      {"ReadSimulationCurrent", {"READ_SIMULATION_CURRENT_204", {0x0B6B01, 0x0B6C01, 0x0B6D01, 0x0B6E01}}},
      {"ReadApplication", {"READ_PROCESS_APPLICATION_204", {0x20A301, 0x20A501, 0x207B01}}},
      {"ReadOPDensity", {"READ_PROCESS_APPLICATION_204", {0x20A301, 0x20A501, 0x207B01}}},
      {"ReadOPTemp", {"READ_TEMP_PIPE_LF_204", {0x20A601, 0x20A701, 0x207F01}}},
      {"ReadMatingPipeDiam", {"READ_TEMP_PIPE_LF_204", {0x20A601, 0x20A701, 0x207F01}}},
      {"ReadLFCutOff", {"READ_TEMP_PIPE_LF_204", {0x20A601, 0x20A701, 0x207F01}}},
      {"ReadOffLFCutOff", {"READ_LFOFF_WARNING_204", {0x206601, 0x20CD01, 0x20CE01}}},
      {"ReadVelocityWarning", {"READ_LFOFF_WARNING_204", {0x206601, 0x20CD01, 0x20CE01}}},
      {"ReadLimitVelocity", {"READ_LFOFF_WARNING_204", {0x206601, 0x20CD01, 0x20CE01}}},
      {"ReadZeroReturn", {"READ_ZERO_DAMPING_204", {0x216601, 0x216B01}}},
      {"ReadFlowDamping", {"READ_ZERO_DAMPING_204", {0x216601, 0x216B01}}},
      {"ReadCalibrationDate", {"READ_CALIBRATION_DATE_174", {0x4BA501}}},
      {"ReadKfactor", {"READ_K_FACTOR_204", {0x4B6401, 0x4B6501, 0x4B6701, 0x4B6801}}},
      {"ReadKfactorCompens", {"READ_K_FACTOR_204", {0x4B6401, 0x4B6501, 0x4B6701, 0x4B6801}}},
      {"ReadMeterBodyMB", {"READ_METER_BODY_MB_204", {0x4B6C01, 0x4B6B01, 0x4B6D01}}},
      {"ReadAmplification", {"READ_AMPLIFICATION_204", {0x4B6E01, 0x4B7201, 0x4B7101}}},
      {"RefreshPV", {"UNIVERSAL_COMMAND_3", {}}},
      {"RefreshAO", {"UNIVERSAL_COMMAND_3", {}}},
  };
  return rows;
}

const Exchange& exchange_of(std::string_view read_method) {
  for (const ReadRow& row : read_rows())
    if (row.method == read_method) return row.exchange;
  throw std::logic_error("no read row for " + std::string(read_method));
}

TEST(Prowirl72Reads, EveryReadMakesItsGroupsExchange) {
  for (const ReadRow& row : read_rows()) {
    SCOPED_TRACE(row.method);
    std::vector<std::string> expected;
    append(expected, row.exchange);
    expected.push_back("return");
    EXPECT_EQ(run(row.method, {}), expected);
  }
}

struct WriteRow {
  std::string_view method;
  Int code;
  std::string_view command;
  std::vector<std::string_view> re_reads;
};

TEST(Prowirl72Writes, EveryWriteSetsSelector1SendsRereadsAndReturnsTheSendResult) {
  const std::vector<WriteRow> rows = {
      {"WriteMeasureUnitType", 0x038401, "WRITE_MEASURE_UNIT_175", {"ReadPVUnit", "ReadValue20mA", "ReadLFCutOff"}},
      {"WriteTemperatureUnit", 0x036D01, "WRITE_TEMPERATURE_UNIT_175", {"ReadOPTemp"}},
      {"WriteLengthUnit", 0x038001, "WRITE_LENGTH_UNIT_175", {"ReadMatingPipeDiam"}},
      {"WriteDensityUnit", 0x036A01, "WRITE_DENSITY_UNIT_175", {"ReadOPDensity"}},
      {"WriteDateTimeUnit", 0x039B01, "WRITE_FORMAT_DATE_TIME_175", {"ReadCalibrationDate"}},
      {"WriteLanguage", 0x066401, "WRITE_LANGUAGE_175", {}},
      {"WriteAccessCode", 0x066E01, "WRITE_ACCESS_CODE_175", {"ReadAccessCode"}},
      {"WriteDisplayDamping", 0x066601, "WRITE_DISPLAY_DAMPING_175", {}},
      {"WriteLcdContrast", 0x066701, "WRITE_CONTRAST_LCD_175", {}},
      {"WriteTestDisplay", 0x067801, "WRITE_TEST_DISPLAY_175", {"ReadTestDisplay"}},
      {"WriteTotalizerUnit", 0x076601, "WRITE_TOTALIZER_UNIT_175", {}},
      {"WriteResetTotalizer", 0x076B01, "WRITE_RESET_TOTALIZER_175", {"ReadResetTotalizer"}},
      {"WriteTotalizerFailSafeMode", 0x076901, "WRITE_TOTALIZER_FAIL_SAFE_MODE_175", {}},
      {"WriteCurrentSpan", 0x0B6501, "WRITE_CURRENT_SPAN_175", {}},
      {"WriteValue20mA", 0x0B6701, "WRITE_20MA_VALUE_175", {}},
      {"WriteTimeConstant", 0x0B6901, "WRITE_TIME_CONSTANT_175", {}},
      {"WriteCurrentFailSafeMode", 0x0B6A01, "WRITE_CURRENT_FAIL_SAFE_MODE_175", {}},
      {"WriteSimulationCurrent", 0x0B6C01, "WRITE_SIMULATION_CURRENT_175", {}},
      {"WriteApplication", 0x20A301, "WRITE_PROCESS_APPLICATION_175", {}},
      {"WriteOPDensity", 0x20A501, "WRITE_OPERATION_DENSITY_175", {}},
      {"WriteOPTemp", 0x20A601, "WRITE_OPERATION_TEMPERATURE_175", {}},
      {"WriteMatingPipeDiam", 0x20A701, "WRITE_MATING_PIPE_DIAM_175", {}},
      {"WriteLFCutOff", 0x207F01, "WRITE_LF_CUTOFF_ON_VALUE_175", {}},
      {"WriteOffLFCutOff", 0x206601, "WRITE_LF_CUTOFF_OFF_VALUE_175", {}},
      {"WriteVelocityWarning", 0x20CD01, "WRITE_VELOCITY_WARNING_175", {}},
      {"WriteLimitVelocity", 0x20CE01, "WRITE_LIMIT_VELOCITY_175", {}},
      {"WriteZeroReturn", 0x216601, "WRITE_POS_ZERO_RETURN_175", {}},
      {"WriteFlowDamping", 0x216B01, "WRITE_FLOW_DAMPING_175", {}},
      {"WriteMeterBodyMB", 0x4B6C01, "WRITE_METER_BODY_MB_175", {}},
      {"WriteAmplification", 0x4B6E01, "WRITE_AMPLIFICATION_175", {}},
  };
  // A result other than the failure result counts as success and comes back as it is.
  for (const Int result : {Int{0}, Int{0x80}, Int{0x21}}) {
    for (const WriteRow& row : rows) {
      SCOPED_TRACE(std::string(row.method) + " -> " + hex_result(result));
      std::vector<std::string> expected = {"_iassign VAR_VARIABLE_FLAG1 " + std::to_string(row.code),
                                           "send_command " + std::string(row.command) + " -> " + hex_result(result)};
      for (const std::string_view re_read : row.re_reads) append(expected, exchange_of(re_read));
      expected.push_back("return " + std::to_string(result));
      EXPECT_EQ(run(row.method, {"result " + std::string(row.command) + " " + std::to_string(result)}), expected);
    }
  }
}

// The measuring type the store holds chooses the PV unit's read and its code;
// both flow types and two values that select neither.
TEST(Prowirl72PvUnit, MeasuringTypeChoosesReadAndCode) {
  struct DispatchRow {
    Int measure_type;
    std::string_view read;
    Int code;
  };
  const DispatchRow rows[] = {
      {61457, "READ_MEASURE_PV_UNIT_204_2", 0x036601},
      {61456, "READ_MEASURE_PV_UNIT_204_1", 0x036401},
      {61458, "READ_MEASURE_PV_UNIT_204_3", 0x036801},
      {0, "READ_MEASURE_PV_UNIT_204_3", 0x036801},
  };
  for (const DispatchRow& row : rows) {
    SCOPED_TRACE(row.measure_type);
    const std::vector<std::string> script = {"set VAR_MEASURE_UNIT_TYPE " + std::to_string(row.measure_type)};

    std::vector<std::string> read;
    append(read, {row.read, kMeasureCodes});
    read.push_back("return");
    EXPECT_EQ(run("ReadPVUnit", script), read);

    const std::vector<std::string> write = {"_iassign VAR_VARIABLE_FLAG1 " + std::to_string(row.code),
                                            "send_command WRITE_PV_UNIT_175 -> 0x00", "return 0"};
    EXPECT_EQ(run("WritePvUnit", script), write);
  }
}

// The package's own methods beside the library's, and the alias serves the
// same table.
TEST(Prowirl72Package, DefinesEveryMethodAndTheAliasServesIt) {
  const std::vector<std::string_view> own = {
      "SetVarFlag", "ReadBasicSetting", "ReadAdvancedMenu", "ReadMeasureUnitType", "WriteMeasureUnitType",
      "WriteTemperatureUnit", "WriteLengthUnit", "WriteDensityUnit", "WriteDateTimeUnit", "WriteLanguage",
      "WriteAccessCode", "WriteDisplayDamping", "WriteLcdContrast", "WriteTestDisplay", "WriteTotalizerUnit",
      "WriteResetTotalizer", "WriteTotalizerFailSafeMode", "WriteCurrentSpan", "WriteValue20mA",
      "WriteTimeConstant", "WriteCurrentFailSafeMode", "WriteSimulationCurrent", "WriteApplication",
      "WriteOPDensity", "WriteOPTemp", "WriteMatingPipeDiam", "WriteLFCutOff", "WriteOffLFCutOff",
      "WriteVelocityWarning", "WriteLimitVelocity", "WriteZeroReturn", "WriteFlowDamping", "WriteMeterBodyMB",
      "WriteAmplification"};
  std::vector<std::string> expected = runtime().load("/dd/system/COMMON").method_names();
  for (const std::string_view name : own) expected.emplace_back(name);
  for (const ReadRow& row : read_rows()) expected.emplace_back(row.method);
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

  std::vector<std::string> names = runtime().load("/" + std::string(kPackage)).method_names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
  std::vector<std::string> alias = runtime().load("/dd/built-in/Endress + Hauser/PROWIRL72/115601").method_names();
  std::sort(alias.begin(), alias.end());
  EXPECT_EQ(alias, names);
  // 77 of the package's own, six of which replace library methods.
  EXPECT_EQ(names.size(), runtime().load("/dd/system/COMMON").method_names().size() + 77 - 6);
}

// Methods run one after another on one store, as the script host calls them:
// a five-code read, ReadLanguage, then WriteLanguage. The write changes
// selector 1 only; the higher selectors hold what the reads before it left.
TEST(Prowirl72Selectors, WriteAfterReadsChangesSelector1Only) {
  const hart::sim::Script script = hart::sim::parse_script("", "chained");
  hart::sim::MemoryConfigStore configs;
  hart::sim::RefHost host(runtime().load("/" + std::string(kPackage)), script, configs, {});
  const auto selectors = [&host] {
    std::vector<Int> codes;
    for (int i = 1; i <= 6; ++i) codes.push_back(host.store().integer("VAR_VARIABLE_FLAG" + std::to_string(i)));
    return codes;
  };
  host.run("ReadTotalizerUnit", {});
  host.run("ReadLanguage", {});
  EXPECT_EQ(selectors(), (std::vector<Int>{0x067A01, 0x066401, 0x066E01, 0x066F01, 0x076901, 0}));
  EXPECT_EQ(host.run("WriteLanguage", {}), hart::Result{Int{0}});
  EXPECT_EQ(selectors(), (std::vector<Int>{0x066401, 0x066401, 0x066E01, 0x066F01, 0x076901, 0}));
}

}  // namespace
