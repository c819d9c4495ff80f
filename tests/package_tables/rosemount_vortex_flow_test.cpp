// The Rosemount vortex flowmeter packages: the write rows whose re-reads are
// irregular (by name, a pause, none where a sibling of the same command has
// some), each after success and after the failure result; a setter followed by
// a read on one store; and the tables the aliases serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/table.hpp"
#include "sim/case_file.hpp"
#include "sim/config_store.hpp"
#include "sim/ref_host.hpp"

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view k8800D = "dd/built-in/Rosemount/8800D/263A02";

const hart::Loader& runtime() {
  static const hart::Loader loader{HART_RUNTIME_DIR};
  return loader;
}

Lines run(std::string_view package, std::string_view method, const Lines& script) {
  std::string text = "package " + std::string(package) + "\nmethod " + std::string(method) + "\n";
  for (const std::string& line : script) text += line + "\n";
  text += "---\n";
  return hart::sim::run_case(hart::sim::parse_case(text, std::string(method)), runtime());
}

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
      EXPECT_EQ(run(package, row.method, {"result " + std::string(row.command) + " " + std::string(result)}),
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
  hart::sim::RefHost host(runtime().load("/" + std::string(k8800D)), script, configs, {});
  EXPECT_EQ(host.run("SetPipeId", {}), hart::Result{hart::Int{0}});
  EXPECT_DOUBLE_EQ(host.store().real("VAR_PIPE_ID_DISPLAY"), 4.026);
  host.run("ReadPipeID", {});
  EXPECT_DOUBLE_EQ(host.store().real("VAR_PIPE_ID_DISPLAY"), 4.03);
  EXPECT_DOUBLE_EQ(host.store().real("VAR_PIPE_ID"), 4.0);
}

std::vector<std::string> methods(std::string_view package) {
  std::string path = "/";
  path += package;
  return runtime().load(path).method_names();
}

// 119 methods of the package's own, two of which replace the library's
// (ReadDetailedInfo, WriteSensorNo); both aliases serve the same table.
TEST(Rosemount8800DPackage, AliasesServeTheSameTable) {
  const std::vector<std::string> names = methods(k8800D);
  EXPECT_EQ(names.size(), methods("dd/system/COMMON").size() + 119 - 2);
  EXPECT_EQ(methods("dd/built-in/Rosemount/8800D/263A01"), names);
  EXPECT_EQ(methods("dd/built-in/Rosemount/8600D/263F01"), names);
}

}  // namespace
