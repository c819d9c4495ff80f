// PROWIRL72 vortex flowmeter, device revision 7. Every device parameter is
// reached by its parameter code through the six parameter selectors: reads
// fetch a group of parameters in one exchange, writes send one parameter. The
// package shows nothing and asks nothing; its methods only set selectors and
// exchange commands.
#include <optional>

#include "dd/shapes/selector.hpp"
#include "dd/shapes/rows.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ReadMethod;

// Selector read commands.
HART_COMMAND(PRIVATE_COMMAND_202);
HART_COMMAND(READ_MEASURE_TYPE_204);
HART_COMMAND(READ_MEASURE_PV_UNIT_204_1);
HART_COMMAND(READ_MEASURE_PV_UNIT_204_2);
HART_COMMAND(READ_MEASURE_PV_UNIT_204_3);
HART_COMMAND(READ_TEMPERATURE_LENGTH_UNIT_204);
HART_COMMAND(READ_FORMAT_DATE_TIME_204);
HART_COMMAND(READ_SUM_OVERFLOW_204);
HART_COMMAND(READ_LANGUAGE_ACCESS_CODE_204);
HART_COMMAND(READ_DISPLAY_INFO_204);
HART_COMMAND(READ_TOTALIZERUNIT_RESET_SAFEMODE_204);
HART_COMMAND(READ_CURRENT_OUTPUT_INFO_204);
HART_COMMAND(READ_SIMULATION_CURRENT_204);
HART_COMMAND(READ_PROCESS_APPLICATION_204);
HART_COMMAND(READ_TEMP_PIPE_LF_204);
HART_COMMAND(READ_LFOFF_WARNING_204);
HART_COMMAND(READ_ZERO_DAMPING_204);
HART_COMMAND(READ_CALIBRATION_DATE_174);
HART_COMMAND(READ_K_FACTOR_204);
HART_COMMAND(READ_METER_BODY_MB_204);
HART_COMMAND(READ_AMPLIFICATION_204);

// Selector write commands.
HART_COMMAND(WRITE_MEASURE_UNIT_175);
HART_COMMAND(WRITE_PV_UNIT_175);
HART_COMMAND(WRITE_TEMPERATURE_UNIT_175);
HART_COMMAND(WRITE_LENGTH_UNIT_175);
HART_COMMAND(WRITE_DENSITY_UNIT_175);
HART_COMMAND(WRITE_FORMAT_DATE_TIME_175);
HART_COMMAND(WRITE_LANGUAGE_175);
HART_COMMAND(WRITE_ACCESS_CODE_175);
HART_COMMAND(WRITE_DISPLAY_DAMPING_175);
HART_COMMAND(WRITE_CONTRAST_LCD_175);
HART_COMMAND(WRITE_TEST_DISPLAY_175);
HART_COMMAND(WRITE_TOTALIZER_UNIT_175);
HART_COMMAND(WRITE_RESET_TOTALIZER_175);
HART_COMMAND(WRITE_TOTALIZER_FAIL_SAFE_MODE_175);
HART_COMMAND(WRITE_CURRENT_SPAN_175);
HART_COMMAND(WRITE_20MA_VALUE_175);
HART_COMMAND(WRITE_TIME_CONSTANT_175);
HART_COMMAND(WRITE_CURRENT_FAIL_SAFE_MODE_175);
HART_COMMAND(WRITE_SIMULATION_CURRENT_175);
HART_COMMAND(WRITE_PROCESS_APPLICATION_175);
HART_COMMAND(WRITE_OPERATION_DENSITY_175);
HART_COMMAND(WRITE_OPERATION_TEMPERATURE_175);
HART_COMMAND(WRITE_MATING_PIPE_DIAM_175);
HART_COMMAND(WRITE_LF_CUTOFF_ON_VALUE_175);
HART_COMMAND(WRITE_LF_CUTOFF_OFF_VALUE_175);
HART_COMMAND(WRITE_VELOCITY_WARNING_175);
HART_COMMAND(WRITE_LIMIT_VELOCITY_175);
HART_COMMAND(WRITE_POS_ZERO_RETURN_175);
HART_COMMAND(WRITE_FLOW_DAMPING_175);
HART_COMMAND(WRITE_METER_BODY_MB_175);
HART_COMMAND(WRITE_AMPLIFICATION_175);

