// Yokogawa DYF flowmeter, device revision 3: the hook that reads the device's
// blocks and forms the composite flow-unit code, the refreshes, the totalizer
// reset, and the readers and writers of the device's blocks.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ReadMethod;
using shapes::ReReads;

HART_COMMAND(READ_PV_PERCENT);
HART_COMMAND(READ_TOTAL_INFO);
HART_COMMAND(READ_LOW_CUTOFF);
HART_COMMAND(WRITE_LOW_CUTOFF);
HART_COMMAND(WRITE_TOTAL_START_STOP_RATE);
HART_COMMAND(READ_CHARACTERIZE_METER);
HART_COMMAND(WRITE_NOMINALSIZE_BODYTYPE_SENSORTYPE);
HART_COMMAND(WRITE_K_FACTOR_UNIT);
HART_COMMAND(READ_MEASURE_FLUID_UNIT);
HART_COMMAND(WRITE_MEASURE_FLUID_UNIT);
HART_COMMAND(READ_DENSITY_UNIT_VALUE);
HART_COMMAND(WRITE_DENSITY_UNIT_VALUE);
HART_COMMAND(READ_TEMP_VALUE_UNIT);
HART_COMMAND(WRITE_TEMP_VALUE_UNIT);
HART_COMMAND(READ_PRESSURE_VALUE_UNIT_DEVIATION);
HART_COMMAND(WRITE_PRESSURE_VALUE_UNIT);
HART_COMMAND(WRITE_BASE_TEMP_DEVIATION);
HART_COMMAND(METHOD_RESET_TOTALIZER);

constexpr shapes::ReadRow kReads[] = {
    {{"ReadLowCutOff"}, READ_LOW_CUTOFF},
    {{"ReadTotalizerInfo"}, READ_TOTAL_INFO},
    {{"ReadCharacterizeMeter"}, READ_CHARACTERIZE_METER},
    {{"ReadMeasureFluidUnit"}, READ_MEASURE_FLUID_UNIT},
    {{"ReadDensityUnitValue"}, READ_DENSITY_UNIT_VALUE},
    {{"ReadTempUnitValue"}, READ_TEMP_VALUE_UNIT},
    {{"ReadPressureInfoDeviation"}, READ_PRESSURE_VALUE_UNIT_DEVIATION},
    {{"ReadFlowSpan"}, shapes::kNoExchange},
};

constexpr shapes::WriteRow kWrites[] = {
    {"WriteLowCutOff", WRITE_LOW_CUTOFF, {UNIVERSAL_COMMAND_15}, ReReads::always},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
}
