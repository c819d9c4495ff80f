// PROWIRL72 vortex flowmeter, device revision 7. Every device parameter is
// reached by its parameter code through the six parameter selectors: reads
// fetch a group of parameters in one exchange, writes send one parameter. The
// package shows nothing and asks nothing; its methods only set selectors and
// exchange commands.
#include <optional>

#include "dd/shapes/rows.hpp"
#include "dd/shapes/selector.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::Forward;
using shapes::Hands;
using shapes::MethodCall;
using shapes::ReadRow;
using shapes::ReReads;
using shapes::WriteRow;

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
constexpr shapes::SelectorCodes kMeasureCodes{0x038401, 0x036401, 0x036601, 0x036801};

// The PV unit by measuring type, tested in this order; the row without a type
// takes every other value. The number behind _204_ is the unit's position
// among the three flow units.
struct PvUnit {
  std::optional<Int> measure_type;
  Command read;
  shapes::SelectorCodes code;  // into selector 1 by WritePvUnit
};
constexpr PvUnit kPvUnits[] = {
    {0xF011, READ_MEASURE_PV_UNIT_204_2, {0x036601}},        // volume flow
    {0xF010, READ_MEASURE_PV_UNIT_204_1, {0x036401}},        // mass flow
    {std::nullopt, READ_MEASURE_PV_UNIT_204_3, {0x036801}},  // corrected volume flow
};

// Dispatches on the measuring type the store holds now; it is not read from
// the device first.
const PvUnit& pv_unit(Host& h) {
  const Int measure_type = h._ivar_value(VAR_MEASURE_UNIT_TYPE);
  for (const PvUnit& row : kPvUnits)
    if (!row.measure_type || *row.measure_type == measure_type) return row;
  return kPvUnits[std::size(kPvUnits) - 1];
}

void ReadPVUnit(Host& h) { shapes::run_read(h, pv_unit(h).read, kMeasureCodes); }

// The PV unit read that follows dispatches on the measuring type just read.
void ReadMeasureUnitType(Host& h) {
  shapes::run_read(h, READ_MEASURE_TYPE_204, kMeasureCodes);
  h.call("ReadPVUnit");
}

// After a refused write the store still shows the unit the user chose; the
// re-read puts back the one the device keeps.
constexpr shapes::Steps kPvUnitReadBack{MethodCall{"ReadPVUnit"}};

std::optional<Int> WritePvUnit(Host& h) {
  return shapes::run_write(h, WriteRow{"WritePvUnit", WRITE_PV_UNIT_175, kPvUnitReadBack, ReReads::after_failure,
                                       Hands::send_result, pv_unit(h).code});
}

// ---- Selector reads and selector writes ------------------------------------

// Each selector read command with the codes that its read method puts into
// selectors 1 to n, followed by the read methods that only call that method
// (directly or through one another), so that they make the same exchange.
// The measuring type and PV unit reads dispatch, so they stand above.
constexpr ReadRow kReads[] = {
    // read methods                                 selector read command, or the method called   codes
    {{"ReadTemperatureUnit"}, READ_TEMPERATURE_LENGTH_UNIT_204, {0x036A01, 0x036D01, 0x038001}},
    {{"ReadLengthUnit", "ReadDensityUnit"}, Forward{"ReadTemperatureUnit"}},
    {{"ReadDateTimeUnit"}, READ_FORMAT_DATE_TIME_204, {0x037A01, 0x037B01, 0x039B01}},
    {{"RefreshVortexFreq", "RefreshVelocity"}, PRIVATE_COMMAND_202, {0x02F401, 0x02F501, 0x02A001}},
    {{"RefreshTotalizerSum", "RefreshOverFlow"}, READ_SUM_OVERFLOW_204, {0x076E01, 0x076F01}},
    {{"ReadLanguage"}, READ_LANGUAGE_ACCESS_CODE_204, {0x067A01, 0x066401, 0x066E01, 0x066F01}},
    {{"ReadAccessCode"}, Forward{"ReadLanguage"}},
    {{"ReadDisplayDamping"}, READ_DISPLAY_INFO_204, {0x066601, 0x066701, 0x067801}},
    {{"ReadLcdContrast"}, Forward{"ReadDisplayDamping"}},
    {{"ReadTestDisplay"}, Forward{"ReadLcdContrast"}},
    {{"ReadTotalizerUnit"}, READ_TOTALIZERUNIT_RESET_SAFEMODE_204, {0x076601, 0x076501, 0x076701, 0x076B01, 0x076901}},
    {{"ReadResetTotalizer"}, Forward{"ReadTotalizerUnit"}},
    {{"ReadTotalizerFailSafeMode"}, Forward{"ReadResetTotalizer"}},
    {{"ReadCurrentSpan"}, READ_CURRENT_OUTPUT_INFO_204, {0x0B6501, 0x0B6701, 0x0B6901, 0x0B6A01}},
    {{"ReadValue20mA"}, Forward{"ReadCurrentSpan"}},
    {{"ReadTimeConstant"}, Forward{"ReadValue20mA"}},
    {{"ReadCurrentFailSafeMode"}, Forward{"ReadTimeConstant"}},
    {{"ReadSimulationCurrent"}, READ_SIMULATION_CURRENT_204, {0x0B6B01, 0x0B6C01, 0x0B6D01, 0x0B6E01}},
    {{"ReadApplication"}, READ_PROCESS_APPLICATION_204, {0x20A301, 0x20A501, 0x207B01}},
    {{"ReadOPDensity"}, Forward{"ReadApplication"}},
    {{"ReadOPTemp"}, READ_TEMP_PIPE_LF_204, {0x20A601, 0x20A701, 0x207F01}},
    {{"ReadMatingPipeDiam"}, Forward{"ReadOPTemp"}},
    {{"ReadLFCutOff"}, Forward{"ReadMatingPipeDiam"}},
    {{"ReadOffLFCutOff"}, READ_LFOFF_WARNING_204, {0x206601, 0x20CD01, 0x20CE01}},
    {{"ReadVelocityWarning", "ReadLimitVelocity"}, Forward{"ReadOffLFCutOff"}},
    {{"ReadZeroReturn"}, READ_ZERO_DAMPING_204, {0x216601, 0x216B01}},
    {{"ReadFlowDamping"}, Forward{"ReadZeroReturn"}},
    {{"ReadCalibrationDate"}, READ_CALIBRATION_DATE_174, {0x4BA501}},
    {{"ReadKfactor"}, READ_K_FACTOR_204, {0x4B6401, 0x4B6501, 0x4B6701, 0x4B6801}},
    {{"ReadKfactorCompens"}, Forward{"ReadKfactor"}},
    {{"ReadMeterBodyMB"}, READ_METER_BODY_MB_204, {0x4B6C01, 0x4B6B01, 0x4B6D01}},
    {{"ReadAmplification"}, READ_AMPLIFICATION_204, {0x4B6E01, 0x4B7201, 0x4B7101}},
};

