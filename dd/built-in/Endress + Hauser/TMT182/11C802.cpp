// TMT182 temperature transmitter, device revision 2 (it also serves the
// TMT122). Each device item has its own read and write command; the page
// reader reads the whole parameter set, and the write methods send one item
// each. The measuring range is checked against the sensor limits before it is
// written; the security lock's read-back sets the write-protection state.
#include <string_view>

#include "dd/shapes/finite.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_COMMAND(COMMAND_READ_VAR_PRODUCT_REV);
HART_COMMAND(COMMAND_READ_VAR_SERIAL_NO);
HART_COMMAND(COMMAND_READ_VAR_ERROR_CODE);
HART_COMMAND(COMMAND_READ_VAR_LAST_DIAGNOSTIC);
HART_COMMAND(COMMAND_READ_VAR_INDICATION_MIN);
HART_COMMAND(COMMAND_READ_VAR_INDICATION_MAX);
HART_COMMAND(COMMAND_READ_VAR_INT_TEMPERATURE);
HART_COMMAND(COMMAND_READ_VAR_RJ_MODE);
HART_COMMAND(COMMAND_READ_VAR_RJ_EXT_VALUE);
HART_COMMAND(COMMAND_READ_VAR_BIAS_INPUT);
HART_COMMAND(COMMAND_READ_VAR_SENSOR_INPUT);
HART_COMMAND(COMMAND_READ_VAR_DIRECTION_OUTPUT);
HART_COMMAND(COMMAND_READ_VAR_RTD_CONNECTION);
HART_COMMAND(COMMAND_READ_VAR_RTD_2WIRE_COMP);
HART_COMMAND(COMMAND_READ_VAR_SENSOR_ERROR);
HART_COMMAND(COMMAND_READ_VAR_TEMP_COMPENSATION);
HART_COMMAND(COMMAND_READ_VAR_COEFF_X0);
HART_COMMAND(COMMAND_READ_VAR_COEFF_X1);
HART_COMMAND(COMMAND_READ_VAR_COEFF_X2);
HART_COMMAND(COMMAND_READ_VAR_COEFF_X3);
HART_COMMAND(COMMAND_READ_VAR_COEFF_X4);
HART_COMMAND(COMMAND_READ_VAR_DEFAULT_VALUE);
HART_COMMAND(COMMAND_READ_VAR_SIMULATION_MODE);
HART_COMMAND(COMMAND_READ_VAR_SIMULATION_VALUE);
HART_COMMAND(COMMAND_READ_VAR_SECURITY_LOCK);
HART_COMMAND(COMMAND_READ_VAR_CONFIG_CHANGED);

HART_COMMAND(COMMAND_WRITE_VAR_MEASURING_UNIT);
HART_COMMAND(COMMAND_WRITE_VAR_PV_RANGE_LOWER);
HART_COMMAND(COMMAND_WRITE_VAR_PV_RANGE_UPPER);
HART_COMMAND(COMMAND_WRITE_VAR_SECURITY_LOCK);
HART_COMMAND(COMMAND_WRITE_VAR_RJ_MODE);
HART_COMMAND(COMMAND_WRITE_VAR_RJ_EXT_VALUE);
HART_COMMAND(COMMAND_WRITE_VAR_BIAS_INPUT);
HART_COMMAND(COMMAND_WRITE_VAR_SENSOR_INPUT);
HART_COMMAND(COMMAND_WRITE_VAR_DIRECTION_OUTPUT);
HART_COMMAND(COMMAND_WRITE_VAR_RTD_CONNECTION);
HART_COMMAND(COMMAND_WRITE_VAR_RTD_2WIRE_COMP);
HART_COMMAND(COMMAND_WRITE_VAR_SENSOR_ERROR);
HART_COMMAND(COMMAND_WRITE_VAR_TEMP_COMPENSATION);
HART_COMMAND(COMMAND_WRITE_VAR_COEFF_X0);
HART_COMMAND(COMMAND_WRITE_VAR_COEFF_X1);
HART_COMMAND(COMMAND_WRITE_VAR_COEFF_X2);
HART_COMMAND(COMMAND_WRITE_VAR_COEFF_X3);
HART_COMMAND(COMMAND_WRITE_VAR_COEFF_X4);
HART_COMMAND(COMMAND_WRITE_VAR_LAST_DIAGNOSTIC);
HART_COMMAND(COMMAND_WRITE_VAR_INDICATION_MIN);
HART_COMMAND(COMMAND_WRITE_VAR_INDICATION_MAX);
HART_COMMAND(COMMAND_WRITE_VAR_DEFAULT_VALUE);
HART_COMMAND(COMMAND_WRITE_VAR_SIMULATION_MODE);
HART_COMMAND(COMMAND_WRITE_VAR_SIMULATION_VALUE);
HART_COMMAND(COMMAND_WRITE_VAR_CONFIG_CHANGED);

