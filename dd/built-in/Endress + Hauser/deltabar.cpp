#include "dd/built-in/Endress + Hauser/deltabar.hpp"

#include "dd/shapes/rows.hpp"

namespace hart::endress_hauser {
namespace {

// The declarations come before the tables because the constexpr rows name these commands.
HART_COMMAND(CMD_READ_LANGUAGE);
HART_COMMAND(CMD_WRITE_LANGUAGE);
HART_COMMAND(CMD_READ_OUTPUT_FAIL_MODE);
HART_COMMAND(CMD_WRITE_OUTPUT_FAIL_MODE);
// Has no write partner here, so its method sits in the read-only table; the same holds for the
// pressure unit below.
HART_COMMAND(CMD_READ_MEASURING_MODE);
HART_COMMAND(CMD_READ_PRESSURE_UNIT);
HART_COMMAND(CMD_READ_PRESSURE_LRV);
HART_COMMAND(CMD_WRITE_PRESSURE_LRV);
HART_COMMAND(CMD_READ_PRESSURE_URV);
HART_COMMAND(CMD_WRITE_PRESSURE_URV);
HART_COMMAND(CMD_READ_CORRECTED_PRESSURE);
HART_COMMAND(CMD_READ_SENSOR_PRESSURE);
HART_COMMAND(CMD_READ_LEVEL_LRV);
HART_COMMAND(CMD_WRITE_LEVEL_LRV);
HART_COMMAND(CMD_READ_LEVEL_URV);
HART_COMMAND(CMD_WRITE_LEVEL_URV);
// Writing this unit is the one row with an explicit follow-up list: it names the readers of the
// adjust and process densities declared next.
HART_COMMAND(CMD_READ_DENSITY_UNIT);
HART_COMMAND(CMD_WRITE_DENSITY_UNIT);
HART_COMMAND(CMD_READ_ADJUST_DENSITY);
HART_COMMAND(CMD_WRITE_ADJUST_DENSITY);
HART_COMMAND(CMD_READ_PROCESS_DENSITY);
HART_COMMAND(CMD_WRITE_PROCESS_DENSITY);
HART_COMMAND(CMD_READ_LEVEL_SELECTION);
HART_COMMAND(CMD_READ_MAX_FLOW);
HART_COMMAND(CMD_WRITE_MAX_FLOW);
HART_COMMAND(CMD_READ_MAX_PRESSURE_FLOW);
HART_COMMAND(CMD_WRITE_MAX_PRESSURE_FLOW);
HART_COMMAND(CMD_READ_FLOW_LRV);
HART_COMMAND(CMD_WRITE_FLOW_LRV);
HART_COMMAND(CMD_READ_FLOW_URV);
HART_COMMAND(CMD_WRITE_FLOW_URV);
HART_COMMAND(CMD_READ_TOTALIZER1_OVERFLOW);
// The simulation dispatch in the header reaches this item's reader by name for mode 1, the
// current's for mode 5 and the error number's for mode 6. The readers it names for modes 2 and 3
// are not in these tables.
HART_COMMAND(CMD_READ_SIMULATION_PRESSURE);
HART_COMMAND(CMD_WRITE_SIMULATION_PRESSURE);
HART_COMMAND(CMD_READ_SIMULATION_CURRENT);
HART_COMMAND(CMD_WRITE_SIMULATION_CURRENT);
HART_COMMAND(CMD_READ_SIMULATION_ERROR_NO);
HART_COMMAND(CMD_WRITE_SIMULATION_ERROR_NO);

using shapes::MethodCall;

// A new density unit changes the two densities shown in it.
constexpr shapes::ItemPair kItems[] = {
    // read method              read                          write method                write
    {"ReadLanguage",            CMD_READ_LANGUAGE,            "WriteLanguage",            CMD_WRITE_LANGUAGE},
    {"ReadOutputFailMode",      CMD_READ_OUTPUT_FAIL_MODE,    "WriteOutputFailMode",      CMD_WRITE_OUTPUT_FAIL_MODE},
    {"ReadPressureLRV",         CMD_READ_PRESSURE_LRV,        "WritePressureLRV",         CMD_WRITE_PRESSURE_LRV},
    {"ReadPressureURV",         CMD_READ_PRESSURE_URV,        "WritePressureURV",         CMD_WRITE_PRESSURE_URV},
    {"ReadLevelLRV",            CMD_READ_LEVEL_LRV,           "WriteLevelLRV",            CMD_WRITE_LEVEL_LRV},
    {"ReadLevelURV",            CMD_READ_LEVEL_URV,           "WriteLevelURV",            CMD_WRITE_LEVEL_URV},
    {"ReadDensityUnit",         CMD_READ_DENSITY_UNIT,        "WriteDensityUnit",         CMD_WRITE_DENSITY_UNIT,
     {MethodCall{"ReadAdjustDensity"}, MethodCall{"ReadProcessDensity"}}},
    {"ReadAdjustDensity",       CMD_READ_ADJUST_DENSITY,      "WriteAdjustDensity",       CMD_WRITE_ADJUST_DENSITY},
    {"ReadProcessDensity",      CMD_READ_PROCESS_DENSITY,     "WriteProcessDensity",      CMD_WRITE_PROCESS_DENSITY},
    {"ReadMaxFlow",             CMD_READ_MAX_FLOW,            "WriteMaxFlow",             CMD_WRITE_MAX_FLOW},
    {"ReadMaxPressureFlow",     CMD_READ_MAX_PRESSURE_FLOW,   "WriteMaxPressureFlow",     CMD_WRITE_MAX_PRESSURE_FLOW},
    {"ReadFlowLRV",             CMD_READ_FLOW_LRV,            "WriteFlowLRV",             CMD_WRITE_FLOW_LRV},
    {"ReadFlowURV",             CMD_READ_FLOW_URV,            "WriteFlowURV",             CMD_WRITE_FLOW_URV},
    {"ReadSimulationPressure",  CMD_READ_SIMULATION_PRESSURE, "WriteSimulationPressure",  CMD_WRITE_SIMULATION_PRESSURE},
    {"ReadSimulationCurrent",   CMD_READ_SIMULATION_CURRENT,  "WriteSimulationCurrent",   CMD_WRITE_SIMULATION_CURRENT},
    {"ReadSimulationErrorNo",   CMD_READ_SIMULATION_ERROR_NO, "WriteSimulationErrorNo",   CMD_WRITE_SIMULATION_ERROR_NO},
};

// Reads whose items each package writes its own way, and refresh methods.
// Universal command 3 carries the PV with the loop current.
constexpr shapes::ReadRow kReads[] = {
    {{"ReadMeasuringMode"},         CMD_READ_MEASURING_MODE},
    {{"ReadPressureUnit"},          CMD_READ_PRESSURE_UNIT},
    {{"ReadLevelSelection"},        CMD_READ_LEVEL_SELECTION},
    {{"RefreshCorrectedPressure"},  CMD_READ_CORRECTED_PRESSURE},
    {{"RefreshSensorPressure"},     CMD_READ_SENSOR_PRESSURE},
    {{"RefreshTotalizer1OverFlow"}, CMD_READ_TOTALIZER1_OVERFLOW},
    {{"RefreshPV"},                 UNIVERSAL_COMMAND_3},
    {{"RefreshPercent"},            UNIVERSAL_COMMAND_2},
};

}  // namespace

void define_shared_deltabar_methods(Package& package) {
  // The policy applies to every row of the table: re-reads follow a write even when the device
  // refused it. After WriteDensityUnit, for example, ReadAdjustDensity and ReadProcessDensity run
  // whatever the send returned.
  shapes::define_item_pairs(package, kItems, kReReadAlways);
  shapes::define_reads(package, kReads);
}

}  // namespace hart::endress_hauser
