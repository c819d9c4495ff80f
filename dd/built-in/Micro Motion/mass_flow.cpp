#include "dd/built-in/Micro Motion/mass_flow.hpp"

#include <iterator>
#include <string>
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/loop_current.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/text.hpp"

namespace hart::mass_flow {
namespace {

// ---- Identifiers -------------------------------------------------------------

// Command 33 with the device-variable sets the transmitter reports together.
HART_COMMAND(COMMON_COMMAND_33_VAR0_3);
HART_COMMAND(COMMON_COMMAND_33_VAR4_7);
HART_COMMAND(COMMON_COMMAND_33_VAR15_18);
HART_COMMAND(COMMON_COMMAND_33_VAR19_20_53_47);
HART_COMMAND(COMMON_COMMAND_33_TOTALS);
HART_COMMAND(COMMON_COMMAND_33_EVENTS);
HART_COMMAND(COMMON_COMMAND_33_VARIABLES);
// Command 53 for the unit of one device variable.
HART_COMMAND(COMMON_COMMAND_53_MASS_FLOW_UNIT);
HART_COMMAND(COMMON_COMMAND_53_VOLUME_FLOW_UNIT);
HART_COMMAND(COMMON_COMMAND_53_TEMP_UNIT);
HART_COMMAND(COMMON_COMMAND_53_DENSITY_UNIT);
HART_COMMAND(COMMON_COMMAND_53_PRESSURE_UNIT);
// Commands 54 (read) and 55 (write) for one damping.
HART_COMMAND(COMMON_COMMAND_54_FLOW_DAMP_R);
HART_COMMAND(COMMON_COMMAND_54_TEMP_DAMP_R);
HART_COMMAND(COMMON_COMMAND_54_DENSITY_DAMP_R);
HART_COMMAND(COMMON_COMMAND_55_FLOW_DAMP_W);
HART_COMMAND(COMMON_COMMAND_55_TEMP_DAMP_W);
HART_COMMAND(COMMON_COMMAND_55_DENSITY_DAMP_W);
// Command 66 with the request that leaves the fixed analog channel mode.
HART_COMMAND(COMMON_COMMAND_66_QUIT_AO_TRIM);

HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_129);
HART_COMMAND(PRIVATE_COMMAND_130);
HART_COMMAND(PRIVATE_COMMAND_131);
HART_COMMAND(PRIVATE_COMMAND_132);
HART_COMMAND(PRIVATE_COMMAND_133);
HART_COMMAND(PRIVATE_COMMAND_134);
HART_COMMAND(PRIVATE_COMMAND_135);
HART_COMMAND(PRIVATE_COMMAND_136);
HART_COMMAND(PRIVATE_COMMAND_138);
HART_COMMAND(PRIVATE_COMMAND_139);
HART_COMMAND(PRIVATE_COMMAND_140);
HART_COMMAND(PRIVATE_COMMAND_141);
HART_COMMAND(PRIVATE_COMMAND_146);
HART_COMMAND(PRIVATE_COMMAND_155);
HART_COMMAND(PRIVATE_COMMAND_157);
HART_COMMAND(PRIVATE_COMMAND_164);
HART_COMMAND(PRIVATE_COMMAND_165);
HART_COMMAND(PRIVATE_COMMAND_167);
HART_COMMAND(PRIVATE_COMMAND_168);
HART_COMMAND(PRIVATE_COMMAND_169);
HART_COMMAND(PRIVATE_COMMAND_170);
HART_COMMAND(PRIVATE_COMMAND_172);
HART_COMMAND(PRIVATE_COMMAND_173);
HART_COMMAND(PRIVATE_COMMAND_175);
HART_COMMAND(PRIVATE_COMMAND_176);
HART_COMMAND(PRIVATE_COMMAND_178);
HART_COMMAND(PRIVATE_COMMAND_179);
// Fault settings of analog output 1, of the frequency output, of communication.
HART_COMMAND(PRIVATE_COMMAND_180_AO1);
HART_COMMAND(PRIVATE_COMMAND_181_AO1);
HART_COMMAND(PRIVATE_COMMAND_180_FO);
HART_COMMAND(PRIVATE_COMMAND_181_FO);
HART_COMMAND(PRIVATE_COMMAND_180_FAULT);
HART_COMMAND(PRIVATE_COMMAND_181_FAULT);
HART_COMMAND(PRIVATE_COMMAND_185);
HART_COMMAND(PRIVATE_COMMAND_187);
HART_COMMAND(PRIVATE_COMMAND_188);
HART_COMMAND(PRIVATE_COMMAND_189);
HART_COMMAND(PRIVATE_COMMAND_190);
HART_COMMAND(PRIVATE_COMMAND_191);
HART_COMMAND(PRIVATE_COMMAND_192);
HART_COMMAND(PRIVATE_COMMAND_193);
HART_COMMAND(PRIVATE_COMMAND_194);
// Cutoffs: 195 reads, 196 writes.
HART_COMMAND(PRIVATE_COMMAND_195_MASS_FLOW_CUTOFF);
HART_COMMAND(PRIVATE_COMMAND_195_VOLUME_FLOW_CUTOFF);
HART_COMMAND(PRIVATE_COMMAND_195_PV_AO_CUTOFF);
HART_COMMAND(PRIVATE_COMMAND_196_MASS_FLOW_CUTOFF);
HART_COMMAND(PRIVATE_COMMAND_196_VOLUME_FLOW_CUTOFF);
HART_COMMAND(PRIVATE_COMMAND_196_PV_AO_CUTOFF);
HART_COMMAND(PRIVATE_COMMAND_197);
HART_COMMAND(PRIVATE_COMMAND_198);
HART_COMMAND(PRIVATE_COMMAND_199);
// Events 1 and 2: 200 reads type and setpoint, 201 writes them; 203 reads the
// mapping, 202 writes it.
HART_COMMAND(PRIVATE_COMMAND_200_EVENT1);
HART_COMMAND(PRIVATE_COMMAND_201_EVENT1);
HART_COMMAND(PRIVATE_COMMAND_202_EVENT1);
HART_COMMAND(PRIVATE_COMMAND_203_EVENT1);
HART_COMMAND(PRIVATE_COMMAND_200_EVENT2);
HART_COMMAND(PRIVATE_COMMAND_201_EVENT2);
HART_COMMAND(PRIVATE_COMMAND_202_EVENT2);
HART_COMMAND(PRIVATE_COMMAND_203_EVENT2);
HART_COMMAND(PRIVATE_COMMAND_204);
HART_COMMAND(PRIVATE_COMMAND_205);
HART_COMMAND(PRIVATE_COMMAND_206);
HART_COMMAND(PRIVATE_COMMAND_207);
HART_COMMAND(PRIVATE_COMMAND_208);
HART_COMMAND(PRIVATE_COMMAND_209);
HART_COMMAND(PRIVATE_COMMAND_210);
HART_COMMAND(PRIVATE_COMMAND_211);
HART_COMMAND(PRIVATE_COMMAND_214);
HART_COMMAND(PRIVATE_COMMAND_215);
HART_COMMAND(PRIVATE_COMMAND_216);
HART_COMMAND(PRIVATE_COMMAND_217);
HART_COMMAND(PRIVATE_COMMAND_218);
HART_COMMAND(PRIVATE_COMMAND_219);
HART_COMMAND(PRIVATE_COMMAND_220);
HART_COMMAND(PRIVATE_COMMAND_221);
HART_COMMAND(PRIVATE_COMMAND_222);
HART_COMMAND(PRIVATE_COMMAND_223);

// Request variables the procedures assign just before a send.
HART_VARIABLE(VAR_AO_CH_CODE);           // analog channel number
HART_VARIABLE(VAR_AO_CH_UNIT);           // unit code of the level
HART_VARIABLE(VAR_AO_CH_VALUE);          // level to fix, or the ammeter reading, in mA
HART_VARIABLE(VAR_DEV_VAR_CODE);         // device variable whose zero command 52 sets
HART_VARIABLE(VAR_DENSITY_CALIB_PT);     // density calibration point
HART_VARIABLE(VAR_DENSITY_CALIB_VALUE);  // the density the user typed
HART_VARIABLE(VAR_TOTALIZER_CONTROL);    // totalizer control code
HART_VARIABLE(VAR_WRITE_PROTECT);        // write-protection request

// ---- Read methods and plain writes -------------------------------------------

using shapes::ReadRow;
using shapes::ReReads;
using shapes::WriteRow;

// Each read command brings a block of several device values and each write
// command carries the whole block back from the store, so every read method
// sends its block's read itself (nothing is cached between two reads) and a
// write of one value sends the block's other values as the store holds them.
// Results are not looked at: a failed exchange leaves the store as the engine
// left it, and the next read goes out all the same.

// The device-variable groups of command 33; their unit writes are dependent writes.
constexpr ReadRow kDeviceVariableGroups[] = {
    // read methods                                                                      read command
    {{"ReadVar0_3", "ReadMassUnit", "ReadMassFlowUnit", "ReadTempUnit", "ReadDensityUnit"}, COMMON_COMMAND_33_VAR0_3},
    {{"ReadVar4_7", "ReadVolumeUnit", "ReadVolumeFlowUnit"}, COMMON_COMMAND_33_VAR4_7},
    {{"ReadVar15_18"}, COMMON_COMMAND_33_VAR15_18},
    {{"ReadVar19_20_53", "ReadDriveSignalUnit", "ReadPressureUnit"}, COMMON_COMMAND_33_VAR19_20_53_47},
    {{"ReadTotals"}, COMMON_COMMAND_33_TOTALS},
    {{"ReadEventValue"}, COMMON_COMMAND_33_EVENTS},
};

// Read and write pairs: the reads here, the writes below, both in the order of
// the pairs. Several blocks are written with a lower-numbered command than
// they are read with; the rows give both exactly as the device has them.
constexpr ReadRow kPairReads[] = {
    {{"ReadVarMap"}, COMMON_COMMAND_50},
    {{"ReadFlowDamp"}, COMMON_COMMAND_54_FLOW_DAMP_R},
    {{"ReadTempDamp"}, COMMON_COMMAND_54_TEMP_DAMP_R},
    {{"ReadDensityDamp"}, COMMON_COMMAND_54_DENSITY_DAMP_R},
    {{"ReadPVAOAddedDamp"}, COMMON_COMMAND_63},
    {{"ReadSensorSelection", "ReadSensorModel", "ReadFlange", "ReadSensorMaterial", "ReadLinerMaterial"},
     PRIVATE_COMMAND_128},
    {{"ReadBaseMassUnit", "ReadBaseMassTime", "ReadMassFlowConvFactor", "ReadMassFlowText", "ReadMassTotalText"},
     PRIVATE_COMMAND_130},
    {{"ReadFlowDirection"}, PRIVATE_COMMAND_131},
    {{"ReadDensityCutoff", "ReadSlugLowLimit", "ReadSlugHighLimit", "ReadSlugDuration"}, PRIVATE_COMMAND_131},
    {{"ReadFCF"}, PRIVATE_COMMAND_132},
    {{"ReadFOScaleMethod", "ReadTVFreqFactor", "ReadTVRateFactor", "ReadTVPulseUnit", "ReadTVUnitPulse",
      "ReadPolarity"},
     PRIVATE_COMMAND_136},
    {{"ReadFlowSwitchSetpoint"}, PRIVATE_COMMAND_138},
    {{"ReadBaseVolumeUnit", "ReadBaseVolumeTime", "ReadVolumeFlowConvFactor", "ReadVolumeFlowText",
      "ReadVolumeTotalText"},
     PRIVATE_COMMAND_140},
    {{"ReadFTG", "ReadFFQ", "ReadDTG", "ReadDFQ1", "ReadDFQ2"}, PRIVATE_COMMAND_164},
    {{"ReadZeroTime"}, PRIVATE_COMMAND_167},
    {{"ReadMaxPulseWidth"}, PRIVATE_COMMAND_170},
    {{"ReadDOis"}, PRIVATE_COMMAND_173},
    {{"ReadTempCalFactor"}, PRIVATE_COMMAND_175},
    {{"ReadZero"}, PRIVATE_COMMAND_179},
    {{"ReadAO1FaultIndicator", "ReadmA1FaultValue"}, PRIVATE_COMMAND_181_AO1},
    {{"ReadFOFaultIndicator", "ReadFOFaultValue"}, PRIVATE_COMMAND_181_FO},
    {{"ReadCommFaultInd", "ReadFaultTimeout"}, PRIVATE_COMMAND_181_FAULT},
    {{"ReadFD"}, PRIVATE_COMMAND_188},
    {{"ReadK3", "ReadK4", "ReadD3", "ReadD4"}, PRIVATE_COMMAND_190},
    {{"ReadPollControl1", "ReadExtDevTag1", "ReadPolledVar1", "ReadPollControl2", "ReadExtDevTag2",
      "ReadPolledVar2"},
     PRIVATE_COMMAND_193},
    {{"ReadMassFlowCutoff"}, PRIVATE_COMMAND_195_MASS_FLOW_CUTOFF},
    {{"ReadVolumeFlowCutoff"}, PRIVATE_COMMAND_195_VOLUME_FLOW_CUTOFF},
    {{"ReadPVAOCutoff"}, PRIVATE_COMMAND_195_PV_AO_CUTOFF},
    {{"ReadK1", "ReadK2", "ReadD1", "ReadD2", "ReadDT"}, PRIVATE_COMMAND_198},
    {{"ReadEvent1Type", "ReadEvent1Setpoint"}, PRIVATE_COMMAND_200_EVENT1},
    {{"ReadEvent2Type", "ReadEvent2Setpoint"}, PRIVATE_COMMAND_200_EVENT2},
    {{"ReadEvent1Map"}, PRIVATE_COMMAND_203_EVENT1},
    {{"ReadEvent2Map"}, PRIVATE_COMMAND_203_EVENT2},
    {{"ReadEnablePressureComp", "ReadPressureCompFlowFactor", "ReadPressureCompDensityFactor",
      "ReadFlowCalPressure", "ReadStaticPressure"},
     PRIVATE_COMMAND_205},
    {{"ReadUpdateRate", "ReadUpdateRateVar"}, PRIVATE_COMMAND_206},
    {{"ReadMassFactor", "ReadVolumeFactor", "ReadDensityFactor"}, PRIVATE_COMMAND_209},
    {{"ReadFreqDOSetup"}, PRIVATE_COMMAND_210},
    {{"ReadEnableExtTemp", "ReadStaticTemperature"}, PRIVATE_COMMAND_218},
    {{"ReadRS485Protocol", "ReadRS485Baudrate", "ReadRS485Parity", "ReadRS485StopBits", "ReadModbusAddress"},
     PRIVATE_COMMAND_222},
};

// The plain writes of the pairs, a line per pair; a write whose result no one
// tests and after which nothing is read. The pairs' other writes (WriteVarMap,
// WriteFCF, WriteFOScaleMethod, WriteEvent1Map, WriteEvent2Map, WriteFD and
// WriteFreqDOSetup) are dependent or read-before-write writes, further below.
constexpr WriteRow kPairWrites[] = {
    {"WriteFlowDamp", COMMON_COMMAND_55_FLOW_DAMP_W},
    {"WriteTempDamp", COMMON_COMMAND_55_TEMP_DAMP_W},
    {"WriteDensityDamp", COMMON_COMMAND_55_DENSITY_DAMP_W},
    {"WritePVAOAddedDamp", COMMON_COMMAND_64},
    {"WriteSensorSelection", PRIVATE_COMMAND_129}, {"WriteSensorModel", PRIVATE_COMMAND_129},
    {"WriteFlange", PRIVATE_COMMAND_129}, {"WriteSensorMaterial", PRIVATE_COMMAND_129},
    {"WriteLinerMaterial", PRIVATE_COMMAND_129},
    {"WriteBaseMassUnit", PRIVATE_COMMAND_133}, {"WriteBaseMassTime", PRIVATE_COMMAND_133},
    {"WriteMassFlowConvFactor", PRIVATE_COMMAND_133}, {"WriteMassFlowText", PRIVATE_COMMAND_133},
    {"WriteMassTotalText", PRIVATE_COMMAND_133},
    {"WriteFlowDirection", PRIVATE_COMMAND_134},
    {"WriteDensityCutoff", PRIVATE_COMMAND_157}, {"WriteSlugLowLimit", PRIVATE_COMMAND_157},
    {"WriteSlugHighLimit", PRIVATE_COMMAND_157}, {"WriteSlugDuration", PRIVATE_COMMAND_157},
    {"WriteTVFreqFactor", PRIVATE_COMMAND_135}, {"WriteTVRateFactor", PRIVATE_COMMAND_135},
    {"WriteTVPulseUnit", PRIVATE_COMMAND_135}, {"WriteTVUnitPulse", PRIVATE_COMMAND_135},
    {"WritePolarity", PRIVATE_COMMAND_135},
    {"WriteFlowSwitchSetpoint", PRIVATE_COMMAND_139},
    {"WriteBaseVolumeUnit", PRIVATE_COMMAND_141}, {"WriteBaseVolumeTime", PRIVATE_COMMAND_141},
    {"WriteVolumeFlowConvFactor", PRIVATE_COMMAND_141}, {"WriteVolumeFlowText", PRIVATE_COMMAND_141},
    {"WriteVolumeTotalText", PRIVATE_COMMAND_141},
    {"WriteFTG", PRIVATE_COMMAND_165}, {"WriteFFQ", PRIVATE_COMMAND_165}, {"WriteDTG", PRIVATE_COMMAND_165},
    {"WriteDFQ1", PRIVATE_COMMAND_165}, {"WriteDFQ2", PRIVATE_COMMAND_165},
    {"WriteZeroTime", PRIVATE_COMMAND_168},
    {"WriteMaxPulseWidth", PRIVATE_COMMAND_169},
    {"WriteDOis", PRIVATE_COMMAND_172},
    {"WriteTempCalFactor", PRIVATE_COMMAND_176},
    {"WriteZero", PRIVATE_COMMAND_178},
    {"WriteAO1FaultIndicator", PRIVATE_COMMAND_180_AO1}, {"WritemA1FaultValue", PRIVATE_COMMAND_180_AO1},
    {"WriteFOFaultIndicator", PRIVATE_COMMAND_180_FO}, {"WriteFOFaultValue", PRIVATE_COMMAND_180_FO},
    {"WriteCommFaultInd", PRIVATE_COMMAND_180_FAULT}, {"WriteFaultTimeout", PRIVATE_COMMAND_180_FAULT},
    {"WriteK3", PRIVATE_COMMAND_191}, {"WriteK4", PRIVATE_COMMAND_191}, {"WriteD3", PRIVATE_COMMAND_191},
    {"WriteD4", PRIVATE_COMMAND_191},
    {"WritePollControl1", PRIVATE_COMMAND_192}, {"WriteExtDevTag1", PRIVATE_COMMAND_192},
    {"WritePolledVar1", PRIVATE_COMMAND_192}, {"WritePollControl2", PRIVATE_COMMAND_192},
    {"WriteExtDevTag2", PRIVATE_COMMAND_192}, {"WritePolledVar2", PRIVATE_COMMAND_192},
    {"WriteMassFlowCutoff", PRIVATE_COMMAND_196_MASS_FLOW_CUTOFF},
    {"WriteVolumeFlowCutoff", PRIVATE_COMMAND_196_VOLUME_FLOW_CUTOFF},
    {"WritePVAOCutoff", PRIVATE_COMMAND_196_PV_AO_CUTOFF},
    {"WriteK1", PRIVATE_COMMAND_199}, {"WriteK2", PRIVATE_COMMAND_199}, {"WriteD1", PRIVATE_COMMAND_199},
    {"WriteD2", PRIVATE_COMMAND_199}, {"WriteDT", PRIVATE_COMMAND_199},
    {"WriteEvent1Type", PRIVATE_COMMAND_201_EVENT1}, {"WriteEvent1Setpoint", PRIVATE_COMMAND_201_EVENT1},
    {"WriteEvent2Type", PRIVATE_COMMAND_201_EVENT2}, {"WriteEvent2Setpoint", PRIVATE_COMMAND_201_EVENT2},
    {"WriteEnablePressureComp", PRIVATE_COMMAND_204}, {"WritePressureCompFlowFactor", PRIVATE_COMMAND_204},
    {"WritePressureCompDensityFactor", PRIVATE_COMMAND_204}, {"WriteFlowCalPressure", PRIVATE_COMMAND_204},
    {"WriteStaticPressure", PRIVATE_COMMAND_204},
    {"WriteUpdateRate", PRIVATE_COMMAND_207}, {"WriteUpdateRateVar", PRIVATE_COMMAND_207},
    {"WriteMassFactor", PRIVATE_COMMAND_208}, {"WriteVolumeFactor", PRIVATE_COMMAND_208},
    {"WriteDensityFactor", PRIVATE_COMMAND_208},
    {"WriteEnableExtTemp", PRIVATE_COMMAND_219}, {"WriteStaticTemperature", PRIVATE_COMMAND_219},
    {"WriteRS485Protocol", PRIVATE_COMMAND_223}, {"WriteRS485Baudrate", PRIVATE_COMMAND_223},
    {"WriteRS485Parity", PRIVATE_COMMAND_223}, {"WriteRS485StopBits", PRIVATE_COMMAND_223},
    {"WriteModbusAddress", PRIVATE_COMMAND_223},
};

// Commands that are only read. PRIVATE_COMMAND_220 has no read method: the
// device-information hook and WriteVarMap read it.
constexpr ReadRow kReadOnlyReads[] = {
    {{"ReadPresentFrequency"}, PRIVATE_COMMAND_197},
    {{"ReadLPO", "ReadRPO", "ReadTube", "ReadDrive", "ReadBoardTemperature", "ReadLiveZeroFlow"}, PRIVATE_COMMAND_214},
    {{"ReadCaseTempTSeries"}, PRIVATE_COMMAND_215},
};

// The API volume-correction settings of the 2000, by the same plain rule.
constexpr ReadRow kApiReads[] = {
    {{"ReadEnableAPI", "ReadAPI2540CTLTableType", "ReadAPIThermalExpansionCoefficient", "ReadAPIReferenceTemperature"},
     PRIVATE_COMMAND_216},
};
constexpr WriteRow kApiWrites[] = {
    {"WriteEnableAPI", PRIVATE_COMMAND_217},
    {"WriteAPI2540CTLTableType", PRIVATE_COMMAND_217},
    {"WriteAPIThermalExpansionCoefficient", PRIVATE_COMMAND_217},
    {"WriteAPIReferenceTemperature", PRIVATE_COMMAND_217},
};

// ---- Dependent writes ----------------------------------------------------------

// Unit writes: after success the store is refreshed with every value the new
// unit changed (the group that carries the unit, the cutoffs, range values,
// frequency output and events).
constexpr WriteRow kUnitWriters[] = {
    {"WriteMassFlowUnit", COMMON_COMMAND_53_MASS_FLOW_UNIT,
     {COMMON_COMMAND_33_VAR0_3, PRIVATE_COMMAND_195_PV_AO_CUTOFF, PRIVATE_COMMAND_195_MASS_FLOW_CUTOFF,
      UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_136, PRIVATE_COMMAND_138,
      PRIVATE_COMMAND_200_EVENT1, PRIVATE_COMMAND_200_EVENT2},
     ReReads::after_success},
    {"WriteVolumeFlowUnit", COMMON_COMMAND_53_VOLUME_FLOW_UNIT,
     {COMMON_COMMAND_33_VAR4_7, PRIVATE_COMMAND_195_PV_AO_CUTOFF, PRIVATE_COMMAND_195_VOLUME_FLOW_CUTOFF,
      UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_136, PRIVATE_COMMAND_200_EVENT1,
      PRIVATE_COMMAND_200_EVENT2},
     ReReads::after_success},
    {"WriteTempUnit", COMMON_COMMAND_53_TEMP_UNIT,
     {COMMON_COMMAND_33_VAR0_3, PRIVATE_COMMAND_195_PV_AO_CUTOFF, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
      PRIVATE_COMMAND_136, PRIVATE_COMMAND_200_EVENT1, PRIVATE_COMMAND_200_EVENT2},
     ReReads::after_success},
    {"WriteDensityUnit", COMMON_COMMAND_53_DENSITY_UNIT,
     {COMMON_COMMAND_33_VAR0_3, PRIVATE_COMMAND_195_PV_AO_CUTOFF, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
      PRIVATE_COMMAND_136, PRIVATE_COMMAND_131, PRIVATE_COMMAND_200_EVENT1, PRIVATE_COMMAND_200_EVENT2},
     ReReads::after_success},
    {"WritePressureUnit", COMMON_COMMAND_53_PRESSURE_UNIT,
     {COMMON_COMMAND_33_VAR19_20_53_47, PRIVATE_COMMAND_195_PV_AO_CUTOFF, UNIVERSAL_COMMAND_14,
      UNIVERSAL_COMMAND_15, PRIVATE_COMMAND_136, PRIVATE_COMMAND_200_EVENT1, PRIVATE_COMMAND_200_EVENT2},
     ReReads::after_success},
};

// Further writes with re-reads after success.
constexpr WriteRow kFurtherWriters[] = {
    // An event's type and setpoint, not its mapping block.
    {"WriteEvent1Map", PRIVATE_COMMAND_202_EVENT1, {PRIVATE_COMMAND_200_EVENT1}, ReReads::after_success},
    {"WriteEvent2Map", PRIVATE_COMMAND_202_EVENT2, {PRIVATE_COMMAND_200_EVENT2}, ReReads::after_success},
    {"WriteFOScaleMethod", PRIVATE_COMMAND_135, {PRIVATE_COMMAND_136}, ReReads::after_success},
    // The calibration constants change with the flow calibration factor.
    {"WriteFCF", PRIVATE_COMMAND_155, {PRIVATE_COMMAND_190, PRIVATE_COMMAND_198}, ReReads::after_success},
};

// A new variable mapping changes what nearly every screen shows.
constexpr WriteRow kVarMapWriter{"WriteVarMap",
                                 COMMON_COMMAND_51,
                                 {PRIVATE_COMMAND_195_PV_AO_CUTOFF, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
                                  COMMON_COMMAND_63, PRIVATE_COMMAND_136, PRIVATE_COMMAND_131,
                                  PRIVATE_COMMAND_200_EVENT1, PRIVATE_COMMAND_200_EVENT2,
                                  COMMON_COMMAND_33_VARIABLES},
                                 ReReads::after_success};

void WriteVarMap(Host& h) {
  if (shapes::run_write(h, kVarMapWriter) == FAILURE_RESULT) return;
  h.ZOV_RefreshItems();  // redraw with the newly mapped values
  h.ReadCommand(PRIVATE_COMMAND_220);
}

// Writers that read their block first, so the write carries the block's other
// values as the device holds them; the host leaves the value the user has just
// edited in place across the read. Neither result is tested: the write goes
// out even after a failed read.
constexpr WriteRow kReadBeforeWrites[] = {
    {.method = "WriteFreqDOSetup", .command = PRIVATE_COMMAND_211, .read_first = PRIVATE_COMMAND_210},
    {.method = "WriteFD", .command = PRIVATE_COMMAND_189, .read_first = PRIVATE_COMMAND_188},
};

// The display settings are written only; no method reads them back.
constexpr WriteRow kDisplayWriter[] = {{"WriteDisplaySetup", PRIVATE_COMMAND_221}};

// ---- Device information and refresh -------------------------------------------

// What the device-information hook reads after the library's universal reads,
// in this order, whatever each result.
constexpr shapes::Step kDetailedInfoReads[] = {
    COMMON_COMMAND_50,  // variable mapping
    PRIVATE_COMMAND_203_EVENT1,
    PRIVATE_COMMAND_203_EVENT2,
    PRIVATE_COMMAND_136,  // frequency-output block
    COMMON_COMMAND_54_FLOW_DAMP_R,
    COMMON_COMMAND_54_TEMP_DAMP_R,
    COMMON_COMMAND_54_DENSITY_DAMP_R,
    COMMON_COMMAND_33_VAR0_3,
    COMMON_COMMAND_33_VAR4_7,
    COMMON_COMMAND_33_VAR15_18,
    COMMON_COMMAND_33_VAR19_20_53_47,
    PRIVATE_COMMAND_220,
};
constexpr shapes::StepMethod kDetailedInfo[] = {{"ReadDetailedInfo", kDetailedInfoReads}};

constexpr ReadRow kRefreshes[] = {{{"RefreshVariables"}, COMMON_COMMAND_33_VARIABLES}};

// ---- Procedures ---------------------------------------------------------------

using shapes::ConfirmedAction;

// The package's texts, each exactly as the device's users see it.
constexpr std::string_view kAutoZeroConfirmation = "流量必须为零。执行标定？";
constexpr std::string_view kDone = "操作完成.";  // auto zero and totalizer controls
constexpr std::string_view kDensityPrompt = "输入密度：";
constexpr std::string_view kCalibrationConfirmation = "执行校准？";
constexpr std::string_view kCalibrationDone = "操作完成。";
constexpr std::string_view kTotalizerConfirmation = "确认执行该操作?";
constexpr std::string_view kWriteProtectTitle = "选择写保护模式：";
constexpr std::string_view kWriteProtectOptions = "打开;关闭";
constexpr std::string_view kWriteProtectOn = "写保护已打开";
constexpr std::string_view kWriteProtectOff = "写保护已关闭";

// The zero value changes with the zero just set.
constexpr ConfirmedAction kAutoZero[] = {
    {"PerformAutoZero", {kAutoZeroConfirmation}, {{VAR_DEV_VAR_CODE, "0"}}, COMMON_COMMAND_52, kDone,
     {PRIVATE_COMMAND_179}, ReReads::after_success},
};

// The density to calibrate with is typed first (backing out there sends
// nothing); each calibration point then refreshes the constants it changed.
constexpr shapes::ValueEntry kDensityEntry{kDensityPrompt, VAR_DENSITY_CALIB_VALUE};
constexpr ConfirmedAction kDensityCalibrations[] = {
    {"PerformCalPt1", {kCalibrationConfirmation}, {{VAR_DENSITY_CALIB_PT, "1"}}, PRIVATE_COMMAND_185,
     kCalibrationDone, {PRIVATE_COMMAND_198}, ReReads::after_success, shapes::ReReadPlace::after_message,
     kDensityEntry},
    {"PerformCalPt2", {kCalibrationConfirmation}, {{VAR_DENSITY_CALIB_PT, "2"}}, PRIVATE_COMMAND_185,
     kCalibrationDone, {PRIVATE_COMMAND_198}, ReReads::after_success, shapes::ReReadPlace::after_message,
     kDensityEntry},
    {"PerformCalPt3", {kCalibrationConfirmation}, {{VAR_DENSITY_CALIB_PT, "3"}}, PRIVATE_COMMAND_185,
     kCalibrationDone, {PRIVATE_COMMAND_190}, ReReads::after_success, shapes::ReReadPlace::after_message,
     kDensityEntry},
    {"PerformCalPt4", {kCalibrationConfirmation}, {{VAR_DENSITY_CALIB_PT, "4"}}, PRIVATE_COMMAND_185,
     kCalibrationDone, {PRIVATE_COMMAND_190}, ReReads::after_success, shapes::ReReadPlace::after_message,
     kDensityEntry},
    // The flowing-density calibration has no point number and re-reads nothing.
    {"PerformCalFD", {kCalibrationConfirmation}, {}, PRIVATE_COMMAND_187, kCalibrationDone, {}, ReReads::never,
     shapes::ReReadPlace::after_message, kDensityEntry},
};

constexpr ConfirmedAction kTotalizerControls[] = {
    {"StartTotalizer", {kTotalizerConfirmation}, {{VAR_TOTALIZER_CONTROL, "1"}}, PRIVATE_COMMAND_146, kDone},
    {"StopTotalizer", {kTotalizerConfirmation}, {{VAR_TOTALIZER_CONTROL, "2"}}, PRIVATE_COMMAND_146, kDone},
    {"ResetAllTotalizer", {kTotalizerConfirmation}, {{VAR_TOTALIZER_CONTROL, "4"}}, PRIVATE_COMMAND_146,
     kDone},
    {"ResetMassTotalizer", {kTotalizerConfirmation}, {{VAR_TOTALIZER_CONTROL, "8"}}, PRIVATE_COMMAND_146,
     kDone},
    {"ResetVolumeTotalizer", {kTotalizerConfirmation}, {{VAR_TOTALIZER_CONTROL, "16"}}, PRIVATE_COMMAND_146,
     kDone},
};

// The write-protection list selects the request; the message tells the new
// state, so it only follows a send that did not fail.
constexpr ConfirmedAction kWriteProtectModes[] = {
    {"MethodWriteProtect", {}, {{VAR_WRITE_PROTECT, "9"}}, PRIVATE_COMMAND_194, kWriteProtectOn},
    {"MethodWriteProtect", {}, {{VAR_WRITE_PROTECT, "10"}}, PRIVATE_COMMAND_194, kWriteProtectOff},
};
constexpr shapes::ActionChoice kWriteProtectChoice[] = {
    {"MethodWriteProtect", kWriteProtectTitle, kWriteProtectOptions, kWriteProtectModes},
};

// WriteWriteProtect sends the request in VAR_WRITE_PROTECT as the store holds
// it; the device's write-protection state is never read back.
constexpr WriteRow kWriteProtectWriter[] = {{"WriteWriteProtect", PRIVATE_COMMAND_194}};
constexpr ReadRow kWriteProtectReader[] = {{{"ReadWriteProtect"}, shapes::kNoExchange}};

// ---- Analog output 1 -------------------------------------------------------------

constexpr std::string_view kFixTitle = "选择模拟输出等级：";
constexpr std::string_view kFixOptions = "4mA;20mA;其他;退出";
constexpr std::string_view kFixedAt4mA = "模拟输出1固定到4.00毫安。";
constexpr std::string_view kFixedAt20mA = "模拟输出1固定到20.00毫安。";
constexpr std::string_view kLevelPromptStart = "输入模拟值（";
constexpr std::string_view kLevelPromptEnd = "毫安）：";
constexpr std::string_view kFixedAtStart = "模拟输出1固定到";
constexpr std::string_view kFixedAtEnd = "毫安。";
constexpr std::string_view kAmmeterNotice = "请将电流表接入回路。";
constexpr std::string_view kSet4mANotice = "对模拟输出1设置为4.00毫安。";
constexpr std::string_view kSet20mANotice = "对模拟输出1设置为20.0毫安。";
constexpr std::string_view kReadingPrompt = "输入电流表读值:";
constexpr std::string_view kYesNo = "是;否";
constexpr std::string_view kEquals4mA = "现场设备输出4.00毫安等于参考仪表？";
constexpr std::string_view kEquals20mA = "现场设备输出20.00毫安等于参考仪表？";
constexpr std::string_view kTrimDone = "操作完成，现场设备退出固定电流模式。";

// Analog channel 1, fixed in milliamperes (unit code 39) with command 66; its
// value carries the level to fix and the ammeter reading of a trim alike.
constexpr shapes::FixedOutput kAnalogOutput1{
    VAR_AO_CH_VALUE, COMMON_COMMAND_66, {{VAR_AO_CH_CODE, "1"}, {VAR_AO_CH_UNIT, "39"}}};

// Leaves the fixed analog channel mode; the result is not tested.
void quit_fixed_output(Host& h) { h.send_command(COMMON_COMMAND_66_QUIT_AO_TRIM); }

// The fixed levels of the list, in its order; the entry after them types a level.
struct FixPreset {
  std::string_view level;
  std::string_view notice;
};
constexpr FixPreset kFixPresets[] = {
    {shapes::kLevel4mA, kFixedAt4mA},
    {shapes::kLevel20mA, kFixedAt20mA},
};
constexpr Int kFixTypedLevel = 2;

// Fixes analog output 1 at the levels the user picks until the user leaves.
// A notice tells the level only after a fixing send that did not fail.
void FixAnalogOut1(Host& h) {
  shapes::assign_requests(h, kAnalogOutput1.setup);
  for (;;) {
    const Int choice = h.SELECT_FROM_LIST(kFixTitle, kFixOptions);
    if (choice >= 0 && choice < std::ssize(kFixPresets)) {
      const FixPreset& preset = kFixPresets[choice];
      h._fassign(kAnalogOutput1.value, preset.level);
      if (h.send_command(kAnalogOutput1.fix) != FAILURE_RESULT) h.ACKNOWLEDGE(preset.notice);
    } else if (choice == kFixTypedLevel) {
      const std::string prompt = std::string{kLevelPromptStart} +
                                 fixed(h._fvar_value(kAnalogOutput1.value), 2) +
                                 std::string{kLevelPromptEnd};
      if (h.GET_LOCAL_VAR_VALUE(prompt, kAnalogOutput1.value) != UI_ACTION_OK) break;
      if (h.send_command(kAnalogOutput1.fix) != FAILURE_RESULT) {
        const std::string notice = std::string{kFixedAtStart} +
                                   fixed(h._fvar_value(kAnalogOutput1.value), 2) + std::string{kFixedAtEnd};
        h.ACKNOWLEDGE(notice);
      }
    } else {
      break;  // "退出", or the list was cancelled
    }
  }
  quit_fixed_output(h);
}

// The D/A trim steps of analog output 1, called by TrimAnalogOut1 and by the
// library's DAtrim. Each leaves the output fixed for its caller to release.
constexpr shapes::TrimStep kTrimStep4mA{
    {kAmmeterNotice, kSet4mANotice},
    kAnalogOutput1,
    shapes::kLevel4mA,
    {kReadingPrompt, COMMON_COMMAND_67, kEquals4mA, kYesNo}};
constexpr shapes::TrimStep kTrimStep20mA{
    {kSet20mANotice},
    kAnalogOutput1,
    shapes::kLevel20mA,
    {kReadingPrompt, COMMON_COMMAND_68, kEquals20mA, kYesNo}};

Int methodDA4mA(Host& h) { return shapes::run_trim_step(h, kTrimStep4mA); }
Int methodDA20mA(Host& h) { return shapes::run_trim_step(h, kTrimStep20mA); }

// The steps by name, then the completion text and the exit from the fixed
// analog channel mode on every path.
void TrimAnalogOut1(Host& h) { shapes::run_da_trim(h, kTrimDone, quit_fixed_output); }

// The library's scaled trim of the loop current, unchanged.
void ScaledAO1Trim(Host& h) { h.call("ScaledDAtrim"); }

}  // namespace