HART_VARIABLE(VAR_PV_RANGE_UPPER);
HART_VARIABLE(VAR_PV_RANGE_LOWER);
HART_VARIABLE(VAR_PV_SENSOR_RANGE_UPPER);
HART_VARIABLE(VAR_PV_SENSOR_RANGE_LOWER);
HART_VARIABLE(VAR_SECURITY_LOCK);
HART_VARIABLE(VAR_WRITE_PROTECT);

// The lock value of an unlocked device; any other value means locked.
constexpr Int kUnlocked = 729;

// ---- Replaced library methods, page reader and refresh methods --------------------

// Universal command 3 carries the PV with the loop current.
constexpr shapes::ReadRow kReads[] = {
    {{"RefreshPV", "RefreshAO"},  UNIVERSAL_COMMAND_3},
    {{"RefreshPercent"},          UNIVERSAL_COMMAND_2},
    {{"RefreshIniTemp"},          COMMAND_READ_VAR_INT_TEMPERATURE},
    {{"RefreshDefValue"},         COMMAND_READ_VAR_DEFAULT_VALUE},
    {{"RefreshLastDiagnostic"},   COMMAND_READ_VAR_LAST_DIAGNOSTIC},
};

// The whole parameter set: seven universal commands and 26 item reads.
constexpr shapes::Step kParameters[] = {
    UNIVERSAL_COMMAND_0, UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_2, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
    UNIVERSAL_COMMAND_12, UNIVERSAL_COMMAND_13, COMMAND_READ_VAR_PRODUCT_REV, COMMAND_READ_VAR_SERIAL_NO,
    COMMAND_READ_VAR_ERROR_CODE, COMMAND_READ_VAR_LAST_DIAGNOSTIC, COMMAND_READ_VAR_INDICATION_MIN,
    COMMAND_READ_VAR_INDICATION_MAX,
    COMMAND_READ_VAR_INT_TEMPERATURE, COMMAND_READ_VAR_RJ_MODE, COMMAND_READ_VAR_RJ_EXT_VALUE,
    COMMAND_READ_VAR_BIAS_INPUT,
    COMMAND_READ_VAR_SENSOR_INPUT, COMMAND_READ_VAR_DIRECTION_OUTPUT, COMMAND_READ_VAR_RTD_CONNECTION,
    COMMAND_READ_VAR_RTD_2WIRE_COMP, COMMAND_READ_VAR_SENSOR_ERROR,
    COMMAND_READ_VAR_TEMP_COMPENSATION, COMMAND_READ_VAR_COEFF_X0, COMMAND_READ_VAR_COEFF_X1,
    COMMAND_READ_VAR_COEFF_X2, COMMAND_READ_VAR_COEFF_X3, COMMAND_READ_VAR_COEFF_X4,
    COMMAND_READ_VAR_DEFAULT_VALUE, COMMAND_READ_VAR_SIMULATION_MODE, COMMAND_READ_VAR_SIMULATION_VALUE,
    COMMAND_READ_VAR_SECURITY_LOCK, COMMAND_READ_VAR_CONFIG_CHANGED,
};
constexpr shapes::StepMethod kPageReader[] = {{"ReadParam", kParameters}};

// ---- Write methods ---------------------------------------------------------------

// A new unit changes the sensor limits, the range and the temperatures shown
// in it; nothing is re-read when the device refused the unit.
constexpr shapes::Steps kAfterMeasureUnit{
    UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15, COMMAND_READ_VAR_INT_TEMPERATURE, COMMAND_READ_VAR_RJ_EXT_VALUE,
    COMMAND_READ_VAR_BIAS_INPUT, COMMAND_READ_VAR_INDICATION_MIN, COMMAND_READ_VAR_INDICATION_MAX};