// Each row: the write method, the selector write command, the dependent
// re-reads, and the code in selector 1. The re-reads run after the send
// whatever its result (they set the selectors anew, so they come after it),
// and each method returns the send's result. A new measuring type changes the
// PV unit, the 20 mA value and the low-flow cut-off; a new unit changes the
// values shown in it. WritePvUnit dispatches, so it stands above.
constexpr ReReads kAlways = ReReads::always;
constexpr Hands kResult = Hands::send_result;
constexpr WriteRow kWrites[] = {
    {"WriteMeasureUnitType", WRITE_MEASURE_UNIT_175,
     {MethodCall{"ReadPVUnit"}, MethodCall{"ReadValue20mA"}, MethodCall{"ReadLFCutOff"}}, kAlways, kResult, {0x038401}},
    {"WriteTemperatureUnit", WRITE_TEMPERATURE_UNIT_175, {MethodCall{"ReadOPTemp"}}, kAlways, kResult, {0x036D01}},
    {"WriteLengthUnit", WRITE_LENGTH_UNIT_175, {MethodCall{"ReadMatingPipeDiam"}}, kAlways, kResult, {0x038001}},
    {"WriteDensityUnit", WRITE_DENSITY_UNIT_175, {MethodCall{"ReadOPDensity"}}, kAlways, kResult, {0x036A01}},
    {"WriteDateTimeUnit", WRITE_FORMAT_DATE_TIME_175, {MethodCall{"ReadCalibrationDate"}}, kAlways, kResult,
     {0x039B01}},
    {"WriteLanguage", WRITE_LANGUAGE_175, {}, kAlways, kResult, {0x066401}},
    {"WriteAccessCode", WRITE_ACCESS_CODE_175, {MethodCall{"ReadAccessCode"}}, kAlways, kResult, {0x066E01}},
    {"WriteDisplayDamping", WRITE_DISPLAY_DAMPING_175, {}, kAlways, kResult, {0x066601}},
    {"WriteLcdContrast", WRITE_CONTRAST_LCD_175, {}, kAlways, kResult, {0x066701}},
    {"WriteTestDisplay", WRITE_TEST_DISPLAY_175, {MethodCall{"ReadTestDisplay"}}, kAlways, kResult, {0x067801}},
    {"WriteTotalizerUnit", WRITE_TOTALIZER_UNIT_175, {}, kAlways, kResult, {0x076601}},
    {"WriteResetTotalizer", WRITE_RESET_TOTALIZER_175, {MethodCall{"ReadResetTotalizer"}}, kAlways, kResult,
     {0x076B01}},
    {"WriteTotalizerFailSafeMode", WRITE_TOTALIZER_FAIL_SAFE_MODE_175, {}, kAlways, kResult, {0x076901}},
    {"WriteCurrentSpan", WRITE_CURRENT_SPAN_175, {}, kAlways, kResult, {0x0B6501}},
    {"WriteValue20mA", WRITE_20MA_VALUE_175, {}, kAlways, kResult, {0x0B6701}},
    {"WriteTimeConstant", WRITE_TIME_CONSTANT_175, {}, kAlways, kResult, {0x0B6901}},
    {"WriteCurrentFailSafeMode", WRITE_CURRENT_FAIL_SAFE_MODE_175, {}, kAlways, kResult, {0x0B6A01}},
    {"WriteSimulationCurrent", WRITE_SIMULATION_CURRENT_175, {}, kAlways, kResult, {0x0B6C01}},
    {"WriteApplication", WRITE_PROCESS_APPLICATION_175, {}, kAlways, kResult, {0x20A301}},
    {"WriteOPDensity", WRITE_OPERATION_DENSITY_175, {}, kAlways, kResult, {0x20A501}},
    {"WriteOPTemp", WRITE_OPERATION_TEMPERATURE_175, {}, kAlways, kResult, {0x20A601}},
    {"WriteMatingPipeDiam", WRITE_MATING_PIPE_DIAM_175, {}, kAlways, kResult, {0x20A701}},
    {"WriteLFCutOff", WRITE_LF_CUTOFF_ON_VALUE_175, {}, kAlways, kResult, {0x207F01}},
    {"WriteOffLFCutOff", WRITE_LF_CUTOFF_OFF_VALUE_175, {}, kAlways, kResult, {0x206601}},
    {"WriteVelocityWarning", WRITE_VELOCITY_WARNING_175, {}, kAlways, kResult, {0x20CD01}},
    {"WriteLimitVelocity", WRITE_LIMIT_VELOCITY_175, {}, kAlways, kResult, {0x20CE01}},
    {"WriteZeroReturn", WRITE_POS_ZERO_RETURN_175, {}, kAlways, kResult, {0x216601}},
    {"WriteFlowDamping", WRITE_FLOW_DAMPING_175, {}, kAlways, kResult, {0x216B01}},
    {"WriteMeterBodyMB", WRITE_METER_BODY_MB_175, {}, kAlways, kResult, {0x4B6C01}},
    {"WriteAmplification", WRITE_AMPLIFICATION_175, {}, kAlways, kResult, {0x4B6E01}},
};

