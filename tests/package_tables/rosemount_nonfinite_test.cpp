// Values of the Rosemount packages that are not finite numbers (NaN, the
// infinities): a device may leave one in the store, and a prompt answered with
// OK accepts it as it stands. The run script gives each such variable a
// finite value, which the test replaces by the one that is not finite
// wherever the script gives it (`set`, `reply`), in the parsed script itself. The rate-based pulse scaling
// refuses "继续" as it refuses a frequency of 0; the density ratio stops the
// run, naming the method and the variable, before it assigns or sends
// anything; the integer guards stop at their read, before any send.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "check/case_file.hpp"
#include "tests/package_tables/method_run.hpp"

namespace {

using hart::Real;
using Lines = std::vector<std::string>;

constexpr std::string_view k8800D = "dd/built-in/Rosemount/8800D/263A02";
constexpr std::string_view kVortex = "dd/built-in/Rosemount/Vortex/261003";
constexpr std::string_view k248 = "dd/built-in/Rosemount/248 Temp/263B02";
constexpr std::string_view kMagmeter = "dd/built-in/Rosemount/Magmeter/260407";

constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

// The transcript of `method` (its arguments after the name) run with
// `script`, every value the script gives `variable` replaced by `value`.
Lines run_with(std::string_view package, std::string_view method, std::string_view script,
               std::string_view variable, Real value) {
  std::string text = "package " + std::string(package) + "\nmethod " + std::string(method) + "\n";
  text += script;
  text += "---\n";
  hart::check::Case test = hart::check::parse_case(text, std::string(method));
  bool replaced = false;
  for (hart::sim::Script::Initial& initial : test.script.initial)
    if (initial.variable == variable) initial.value = value, replaced = true;
  for (auto& [command, exchanges] : test.script.commands)
    for (hart::sim::Reply& reply : exchanges.replies)
      for (auto& [name, datum] : reply)
        if (name == variable) datum = value, replaced = true;
  EXPECT_TRUE(replaced) << "the script gives " << variable << " no value";
  return hart::check::run_case(test, hart::testing::built_runtime());
}

struct Row {
  std::string_view variable;
  Real value;
  Lines expected;
};

void expect_rows(std::string_view package, std::string_view method, std::string_view script,
                 const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.variable) + " = " + std::to_string(row.value));
    EXPECT_EQ(run_with(package, method, script, row.variable, row.value), row.expected);
  }
}

// The Vortex ends at a refused "继续" with nothing stored or sent. A frequency
// of infinity would give the finite quotient 0, which is no scaling value
// either.
TEST(RosemountVortexNonFinite, RateScalingRefusesContinue) {
  constexpr std::string_view script =
      "set VAR_PV_UNIT 19\n"
      "set VAR_PULSE_OUTPUT_FLOW 36\n"
      "reply PRIVATE_COMMAND_133 VAR_PULSE_OUTPUT_FREQ 10.0\n"
      "set VAR_PULSE_OUTPUT_VALUE 5\n"
      "select 0\nselect 2\n"
      "show VAR_PULSE_OUTPUT_VALUE\n";
  const Lines refused = {
      "ReadCommand PRIVATE_COMMAND_133 -> 0x00",
      R"(SELECT_FROM_LIST "选择模式：" "基于速率;基于单位;直接" -> 0)",
      R"(SELECT_FROM_LIST "请选择：" "设置流量;设置频率;继续" -> 2)",
      "return",
      "show VAR_PULSE_OUTPUT_VALUE 5",
  };
  expect_rows(kVortex, "PulseOutputScale", script,
              {
                  {"VAR_PULSE_OUTPUT_FREQ", kNaN, refused},
                  {"VAR_PULSE_OUTPUT_FREQ", kInf, refused},
                  {"VAR_PULSE_OUTPUT_FREQ", -kInf, refused},
                  {"VAR_PULSE_OUTPUT_FLOW", kNaN, refused},
                  {"VAR_PULSE_OUTPUT_FLOW", -kInf, refused},
              });
}

