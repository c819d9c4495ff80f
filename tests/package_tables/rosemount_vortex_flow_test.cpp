// The Rosemount vortex flowmeter packages: the write rows whose re-reads are
// irregular (by name, a pause, none where a sibling of the same command has
// some, after success only), each after success and after the failure result;
// the paced sends; the Vortex's sort of the PV unit into its class at the class
// boundaries; a setter followed by a read on one store; and the shared headers
// of the magnetic and the vortex flowmeters together in one source.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "dd/built-in/Rosemount/magnetic_flow.hpp"
#include "dd/built-in/Rosemount/vortex_flow.hpp"
#include "sim/config_store.hpp"
#include "sim/ref_host.hpp"
#include "tests/package_tables/method_run.hpp"

namespace {

using hart::testing::built_runtime;
using hart::testing::run_lines;
using Lines = std::vector<std::string>;

constexpr std::string_view k8800D = "dd/built-in/Rosemount/8800D/263A02";
constexpr std::string_view kVortex = "dd/built-in/Rosemount/Vortex/261003";

std::string read(std::string_view command) { return "ReadCommand " + std::string(command) + " -> 0x00"; }

struct WriteCase {
  std::string_view method;
  std::string_view command;
  Lines after_send;  // the same after success and after the failure result
};

void expect_writes(std::string_view package, const std::vector<WriteCase>& cases) {
  for (const std::string_view result : {"0x00", "0x80"}) {
    for (const WriteCase& row : cases) {
      SCOPED_TRACE(std::string(row.method) + " -> " + std::string(result));
      Lines expected = {"send_command " + std::string(row.command) + " -> " + std::string(result)};
      expected.insert(expected.end(), row.after_send.begin(), row.after_send.end());
      expected.push_back("return");
      EXPECT_EQ(run_lines(package, row.method, {"result " + std::string(row.command) + " " + std::string(result)}),
                expected);
    }
  }
}

TEST(Rosemount8800DWrites, ReReadsRunAfterFailureTooInTheirOrder) {
  const Lines after_flow_unit = {read("COMMON_COMMAND_33_1"), read("COMMON_COMMAND_33_2"),
                                 read("UNIVERSAL_COMMAND_14"), read("UNIVERSAL_COMMAND_15"),
                                 read("PRIVATE_COMMAND_138")};
  expect_writes(k8800D, {
      {"WriteVolumeFlowUnit", "COMMAND_WRITE_VOLUME_FLOW_UNIT", after_flow_unit},
      {"WriteVarMapping", "COMMON_COMMAND_51",
       {read("UNIVERSAL_COMMAND_3"), read("COMMON_COMMAND_33_1"), read("COMMON_COMMAND_33_2"),
        read("UNIVERSAL_COMMAND_14"), read("UNIVERSAL_COMMAND_15"), read("PRIVATE_COMMAND_138")}},
      // by name: ReadMinElecTemp and ReadMaxElecTemp
      {"WriteElecTempUnits", "COMMAND_WRITE_ELEC_TEMP_UNIT",
       {read("COMMON_COMMAND_33_2"), read("PRIVATE_COMMAND_215"), read("PRIVATE_COMMAND_215")}},
      // the device needs a moment before it reports the new K factor
      {"WriteKfactor", "PRIVATE_COMMAND_139",
       {"sleep 200", read("PRIVATE_COMMAND_134"), read("UNIVERSAL_COMMAND_14"), read("UNIVERSAL_COMMAND_15")}},
      {"WriteSensorNo", "COMMON_COMMAND_49", {read("PRIVATE_COMMAND_130")}},
      {"WriteProcessDensityUnits", "COMMAND_WRITE_PROCESS_DENSITY_UNIT",
       {read("PRIVATE_COMMAND_149"), read("PRIVATE_COMMAND_149")}},
      {"WriteFixedProcDensity", "PRIVATE_COMMAND_150", {read("PRIVATE_COMMAND_149")}},
      {"WriteAlarmLevel", "PRIVATE_COMMAND_203", {read("PRIVATE_COMMAND_202"), read("PRIVATE_COMMAND_166")}},
      {"WritePipeID", "PRIVATE_COMMAND_143", {read("PRIVATE_COMMAND_133")}},
      // one command, two kinds of row
      {"WriteBaseTemperature", "PRIVATE_COMMAND_161", {read("PRIVATE_COMMAND_160")}},
      {"WriteBaseCompressibility", "PRIVATE_COMMAND_161", {}},
      {"WriteProcessPressureAbs", "PRIVATE_COMMAND_163", {read("PRIVATE_COMMAND_162")}},
      {"WriteProcessCompressibility", "PRIVATE_COMMAND_163", {}},
      {"WriteMaterial", "PRIVATE_COMMAND_129", {}},
  });
}

// The setter's re-read and a later read refresh the device value only: the
// editable copy keeps what the user typed.
TEST(Rosemount8800DSetters, ReadAfterSetterLeavesTheTypedValue) {
  const hart::sim::Script script = hart::sim::parse_script(
      "reply PRIVATE_COMMAND_133 VAR_PIPE_ID_DISPLAY 4.026\n"
      "reply PRIVATE_COMMAND_133 VAR_PIPE_ID_DISPLAY 4.03\n"
      "select 0\nenter 4.0\n",
      "chained");
  hart::sim::MemoryConfigStore configs;
  hart::sim::RefHost host(built_runtime().load("/" + std::string(k8800D)), script, configs, {});
  EXPECT_EQ(host.run("SetPipeId", {}), hart::Result{hart::Int{0}});
  EXPECT_DOUBLE_EQ(host.store().real("VAR_PIPE_ID_DISPLAY"), 4.026);
  host.run("ReadPipeID", {});
  EXPECT_DOUBLE_EQ(host.store().real("VAR_PIPE_ID_DISPLAY"), 4.03);
  EXPECT_DOUBLE_EQ(host.store().real("VAR_PIPE_ID"), 4.0);
}


// The send line of a write, paced (200 ms before, 500 ms after) or plain.
Lines send(std::string_view command, std::string_view result, bool paced) {
  const std::string line = "send_command " + std::string(command) + " -> " + std::string(result);
  if (!paced) return {line};
  return {"sleep 200", line, "sleep 500"};
}

struct VortexWrite {
  std::string_view method;
  std::string_view command;
  bool paced;
  Lines after_success;
  Lines after_failure;
};

TEST(RosemountVortexWrites, UnitWritesStopOnFailureAndThreeWritersArePaced) {
  const Lines after_unit = {read("UNIVERSAL_COMMAND_1"), read("UNIVERSAL_COMMAND_14"), read("UNIVERSAL_COMMAND_15"),
                            read("COMMON_COMMAND_110")};
  const std::vector<VortexWrite> rows = {
      {"WriteVolumeFlowUnit", "COMMON_COMMAND_44_VOLUME_FLOW_UNIT", false, after_unit, {}},
      {"WriteMassFlowUnit", "COMMON_COMMAND_44_MASS_FLOW_UNIT", false, after_unit, {}},
      {"WriteStdNormalUnit", "COMMON_COMMAND_44_STD_NORMAL_UNIT", false, after_unit, {}},
      {"WriteVelocityUnit", "COMMON_COMMAND_44_VELOCITY_UNIT", false, after_unit, {}},
      {"WriteKfactor", "PRIVATE_COMMAND_139", true, {read("PRIVATE_COMMAND_134")}, {read("PRIVATE_COMMAND_134")}},
      {"WriteUserDefinedUnit", "PRIVATE_COMMAND_135", true, {}, {}},
      {"WriteDensityRatio", "PRIVATE_COMMAND_164", true, {}, {}},
      {"WriteBaseVolumeUnit", "PRIVATE_COMMAND_135", false, {}, {}},
      {"WriteMeterBodyNumber", "PRIVATE_COMMAND_131", false, {}, {}},
      {"WriteMaterial", "PRIVATE_COMMAND_129", false, {}, {}},
  };
  for (const std::string_view result : {"0x00", "0x80"}) {
    for (const VortexWrite& row : rows) {
      SCOPED_TRACE(std::string(row.method) + " -> " + std::string(result));
      Lines expected = send(row.command, result, row.paced);
      const Lines& after = result == "0x80" ? row.after_failure : row.after_success;
      expected.insert(expected.end(), after.begin(), after.end());
      expected.push_back("return");
      EXPECT_EQ(run_lines(kVortex, row.method, {"result " + std::string(row.command) + " " + std::string(result)}),
                expected);
    }
  }
}

// Classes are tested in the order velocity, standard/normal, mass (73 to 86),
// volumetric (every other code); only the chosen class is stored and reset.
TEST(RosemountVortexHook, PvUnitGoesIntoItsClassOnly) {
  struct Sort {
    hart::Int pv_unit;
    std::string_view units;
  };
  const Sort rows[] = {
      {75, "VAR_MASS_FLOW_UNITS"},         {20, "VAR_VELOCITY_UNITS"},   {21, "VAR_VELOCITY_UNITS"},
      {121, "VAR_STD_NORMAL_UNITS"},       {246, "VAR_STD_NORMAL_UNITS"}, {73, "VAR_MASS_FLOW_UNITS"},
      {86, "VAR_MASS_FLOW_UNITS"},         {72, "VAR_VOLUMETRIC_UNITS"}, {87, "VAR_VOLUMETRIC_UNITS"},
      {253, "VAR_VOLUMETRIC_UNITS"},
  };
  const std::string_view classes[] = {"VAR_VOLUMETRIC_UNITS", "VAR_MASS_FLOW_UNITS", "VAR_STD_NORMAL_UNITS",
                                      "VAR_VELOCITY_UNITS"};
  for (const Sort& row : rows) {
    SCOPED_TRACE(row.pv_unit);
    Lines script = {"set VAR_PV_UNIT " + std::to_string(row.pv_unit)};
    for (const std::string_view units : classes) {
      script.push_back("set " + std::string(units) + " 1");
      script.push_back("show " + std::string(units));
    }
    const Lines transcript = run_lines(kVortex, "ReadDetailedInfo", script);
    const auto assigned = std::find(transcript.begin(), transcript.end(),
                                    "_iassign " + std::string(row.units) + " " + std::to_string(row.pv_unit));
    ASSERT_NE(assigned, transcript.end());
    ASSERT_NE(assigned + 1, transcript.end());
    EXPECT_EQ(*(assigned + 1), "update_var_state " + std::string(row.units) + " 3 0");
    for (const std::string_view units : classes)
      EXPECT_NE(std::find(transcript.begin(), transcript.end(),
                          "show " + std::string(units) + " " +
                              (units == row.units ? std::to_string(row.pv_unit) : std::string("1"))),
                transcript.end())
          << units;
  }
}

// Command 135 carries the pulse scaling of the magnetic flowmeters and the
// base units of the vortex flowmeters: one identifier serves the rows of both.
TEST(RosemountSharedHeaders, IncludedTogetherShareOneIdentifier) {
  static_assert(hart::rosemount::kWritePulseScaling.command.name == hart::rosemount::kWriteBaseVolumeUnit.command.name);
  EXPECT_EQ(hart::rosemount::kWritePulseScaling.command.name, "PRIVATE_COMMAND_135");
}

}  // namespace
