// Yokogawa DYF flowmeter, device revision 3: the hook that reads the
// device's blocks and forms the composite flow-unit code, the refreshes, the
// totalizer reset, and the readers and writers of the device's blocks.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;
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

HART_VARIABLE(VAR_MEASURE_FLUID);  // 0 or 1 volume, 2 or 3 mass, 4 standard or normal volume flow
HART_VARIABLE(VAR_TIME_UNIT);      // the flow's time unit, written with the measured-fluid block
HART_VARIABLE(VAR_VOLUME_UNIT);
HART_VARIABLE(VAR_MASS_UNIT);
HART_VARIABLE(VAR_STD_NORMAL_UNIT);
HART_VARIABLE(VAR_VOLUME_FLOW_UNIT);
HART_VARIABLE(VAR_MASS_FLOW_UNIT);
HART_VARIABLE(VAR_STD_NORMAL_FLOW_UNIT);

// ---- Device information and refreshes ------------------------------------------------

// No result is looked at; the composite flow-unit code is formed last, from
// the units the block reads just brought.
constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {READ_PV_PERCENT, READ_TOTAL_INFO, MethodCall{"ReadFlowSpan"}, MethodCall{"ReadTotalizerInfo"},
      MethodCall{"ReadCharacterizeMeter"}, MethodCall{"ReadMeasureFluidUnit"}, MethodCall{"ReadDensityUnitValue"},
      MethodCall{"ReadTempUnitValue"}, MethodCall{"ReadPressureInfoDeviation"}, MethodCall{"UpdatePVUnit"}}},
};

constexpr shapes::ReadRow kRefreshes[] = {
    {{"RefreshPV", "RefreshPercent"}, READ_PV_PERCENT},
    {{"RefreshAO"}, UNIVERSAL_COMMAND_3},
    {{"RefreshTotal"}, READ_TOTAL_INFO},
};

// ---- Blocks ------------------------------------------------------------------------------

// The K-factor block has no read of its own, and the base temperature and
// deviation come with the temperature and pressure reads. The device has no
// flow-span command: its read sends nothing.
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

// Each write sends its block's command, which carries the whole block from
// the store; the result is not looked at. Only the cut-off write reads back:
// universal 15, whatever its send gave.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteLowCutOff", WRITE_LOW_CUTOFF, {UNIVERSAL_COMMAND_15}, ReReads::always},
    {"WriteTotalStartStop", WRITE_TOTAL_START_STOP_RATE},
    {"WriteTotalRate", WRITE_TOTAL_START_STOP_RATE},
    {"WriteNominalSize", WRITE_NOMINALSIZE_BODYTYPE_SENSORTYPE},
    {"WriteBodyType", WRITE_NOMINALSIZE_BODYTYPE_SENSORTYPE},
    {"WriteSensorType", WRITE_NOMINALSIZE_BODYTYPE_SENSORTYPE},
    {"WriteKFactorUnit", WRITE_K_FACTOR_UNIT},
    {"WriteKFactor", WRITE_K_FACTOR_UNIT},
    {"WriteMeasureFluid", WRITE_MEASURE_FLUID_UNIT},
    {"WriteVolumeUnit", WRITE_MEASURE_FLUID_UNIT},
    {"WriteTimeUnit", WRITE_MEASURE_FLUID_UNIT},
    {"WriteMassUnit", WRITE_MEASURE_FLUID_UNIT},
    {"WriteSTDNormalUnit", WRITE_MEASURE_FLUID_UNIT},
    {"WriteDensityUnit", WRITE_DENSITY_UNIT_VALUE},
    {"WriteProcessDensity", WRITE_DENSITY_UNIT_VALUE},
    {"WriteTempUnit", WRITE_TEMP_VALUE_UNIT},
    {"WriteProcessTemp", WRITE_TEMP_VALUE_UNIT},
    {"WritePressureUnit", WRITE_PRESSURE_VALUE_UNIT},
    {"WriteProcessPressure", WRITE_PRESSURE_VALUE_UNIT},
    {"WriteBasePressure", WRITE_PRESSURE_VALUE_UNIT},
    {"WriteBaseTemp", WRITE_BASE_TEMP_DEVIATION},
    {"WriteDeviation", WRITE_BASE_TEMP_DEVIATION},
};

// ---- Composite flow-unit code ------------------------------------------------------------

// The measured fluids whose flow unit one composite variable holds, and the
// base unit it is formed from.
struct FlowUnit {
  shapes::FixedList<Int, 2> fluids;
  Variable composite;
  Variable base;
};

constexpr FlowUnit kFlowUnits[] = {
    {{0, 1}, VAR_VOLUME_FLOW_UNIT, VAR_VOLUME_UNIT},
    {{2, 3}, VAR_MASS_FLOW_UNIT, VAR_MASS_UNIT},
    {{4}, VAR_STD_NORMAL_FLOW_UNIT, VAR_STD_NORMAL_UNIT},
};

// The code packs the time part into the two low bits: a time code outside
// 0 to 3 would spill into the base unit, so it forms no code.
constexpr Int kTimeParts = 4;
static_assert(kTimeParts == Int{1} << 2, "the time part fills the two bits the base code is shifted by");

// Only the current fluid's composite code is assigned; nothing is sent.
void UpdatePVUnit(Host& h) {
  const Int time_part = h._ivar_value(VAR_TIME_UNIT);
  const Int fluid = h._ivar_value(VAR_MEASURE_FLUID);
  if (time_part < 0 || time_part >= kTimeParts) return;
  for (const FlowUnit& unit : kFlowUnits)
    for (const Int unit_fluid : unit.fluids)
      if (unit_fluid == fluid) {
        // base * 4 + time part, by the host's bit operations: a base code far
        // out of range (a device's fault) wraps instead of overflowing.
        h._iassign(unit.composite, bit_or(bit_Lshift(h._ivar_value(unit.base), 2), time_part));
        return;
      }
}

// ---- Totalizer reset ---------------------------------------------------------------------

constexpr shapes::ConfirmedAction kActions[] = {
    {"ResetTotalizer", {"确认执行该操作?"}, {}, METHOD_RESET_TOTALIZER, "操作完成。"},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define("UpdatePVUnit", UpdatePVUnit);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kRefreshes);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_confirmed_actions(package, kActions);
}