// ---- Replaced library methods and page readers -----------------------------

// Universal command 3 carries the PV and the loop current alike.
constexpr ReadRow kRefreshes[] = {{{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3}};

// The range write: the 20 mA value it sets is shown from the current output
// group, so that group is read back, also after a refusal.
constexpr WriteRow kRangeWriter[] = {
    {"WriteUserRange", COMMON_COMMAND_35, {MethodCall{"ReadValue20mA"}}, ReReads::always},
};

// The device reports its status without a self test first.
void RefreshStatus(Host& h) {
  h.ReadCommand(COMMON_COMMAND_48);
  h.ZOV_RefreshItems();
}

// The device-information hook reads the basic page, then the advanced page.
constexpr shapes::Step kAdvancedMenu[] = {
    MethodCall{"RefreshTotalizerSum"}, MethodCall{"ReadLanguage"},        MethodCall{"ReadDisplayDamping"},
    MethodCall{"ReadTotalizerUnit"},   MethodCall{"ReadCurrentSpan"},     MethodCall{"ReadSimulationCurrent"},
    MethodCall{"ReadApplication"},     MethodCall{"ReadOPTemp"},          MethodCall{"ReadOffLFCutOff"},
    MethodCall{"ReadZeroReturn"},      MethodCall{"ReadCalibrationDate"}, MethodCall{"ReadKfactor"},
    MethodCall{"ReadMeterBodyMB"},     MethodCall{"ReadAmplification"},
};
constexpr shapes::StepMethod kPageReaders[] = {
    {"ReadDetailedInfo", {MethodCall{"ReadBasicSetting"}, MethodCall{"ReadAdvancedMenu"}}},
    {"ReadBasicSetting",
     {MethodCall{"ReadMeasureUnitType"}, MethodCall{"RefreshPV"}, MethodCall{"RefreshAO"},
      MethodCall{"RefreshVortexFreq"}, MethodCall{"ReadTemperatureUnit"}, MethodCall{"ReadDateTimeUnit"}}},
    {"ReadAdvancedMenu", kAdvancedMenu},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_set_var_flag(package);
  hart::shapes::define_step_methods(package, kPageReaders);
  hart::shapes::define_reads(package, kRefreshes);
  package.define({
      {"RefreshStatus", RefreshStatus},
      {"ReadMeasureUnitType", ReadMeasureUnitType},
      {"ReadPVUnit", ReadPVUnit},
      {"WritePvUnit", WritePvUnit},
  });
  hart::shapes::define_writes(package, kRangeWriter);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
}
