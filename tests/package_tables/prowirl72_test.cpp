// The PROWIRL72 package's kinds of row: a read method makes its group's
// exchange (through forwards too), a write method sets selector 1, sends,
// re-reads whatever the result and returns that result. Each run starts on a
// fresh store, so every code of a read shows as assigned.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/loader.hpp"
#include "check/case_file.hpp"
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
  return hart::check::run_case(hart::check::parse_case(text, std::string(method)), runtime());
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

struct ReadKind {
  std::string_view method;
  Exchange exchange;
};

// One read method of each kind of row, with the exchange it makes.
const std::vector<ReadKind>& read_kinds() {
  static const std::vector<ReadKind> rows = {
      // one code, and five
      {"ReadCalibrationDate", {"READ_CALIBRATION_DATE_174", {0x4BA501}}},
      {"ReadTotalizerUnit",
       {"READ_TOTALIZERUNIT_RESET_SAFEMODE_204", {0x076601, 0x076501, 0x076701, 0x076B01, 0x076901}}},
      // two methods of one row make the same exchange
      {"RefreshVortexFreq", {"PRIVATE_COMMAND_202", {0x02F401, 0x02F501, 0x02A001}}},
      {"RefreshVelocity", {"PRIVATE_COMMAND_202", {0x02F401, 0x02F501, 0x02A001}}},
      // a forward, and a forward through two more
      {"ReadAccessCode", {"READ_LANGUAGE_ACCESS_CODE_204", {0x067A01, 0x066401, 0x066E01, 0x066F01}}},
      {"ReadCurrentFailSafeMode", {"READ_CURRENT_OUTPUT_INFO_204", {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}}},
      // a replaced library refresh: no selector
      {"RefreshAO", {"UNIVERSAL_COMMAND_3", {}}},
      // the PV unit read for a measuring type of 0, as a fresh store has
      {"ReadPVUnit", {"READ_MEASURE_PV_UNIT_204_3", kMeasureCodes}},
      // the dependent re-reads of the write kinds below
      {"ReadTestDisplay", {"READ_DISPLAY_INFO_204", {0x066601, 0x066701, 0x067801}}},
      {"ReadValue20mA", {"READ_CURRENT_OUTPUT_INFO_204", {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}}},
      {"ReadLFCutOff", {"READ_TEMP_PIPE_LF_204", {0x20A601, 0x20A701, 0x207F01}}},
  };
  return rows;
}

const Exchange& exchange_of(std::string_view read_method) {
  for (const ReadKind& row : read_kinds())
    if (row.method == read_method) return row.exchange;
  throw std::logic_error("no read row for " + std::string(read_method));
}

TEST(Prowirl72Reads, EachKindOfReadMakesItsGroupsExchange) {
  for (const ReadKind& row : read_kinds()) {
    SCOPED_TRACE(row.method);
    std::vector<std::string> expected;
    append(expected, row.exchange);
    expected.push_back("return");
    EXPECT_EQ(run(row.method, {}), expected);
  }
}

struct WriteKind {
  std::string_view method;
  Int code;
  std::string_view command;
  std::vector<std::string_view> re_reads;
};

TEST(Prowirl72Writes, EachKindOfWriteSetsSelector1SendsRereadsAndReturnsTheSendResult) {
  const std::vector<WriteKind> rows = {
      // no re-read; one through a forward; three
      {"WriteLanguage", 0x066401, "WRITE_LANGUAGE_175", {}},
      {"WriteTestDisplay", 0x067801, "WRITE_TEST_DISPLAY_175", {"ReadTestDisplay"}},
      {"WriteMeasureUnitType", 0x038401, "WRITE_MEASURE_UNIT_175", {"ReadPVUnit", "ReadValue20mA", "ReadLFCutOff"}},
  };
  // A result other than the failure result counts as success and comes back as it is.
  for (const Int result : {Int{0}, Int{0x80}, Int{0x21}}) {
    for (const WriteKind& row : rows) {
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

    const std::vector<std::string> written = {"_iassign VAR_VARIABLE_FLAG1 " + std::to_string(row.code),
                                            "send_command WRITE_PV_UNIT_175 -> 0x00", "return 0"};
    EXPECT_EQ(run("WritePvUnit", script), written);
  }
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
