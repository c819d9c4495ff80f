// Rosemount Magmeter, device revision 7: part of the table is Rosemount/magnetic_flow.hpp.
// A magnetic flowmeter transmitter. Every read method sends its read; the flow
// settings are written with the command numbering the 8732E shares. The PV
// unit write extends the library's re-reads with the totals, the units and the
// flow settings.
#include <optional>
#include <string_view>

#include "dd/built-in/Rosemount/magnetic_flow.hpp"
#include "dd/built-in/Rosemount/pulse_test.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "dd/system/COMMON.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ReReads;

HART_COMMAND(PRIVATE_COMMAND_110);
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_129);
HART_COMMAND(PRIVATE_COMMAND_130);
HART_COMMAND(PRIVATE_COMMAND_131);
HART_COMMAND(PRIVATE_COMMAND_132);
HART_COMMAND(PRIVATE_COMMAND_133);
HART_COMMAND(PRIVATE_COMMAND_134);
HART_COMMAND(PRIVATE_COMMAND_138);
HART_COMMAND(PRIVATE_COMMAND_139);
HART_COMMAND(PRIVATE_COMMAND_140);
HART_COMMAND(PRIVATE_COMMAND_141);
HART_COMMAND(PRIVATE_COMMAND_143);
HART_COMMAND(PRIVATE_COMMAND_145);
HART_COMMAND(PRIVATE_COMMAND_147);
HART_COMMAND(PRIVATE_COMMAND_150);
HART_COMMAND(PRIVATE_COMMAND_151);
HART_COMMAND(PRIVATE_COMMAND_162);
HART_COMMAND(PRIVATE_COMMAND_163);
HART_COMMAND(PRIVATE_COMMAND_169);
HART_COMMAND(PRIVATE_COMMAND_170);
// Action commands of the totalizer.
HART_COMMAND(START_TOTALIZER_M);
HART_COMMAND(STOP_TOTALIZER_M);
HART_COMMAND(RESET_TOTALIZER_M);

// The pulse value typed by the user, sent with P145; "0" ends the test.
HART_VARIABLE(VAR_PULSE_LOOP_TEST_VALUE);
// The coil drive frequency code; 1 is the 30 Hz setting.
HART_VARIABLE(VAR_COIL_DRIV_FREQ);

// ---- Device information, read and write methods -------------------------------

constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo", {COMMON_COMMAND_33, PRIVATE_COMMAND_110, PRIVATE_COMMAND_130, PRIVATE_COMMAND_131}},
};

constexpr shapes::ReadRow kReads[] = {
    {{"ReadVolumeUnit"}, COMMON_COMMAND_33},
    {{"ReadGrossTotal"}, PRIVATE_COMMAND_110},
    {{"ReadNetTotal", "ReadReverseTotal"}, COMMON_COMMAND_33},
    {{"ReadPulseOutput"}, PRIVATE_COMMAND_110},
    {{"ReadSpecVolUnit", "ReadBaseVolUnit", "ReadConversionNumber", "ReadBaseTimeUnit", "ReadFlowRateUnit"},
     PRIVATE_COMMAND_130},
    {{"ReadLineSize"}, PRIVATE_COMMAND_131},
    {{"ReadCalibrationNum"}, PRIVATE_COMMAND_132},
    {{"ReadCoilDrivFreq"}, PRIVATE_COMMAND_131},
    {{"ReadEmptyPipe"}, PRIVATE_COMMAND_169},
    {{"ReadAuxPulseControl"}, PRIVATE_COMMAND_163},
    {{"ReadPulseScaling", "ReadPulseWidth"}, PRIVATE_COMMAND_131},
    {{"ReadAuxiliaryOut"}, PRIVATE_COMMAND_151},
    {{"ReadLowFlowCutoff", "ReadStatus", "ReadSamples", "ReadSignalRate", "ReadTimeLimit"}, PRIVATE_COMMAND_131},
    {{"ReadConstructionMaterials"}, PRIVATE_COMMAND_128},
};

