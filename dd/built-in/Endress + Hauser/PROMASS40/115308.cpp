// PROMASS40, device revision 8: part of the table is Endress + Hauser/promag10_items.hpp.
// A mass flowmeter built on the PROMAG10 item command pairs: the methods the
// two share come from PROMAG10's rows, the methods that differ and the items of
// this device alone have rows here. Every write re-reads whatever its result
// and hands nothing back; no write dispatches on a mode.
#include <string_view>

#include "dd/built-in/Endress + Hauser/promag10_items.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;

// A name ending in _R stands where a command reads and one ending in _W where it writes. The two
// volume read commands here appear in kHook alone, because ReadVolumeFlowUnit and ReadVolumeUnit
// are taken over from PROMAG10's rows; their write commands belong to kDiffering.
HART_COMMAND(VOLUME_FLOW_UNIT_R);
HART_COMMAND(VOLUME_FLOW_UNIT_W);
HART_COMMAND(VOLUME_UNIT_R);
HART_COMMAND(VOLUME_UNIT_W);
// These three writes have no read command beside them: ReadAccessCode, ReadCurrentSpan and
// ReadOperationMode come through kSharedItemMethods, while the write bodies stand in kDiffering.
HART_COMMAND(ACCESS_CODE_W);
HART_COMMAND(CURRENT_SPAN_W);
HART_COMMAND(OPERATION_MODE_W);
// Read20mAValue, which sends this command, is the first re-read in kAfterFlowUnit, so it also runs
// after a write of the mapping or of a mass, volume or corrected volume flow unit.
HART_COMMAND(VALUE_20MA_R);
HART_COMMAND(VALUE_20MA_W);
HART_COMMAND(CONTRAST_LCD_R);
HART_COMMAND(CONTRAST_LCD_W);
// An item that is read but not written. WriteMassUnit re-reads it through ReadOverFlow; the volume
// and corrected volume unit writes list no re-read.
HART_COMMAND(OVERFLOW_R);
HART_COMMAND(MASS_FLOW_UNIT_R);
HART_COMMAND(MASS_FLOW_UNIT_W);
HART_COMMAND(MASS_UNIT_R);
HART_COMMAND(MASS_UNIT_W);
HART_COMMAND(COR_VOLUME_FLOW_UNIT_R);
HART_COMMAND(COR_VOLUME_FLOW_UNIT_W);
HART_COMMAND(COR_VOLUME_UNIT_R);
HART_COMMAND(COR_VOLUME_UNIT_W);
HART_COMMAND(REF_DENSITY_UNIT_R);
HART_COMMAND(REF_DENSITY_UNIT_W);
HART_COMMAND(LENGTH_UNIT_R);
HART_COMMAND(LENGTH_UNIT_W);
HART_COMMAND(MASS_FLOW_R);
HART_COMMAND(VOLUME_FLOW_R);
HART_COMMAND(COR_VOLUME_FLOW_R);
HART_COMMAND(REF_DENSITY_R);
HART_COMMAND(DIAPLSY_FORMAT_R);
HART_COMMAND(DIAPLSY_FORMAT_W);
HART_COMMAND(DISPLAY_DAMPING_R);
HART_COMMAND(DISPLAY_DAMPING_W);
HART_COMMAND(BACKLIGHT_LCD_R);
HART_COMMAND(BACKLIGHT_LCD_W);
HART_COMMAND(TOTALIZER_MODE_R);
HART_COMMAND(TOTALIZER_MODE_W);
// The write of this item re-reads the item itself, so the stored value is fetched again after the
// reset is sent.
HART_COMMAND(RESET_ALL_TOTALIZER_R);
HART_COMMAND(RESET_ALL_TOTALIZER_W);
HART_COMMAND(FAIL_SAFE_ALL_TOTALIZER_R);
HART_COMMAND(FAIL_SAFE_ALL_TOTALIZER_W);
// The row for WritePvDamp leaves its read half empty, so this write has no counterpart in this
// package's own tables.
HART_COMMAND(PV_DAMP_W);
HART_COMMAND(CURRENT_FAIL_SAFE_MODE_R);
HART_COMMAND(CURRENT_FAIL_SAFE_MODE_W);
HART_COMMAND(AO_R);
HART_COMMAND(END_VALUE_FREQ_R);
HART_COMMAND(END_VALUE_FREQ_W);
HART_COMMAND(VALUE_F_HIGH_R);
HART_COMMAND(VALUE_F_HIGH_W);
HART_COMMAND(ACTUAL_FREQ_R);
HART_COMMAND(PULSE_FREQ_FAIL_SAFE_MODE_R);
HART_COMMAND(PULSE_FREQ_FAIL_SAFE_MODE_W);
HART_COMMAND(PULS_FREQ_FAIL_SAFE_VALUE_R);
HART_COMMAND(PULS_FREQ_FAIL_SAFE_VALUE_W);
// The methods for the on value are named ReadLFCutoff and WriteLFCutoff, without "On". After a
// flow unit change kAfterFlowUnit re-reads this on value but not the off value below.
HART_COMMAND(ONVALUE_LF_CUTOFF_R);
HART_COMMAND(ONVALUE_LF_CUTOFF_W);
HART_COMMAND(OFFVALUE_LF_CUTOFF_R);
HART_COMMAND(OFFVALUE_LF_CUTOFF_W);
HART_COMMAND(EPD_VALUE_LOW_R);
HART_COMMAND(EPD_VALUE_LOW_W);
HART_COMMAND(EPD_RESPONSE_TIME_R);
HART_COMMAND(EPD_RESPONSE_TIME_W);
HART_COMMAND(INSERT_DIRECTION_SENSOR_R);
HART_COMMAND(INSERT_DIRECTION_SENSOR_W);
HART_COMMAND(FLOW_DAMPING_R);
HART_COMMAND(FLOW_DAMPING_W);
// The reverse of the three write-only commands above: the read differs from PROMAG10's and stands
// in kDiffering, while WriteTimeConstant is shared.
HART_COMMAND(TIME_CONSTANT_R);