// In the order the device's write table gives them. The upper range's write
// hands its send result to the host; the lower range's does not. The security
// lock's write reads the lock back (below).
constexpr shapes::WriteRow kWrites[] = {
    // method                 command                              re-reads          when
    {"WritePreamsNum",        COMMON_COMMAND_59},
    {"WriteFilterTime",       COMMON_COMMAND_34},
    {"WritePollAddress",      UNIVERSAL_COMMAND_6},
    {"WriteMessage",          UNIVERSAL_COMMAND_17},
    {"WriteTagDescDate",      UNIVERSAL_COMMAND_18},
    {"WriteMeasureUnit",      COMMAND_WRITE_VAR_MEASURING_UNIT,    kAfterMeasureUnit, shapes::ReReads::after_success},
    {"WriteMeasureMin",       COMMAND_WRITE_VAR_PV_RANGE_LOWER},
    {"WriteMeasureMax",       COMMAND_WRITE_VAR_PV_RANGE_UPPER,    {}, shapes::ReReads::never, shapes::Hands::send_result},
    {"WriteRJmode",           COMMAND_WRITE_VAR_RJ_MODE},
    {"WriteRJvalue",          COMMAND_WRITE_VAR_RJ_EXT_VALUE},
    {"WriteBiasInput",        COMMAND_WRITE_VAR_BIAS_INPUT},
    {"WriteSensorInput",      COMMAND_WRITE_VAR_SENSOR_INPUT},
    {"WriteDirectionOutput",  COMMAND_WRITE_VAR_DIRECTION_OUTPUT},
    {"WriteRTDconnection",    COMMAND_WRITE_VAR_RTD_CONNECTION},
    {"WriteRTD2WireComp",     COMMAND_WRITE_VAR_RTD_2WIRE_COMP},
    {"WriteSensorError",      COMMAND_WRITE_VAR_SENSOR_ERROR},
    {"WriteTempCompensation", COMMAND_WRITE_VAR_TEMP_COMPENSATION},
    {"WriteCoeffX0",          COMMAND_WRITE_VAR_COEFF_X0},
    {"WriteCoeffX1",          COMMAND_WRITE_VAR_COEFF_X1},
    {"WriteCoeffX2",          COMMAND_WRITE_VAR_COEFF_X2},
    {"WriteCoeffX3",          COMMAND_WRITE_VAR_COEFF_X3},
    {"WriteCoeffX4",          COMMAND_WRITE_VAR_COEFF_X4},
    {"WriteLastDiagnostic",   COMMAND_WRITE_VAR_LAST_DIAGNOSTIC},
    {"WriteIndicationMin",    COMMAND_WRITE_VAR_INDICATION_MIN},
    {"WriteIndicationMax",    COMMAND_WRITE_VAR_INDICATION_MAX},
    {"WriteDefaultValue",     COMMAND_WRITE_VAR_DEFAULT_VALUE},
    {"WriteSimulationMode",   COMMAND_WRITE_VAR_SIMULATION_MODE},
    {"WriteSimulationValue",  COMMAND_WRITE_VAR_SIMULATION_VALUE},
    {"WriteConfigChange",     COMMAND_WRITE_VAR_CONFIG_CHANGED},
};

// The write carries the lock value just edited; only a lock the device took is
// read back, and the read-back decides the write-protection state. The store
// keeps an edited value over a read's reply, so the sent value is marked as
// written first: the lock the device reports replaces it.
void WriteSecurityLock(Host& h) {
  if (h.send_command(COMMAND_WRITE_VAR_SECURITY_LOCK) == FAILURE_RESULT) return;
  h.update_var_state(VAR_SECURITY_LOCK, STATE_EDITED, 0);
  h.ReadCommand(COMMAND_READ_VAR_SECURITY_LOCK);
  h.assign_int(VAR_WRITE_PROTECT, h._ivar_value(VAR_SECURITY_LOCK) == kUnlocked ? 0 : 1);
}

// ---- Range check -------------------------------------------------------------------

constexpr std::string_view kUpperAboveSensorUpper = "输入错误:量程上限超出传感器上限.";
constexpr std::string_view kLowerAboveSensorUpper = "输入错误:量程下限超出传感器上限.";
constexpr std::string_view kLowerBelowSensorLower = "输入错误:量程下限低于传感器下限.";
constexpr std::string_view kUpperBelowSensorLower = "输入错误:量程上限低于传感器下限.";

enum class Side { above, below };

// Every comparison with NaN is false, so a value or limit that is no finite
// number leaves its limit outright. A difference of two finite values that
// overflows keeps its sign, so the tolerance test stays right for it.
bool leaves_limit(Real value, Real limit, Side side) {
  if (!shapes::all_finite({value, limit})) return true;
  return side == Side::above ? value - limit > FLOAT_MIN : value - limit < -FLOAT_MIN;
}

// Refuses (1) a range that leaves the sensor limits by more than the
// tolerance, with the text of the first limit it leaves; lower and upper are
// not compared with each other.
Int PreWriteMeasure(Host& h) {
  const Real upper = h._fvar_value(VAR_PV_RANGE_UPPER);
  const Real lower = h._fvar_value(VAR_PV_RANGE_LOWER);
  const Real sensor_upper = h._fvar_value(VAR_PV_SENSOR_RANGE_UPPER);
  const Real sensor_lower = h._fvar_value(VAR_PV_SENSOR_RANGE_LOWER);
  std::string_view refusal;
  if (leaves_limit(upper, sensor_upper, Side::above)) refusal = kUpperAboveSensorUpper;
  else if (leaves_limit(lower, sensor_upper, Side::above)) refusal = kLowerAboveSensorUpper;
  else if (leaves_limit(lower, sensor_lower, Side::below)) refusal = kLowerBelowSensorLower;
  else if (leaves_limit(upper, sensor_lower, Side::below)) refusal = kUpperBelowSensorLower;
  if (refusal.empty()) return 0;
  h.DELAY(3, refusal);
  return 1;
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.constant("FLOAT_MIN", hart::FLOAT_MIN);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_step_methods(package, kPageReader);
  package.define("PreWriteMeasure", PreWriteMeasure);
  hart::shapes::define_writes(package, kWrites);
  package.define("WriteSecurityLock", WriteSecurityLock);
}
