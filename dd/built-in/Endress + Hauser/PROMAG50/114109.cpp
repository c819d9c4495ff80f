// PROMAG50 volume flowmeter, device revision 9. Every device parameter is
// reached by its parameter code through the six parameter selectors: a read
// fetches a group of parameters in one exchange, a write sends one parameter.
// The package shows nothing and asks nothing.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/selector.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::Hands;
using shapes::MethodCall;
using shapes::ReadRow;
using shapes::ReReads;
using shapes::WriteRow;

HART_COMMAND(READ_VOLUME_FLOW);
HART_COMMAND(READ_ACTUALCURRENT_FAILSAFEMODE);
HART_COMMAND(READ_SUM1_OVERFLOW1);
HART_COMMAND(READ_SUM_TOTALIZER1);
HART_COMMAND(READ_SUM2_OVERFLOW2);
HART_COMMAND(READ_SUM_TOTALIZER2);
HART_COMMAND(READ_SYSTEM_UNIT);
HART_COMMAND(READ_OPERATION);
HART_COMMAND(READ_ASSIGNLINE_FORMAT);
HART_COMMAND(READ_DISPLAYDAMP_CONTRASTLCD_BACKLIGHT);
HART_COMMAND(READ_TEST_DISPLAY);
HART_COMMAND(READ_TOTALIZER1_INFO);
HART_COMMAND(READ_TOTALIZER2_HANDLING);
HART_COMMAND(READ_CURRENT_ASSIGN_SPAN_20MA_TIMECONSTANT);
HART_COMMAND(READ_SIMULATION_CURRENT);
HART_COMMAND(READ_LFASSIGN_LF_EPD);
HART_COMMAND(READ_EPD_ADJUSTMENT);
HART_COMMAND(READ_INSTALDIR_MEASUREMODE_ZERORETURN);
HART_COMMAND(READ_DAMP_INTEGRATION);
HART_COMMAND(READ_CALIBRATION_DATE);
HART_COMMAND(READ_CALIBFACTOR_ZEROPOINT);
HART_COMMAND(READ_MEASUREPERIOD_OVERVOLTTIME);
HART_COMMAND(WRITE_VOLUME_FLOW_UNIT);
HART_COMMAND(WRITE_VOLUME_UNIT);
HART_COMMAND(WRITE_LENGTH_UNIT);
HART_COMMAND(WRITE_FORMAT_DATE);
HART_COMMAND(WRITE_LANGUAGE);
HART_COMMAND(WRITE_ACCESS_CODE);
HART_COMMAND(WRITE_ASSIGN_LINE1);
HART_COMMAND(WRITE_ASSIGN_LINE2);
HART_COMMAND(WRITE_FORMAT);
HART_COMMAND(WRITE_DISPLAY_DAMPING);
HART_COMMAND(WRITE_CONTRAST_LCD);
HART_COMMAND(WRITE_BACKLIGHT_LCD);
HART_COMMAND(WRITE_TEST_DISPLAY);
HART_COMMAND(WRITE_ASSIGN_TOTALIZER1);
HART_COMMAND(WRITE_UNIT_TOTALIZER1);
HART_COMMAND(WRITE_MODE_TOTALIZER1);
HART_COMMAND(WRITE_RESET_TOTALIZER1);
HART_COMMAND(WRITE_ASSIGN_TOTALIZER2);
HART_COMMAND(WRITE_UNIT_TOTALIZER2);
HART_COMMAND(WRITE_MODE_TOTALIZER2);
HART_COMMAND(WRITE_RESET_TOTALIZER2);
HART_COMMAND(WRITE_RESET_ALL_TOTALIZER);
HART_COMMAND(WRITE_FAIL_SAFE_ALL_TOTALIZER);
HART_COMMAND(WRITE_ASSIGN_CURRENT);
HART_COMMAND(WRITE_CURRENT_SPAN);
HART_COMMAND(WRITE_20MA_VALUE);
HART_COMMAND(WRITE_TIME_CONSTANT);
HART_COMMAND(WRITE_FAIL_SAFE_MODE);
HART_COMMAND(WRITE_SIMULATION_CURRENT_SWITCH);
HART_COMMAND(WRITE_ASSIGN_LF_CUTOFF);
HART_COMMAND(WRITE_LF_CUTOFF_ON_VALUE);
HART_COMMAND(WRITE_LF_CUTOFF_OFF_VALUE);
HART_COMMAND(WRITE_EMPTY_PIPE_DET);
HART_COMMAND(WRITE_EPD_ADJUSTMENT);
HART_COMMAND(WRITE_INSTAL_DIR_SENSOR);
HART_COMMAND(WRITE_MEASURING_MODE);
HART_COMMAND(WRITE_POS_ZERO_RETURN);
HART_COMMAND(WRITE_SYSTEM_DAMPING);

