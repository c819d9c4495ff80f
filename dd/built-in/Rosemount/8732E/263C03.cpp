// Rosemount 8732E, device revision 3: part of the table is Rosemount/magnetic_flow.hpp.
// A magnetic flowmeter transmitter. Its values come with the
// device-information hook and the refresh methods (the PV and the loop current
// both from universal command 3); it has no read methods of single variables.
// Write methods re-read what the device changed whatever the send's result;
// totalizer control and a fixed-frequency pulse test complete it.
#include <string_view>

#include "dd/built-in/Rosemount/magnetic_flow.hpp"
#include "dd/built-in/Rosemount/pulse_test.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ReReads;

HART_COMMAND(COMMON_COMMAND_READ_GROSS_TOTAL);
HART_COMMAND(COMMON_COMMAND_READ_NET_TOTAL);
HART_COMMAND(COMMON_COMMAND_READ_REVERSE_TOTAL);
HART_COMMAND(COMMON_COMMAND_READ_EP_VALUE);
HART_COMMAND(COMMON_COMMAND_READ_ELEC_TEMP);
HART_COMMAND(COMMON_COMMAND_READ_PULSE_OUTPUT);
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_129);
HART_COMMAND(PRIVATE_COMMAND_131);
HART_COMMAND(PRIVATE_COMMAND_132);
HART_COMMAND(PRIVATE_COMMAND_134);
HART_COMMAND(PRIVATE_COMMAND_138);
HART_COMMAND(PRIVATE_COMMAND_139);
HART_COMMAND(PRIVATE_COMMAND_140);
HART_COMMAND(PRIVATE_COMMAND_141);
HART_COMMAND(PRIVATE_COMMAND_143);
HART_COMMAND(PRIVATE_COMMAND_145);
HART_COMMAND(PRIVATE_COMMAND_146);
HART_COMMAND(PRIVATE_COMMAND_152);
HART_COMMAND(PRIVATE_COMMAND_153);
HART_COMMAND(PRIVATE_COMMAND_173);
HART_COMMAND(PRIVATE_COMMAND_174);
HART_COMMAND(PRIVATE_COMMAND_175);
HART_COMMAND(PRIVATE_COMMAND_176);
HART_COMMAND(PRIVATE_COMMAND_177);
HART_COMMAND(PRIVATE_COMMAND_184);
HART_COMMAND(PRIVATE_COMMAND_185);
HART_COMMAND(PRIVATE_COMMAND_186);
HART_COMMAND(PRIVATE_COMMAND_187);
HART_COMMAND(PRIVATE_COMMAND_189);
HART_COMMAND(PRIVATE_COMMAND_190);
HART_COMMAND(PRIVATE_COMMAND_195);
HART_COMMAND(PRIVATE_COMMAND_196);
HART_COMMAND(PRIVATE_COMMAND_197);
HART_COMMAND(PRIVATE_COMMAND_198);

// Request variable of P146: 1 start, 2 stop, 4 reset.
HART_VARIABLE(VAR_TOTALIZER_CTRL);
// The fixed frequency typed by the user, sent with P145.
HART_VARIABLE(VAR_PULSE_LOOP);

// ---- Device information and refresh -------------------------------------------

constexpr shapes::Step kDetailedInfoReads[] = {
    COMMON_COMMAND_READ_GROSS_TOTAL, COMMON_COMMAND_READ_NET_TOTAL, COMMON_COMMAND_READ_REVERSE_TOTAL,
    COMMON_COMMAND_READ_EP_VALUE,    COMMON_COMMAND_READ_ELEC_TEMP, COMMON_COMMAND_READ_PULSE_OUTPUT,
    PRIVATE_COMMAND_128,             PRIVATE_COMMAND_131,           PRIVATE_COMMAND_132,
    PRIVATE_COMMAND_152,             PRIVATE_COMMAND_173,           PRIVATE_COMMAND_175,
    PRIVATE_COMMAND_176,             PRIVATE_COMMAND_184,           PRIVATE_COMMAND_186,
    PRIVATE_COMMAND_189,             PRIVATE_COMMAND_195,           PRIVATE_COMMAND_197,
};

