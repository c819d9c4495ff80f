// The TMT182, P_FLOW91 and T-MASS65 packages: the rows whose identifiers do
// not follow their method names, the item-pair template (a read makes one
// exchange, no method hands a value back) and the range check.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/package_run.hpp"

namespace {

using hart::testing::names_beyond_library;
using hart::testing::run_lines;

// Checks three packages from three sides: fixed rows of irregular identifiers, a sweep over the
// methods P_FLOW91 and T-MASS65 add to the library, and the TMT182 range check. All go through
// run_lines, whose transcript holds one line for each step and a closing return line. The rows pin
// exact identifiers, while the sweep pins only the shape of a read, so the two complement each
// other. The range check is the one method here that returns a value.
constexpr std::string_view kTmt182 = "dd/built-in/Endress + Hauser/TMT182/11C802";
constexpr std::string_view kPFlow91 = "dd/built-in/Endress + Hauser/P_FLOW91/116203";
constexpr std::string_view kTMass65 = "dd/built-in/Endress + Hauser/T-MASS65/116502";

// The expected line is stored whole, with exchange word and status, so nothing is derived from the
// method name and an irregular pairing can be written down directly.
struct PlainRow {
  std::string_view package;
  std::string_view method;
  std::string_view exchange;
};

// Identifiers as the device tables write them, not as the method names would
// give them; each method makes that one exchange and nothing more.
TEST(ItemTablePackages, OddlySpeltRowsMakeTheirOneExchange) {
  // A read and a write of one item need not share a command stem: in P_FLOW91 ReadTimeConstant
  // uses UNIVERSAL_COMMAND_15 while WriteTimeConstant sends TIME_CONSTANT_W. Spellings such as
  // HEAR_FLOW_UNIT_R and T_DAT_SLAVE_LODE_R must stay as they are, because the comparison is
  // literal. In T-MASS65 the number may also move: ReadCurrent1Value4mA reads
  // VALUE_0_4MA_CURRENT1_R.
  const PlainRow rows[] = {
      {kTmt182, "RefreshIniTemp", "ReadCommand COMMAND_READ_VAR_INT_TEMPERATURE -> 0x00"},
      {kTmt182, "RefreshDefValue", "ReadCommand COMMAND_READ_VAR_DEFAULT_VALUE -> 0x00"},
      {kTmt182, "RefreshPV", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
      {kTmt182, "RefreshAO", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
      {kTmt182, "RefreshPercent", "ReadCommand UNIVERSAL_COMMAND_2 -> 0x00"},
      {kTmt182, "WritePreamsNum", "send_command COMMON_COMMAND_59 -> 0x00"},
      {kTmt182, "WriteFilterTime", "send_command COMMON_COMMAND_34 -> 0x00"},
      {kTmt182, "WritePollAddress", "send_command UNIVERSAL_COMMAND_6 -> 0x00"},
      {kTmt182, "WriteMessage", "send_command UNIVERSAL_COMMAND_17 -> 0x00"},
      {kTmt182, "WriteTagDescDate", "send_command UNIVERSAL_COMMAND_18 -> 0x00"},
      {kTmt182, "WriteRJvalue", "send_command COMMAND_WRITE_VAR_RJ_EXT_VALUE -> 0x00"},
      {kTmt182, "WriteRTD2WireComp", "send_command COMMAND_WRITE_VAR_RTD_2WIRE_COMP -> 0x00"},
      {kTmt182, "WriteConfigChange", "send_command COMMAND_WRITE_VAR_CONFIG_CHANGED -> 0x00"},
      // The library's writers stay beside the package's own of the same settings.
      {kTmt182, "WriteRespPreamNum", "send_command COMMON_COMMAND_59 -> 0x00"},
      {kTmt182, "WritePollAddr", "send_command UNIVERSAL_COMMAND_6 -> 0x00"},
      {kPFlow91, "ReadT_DATSaveLoad", "ReadCommand T_DAT_SLAVE_LODE_R -> 0x00"},
      {kPFlow91, "WriteT_DATSaveLoad", "send_command T_DAT_SLAVE_LODE_W -> 0x00"},
      {kPFlow91, "ReadCurrentValue20mA", "ReadCommand VALUE_20MA_R -> 0x00"},
      {kPFlow91, "WriteCurrentValue20mA", "send_command VALUE_20MA_W -> 0x00"},
      {kPFlow91, "ReadTimeConstant", "ReadCommand UNIVERSAL_COMMAND_15 -> 0x00"},
      {kPFlow91, "WriteTimeConstant", "send_command TIME_CONSTANT_W -> 0x00"},
      {kPFlow91, "ReadVarMapping", "ReadCommand COMMON_COMMAND_50 -> 0x00"},
      {kPFlow91, "RefreshPV", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
      {kPFlow91, "RefreshAO", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
      {kPFlow91, "WriteWallThickness", "send_command WALL_THICKNESS_W -> 0x00"},
      {kTMass65, "ReadHeatFlowUnit", "ReadCommand HEAR_FLOW_UNIT_R -> 0x00"},
      {kTMass65, "ReadAssignLine1", "ReadCommand ASSIGN_LINE_1_R -> 0x00"},
      {kTMass65, "Read100ValueLine1", "ReadCommand VALUE_100PERCENT_LINE1_R -> 0x00"},
      {kTMass65, "Write100ValueLine2", "send_command VALUE_100PERCENT_LINE2_W -> 0x00"},
      {kTMass65, "ReadCurrent1Value4mA", "ReadCommand VALUE_0_4MA_CURRENT1_R -> 0x00"},
      {kTMass65, "WriteCurrent2Value20mA", "send_command VALUE_20MA_CURRENT2_W -> 0x00"},
      {kTMass65, "ReadCurrent1FailSafeMode", "ReadCommand FAIL_SAFE_MODE_CURRENT1_R -> 0x00"},
      {kTMass65, "ReadTimeConstantCurrent2", "ReadCommand TIME_CONSTANT_CURRENT2_R -> 0x00"},
      {kTMass65, "ReadNumOfGasesGroup1", "ReadCommand NUMBER_OF_GASES_GROUP1_R -> 0x00"},
      {kTMass65, "WriteNumOfGasesGroup2", "send_command NUMBER_OF_GASES_GROUP2_W -> 0x00"},
      {kTMass65, "ReadMountingSetLen", "ReadCommand MOUNTING_SET_LENGTH_R -> 0x00"},
      {kTMass65, "ReadTextArbMassUnit", "ReadCommand TEXT_ARBITRARY_MASS_UNIT_R -> 0x00"},
      {kTMass65, "ReadRefCombTemp", "ReadCommand REFERENCE_COMBUSTION_TEMPERATURE_R -> 0x00"},
      {kTMass65, "ReadBackLight", "ReadCommand BACKLIGHT_R -> 0x00"},
      {kTMass65, "ReadVarMapping", "ReadCommand COMMON_COMMAND_50 -> 0x00"},
      {kTMass65, "RefreshAO", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00"},
      {kTMass65, "WriteTestDisplay", "send_command TEST_DISPLAY_W -> 0x00"},
      {kTMass65, "WriteOnValueLFCutoff", "send_command ON_VALUE_LF_CUTOFF_W -> 0x00"},
      // The first and the last gas slot of the pattern.
      {kTMass65, "ReadGasType1Group1", "ReadCommand GAS_TYPE1_GROUP1_R -> 0x00"},
      {kTMass65, "WriteGasType1Group1", "send_command GAS_TYPE1_GROUP1_W -> 0x00"},
      {kTMass65, "ReadMoleGas1Group1", "ReadCommand MOLE_PERCENT_GAS1_GROUP1_R -> 0x00"},
      {kTMass65, "ReadGasType8Group2", "ReadCommand GAS_TYPE8_GROUP2_R -> 0x00"},
      {kTMass65, "ReadMoleGas8Group2", "ReadCommand MOLE_PERCENT_GAS8_GROUP2_R -> 0x00"},
      {kTMass65, "WriteMoleGas8Group2", "send_command MOLE_PERCENT_GAS8_GROUP2_W -> 0x00"},
  };
  for (const PlainRow& row : rows) {
    SCOPED_TRACE(row.method);
    // The empty script leaves each command at its default result, which is why the rows end in
    // 0x00. Comparing the whole vector also rules out a second exchange.
    EXPECT_EQ(run_lines(row.package, row.method, {}), (std::vector<std::string>{std::string(row.exchange), "return"}));
  }
}

// The template of the item-pair packages: every read method makes its item's
// one read, except the hook and the reads that bring more with them; no
// method hands a value back.
TEST(ItemTablePackages, ReadsMakeOneExchangeAndNothingIsHandedBack) {
  // These names are excused from the one-exchange check only; they must still end in a bare
  // "return". A new read method that makes further exchanges has to be added here, or the size
  // check fails. One set serves both packages, and a name that a package does not list has no
  // effect.
  const std::set<std::string_view> reading_more = {"ReadDetailedInfo", "ReadAssignTotalizer1", "ReadAssignTotalizer2",
                                                   "ReadAssignCurrent1", "ReadAssignCurrent2"};
  for (const std::string_view package : {kPFlow91, kTMass65}) {
    // The names come from the package itself rather than from a table here, so a method added to
    // the package is checked without a new row.
    for (const std::string& method : names_beyond_library(package)) {
      SCOPED_TRACE(method);
      const std::vector<std::string> transcript = run_lines(package, method, {});
      // Must come before back(), which is undefined on an empty vector.
      ASSERT_FALSE(transcript.empty());
      EXPECT_EQ(transcript.back(), "return");
      // Write and Refresh methods skip this block, since a write may bring re-reads; for them only
      // the closing "return" is checked.
      if (method.starts_with("Read") && !reading_more.contains(method)) {
        // Two lines mean one exchange plus "return". As an ASSERT it leaves the whole test at the
        // first mismatch, so later methods are not run, and it guards the index below.
        ASSERT_EQ(transcript.size(), 2u);
        // Only the kind of exchange is checked, not which command it names; the line is printed on
        // failure to show what came instead.
        EXPECT_TRUE(transcript[0].starts_with("ReadCommand ")) << transcript[0];
      }
    }
  }
}

// The range check against the sensor limits -200 and 850: the first limit the
// range leaves by more than 0.001 refuses it with that limit's text.
TEST(Tmt182RangeCheck, FirstLimitLeftRefusesWithItsText) {
  // One range to try, with the text it should be refused with; the sensor limits are the same in
  // all cases and are set in the script.
  struct Case {
    std::string_view range;  // lower, upper
    double lower;
    double upper;
    std::optional<std::string_view> text;  // none: the range passes
  };
  // The cases fix the order of the checks: upper limit over, lower limit over, lower limit under,
  // upper limit under. So 900 to 950 breaks the first two and gives the first text, and -300 to
  // -250 breaks the last two and gives the third. The tolerance shows in 850.0005, which is 0.0005
  // over and passes, against 850.002, which is 0.002 over and is refused. 80 to 20 passes because
  // the limits are compared with the sensor's, not with each other.
  const Case cases[] = {
      {"upper 0.0005 over", 0, 850.0005, std::nullopt},
      {"upper 0.002 over", 0, 850.002, "输入错误:量程上限超出传感器上限."},
      {"lower above sensor upper", 851, 850, "输入错误:量程下限超出传感器上限."},
      {"lower below sensor lower", -201, 100, "输入错误:量程下限低于传感器下限."},
      {"upper below sensor lower", 0, -201, "输入错误:量程上限低于传感器下限."},
      {"both above: the first text only", 900, 950, "输入错误:量程上限超出传感器上限."},
      {"both below: the third text, not the fourth", -300, -250, "输入错误:量程下限低于传感器下限."},
      {"lower above upper, both within", 80, 20, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    // std::to_string writes six decimals, so 850.0005 becomes "850.000500" and the small excess
    // that the tolerance cases depend on survives the conversion to text.
    const std::vector<std::string> script = {
        "set VAR_PV_SENSOR_RANGE_LOWER -200.0", "set VAR_PV_SENSOR_RANGE_UPPER 850.0",
        "set VAR_PV_RANGE_LOWER " + std::to_string(c.lower), "set VAR_PV_RANGE_UPPER " + std::to_string(c.upper)};
    std::vector<std::string> expected;
    // The text appears as a DELAY line before the return, and at most one is expected. A passing
    // range must show nothing at all.
    if (c.text) expected.push_back("DELAY 3 \"" + std::string(*c.text) + "\"");
    // 1 refuses and 0 passes: for 0 to 850.002 the transcript is the DELAY line with the first
    // text, then "return 1"; for 80 to 20 it is "return 0" alone.
    expected.emplace_back(c.text ? "return 1" : "return 0");
    EXPECT_EQ(run_lines(kTmt182, "PreWriteMeasure", script), expected);
  }
}

}  // namespace