// A new line size changes the range values; a refused one changes nothing.
constexpr shapes::WriteRow kWrites[] = {
    // method                       command              re-reads                when
    {"WriteSpecVolUnit",            PRIVATE_COMMAND_133},
    {"WriteBaseVolUnit",            PRIVATE_COMMAND_133},
    {"WriteConversionNumber",       PRIVATE_COMMAND_133},
    {"WriteBaseTimeUnit",           PRIVATE_COMMAND_133},
    {"WriteFlowRateUnit",           PRIVATE_COMMAND_133},
    {"WriteLineSize",               PRIVATE_COMMAND_138, {UNIVERSAL_COMMAND_15}, ReReads::after_success},
    {"WriteCalibrationNum",         PRIVATE_COMMAND_143},
    {"WriteCoilDrivFreq",           PRIVATE_COMMAND_134},
    {"WriteEmptyPipe",              PRIVATE_COMMAND_170},
    {"WriteAuxPulseControl",        PRIVATE_COMMAND_162},
    rosemount::kWritePulseScaling,
    rosemount::kWritePulseWidth,
    {"WriteAuxiliaryOut",           PRIVATE_COMMAND_150},
    rosemount::kWriteLowFlowCutoff,
    {"WriteStatus",                 PRIVATE_COMMAND_139},
    {"WriteSamples",                PRIVATE_COMMAND_140},
    {"WriteSignalRate",             PRIVATE_COMMAND_141},
    rosemount::kWriteTimeLimit,
    {"WriteConstructionMaterials",  PRIVATE_COMMAND_129},
};

// The volume unit has a write method that sends nothing.
void WriteVolumeUnit(Host&) {}

// The library's PV unit write, then the values the new unit changes here.
constexpr shapes::Step kPvUnitReReads[] = {COMMON_COMMAND_33, PRIVATE_COMMAND_110, PRIVATE_COMMAND_131};

void WritePvUnit(Host& h) {
  const std::optional<Int> result = shapes::run_write(h, common::kWritePvUnit);
  if (result) shapes::run_re_reads(h, *result, kPvUnitReReads, ReReads::after_success);
}

// ---- Totalizers, pulse loop test and digital trim ------------------------------------

constexpr std::string_view kConfirm = "确认执行该操作?";
constexpr std::string_view kDone = "操作完成.";

constexpr shapes::ConfirmedAction kTotalizerActions[] = {
    {"StartTotalizer", {kConfirm}, {}, START_TOTALIZER_M, kDone},
    {"StopTotalizer", {kConfirm}, {}, STOP_TOTALIZER_M, kDone},
    {"ResetTotalizer", {kConfirm}, {}, RESET_TOTALIZER_M, kDone},
};

// However the test ends, 0 goes out, also after a back-out at the first prompt.
constexpr rosemount::PulseTest kPulseLoopTest{
    {}, "请输入脉冲值:", VAR_PULSE_LOOP_TEST_VALUE, PRIVATE_COMMAND_145, "0", rosemount::PulseClosing::always};

// The trim is sent at once, without a question.
constexpr shapes::ConfirmedAction kDigitalTrim{"DigitalTrim", {}, {}, PRIVATE_COMMAND_147, kDone};

// The device cannot trim at the 30 Hz coil drive frequency.
void DigitalTrim(Host& h) {
  if (h._ivar_value(VAR_COIL_DRIV_FREQ) == 1) {
    h.DELAY(3, "线圈驱动频率设置为30Hz时无法使用此功能 ！");
    return;
  }
  shapes::run_confirmed_action(h, kDigitalTrim);
}

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kReads);
  package.define({{"WriteVolumeUnit", WriteVolumeUnit}});
  hart::shapes::define_writes(package, kWrites);
  package.define({{"WritePvUnit", WritePvUnit}});
  hart::shapes::define_confirmed_actions(package, kTotalizerActions);
  package.define({
      {"PulseLoopTest", [](hart::Host& h) { hart::rosemount::run_pulse_test(h, kPulseLoopTest); }},
      {"DigitalTrim", DigitalTrim},
  });
}