// Each selector read command with the codes its read methods put into
// selectors 1 to n, in the order of the command's layout; the methods of one
// row make the same exchange. The fail-safe mode of the current output comes
// with the actual current, the reset and the fail-safe mode of all totalizers
// with totalizer 2.
constexpr ReadRow kReads[] = {
    {{"RefreshVolumeFlow", "ReadVolumeFlow"}, READ_VOLUME_FLOW, {0x026A01}},
    {{"RefreshActualCurrent", "ReadActualCurrent"}, READ_ACTUALCURRENT_FAILSAFEMODE, {0x0B6A01, 0x0B6B01}},
    {{"RefreshSum1"}, READ_SUM1_OVERFLOW1, {0x076E01, 0x076F01}},
    {{"ReadSum1"}, READ_SUM_TOTALIZER1, {0x076E01, 0x076F01}},
    {{"RefreshSum2"}, READ_SUM2_OVERFLOW2, {0x086E01, 0x086F01}},
    {{"ReadSum2"}, READ_SUM_TOTALIZER2, {0x086E01, 0x086F01}},
    {{"ReadSystemUnit"}, READ_SYSTEM_UNIT, {0x036601, 0x036701, 0x038001, 0x039B01, 0x279A01}},
    {{"ReadOperation"}, READ_OPERATION, {0x066401, 0x066E01, 0x066F01, 0x06B401}},
    {{"ReadAssigneLineFormat"}, READ_ASSIGNLINE_FORMAT, {0x068201, 0x068301, 0x068701, 0x068501}},
    {{"ReadDisplayDampContrastBacklight"}, READ_DISPLAYDAMP_CONTRASTLCD_BACKLIGHT, {0x066601, 0x066701, 0x06B001}},
    {{"ReadTestDisplay"}, READ_TEST_DISPLAY, {0x067801, 0x067A01}},
    {{"ReadTotalizer1Info"}, READ_TOTALIZER1_INFO, {0x076401, 0x076601, 0x076801, 0x076B01}},
    {{"ReadTotalizer2Handling"}, READ_TOTALIZER2_HANDLING,
     {0x086401, 0x086601, 0x086801, 0x086B01, 0x076C01, 0x076A01}},
    {{"ReadCurrentAssignSpan20mATimeConstant"}, READ_CURRENT_ASSIGN_SPAN_20MA_TIMECONSTANT,
     {0x0B6401, 0x0B6501, 0x0B6701, 0x0B6901}},
    {{"ReadSimulationCurrent"}, READ_SIMULATION_CURRENT, {0x0B6C01, 0x0B6D01, 0x0B6E01}},
    {{"ReadLfAssignLfEPD"}, READ_LFASSIGN_LF_EPD, {0x206401, 0x207F01, 0x206601, 0x206701}},
    {{"ReadEPDAdjust"}, READ_EPD_ADJUSTMENT, {0x206F01, 0x207001, 0x206801}},
    {{"ReadInstalModeZeroReturn"}, READ_INSTALDIR_MEASUREMODE_ZERORETURN, {0x216401, 0x216501, 0x216601}},
    {{"ReadDampIntegration"}, READ_DAMP_INTEGRATION, {0x216701, 0x216801}},
    {{"ReadCalibrationDate"}, READ_CALIBRATION_DATE, {0x227A01}},
    {{"ReadCalibFactorZeroPoint"}, READ_CALIBFACTOR_ZEROPOINT, {0x546401, 0x226401, 0x226601}},
    {{"ReadPeriodOverVoltTime"}, READ_MEASUREPERIOD_OVERVOLTTIME, {0x226A01, 0x226D01, 0x226B01, 0x226C01}},
};

