// The BOER866, Der Sensor HTP3051 and ABB 2600T packages: every fixed-current
// preset of the two packages that have them, the PV-bias guard of the three
// guarded procedures, and the kinds of read and write row with their irregular
// entries (their method tables: tests/method_sets/).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/package_run.hpp"

namespace {

constexpr std::string_view kBoer = "dd/built-in/BOER/BOER866/FB0405";
constexpr std::string_view kDerSensor = "dd/built-in/Der Sensor/HTP3051/932005";
constexpr std::string_view kAbb = "dd/built-in/ABB/2600T-262^264/1A0402";

using hart::testing::run_lines;

// ---- Fixed-current presets ------------------------------------------------------------

TEST(FixedCurrentPresets, EachPresetFixesItsLevelAndReportsBothWays) {
  struct Row {
    std::string_view package;
    std::string_view method;
    std::string level;  // as the transcript prints the stored level
  };
  // The top preset differs by package: 20.5 for BOER, 20.8 for Der Sensor. Levels are texts
  // because the transcript drops a zero fraction: FixCurrent4_0 stores 4, not 4.0. The presets
  // without a level in their name have no row here.
  const Row rows[] = {
      {kBoer, "FixCurrent3_8", "3.8"},       {kBoer, "FixCurrent4_0", "4"},        {kBoer, "FixCurrent8_0", "8"},
      {kBoer, "FixCurrent12_0", "12"},       {kBoer, "FixCurrent16_0", "16"},      {kBoer, "FixCurrent20_0", "20"},
      {kBoer, "FixCurrent20_5", "20.5"},     {kDerSensor, "FixCurrent3_8", "3.8"}, {kDerSensor, "FixCurrent4_0", "4"},
      {kDerSensor, "FixCurrent8_0", "8"},    {kDerSensor, "FixCurrent12_0", "12"},
      {kDerSensor, "FixCurrent16_0", "16"},  {kDerSensor, "FixCurrent20_0", "20"},
      {kDerSensor, "FixCurrent20_8", "20.8"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.package) + " " + std::string(row.method));
    // The order matters: the level must be in VAR_AO_LOOP before command 40 is sent, and the
    // message comes after the reply.
    EXPECT_EQ(run_lines(row.package, row.method),
              (std::vector<std::string>{"_fassign VAR_AO_LOOP " + row.level, "send_command COMMON_COMMAND_40 -> 0x00",
                                        "DELAY 3 \"仪表已进入固定电流模式。Loop Current Fixed.\"", "return"}));
    // With reply 0x80 the level stays assigned and the command is not repeated; the message text
    // is the one difference beside the code.
    EXPECT_EQ(run_lines(row.package, row.method, {"result COMMON_COMMAND_40 0x80"}),
              (std::vector<std::string>{"_fassign VAR_AO_LOOP " + row.level, "send_command COMMON_COMMAND_40 -> 0x80",
                                        "DELAY 3 \"失败。Fail.\"", "return"}));
  }
}

// ---- The PV-bias guard ----------------------------------------------------------------------

// Any bias but exactly 0 refuses, with no tolerance; the bias is taken from the
// store as last read, not read again.
TEST(PvBiasGuard, AnyBiasButZeroRefusesTheThreeTrims) {
  for (const std::string_view method : {"TrimZero", "SensorHighTrim", "SensorLowTrim"}) {
    // One small bias on each side of zero: a test for greater than zero would miss -0.001, and
    // rounding to an integer would miss both.
    for (const std::string_view bias : {"0.001", "-0.001"}) {
      SCOPED_TRACE(std::string(method) + " at " + std::string(bias));
      // The transcript has no send_command or ReadCommand line, so the refusal must come before
      // anything is exchanged with the device.
      EXPECT_EQ(run_lines(kAbb, method, {"set VAR_PV_BIAS_VALUE " + std::string(bias)}),
                (std::vector<std::string>{"DELAY 3 \"操作失败:主变量迁移不为零.\"", "return"}));
    }
  }
}

// ---- Read and write rows ----------------------------------------------------------------------