// The 8800D shows its list again at a refused "继续"; a frequency typed there
// goes through, a cancel returns 1.
TEST(Rosemount8800DNonFinite, RateScalingShowsTheListAgain) {
  constexpr std::string_view list = R"(SELECT_FROM_LIST "基于流速" "设置流速;设置频率;继续" -> )";
  constexpr std::string_view retyped =
      "set VAR_PULSE_OUTPUT_FLOW_RATE 120\n"
      "set VAR_PULSE_OUTPUT_FREQUENCY 1.0\n"
      "set VAR_PULSE_SCALING_VALUE 7\n"
      "select 2\nselect 1\nenter 2\nselect 2\n"
      "show VAR_PULSE_SCALING_VALUE\n";
  const Lines then_typed = {
      std::string(list) + "2",
      std::string(list) + "1",
      R"(GET_LOCAL_VAR_VALUE "设置频率:" VAR_PULSE_OUTPUT_FREQUENCY -> 0)",
      std::string(list) + "2",
      "_fassign VAR_PULSE_SCALING_VALUE 1",
      "send_command PRIVATE_COMMAND_137 -> 0x00",
      R"(DELAY 3 "操作完成。")",
      "return 0",
      "show VAR_PULSE_SCALING_VALUE 1",
  };
  expect_rows(k8800D, "PulseOutputBaseFlowRate 60", retyped,
              {{"VAR_PULSE_OUTPUT_FREQUENCY", kNaN, then_typed}, {"VAR_PULSE_OUTPUT_FREQUENCY", kInf, then_typed}});

  constexpr std::string_view cancelled =
      "set VAR_PULSE_OUTPUT_FLOW_RATE 120\n"
      "set VAR_PULSE_OUTPUT_FREQUENCY 1\n"
      "select 2\nselect -1\n";
  const Lines backed_out = {std::string(list) + "2", std::string(list) + "-1", "return 1"};
  expect_rows(k8800D, "PulseOutputBaseFlowRate 60", cancelled,
              {{"VAR_PULSE_OUTPUT_FLOW_RATE", kInf, backed_out}, {"VAR_PULSE_OUTPUT_FLOW_RATE", kNaN, backed_out}});
}

// A value accepted as the store held it stops the density ratio at once:
// nothing is assigned or sent, also when the values before it were numbers.
TEST(Rosemount8800DNonFinite, DensityRatioStopsBeforeAnySend) {
  constexpr std::string_view first_value =
      "set VAR_PROC_PRESSURE_TEMP 1.0\n"
      "select 0\nok\n";
  const Lines process_pressure = {
      R"(SELECT_FROM_LIST "选择工艺压强单位：" "psi;bar;kg/Sqcm;kPa;MPa" -> 0)",
      R"(GET_LOCAL_VAR_VALUE "输入工艺压强：" VAR_PROC_PRESSURE_TEMP -> 0)",
      "error: CalcDensityRatio: the value for VAR_PROCESS_PRESSURE_ABS is nan, not a finite number",
  };
  expect_rows(k8800D, "CalcDensityRatio", first_value, {{"VAR_PROC_PRESSURE_TEMP", kNaN, process_pressure}});

  constexpr std::string_view fourth_value =
      "set VAR_BASE_PRESSURE_TEMP 1.0\n"
      "select 4\nenter 2.5\nselect 3\nenter 40\nenter 0.9\nselect 1\nok\n";
  const Lines base_pressure = {
      R"(SELECT_FROM_LIST "选择工艺压强单位：" "psi;bar;kg/Sqcm;kPa;MPa" -> 4)",
      R"(GET_LOCAL_VAR_VALUE "输入工艺压强：" VAR_PROC_PRESSURE_TEMP -> 0)",
      R"(SELECT_FROM_LIST "选择工艺温度单位：" "degC;degF;degR;Kelvin" -> 3)",
      R"(GET_LOCAL_VAR_VALUE "输入工艺温度：" VAR_PROC_TEMPERATURE_TEMP -> 0)",
      R"(GET_LOCAL_VAR_VALUE "输入工艺压缩率：" VAR_PROC_COMPRESSIBILITY_TEMP -> 0)",
      R"(SELECT_FROM_LIST "选择基准压强单位：" "psi;bar;kg/Sqcm;kPa;MPa" -> 1)",
      R"(GET_LOCAL_VAR_VALUE "输入基准压强：" VAR_BASE_PRESSURE_TEMP -> 0)",
      "error: CalcDensityRatio: the value for VAR_BASE_PRESSURE is -inf, not a finite number",
  };
  expect_rows(k8800D, "CalcDensityRatio", fourth_value, {{"VAR_BASE_PRESSURE_TEMP", -kInf, base_pressure}});
}

// The status check of the input trim and the 30 Hz check of the digital trim
// compare integers: a value that is not finite has none, and the read stops
// the run, naming the variable, before anything is sent.
TEST(RosemountNonFiniteGuards, IntegerGuardsStopAtTheirRead) {
  struct Guard {
    std::string_view package;
    std::string_view method;
    std::string_view variable;
  };
  const Guard guards[] = {
      {k248, "Sensor1InputTrim", "VAR_SUMMARY_BYTE_STATUS"},
      {k248, "Sensor1InputTrim", "VAR_SENSOR_INFO_STATUS"},
      {kMagmeter, "DigitalTrim", "VAR_COIL_DRIV_FREQ"},
  };
  for (const Guard& guard : guards) {
    for (const Real value : {kNaN, kInf}) {
      SCOPED_TRACE(std::string(guard.method) + ": " + std::string(guard.variable));
      const Lines transcript =
          run_with(guard.package, guard.method, "set " + std::string(guard.variable) + " 0\n", guard.variable, value);
      ASSERT_EQ(transcript.size(), 1u);
      EXPECT_TRUE(transcript.back().starts_with("error: " + std::string(guard.variable))) << transcript.back();
    }
  }
}

}  // namespace