// The measuring type (parameter 0x038401); it decides which flow unit is the
// PV unit.
HART_VARIABLE(VAR_MEASURE_UNIT_TYPE);

// ---- Measuring type and PV unit -------------------------------------------

// The measuring type and the mass-flow, volume-flow and corrected-volume-flow
// units: the measuring type read and all three PV unit reads carry these four.
constexpr shapes::Codes kMeasureCodes{0x038401, 0x036401, 0x036601, 0x036801};

// The PV unit by measuring type, tested in this order; the row without a type
// takes every other value. The number behind _204_ is the unit's position
// among the three flow units.
struct PvUnit {
  std::optional<Int> measure_type;
  Command read;
  Int code;
};
constexpr PvUnit kPvUnits[] = {
    {0xF011, READ_MEASURE_PV_UNIT_204_2, 0x036601},        // volume flow
    {0xF010, READ_MEASURE_PV_UNIT_204_1, 0x036401},        // mass flow
    {std::nullopt, READ_MEASURE_PV_UNIT_204_3, 0x036801},  // corrected volume flow
};

// Dispatches on the measuring type the store holds now; it is not read from
// the device first.
const PvUnit& pv_unit(Host& h) {
  const Int measure_type = h._ivar_value(VAR_MEASURE_UNIT_TYPE);
  for (const PvUnit& row : kPvUnits)
    if (!row.measure_type || *row.measure_type == measure_type) return row;
  return kPvUnits[std::size(kPvUnits) - 1];
}

void ReadPVUnit(Host& h) { shapes::selector_read(h, kMeasureCodes, pv_unit(h).read); }

// The PV unit read that follows dispatches on the measuring type just read.
void ReadMeasureUnitType(Host& h) {
  shapes::selector_read(h, kMeasureCodes, READ_MEASURE_TYPE_204);
  h.call("ReadPVUnit");
}

// After a refused write the store still shows the unit the user chose; the
// re-read puts back the one the device keeps.
constexpr shapes::ReReadList kPvUnitReadBack{ReadMethod{"ReadPVUnit"}};

Int WritePvUnit(Host& h) {
  return shapes::selector_write(h, pv_unit(h).code, WRITE_PV_UNIT_175, kPvUnitReadBack,
                                shapes::ReReads::after_failure);
}

// ---- Selector reads, forwarding reads and selector writes ------------------

// Each row: the read methods that send the command (the same exchange), the
// selector read command, the codes in selectors 1 to n. The measuring type and
// PV unit reads dispatch, so they stand above.
constexpr shapes::SelectorRead kReads[] = {
    {{"ReadTemperatureUnit"}, READ_TEMPERATURE_LENGTH_UNIT_204, {0x036A01, 0x036D01, 0x038001}},
    {{"ReadDateTimeUnit"}, READ_FORMAT_DATE_TIME_204, {0x037A01, 0x037B01, 0x039B01}},
    {{"RefreshVortexFreq", "RefreshVelocity"}, PRIVATE_COMMAND_202, {0x02F401, 0x02F501, 0x02A001}},
    {{"RefreshTotalizerSum", "RefreshOverFlow"}, READ_SUM_OVERFLOW_204, {0x076E01, 0x076F01}},
    {{"ReadLanguage"}, READ_LANGUAGE_ACCESS_CODE_204, {0x067A01, 0x066401, 0x066E01, 0x066F01}},
    {{"ReadDisplayDamping"}, READ_DISPLAY_INFO_204, {0x066601, 0x066701, 0x067801}},
    {{"ReadTotalizerUnit"}, READ_TOTALIZERUNIT_RESET_SAFEMODE_204, {0x076601, 0x076501, 0x076701, 0x076B01, 0x076901}},
    {{"ReadCurrentSpan"}, READ_CURRENT_OUTPUT_INFO_204, {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}},
    {{"ReadSimulationCurrent"}, READ_SIMULATION_CURRENT_204, {0x0B6B01, 0x0B6C01, 0x0B6D01, 0x0B6E01}},
    {{"ReadApplication"}, READ_PROCESS_APPLICATION_204, {0x20A301, 0x20A501, 0x207B01}},
    {{"ReadOPTemp"}, READ_TEMP_PIPE_LF_204, {0x20A601, 0x20A701, 0x207F01}},
    {{"ReadOffLFCutOff"}, READ_LFOFF_WARNING_204, {0x206601, 0x20CD01, 0x20CE01}},
    {{"ReadZeroReturn"}, READ_ZERO_DAMPING_204, {0x216601, 0x216B01}},
    {{"ReadCalibrationDate"}, READ_CALIBRATION_DATE_174, {0x4BA501}},
    {{"ReadKfactor"}, READ_K_FACTOR_204, {0x4B6401, 0x4B6501, 0x4B6701, 0x4B6801}},
    {{"ReadMeterBodyMB"}, READ_METER_BODY_MB_204, {0x4B6C01, 0x4B6B01, 0x4B6D01}},
    {{"ReadAmplification"}, READ_AMPLIFICATION_204, {0x4B6E01, 0x4B7201, 0x4B7101}},
};