// Universal command 3 carries the PV and the loop current alike.
constexpr ReadRow kRefreshes[] = {
    {{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
};

// Each row: the write method, the selector write command, the dependent
// re-reads and the code in selector 1. The re-reads run after the send
// whatever its result (they set the selectors anew), and each write hands the
// send's result back. A new volume flow unit changes the PV, the 20 mA value
// and the low-flow cut-off; the reset of all totalizers is read with
// totalizer 2.
constexpr ReReads kAlways = ReReads::always;
constexpr Hands kResult = Hands::send_result;
constexpr WriteRow kWrites[] = {
    {"WriteVolumeFlowUnit", WRITE_VOLUME_FLOW_UNIT,
     {UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_14, MethodCall{"ReadCurrentAssignSpan20mATimeConstant"},
      MethodCall{"ReadLfAssignLfEPD"}},
     kAlways, kResult, {0x036601}},
    {"WriteVolumeUnit", WRITE_VOLUME_UNIT, {}, kAlways, kResult, {0x036701}},
    {"WriteLengthUnit", WRITE_LENGTH_UNIT, {}, kAlways, kResult, {0x038001}},
    {"WriteDateTimeUnit", WRITE_FORMAT_DATE, {MethodCall{"ReadCalibrationDate"}}, kAlways, kResult, {0x039B01}},
    {"WriteLanguage", WRITE_LANGUAGE, {}, kAlways, kResult, {0x066401}},
    {"WriteAccessCode", WRITE_ACCESS_CODE, {}, kAlways, kResult, {0x066E01}},
    {"WriteAssignLine1", WRITE_ASSIGN_LINE1, {}, kAlways, kResult, {0x068201}},
    {"WriteAssignLine2", WRITE_ASSIGN_LINE2, {}, kAlways, kResult, {0x068301}},
    {"WriteFormat", WRITE_FORMAT, {}, kAlways, kResult, {0x068501}},
    {"WriteDisplayDamping", WRITE_DISPLAY_DAMPING, {}, kAlways, kResult, {0x066601}},
    {"WriteLcdContrast", WRITE_CONTRAST_LCD, {}, kAlways, kResult, {0x066701}},
    {"WriteLcdBackLight", WRITE_BACKLIGHT_LCD, {}, kAlways, kResult, {0x06B001}},
    {"WriteTestDisplay", WRITE_TEST_DISPLAY, {MethodCall{"ReadTestDisplay"}}, kAlways, kResult, {0x067801}},
    {"WriteAssignTotalizer1", WRITE_ASSIGN_TOTALIZER1, {}, kAlways, kResult, {0x076401}},
    {"WriteUnitTotalizer1", WRITE_UNIT_TOTALIZER1, {}, kAlways, kResult, {0x076601}},
    {"WriteModeTotalizer1", WRITE_MODE_TOTALIZER1, {}, kAlways, kResult, {0x076801}},
    {"WriteResetTotalizer1", WRITE_RESET_TOTALIZER1, {MethodCall{"ReadTotalizer1Info"}},
     kAlways, kResult, {0x076B01}},
    {"WriteAssignTotalizer2", WRITE_ASSIGN_TOTALIZER2, {}, kAlways, kResult, {0x086401}},
    {"WriteUnitTotalizer2", WRITE_UNIT_TOTALIZER2, {}, kAlways, kResult, {0x086601}},
    {"WriteModeTotalizer2", WRITE_MODE_TOTALIZER2, {}, kAlways, kResult, {0x086801}},
    {"WriteResetTotalizer2", WRITE_RESET_TOTALIZER2, {MethodCall{"ReadTotalizer2Handling"}},
     kAlways, kResult, {0x086B01}},
    {"WriteResetAllTotalizer", WRITE_RESET_ALL_TOTALIZER, {MethodCall{"ReadTotalizer2Handling"}},
     kAlways, kResult, {0x076C01}},
    {"WriteAllTotalizerFailSafeMode", WRITE_FAIL_SAFE_ALL_TOTALIZER, {}, kAlways, kResult, {0x076A01}},
    {"WriteAssignCurrent", WRITE_ASSIGN_CURRENT, {}, kAlways, kResult, {0x0B6401}},
    {"WriteCurrentSpan", WRITE_CURRENT_SPAN, {}, kAlways, kResult, {0x0B6501}},
    {"Write20mAValue", WRITE_20MA_VALUE, {}, kAlways, kResult, {0x0B6701}},
    {"WriteTimeConstant", WRITE_TIME_CONSTANT, {}, kAlways, kResult, {0x0B6901}},
    {"WriteFailSafeMode", WRITE_FAIL_SAFE_MODE, {}, kAlways, kResult, {0x0B6A01}},
    {"WriteSimulationCurrent", WRITE_SIMULATION_CURRENT_SWITCH, {}, kAlways, kResult, {0x0B6C01}},
    {"WriteAssignLFCutoff", WRITE_ASSIGN_LF_CUTOFF, {}, kAlways, kResult, {0x206401}},
    {"WriteLFCutoff", WRITE_LF_CUTOFF_ON_VALUE, {}, kAlways, kResult, {0x207F01}},
    {"WriteOffValueLFCutoff", WRITE_LF_CUTOFF_OFF_VALUE, {}, kAlways, kResult, {0x206601}},
    {"WriteEmptyPipeDet", WRITE_EMPTY_PIPE_DET, {}, kAlways, kResult, {0x206701}},
    {"WriteEPDAdjust", WRITE_EPD_ADJUSTMENT, {}, kAlways, kResult, {0x206801}},
    {"WriteInstalDIRSensor", WRITE_INSTAL_DIR_SENSOR, {}, kAlways, kResult, {0x216401}},
    {"WriteMeasuringMode", WRITE_MEASURING_MODE, {}, kAlways, kResult, {0x216501}},
    {"WritePosZeroReturn", WRITE_POS_ZERO_RETURN, {}, kAlways, kResult, {0x216601}},
    {"WriteSystemDamping", WRITE_SYSTEM_DAMPING, {}, kAlways, kResult, {0x216701}},
};

// The range write: the 20 mA value it sets is shown from the current output
// group, so that group is read back, also after the failure result; nothing is
// handed back.
constexpr WriteRow kRangeWriter[] = {
    {"WriteUserRange", COMMON_COMMAND_35, {MethodCall{"ReadCurrentAssignSpan20mATimeConstant"}}, kAlways},
};

// The page readers and the device-information hook; the system units are read
// last on the basic page and first on the advanced one.
constexpr shapes::Step kAdvancedMenu[] = {
    MethodCall{"ReadSystemUnit"},
    MethodCall{"ReadOperation"},
    MethodCall{"ReadAssigneLineFormat"},
    MethodCall{"ReadDisplayDampContrastBacklight"},
    MethodCall{"ReadTestDisplay"},
    MethodCall{"ReadTotalizer1Info"},
    MethodCall{"ReadTotalizer2Handling"},
    MethodCall{"ReadCurrentAssignSpan20mATimeConstant"},
    MethodCall{"ReadSimulationCurrent"},
    MethodCall{"ReadLfAssignLfEPD"},
    MethodCall{"ReadEPDAdjust"},
    MethodCall{"ReadInstalModeZeroReturn"},
    MethodCall{"ReadDampIntegration"},
    MethodCall{"ReadCalibrationDate"},
    MethodCall{"ReadCalibFactorZeroPoint"},
    MethodCall{"ReadPeriodOverVoltTime"},
};
constexpr shapes::StepMethod kPages[] = {
    {"ReadBasicSetting",
     {MethodCall{"RefreshVolumeFlow"}, MethodCall{"RefreshActualCurrent"}, MethodCall{"RefreshSum1"},
      MethodCall{"RefreshSum2"}, MethodCall{"ReadSystemUnit"}}},
    {"ReadAdvancedMenu", kAdvancedMenu},
    {"ReadDetailedInfo", {MethodCall{"ReadBasicSetting"}, MethodCall{"ReadAdvancedMenu"}}},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_set_var_flag(package);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_reads(package, kRefreshes);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_writes(package, kRangeWriter);
  hart::shapes::define_step_methods(package, kPages);
}
