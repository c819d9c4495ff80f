// Costs of the host pieces every method run pays: building a package's
// method table, a call by name, and a whole silent scripted ReadDeviceInfo.
#include <benchmark/benchmark.h>

#include "host/loader.hpp"
#include "sim/ref_host.hpp"

namespace {

using namespace hart;

constexpr std::string_view kGenericPackage = "/dd/built-in/Common/Special/FD0101";

// A device answering the five universal reads.
constexpr std::string_view kDevice =
    "reply UNIVERSAL_COMMAND_0 VAR_MANUFACTURER_ID 0x26 VAR_DEVICE_TYPE 0x06 VAR_DEVICE_REVISION 9\n"
    "reply UNIVERSAL_COMMAND_1 VAR_PV_UNIT 12 VAR_PV 101.325\n"
    "reply UNIVERSAL_COMMAND_2 VAR_LOOP_CURRENT 12.106 VAR_PERCENT_RANGE 50.66\n"
    "reply UNIVERSAL_COMMAND_14 VAR_SENSOR_SERIAL_NO 4711 VAR_UPPER_SENSOR_LIMIT 200.0\n"
    "reply UNIVERSAL_COMMAND_15 VAR_URV 200.0 VAR_LRV 0.0 VAR_DAMP 0.4\n";

// The library and the generic package: the modules are opened, their
// statements run and the table is built.
void LoadLibraryAndPackage(benchmark::State& state) {
  const Loader loader{HART_RUNTIME_DIR};
  for (auto _ : state) {
    MethodTable table = loader.load(kGenericPackage);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(LoadLibraryAndPackage);

// A call by name of the library's empty hook, resolved through the table.
void CallByName(benchmark::State& state) {
  const Loader loader{HART_RUNTIME_DIR};
  const sim::Script script;
  sim::MemoryConfigStore configs;
  sim::RefHost host(loader.load(kGenericPackage), script, configs, sim::RunSetup{});
  for (auto _ : state) benchmark::DoNotOptimize(host.call("ReadDetailedInfo"));
}
BENCHMARK(CallByName);

// ReadDeviceInfo of the generic package in a scripted run with no output.
void ReadDeviceInfoSilent(benchmark::State& state) {
  const Loader loader{HART_RUNTIME_DIR};
  const sim::Script script = sim::parse_script(kDevice, "device");
  sim::MemoryConfigStore configs;
  sim::RefHost host(loader.load(kGenericPackage), script, configs, sim::RunSetup{});
  for (auto _ : state) benchmark::DoNotOptimize(host.run("ReadDeviceInfo", {}));
}
BENCHMARK(ReadDeviceInfoSilent);

}  // namespace