TEST(FurtherMakersRows, EachKindOfRowAndItsIrregularEntries) {
  struct RowCase {
    std::string_view package;
    std::string_view method;
    std::vector<std::string> script;
    std::vector<std::string> transcript;
  };
  // Several entries go against what their names suggest. ReadMaxWorkingPressure,
  // ReadSaturationLowLimit and ReadGaugeProcessConnectMaterial send nothing, so "return" is their
  // whole transcript. WriteGaugeProcessConnectMaterial reads command 222 before it sends 223,
  // where the re-reading writes read afterwards. The 0 after a dialog is its result when confirmed
  // and not the number entered: StaticTrimModify shows 0 although 1.5 was typed. SensorFactoryTrim
  // ends without the closing message StaticTrimModify gives.
  const RowCase rows[] = {
      {kBoer, "ReadSensorInfo", {}, {"ReadCommand PRIVATE_COMMAND_146 -> 0x00", "return"}},
      {kBoer, "WriteSensorInfo", {},
       {"send_command PRIVATE_COMMAND_186 -> 0x00", "ReadCommand PRIVATE_COMMAND_146 -> 0x00", "return"}},
      {kDerSensor, "ReadMeasuringValue", {}, {"ReadCommand UNIVERSAL_COMMAND_MEASURING -> 0x00", "return"}},
      {kDerSensor, "WriteSensorData", {"result PRIVATE_COMMAND_188 0x80"},
       {"send_command PRIVATE_COMMAND_188 -> 0x80", "return"}},
      // Every item of universal command 3 sends it; of command 237 two do.
      {kAbb, "RefreshAO", {}, {"ReadCommand UNIVERSAL_COMMAND_3 -> 0x00", "return"}},
      {kAbb, "ReadStaticPressureUnit", {}, {"ReadCommand UNIVERSAL_COMMAND_3 -> 0x00", "return"}},
      {kAbb, "ReadSensorTemperatureUnit", {}, {"ReadCommand PRIVATE_COMMAND_237 -> 0x00", "return"}},
      {kAbb, "ReadMaxWorkingPressure", {}, {"return"}},
      {kAbb, "ReadSaturationLowLimit", {}, {"return"}},
      {kAbb, "ReadGaugeProcessConnectMaterial", {}, {"return"}},
      // Re-reads run whatever the write gave; the unit writes re-read, the others not.
      {kAbb, "WriteLCDVariableUnit", {"result PRIVATE_COMMAND_228 0x80"},
       {"send_command PRIVATE_COMMAND_228 -> 0x80", "ReadCommand PRIVATE_COMMAND_229 -> 0x00", "return"}},
      {kAbb, "WriteLCDDisplayMode", {}, {"send_command PRIVATE_COMMAND_228 -> 0x00", "return"}},
      {kAbb, "WriteStaticPressureUnit", {},
       {"send_command COMMON_COMMAND_STATIC_PREEEURE_UNIT -> 0x00", "ReadCommand UNIVERSAL_COMMAND_3 -> 0x00",
        "return"}},
      {kAbb, "WriteSensorTemperatureUnit", {},
       {"send_command COMMON_COMMAND_TEMP_UNIT -> 0x00", "ReadCommand PRIVATE_COMMAND_237 -> 0x00", "return"}},
      {kAbb, "WriteFreeVariableLowLimit", {}, {"send_command PRIVATE_COMMAND_226 -> 0x00", "return"}},
      {kAbb, "WriteGaugeProcessConnectMaterial", {"result PRIVATE_COMMAND_223 0x80"},
       {"ReadCommand PRIVATE_COMMAND_222 -> 0x00", "send_command PRIVATE_COMMAND_223 -> 0x80", "return"}},
      {kAbb, "StaticTrimModify", {"enter 1.5"},
       {"GET_LOCAL_VAR_VALUE \"请输入:\" VAR_TEMP_VALUE -> 0", "send_command PRIVATE_COMMAND_138 -> 0x00",
        "DELAY 3 \"操作完成.\"", "return"}},
      {kAbb, "SensorFactoryTrim", {"ok"},
       {"ACKNOWLEDGE \"确认执行该操作?\" -> 0", "send_command PRIVATE_COMMAND_139 -> 0x00", "return"}},
  };
  for (const RowCase& row : rows) {
    // Names the row in a failure message, since the rows share one expectation.
    SCOPED_TRACE(std::string(row.package) + " " + std::string(row.method));
    EXPECT_EQ(run_lines(row.package, row.method, row.script), row.transcript);
  }
}

}  // namespace
