// The PROMAG50 and PROMASS80 packages on selector addressing: the reads whose
// codes are not in sorted order, the writes whose identifiers are spelt
// unlike their neighbours', forwarding reads that send their whole group, the
// 100 % value dispatch on display line 1, and two dynamic variables mapped to
// one flow group.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sim/config_store.hpp"
#include "sim/ref_host.hpp"
#include "tests/package_tables/method_run.hpp"

namespace {

using hart::Int;
using hart::testing::run_lines;
using Lines = std::vector<std::string>;

constexpr std::string_view kPromag50 = "dd/built-in/Endress + Hauser/PROMAG50/114109";
constexpr std::string_view kPromass80 = "dd/built-in/Endress + Hauser/PROMASS80/115009";

// A selector read as the transcript shows it: the codes into selectors 1 to n,
// then the read.
Lines group_read(const std::vector<Int>& codes, std::string_view command) {
  Lines lines;
  for (std::size_t i = 0; i < codes.size(); ++i)
    lines.push_back("_iassign VAR_VARIABLE_FLAG" + std::to_string(i + 1) + " " + std::to_string(codes[i]));
  lines.push_back("ReadCommand " + std::string(command) + " -> 0x00");
  return lines;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Row {
  std::string_view package;
  std::string_view method;
  Lines expected;
};

TEST(SelectorPackages, ReadsAndWritesOfTheIrregularRows) {
  const Lines current_span_group =
      group_read({0x0B6401, 0x0B6501, 0x0B6601, 0x0B6701}, "READ_CURRENT_ASSIGN_SPAN_4_20MA");
  const Lines unit_group =
      group_read({0x036401, 0x036501, 0x036601, 0x036701, 0x036801, 0x036901}, "READ_MASS_VOLUME_UNIT") +
      Lines{"_vassign VAR_MASS_PULSE_UNIT VAR_MASS_UNIT", "_vassign VAR_VOLUME_PULSE_UNIT VAR_VOLUME_UNIT",
            "_vassign VAR_COR_VOLUME_PULSE_UNIT VAR_COR_VOLUME_UNIT"};
  const auto write = [](Int code, std::string_view command) {
    return Lines{"_iassign VAR_VARIABLE_FLAG1 " + std::to_string(code), "send_command " + std::string(command) + " -> 0x00"};
  };
  const Row rows[] = {
      // codes in the layout's order, not sorted
      {kPromag50, "ReadAssigneLineFormat",
       group_read({0x068201, 0x068301, 0x068701, 0x068501}, "READ_ASSIGNLINE_FORMAT") + Lines{"return"}},
      {kPromag50, "ReadTotalizer2Handling",
       group_read({0x086401, 0x086601, 0x086801, 0x086B01, 0x076C01, 0x076A01}, "READ_TOTALIZER2_HANDLING") +
           Lines{"return"}},
      {kPromag50, "ReadCalibFactorZeroPoint",
       group_read({0x546401, 0x226401, 0x226601}, "READ_CALIBFACTOR_ZEROPOINT") + Lines{"return"}},
      {kPromag50, "RefreshSum2", group_read({0x086E01, 0x086F01}, "READ_SUM2_OVERFLOW2") + Lines{"return"}},
      {kPromass80, "ReadPulseSimulationValue",
       group_read({0x0F7F01, 0x0F6A01, 0x0F7C01, 0x0F8101, 0x0F8201}, "READ_PULSE_FAILSAFE_SIMULATION") +
           Lines{"return"}},
      {kPromass80, "ReadKM2", group_read({0x2C8701, 0x2C7801, 0x2C7901}, "READ_KM_KM2") + Lines{"return"}},
      {kPromass80, "RefreshAO",
       group_read({0x0B6801, 0x0B6901, 0x0B6A01, 0x0B6B01}, "READ_DAMP_FAILSAFE_AO") + Lines{"return"}},
      {kPromass80, "RefreshActualFreq",
       group_read({0x0F6D01, 0x0F6E01, 0x0F6F01}, "READ_FREQ_FAILSAFE_ACTUAL") + Lines{"return"}},
      // a forwarding read of the unit group renews the shadow copies too
      {kPromass80, "ReadCorVolumeUnit", unit_group + Lines{"return"}},
      // identifiers spelt as the device description has them; PROMAG50's
      // writes hand their result back, PROMASS80's nothing
      {kPromag50, "WriteDateTimeUnit",
       write(0x039B01, "WRITE_FORMAT_DATE") + group_read({0x227A01}, "READ_CALIBRATION_DATE") + Lines{"return 0"}},
      {kPromag50, "WriteSimulationCurrent", write(0x0B6C01, "WRITE_SIMULATION_CURRENT_SWITCH") + Lines{"return 0"}},
      {kPromag50, "WriteLcdBackLight", write(0x06B001, "WRITE_BACKLIGHT_LCD") + Lines{"return 0"}},
      {kPromag50, "WriteInstalDIRSensor", write(0x216401, "WRITE_INSTAL_DIR_SENSOR") + Lines{"return 0"}},
      {kPromag50, "WriteResetAllTotalizer",
       write(0x076C01, "WRITE_RESET_ALL_TOTALIZER") +
           group_read({0x086401, 0x086601, 0x086801, 0x086B01, 0x076C01, 0x076A01}, "READ_TOTALIZER2_HANDLING") +
           Lines{"return 0"}},
      {kPromass80, "WriteSimulationCurrent",
       write(0x0B6C01, "WRITE_SIMULATION_CURRENT") +
           group_read({0x0B6C01, 0x0B6D01, 0x0B6E01}, "READ_SIMULATION_CURRENT") + Lines{"return"}},
      {kPromass80, "WriteBackLight", write(0x06B001, "WRITE_BACKLIGHT") + Lines{"return"}},
      {kPromass80, "WriteMassUnit", write(0x036501, "WRITE_MASS_FLOW") + Lines{"return"}},
      {kPromass80, "WriteDisplayDamping", write(0x066601, "WRITE_DISPLAY_DAMPPING") + Lines{"return"}},
      {kPromass80, "WriteInstlDirSensor", write(0x216401, "WRITE_INSTL_DIR_SENSOR") + Lines{"return"}},
      {kPromass80, "WriteDensityDampping", write(0x216A01, "WRITE_DENSITY_DAMPING") + Lines{"return"}},
      {kPromass80, "WriteEpdExtCurrentMax", write(0x20C001, "WRITE_EPD_EXC_CURRENT_MAX") + Lines{"return"}},
      {kPromass80, "WriteOperationMode", write(0x0F6401, "WRITE_OPERATION_MODE") + Lines{"return"}},
      // re-reads named by forwarding reads send their whole group
      {kPromass80, "WriteAssignCurrent",
       write(0x0B6401, "WRITE_ASSIGN_CURRENT") + current_span_group + current_span_group + Lines{"return"}},
      {kPromass80, "WriteFreqAssign",
       write(0x0F6501, "WRITE_FREQ_ASSIGN") +
           group_read({0x0F6401, 0x0F6501, 0x0F6701}, "READ_OPERATION_FREQ_ASSIGN_END") +
           group_read({0x0F6801, 0x0F6901, 0x0F6B01, 0x0F6C01}, "READ_FREQ_LOW_HIGH_SIGNAL_DAMP") + Lines{"return"}},
      {kPromass80, "WritePulseSimulation",
       write(0x0F8101, "WRITE_PULSE_SIMULATION") +
           group_read({0x0F7F01, 0x0F6A01, 0x0F7C01, 0x0F8101, 0x0F8201}, "READ_PULSE_FAILSAFE_SIMULATION") +
           Lines{"return"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.package) + " " + std::string(row.method));
    EXPECT_EQ(run_lines(row.package, row.method, {}), row.expected);
  }
}

// Display line 1 shows mass flow (2), volume flow (4), corrected volume flow
// (36) or something else (3). The read sets all three selectors whatever it
// sends; the write sets selector 1 to the one code it sends, or refuses.
TEST(SelectorPackages, HundredPercentValueFollowsDisplayLine1) {
  const Lines all_three = {"_iassign VAR_VARIABLE_FLAG1 433409", "_iassign VAR_VARIABLE_FLAG2 433665",
                           "_iassign VAR_VARIABLE_FLAG3 433921"};
  struct Case {
    int line1;
    std::string_view read;
    Lines write;
  };
  const Case cases[] = {
      {2, "READ_MF100_VALUE", {"_iassign VAR_VARIABLE_FLAG1 433409", "send_command WRITE_MF100_VALUE -> 0x00"}},
      {4, "READ_VF100_VALUE", {"_iassign VAR_VARIABLE_FLAG1 433665", "send_command WRITE_VF100_VALUE -> 0x00"}},
      {36, "READ_CF100_VALUE", {"_iassign VAR_VARIABLE_FLAG1 433921", "send_command WRITE_CF100_VALUE -> 0x00"}},
      {3, "READ_MF100_VALUE", {"DELAY 3 \"不能配置，先配置正确的[第一行显示变量]\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    const std::vector<std::string> script = {"set VAR_ASSIGN_LINE1 " + std::to_string(c.line1)};
    const Lines read = all_three + Lines{"ReadCommand " + std::string(c.read) + " -> 0x00", "return"};
    EXPECT_EQ(run_lines(kPromass80, "Read100Value", script), read);
    EXPECT_EQ(run_lines(kPromass80, "Write100Value", script), c.write + Lines{"return"});
  }
}

// Methods run one after another on one store, as the script host calls them.
TEST(SelectorPackages, TwoDynamicVariablesOnOneFlowGroupEachReadIt) {
  const hart::sim::Script script = hart::sim::parse_script(
      "set VAR_PV_VARIABLE 2\nset VAR_SV_VARIABLE 5\n"
      "reply READ_MASS_VOLUME_CORVOLUME_FLOW VAR_MASS_FLOW 12.5 VAR_VOLUME_FLOW 3.25\n",
      "flows");
  hart::sim::MemoryConfigStore configs;
  std::ostringstream out;
  hart::sim::RefHost host(hart::testing::built_runtime().load("/" + std::string(kPromass80)), script, configs,
                          hart::sim::RunSetup{hart::sim::Transcript(&out)});
  host.run("RefreshPV", {});
  host.run("RefreshSV", {});
  const Lines flow_group = group_read({0x026901, 0x026A01, 0x026B01}, "READ_MASS_VOLUME_CORVOLUME_FLOW");
  const Lines expected = flow_group + Lines{"_vassign VAR_PV_VALUE VAR_MASS_FLOW", "return"} + flow_group +
                         Lines{"_vassign VAR_SV_VALUE VAR_VOLUME_FLOW", "return"};
  std::string text;
  for (const std::string& line : expected) text += line + "\n";
  EXPECT_EQ(out.str(), text);
  EXPECT_EQ(host.store().real("VAR_PV_VALUE"), 12.5);
  EXPECT_EQ(host.store().real("VAR_SV_VALUE"), 3.25);
}

}  // namespace