// Read methods that make another read method's exchange.
constexpr shapes::ForwardingRead kForwardingReads[] = {
    {"ReadLengthUnit", "ReadTemperatureUnit"},
    {"ReadDensityUnit", "ReadTemperatureUnit"},
    {"ReadAccessCode", "ReadLanguage"},
    {"ReadLcdContrast", "ReadDisplayDamping"},
    {"ReadTestDisplay", "ReadLcdContrast"},
    {"ReadResetTotalizer", "ReadTotalizerUnit"},
    {"ReadTotalizerFailSafeMode", "ReadResetTotalizer"},
    {"ReadValue20mA", "ReadCurrentSpan"},
    {"ReadTimeConstant", "ReadValue20mA"},
    {"ReadCurrentFailSafeMode", "ReadTimeConstant"},
    {"ReadOPDensity", "ReadApplication"},
    {"ReadMatingPipeDiam", "ReadOPTemp"},
    {"ReadLFCutOff", "ReadMatingPipeDiam"},
    {"ReadVelocityWarning", "ReadOffLFCutOff"},
    {"ReadLimitVelocity", "ReadOffLFCutOff"},
    {"ReadFlowDamping", "ReadZeroReturn"},
    {"ReadKfactorCompens", "ReadKfactor"},
};

// Each row: the write method, the code in selector 1, the selector write
// command, the dependent re-reads. The re-reads run after the send whatever
// its result, and each method returns the send's result. A new measuring type
// changes the PV unit, the 20 mA value and the low-flow cut-off; a new unit
// changes the values shown in it. WritePvUnit dispatches, so it stands above.
constexpr shapes::SelectorWrite kWrites[] = {
    {"WriteMeasureUnitType", 0x038401, WRITE_MEASURE_UNIT_175, {ReadMethod{"ReadPVUnit"}, ReadMethod{"ReadValue20mA"}, ReadMethod{"ReadLFCutOff"}}},
    {"WriteTemperatureUnit", 0x036D01, WRITE_TEMPERATURE_UNIT_175, {ReadMethod{"ReadOPTemp"}}},
    {"WriteLengthUnit", 0x038001, WRITE_LENGTH_UNIT_175, {ReadMethod{"ReadMatingPipeDiam"}}},
    {"WriteDensityUnit", 0x036A01, WRITE_DENSITY_UNIT_175, {ReadMethod{"ReadOPDensity"}}},
    {"WriteDateTimeUnit", 0x039B01, WRITE_FORMAT_DATE_TIME_175, {ReadMethod{"ReadCalibrationDate"}}},
    {"WriteLanguage", 0x066401, WRITE_LANGUAGE_175},
    {"WriteAccessCode", 0x066E01, WRITE_ACCESS_CODE_175, {ReadMethod{"ReadAccessCode"}}},
    {"WriteDisplayDamping", 0x066601, WRITE_DISPLAY_DAMPING_175},
    {"WriteLcdContrast", 0x066701, WRITE_CONTRAST_LCD_175},
    {"WriteTestDisplay", 0x067801, WRITE_TEST_DISPLAY_175, {ReadMethod{"ReadTestDisplay"}}},
    {"WriteTotalizerUnit", 0x076601, WRITE_TOTALIZER_UNIT_175},
    {"WriteResetTotalizer", 0x076B01, WRITE_RESET_TOTALIZER_175, {ReadMethod{"ReadResetTotalizer"}}},
    {"WriteTotalizerFailSafeMode", 0x076901, WRITE_TOTALIZER_FAIL_SAFE_MODE_175},
    {"WriteCurrentSpan", 0x0B6501, WRITE_CURRENT_SPAN_175},
    {"WriteValue20mA", 0x0B6701, WRITE_20MA_VALUE_175},
    {"WriteTimeConstant", 0x0B6901, WRITE_TIME_CONSTANT_175},
    {"WriteCurrentFailSafeMode", 0x0B6A01, WRITE_CURRENT_FAIL_SAFE_MODE_175},
    {"WriteSimulationCurrent", 0x0B6C01, WRITE_SIMULATION_CURRENT_175},
    {"WriteApplication", 0x20A301, WRITE_PROCESS_APPLICATION_175},
    {"WriteOPDensity", 0x20A501, WRITE_OPERATION_DENSITY_175},
    {"WriteOPTemp", 0x20A601, WRITE_OPERATION_TEMPERATURE_175},
    {"WriteMatingPipeDiam", 0x20A701, WRITE_MATING_PIPE_DIAM_175},
    {"WriteLFCutOff", 0x207F01, WRITE_LF_CUTOFF_ON_VALUE_175},
    {"WriteOffLFCutOff", 0x206601, WRITE_LF_CUTOFF_OFF_VALUE_175},
    {"WriteVelocityWarning", 0x20CD01, WRITE_VELOCITY_WARNING_175},
    {"WriteLimitVelocity", 0x20CE01, WRITE_LIMIT_VELOCITY_175},
    {"WriteZeroReturn", 0x216601, WRITE_POS_ZERO_RETURN_175},
    {"WriteFlowDamping", 0x216B01, WRITE_FLOW_DAMPING_175},
    {"WriteMeterBodyMB", 0x4B6C01, WRITE_METER_BODY_MB_175},
    {"WriteAmplification", 0x4B6E01, WRITE_AMPLIFICATION_175},
};