void define_base_methods(Package& package) {
  shapes::define_step_methods(package, kDetailedInfo);
  shapes::define_reads(package, kRefreshes);
  shapes::define_reads(package, kDeviceVariableGroups);
  shapes::define_reads(package, kPairReads);
  shapes::define_writes(package, kPairWrites);
  shapes::define_reads(package, kReadOnlyReads);
  shapes::define_writes(package, kUnitWriters);
  shapes::define_writes(package, kFurtherWriters);
  package.define("WriteVarMap", WriteVarMap);
  shapes::define_writes(package, kReadBeforeWrites);
  shapes::define_writes(package, kDisplayWriter);

  shapes::define_confirmed_actions(package, kAutoZero);
  shapes::define_confirmed_actions(package, kDensityCalibrations);
  shapes::define_confirmed_actions(package, kTotalizerControls);

  package.define({
      {"FixAnalogOut1", FixAnalogOut1},
      {"methodDA4mA", methodDA4mA},
      {"methodDA20mA", methodDA20mA},
      {"TrimAnalogOut1", TrimAnalogOut1},
      {"ScaledAO1Trim", ScaledAO1Trim},
  });
}

void define_write_protect_methods(Package& package) {
  shapes::define_reads(package, kWriteProtectReader);
  shapes::define_writes(package, kWriteProtectWriter);
  shapes::define_action_choices(package, kWriteProtectChoice);
}

void define_api_methods(Package& package) {
  shapes::define_reads(package, kApiReads);
  shapes::define_writes(package, kApiWrites);
}

}  // namespace hart::mass_flow