constexpr shapes::StepMethod kHook[] = {{"ReadDetailedInfo", kDetailedInfoReads}};

constexpr shapes::ReadRow kRefreshers[] = {
    {{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
    {{"RefreshPulseOutput"}, COMMON_COMMAND_READ_PULSE_OUTPUT},
    {{"RefreshGross"}, COMMON_COMMAND_READ_GROSS_TOTAL},
    {{"RefreshNet"}, COMMON_COMMAND_READ_NET_TOTAL},
    {{"RefreshReverse"}, COMMON_COMMAND_READ_REVERSE_TOTAL},
    {{"RefreshEPValue"}, COMMON_COMMAND_READ_EP_VALUE},
    {{"RefreshElecTemp"}, COMMON_COMMAND_READ_ELEC_TEMP},
};

// ---- Write methods ----------------------------------------------------------------

constexpr shapes::WriteRow kWrites[] = {
    // method                    command              re-reads, whatever the result
    {"WriteTotalizerUnits",      PRIVATE_COMMAND_185},
    {"WriteReverseFlowSwitch",   PRIVATE_COMMAND_177},
    {"WriteEPTrigLevelCount",    PRIVATE_COMMAND_190},
    {"WriteLineSize",            PRIVATE_COMMAND_138},
    {"WriteCalibrationNumber",   PRIVATE_COMMAND_143},
    {"WriteCoilDriveFreq",       PRIVATE_COMMAND_134, {PRIVATE_COMMAND_152}, ReReads::always},
    {"WriteDensityValue",        PRIVATE_COMMAND_187},
    rosemount::kWritePulseScaling,
    rosemount::kWritePulseWidth,
    {"WritePulseMode",           PRIVATE_COMMAND_196},
    {"WriteAlarmLevel",          PRIVATE_COMMAND_174, {PRIVATE_COMMAND_175}, ReReads::always},
    {"WriteLcdDisplay",          PRIVATE_COMMAND_198},
    {"WriteSignalOpMode",        PRIVATE_COMMAND_153, {PRIVATE_COMMAND_131}, ReReads::always},
    {"WriteDSPSwitch",           PRIVATE_COMMAND_139, {PRIVATE_COMMAND_131, PRIVATE_COMMAND_152}, ReReads::always},
    {"WriteSignalSamples",       PRIVATE_COMMAND_140},
    {"WritePercentLimit",        PRIVATE_COMMAND_141},
    rosemount::kWriteTimeLimit,
    rosemount::kWriteLowFlowCutoff,
    {"WriteSensorTagMaterial",   PRIVATE_COMMAND_129},
};

// ---- Totalizer control and pulse loop test -------------------------------------------

// No question; the message comes only when the device took the code.
constexpr std::string_view kDone = "操作完成。";
constexpr shapes::ConfirmedAction kTotalizerControl[] = {
    // method            dialogs  request                    command              completion
    {"StartTotalizer",   {},      {{VAR_TOTALIZER_CTRL, "1"}}, PRIVATE_COMMAND_146, kDone},
    {"StopTotalizer",    {},      {{VAR_TOTALIZER_CTRL, "2"}}, PRIVATE_COMMAND_146, kDone},
    {"ResetTotalizer",   {},      {{VAR_TOTALIZER_CTRL, "4"}}, PRIVATE_COMMAND_146, kDone},
};

// Once a frequency went out, every way out of the test sends 0, so that the
// output does not stay fixed at the last frequency.
constexpr rosemount::PulseTest kPulseLoop{
    "进入固定频率模式的测试.", "请输入固定频率值:", VAR_PULSE_LOOP, PRIVATE_COMMAND_145, "0",
    rosemount::PulseClosing::after_a_send};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kRefreshers);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_confirmed_actions(package, kTotalizerControl);
  package.define({{"ResetPulseLoop", [](hart::Host& h) { hart::rosemount::run_pulse_test(h, kPulseLoop); }}});
}