// Methods of the same name and body as PROMAG10's, taken from its rows.
constexpr std::string_view kSharedItemMethods[] = {
    "ReadSum", "ReadVolumeFlowUnit", "ReadVolumeUnit", "ReadLanguage", "WriteLanguage", "ReadAccessCode",
    "ReadTestDisplay", "WriteTestDisplay", "ReadResetTotalizer", "WriteResetTotalizer", "ReadCurrentSpan",
    "ReadOperationMode", "ReadPulseValue", "WritePulseValue", "ReadPulseWidth", "WritePulseWidth",
    "WriteTimeConstant", "ReadOutputSignal", "WriteOutputSignal", "ReadEmptyPipeDetect", "WriteEmptyPipeDetect",
    "ReadMeasuringMode", "WriteMeasuringMode", "ReadPositiveZeroReturn", "WritePositiveZeroReturn",
    "ReadZeroPoint", "WriteZeroPoint",
};
// Compares the list with PROMAG10's rows at compile time, so a shared name that is misspelled here
// or renamed there stops the build instead of surfacing when the package is loaded.
static_assert(shapes::item_methods_exist(promag10::kItems, kSharedItemMethods));

// A new flow unit or mapping changes the values shown in it: the 20 mA value,
// the f-high value and the on value of the low-flow cut-off.
constexpr shapes::Steps kAfterFlowUnit{MethodCall{"Read20mAValue"}, MethodCall{"ReadValueFHigh"},
                                            MethodCall{"ReadLFCutoff"}};

// ReadDetailedInfo is a list of nine steps: the variable mapping (common command 50) followed by
// eight unit reads. The steps name commands directly, not read methods, so the hook does not
// depend on which table defines a unit's read method.
constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {COMMON_COMMAND_50, MASS_FLOW_UNIT_R, MASS_UNIT_R, VOLUME_FLOW_UNIT_R, VOLUME_UNIT_R, COR_VOLUME_FLOW_UNIT_R,
      COR_VOLUME_UNIT_R, REF_DENSITY_UNIT_R, LENGTH_UNIT_R}},
};

// Methods of PROMAG10's names whose bodies differ here.
constexpr shapes::ItemPair kDiffering[] = {
    {{}, {}, "WriteVolumeFlowUnit", VOLUME_FLOW_UNIT_W, kAfterFlowUnit},
    {{}, {}, "WriteVolumeUnit", VOLUME_UNIT_W},
    {{}, {}, "WriteAccessCode", ACCESS_CODE_W, {MethodCall{"ReadAccessCode"}}},
    {{}, {}, "WriteCurrentSpan", CURRENT_SPAN_W},
    {{}, {}, "WriteOperationMode", OPERATION_MODE_W},
    {"ReadTimeConstant", TIME_CONSTANT_R, {}, {}},
};