// The range write: the 20 mA value it sets is shown from the current output
// group, so that group is read back, also after a refusal.
constexpr shapes::WriteRow kRangeWriter[] = {
    {"WriteUserRange", COMMON_COMMAND_35, {ReadMethod{"ReadValue20mA"}}, shapes::ReReads::always},
};

// ---- Replaced library methods and page readers -----------------------------

void ReadDetailedInfo(Host& h) {
  h.call("ReadBasicSetting");
  h.call("ReadAdvancedMenu");
}

// Universal command 3 carries the PV and the loop current alike.
void RefreshPV(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_3); }
void RefreshAO(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_3); }

// The device reports its status without a self test first.
void RefreshStatus(Host& h) {
  h.ReadCommand(COMMON_COMMAND_48);
  h.ZOV_RefreshItems();
}

void ReadBasicSetting(Host& h) {
  h.call("ReadMeasureUnitType");
  h.call("RefreshPV");
  h.call("RefreshAO");
  h.call("RefreshVortexFreq");
  h.call("ReadTemperatureUnit");
  h.call("ReadDateTimeUnit");
}

void ReadAdvancedMenu(Host& h) {
  h.call("RefreshTotalizerSum");
  h.call("ReadLanguage");
  h.call("ReadDisplayDamping");
  h.call("ReadTotalizerUnit");
  h.call("ReadCurrentSpan");
  h.call("ReadSimulationCurrent");
  h.call("ReadApplication");
  h.call("ReadOPTemp");
  h.call("ReadOffLFCutOff");
  h.call("ReadZeroReturn");
  h.call("ReadCalibrationDate");
  h.call("ReadKfactor");
  h.call("ReadMeterBodyMB");
  h.call("ReadAmplification");
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_set_var_flag(package);
  package.define({
      {"ReadDetailedInfo", ReadDetailedInfo},
      {"RefreshPV", RefreshPV},
      {"RefreshAO", RefreshAO},
      {"RefreshStatus", RefreshStatus},
      {"WritePvUnit", WritePvUnit},
      {"ReadBasicSetting", ReadBasicSetting},
      {"ReadAdvancedMenu", ReadAdvancedMenu},
      {"ReadMeasureUnitType", ReadMeasureUnitType},
      {"ReadPVUnit", ReadPVUnit},
  });
  hart::shapes::define_writes(package, kRangeWriter);
  hart::shapes::define_selector_reads(package, kReads);
  hart::shapes::define_forwarding_reads(package, kForwardingReads);
  hart::shapes::define_selector_writes(package, kWrites);
}