// The items of this device alone.
constexpr shapes::ItemPair kItemsOfPromass40[] = {
    // mapping and units
    {"ReadVarMapping", COMMON_COMMAND_50, "WriteVarMapping", COMMON_COMMAND_51, kAfterFlowUnit},
    {"ReadMassFlowUnit", MASS_FLOW_UNIT_R, "WriteMassFlowUnit", MASS_FLOW_UNIT_W, kAfterFlowUnit},
    {"ReadMassUnit", MASS_UNIT_R, "WriteMassUnit", MASS_UNIT_W, {MethodCall{"ReadOverFlow"}}},
    {"ReadCorVolumeFlowUnit", COR_VOLUME_FLOW_UNIT_R, "WriteCorVolumeFlowUnit", COR_VOLUME_FLOW_UNIT_W,
     kAfterFlowUnit},
    {"ReadCorVolumeUnit", COR_VOLUME_UNIT_R, "WriteCorVolumeUnit", COR_VOLUME_UNIT_W},
    {"ReadRefDensityUnit", REF_DENSITY_UNIT_R, "WriteRefDensityUnit", REF_DENSITY_UNIT_W},
    {"ReadLengthUnit", LENGTH_UNIT_R, "WriteLengthUnit", LENGTH_UNIT_W},
    // measured values
    {"ReadMassFlow", MASS_FLOW_R, {}, {}},
    {"ReadVolumeFlow", VOLUME_FLOW_R, {}, {}},
    {"ReadCorVolumeFlow", COR_VOLUME_FLOW_R, {}, {}},
    {"ReadRefDensity", REF_DENSITY_R, {}, {}},
    // display
    {"ReadDisplayFormat", DIAPLSY_FORMAT_R, "WriteDisplayFormat", DIAPLSY_FORMAT_W},
    {"ReadDisplayDamping", DISPLAY_DAMPING_R, "WriteDisplayDamping", DISPLAY_DAMPING_W},
    {"ReadLcdContrast", CONTRAST_LCD_R, "WriteLcdContrast", CONTRAST_LCD_W},
    {"ReadLcdBackLight", BACKLIGHT_LCD_R, "WriteLcdBackLight", BACKLIGHT_LCD_W},
    // totalizers
    {"ReadOverFlow", OVERFLOW_R, {}, {}},
    {"ReadTotalizerMode", TOTALIZER_MODE_R, "WriteTotalizerMode", TOTALIZER_MODE_W},
    {"ReadResetAllTotalizer", RESET_ALL_TOTALIZER_R, "WriteResetAllTotalizer", RESET_ALL_TOTALIZER_W,
     {MethodCall{"ReadResetAllTotalizer"}}},
    {"ReadAllTotalizerFailSafeMode", FAIL_SAFE_ALL_TOTALIZER_R, "WriteAllTotalizerFailSafeMode",
     FAIL_SAFE_ALL_TOTALIZER_W},
    // current output
    {"Read20mAValue", VALUE_20MA_R, "Write20mAValue", VALUE_20MA_W},
    {{}, {}, "WritePvDamp", PV_DAMP_W},
    {"ReadCurrentFailSafeMode", CURRENT_FAIL_SAFE_MODE_R, "WriteCurrentFailSafeMode", CURRENT_FAIL_SAFE_MODE_W},
    {"ReadAO", AO_R, {}, {}},
    // pulse and frequency output
    {"ReadEndValueFreq", END_VALUE_FREQ_R, "WriteEndValueFreq", END_VALUE_FREQ_W},
    {"ReadValueFHigh", VALUE_F_HIGH_R, "WriteValueFHigh", VALUE_F_HIGH_W},
    {"ReadActualFreq", ACTUAL_FREQ_R, {}, {}},
    {"ReadPulseFreqFailSafeMode", PULSE_FREQ_FAIL_SAFE_MODE_R, "WritePulseFreqFailSafeMode",
     PULSE_FREQ_FAIL_SAFE_MODE_W},
    {"ReadPulseFreqFailSafeValue", PULS_FREQ_FAIL_SAFE_VALUE_R, "WritePulseFreqFailSafeValue",
     PULS_FREQ_FAIL_SAFE_VALUE_W},
    // process
    {"ReadLFCutoff", ONVALUE_LF_CUTOFF_R, "WriteLFCutoff", ONVALUE_LF_CUTOFF_W},
    {"ReadOffValueLFCutoff", OFFVALUE_LF_CUTOFF_R, "WriteOffValueLFCutoff", OFFVALUE_LF_CUTOFF_W},
    {"ReadEPDValueLow", EPD_VALUE_LOW_R, "WriteEPDValueLow", EPD_VALUE_LOW_W},
    {"ReadEPDResponseTime", EPD_RESPONSE_TIME_R, "WriteEPDResponseTime", EPD_RESPONSE_TIME_W},
    {"ReadInsertDirectionSensor", INSERT_DIRECTION_SENSOR_R, "WriteInsertDirectionSensor",
     INSERT_DIRECTION_SENSOR_W},
    {"ReadFlowDamp", FLOW_DAMPING_R, "WriteFlowDamp", FLOW_DAMPING_W},
};

}  // namespace

// The library comes first, then the tables. PROMAG10's pairs are filtered by kSharedItemMethods,
// so a method must be either in that list or in a table here: WriteVolumeFlowUnit, for example, is
// absent from the list because kDiffering defines it. Re-reads are given by name and cross the
// tables: WriteVolumeFlowUnit in kDiffering needs Read20mAValue from kItemsOfPromass40, and
// WriteAccessCode needs the shared ReadAccessCode. Dropping a read row therefore means checking
// the re-read lists of the other tables. The same kPolicy goes to all three calls that build item
// methods, so shared and own methods follow one policy.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  using hart::promag10::kPolicy;
  // RefreshPV and RefreshAO are PROMAG10's too.
  hart::shapes::define_reads(package, hart::promag10::kRefreshes);
  hart::shapes::define_item_methods(package, hart::promag10::kItems, kPolicy, kSharedItemMethods);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_item_pairs(package, kDiffering, kPolicy);
  hart::shapes::define_item_pairs(package, kItemsOfPromass40, kPolicy);
}
