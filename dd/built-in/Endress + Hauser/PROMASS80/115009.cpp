// PROMASS80 mass flowmeter, device revision 9. Every device parameter is
// reached by its parameter code through the six parameter selectors: a read
// fetches a group of parameters in one exchange, a write sends one parameter.
// Of the read methods of one group, one performs the group's read and the
// others call it by name, so each sends the whole group's read. Writes hand
// nothing back and re-read whatever their send gave.
#include <string_view>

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
HART_COMMAND(READ_MASS_VOLUME_CORVOLUME_FLOW);
// Codes 7, 8 and 9 of kDynamicVariables all end in this one command, because RefreshDensity,
// RefreshRefDensity and RefreshTemperature share a performing row in kReads.
HART_COMMAND(READ_DENSITY_TEMPERATURE);
// The group also serves ReadAssignTotalizer1, which the command name does not show: selector 1
// carries 0x076401, the code WriteAssignTotalizer1 sends, ahead of 0x076E01 and 0x076F01.
HART_COMMAND(READ_TOTAL1_SUM_OVERFLOW);
HART_COMMAND(READ_TOTAL2_SUM_OVERFLOW);
// This command has no performing row in kReads. ReadMassFlowUnit sends it, since three unit copies
// have to follow the read, and the other five unit reads forward to that method.
HART_COMMAND(READ_MASS_VOLUME_UNIT);
// Uses all six selectors, so there is no room for a further parameter in this group. The codes are
// the ones that the six writes from WriteDensityUnit to WriteFormatDateTime put in selector 1.
HART_COMMAND(READ_DENSITY_TEMP_LEN_PRESSURE_DATE_UNIT);
HART_COMMAND(READ_LANGUAGE_ACCESSCODE);
// The row in kReads gives selectors 1 to 5 the codes 0x068201, 0x068301, 0x068501, 0x067801 and
// 0x067A01. Position decides which selector gets which code, so sorting that list by number would
// change the request.
HART_COMMAND(READ_LINE_FORMAT_TESTDISPLAY);
HART_COMMAND(READ_MF100_VALUE);
HART_COMMAND(READ_VF100_VALUE);
HART_COMMAND(READ_CF100_VALUE);
HART_COMMAND(READ_DISPLAYDAMP_CONTRASTLCD_BACKLIGHT);
// The method that performs a group's read need not own selector 1. ReadTotalizer1Mode sends this
// command, yet the mode's code 0x076801 sits in selector 4, after the three totalizer units.
HART_COMMAND(READ_TOTAL1_UNIT_MODE_RESET);
HART_COMMAND(READ_TOTAL2_UNIT_MODE_RESET);
HART_COMMAND(READ_ALL_TOTALIZER);
// ReadTimeConstant and RefreshAO both send this command themselves, while ReadFailSafeMode
// forwards to ReadTimeConstant; the request is the same on all three paths.
HART_COMMAND(READ_DAMP_FAILSAFE_AO);
HART_COMMAND(READ_CURRENT_ASSIGN_SPAN_4_20MA);
HART_COMMAND(READ_SIMULATION_CURRENT);
HART_COMMAND(READ_OPERATION_FREQ_ASSIGN_END);
HART_COMMAND(READ_FREQ_LOW_HIGH_SIGNAL_DAMP);
HART_COMMAND(READ_FREQ_FAILSAFE_ACTUAL);
HART_COMMAND(READ_FREQ_SIMULATION);
HART_COMMAND(READ_PULSE_ASSIGN_VALUE_WIDTH_SIGNAL);
// Selectors 2 and 3 carry 0x0F6A01 and 0x0F7C01, codes that no row of kWrites sends. The other
// three codes have a write each: fail-safe mode, simulation and simulation value.
HART_COMMAND(READ_PULSE_FAILSAFE_SIMULATION);
// Selectors 1 to 3 take 0x206401, 0x207F01 and 0x206601: the assignment, the on value and the off
// value, as their writes show. The on value's code is out of numeric sequence, and that order has
// to stay.
HART_COMMAND(READ_LF_CUTOFF_INFO);
HART_COMMAND(READ_EPD_INFO);
// ReadEpdExtCurrentMax performs this read although its own code, 0x20C001, is in selector 3. The
// two pressure reads forward to it, so the re-read after WritePressureMode ends in this command as
// well.
HART_COMMAND(READ_PRESSURE_EPD_EXC_CURRENT_MAX);
HART_COMMAND(READ_FIXDENSITY_ZEROADJUST_DENSITYSET);
HART_COMMAND(READ_FLUID_DENSITYADJUST_RESTORE);
HART_COMMAND(READ_DIR_MEASMODE_ZERORET);
HART_COMMAND(READ_DENSITY_FLOW_DAMP);
HART_COMMAND(READ_CALIBRATION_DATE);
// Of the four codes sent with this command, 0x2C8F01 in selector 2 is the one that can be written,
// by WriteZeroPoint. The other sensor groups down to READ_MAXMEASTEMP_CARRTEMP have no write in
// kWrites.
HART_COMMAND(READ_KFACTOR_ZEROPOINT);
HART_COMMAND(READ_KM_KM2);
HART_COMMAND(READ_KT_KD1_KD2);
HART_COMMAND(READ_C0);
HART_COMMAND(READ_C1_C2_C3);
HART_COMMAND(READ_C4_C5);
HART_COMMAND(READ_MIN_TEMP_MEASURE);
HART_COMMAND(READ_MAXMEASTEMP_CARRTEMP);
HART_COMMAND(READ_ALARMDELAY_RESET);
HART_COMMAND(READ_SIMULATION_SYSTEM);

// Selector write commands.
HART_COMMAND(WRITE_MASS_FLOW_UNIT);
// The name lacks the word unit, but WriteMassUnit sends this command with 0x036501, the second
// code of kUnitCodes. It writes a unit, not a flow.
HART_COMMAND(WRITE_MASS_FLOW);
HART_COMMAND(WRITE_VOLUME_FLOW_UNIT);
HART_COMMAND(WRITE_VOLUME_UNIT);
HART_COMMAND(WRITE_COR_VOLUME_FLOW_UNIT);
HART_COMMAND(WRITE_COR_VOLUME_UNIT);
HART_COMMAND(WRITE_DENSITY_UNIT);
HART_COMMAND(WRITE_REF_DENSITY_UNIT);
HART_COMMAND(WRITE_TEMPERATURE_UNIT);
HART_COMMAND(WRITE_LENGTH_UNIT);
HART_COMMAND(WRITE_PRESSURE_UNIT);
HART_COMMAND(WRITE_FORMAT_DATE_TIME);
HART_COMMAND(WRITE_LANGUAGE);
HART_COMMAND(WRITE_ACCESS_CODE);
HART_COMMAND(WRITE_ASSIGN_LINE1);
HART_COMMAND(WRITE_ASSIGN_LINE2);
HART_COMMAND(WRITE_MF100_VALUE);
HART_COMMAND(WRITE_VF100_VALUE);
HART_COMMAND(WRITE_CF100_VALUE);
HART_COMMAND(WRITE_FORMAT);
HART_COMMAND(WRITE_DISPLAY_DAMPPING);
HART_COMMAND(WRITE_CONTRAST_LCD);
HART_COMMAND(WRITE_BACKLIGHT);
HART_COMMAND(WRITE_TEST_DISPLAY);
HART_COMMAND(WRITE_ASSIGN_TOTALIZER1);
HART_COMMAND(WRITE_TOTALIZER1_MODE);
HART_COMMAND(WRITE_TOTALIZER1_MASS_UNIT);
HART_COMMAND(WRITE_TOTALIZER1_VOLUME_UNIT);
HART_COMMAND(WRITE_TOTALIZER1_COR_VOLUME_UNIT);
// The re-read after this write is ReadResetTotalizer1, which forwards to ReadTotalizer1Mode and so
// brings units, mode and reset state. The sum belongs to another group: VAR_SUM1 follows once
// RefreshSUM1 or another read of that group has run.
HART_COMMAND(WRITE_RESET_TOTALIZER1);
HART_COMMAND(WRITE_ASSIGN_TOTALIZER2);
HART_COMMAND(WRITE_TOTALIZER2_MODE);
HART_COMMAND(WRITE_TOTALIZER2_MASS_UNIT);
HART_COMMAND(WRITE_TOTALIZER2_VOLUME_UNIT);
HART_COMMAND(WRITE_TOTALIZER2_COR_VOLUME_UNIT);
HART_COMMAND(WRITE_RESET_TOTALIZER2);
HART_COMMAND(WRITE_RESET_ALL_TOTALIZER);
HART_COMMAND(WRITE_FAIL_SAFE_ALL_TOTALIZER);
// Both re-reads of this write, Read4mAValue and Read20mAValue, forward to ReadAssignCurrent. One
// changed assignment is therefore followed by two exchanges of the same four-code group.
HART_COMMAND(WRITE_ASSIGN_CURRENT);
HART_COMMAND(WRITE_CURRENT_SPAN);
HART_COMMAND(WRITE_4MA_VALUE);
HART_COMMAND(WRITE_20MA_VALUE);
HART_COMMAND(WRITE_TIME_CONSTANT);
// This is the current output's fail-safe mode, code 0x0B6A01. Frequency (0x0F6D01), pulse
// (0x0F7F01), totalizers (0x076A01) and simulation (0x266D01) have commands of their own, so
// command and code must be changed as a pair.
HART_COMMAND(WRITE_FAIL_SAFE_MODE);
HART_COMMAND(WRITE_SIMULATION_CURRENT);
HART_COMMAND(WRITE_SIMULATION_CURRENT_VALUE);
HART_COMMAND(WRITE_OPERATION_MODE);
// Its two re-reads reach different groups: ReadFreqEndValue forwards to ReadOperationMode, and
// ReadFreqValueLow performs the read of the low and high values. Dropping either would leave that
// group as it was before the new assignment.
HART_COMMAND(WRITE_FREQ_ASSIGN);
HART_COMMAND(WRITE_FREQ_END_VALUE);
HART_COMMAND(WRITE_FREQ_VALUE_LOW);
HART_COMMAND(WRITE_FREQ_VALUE_HIGH);
HART_COMMAND(WRITE_FREQ_OUTPUT_SIGNAL);
HART_COMMAND(WRITE_FREQ_TIME_CONSTANT);
HART_COMMAND(WRITE_FREQ_FAIL_SAFE_MODE);
HART_COMMAND(WRITE_FREQ_FAIL_SAFE_VALUE);
HART_COMMAND(WRITE_FREQ_SIMULATION);
HART_COMMAND(WRITE_FREQ_SIMULATION_VALUE);
HART_COMMAND(WRITE_PULSE_ASSIGN);
HART_COMMAND(WRITE_PULSE_VALUE);
HART_COMMAND(WRITE_PULSE_WIDTH);
HART_COMMAND(WRITE_PULSE_OUTPUT_SIGNAL);
HART_COMMAND(WRITE_PULSE_FAIL_SAFE_MODE);
HART_COMMAND(WRITE_PULSE_SIMULATION);
HART_COMMAND(WRITE_PULSE_SIMULATION_VALUE);
// The one write whose re-reads also cover empty pipe detection: it names ReadAssignLFCutoff and
// ReadEmptyPipeDetect, and both perform their own group's read.
HART_COMMAND(WRITE_ASSIGN_LF_CUTOFF);
HART_COMMAND(WRITE_ON_VALUE_LF_CUTOFF);
HART_COMMAND(WRITE_OFF_VALUE_LF_CUTOFF);
HART_COMMAND(WRITE_EMPTY_PIPE_DETECT);
HART_COMMAND(WRITE_EPD_VALUE_LOW);
HART_COMMAND(WRITE_EPD_VALUE_HIGH);
HART_COMMAND(WRITE_EPD_RESPONSE_TIME);
// The command says EXC and the methods that go with it say Ext. Methods are reached by their name
// as text, so the two spellings must be kept as they are in the tables.
HART_COMMAND(WRITE_EPD_EXC_CURRENT_MAX);
HART_COMMAND(WRITE_PRESSURE_MODE);
HART_COMMAND(WRITE_PRESSURE_VALUE);
HART_COMMAND(WRITE_FIXED_REF_DENSITY);
HART_COMMAND(WRITE_ZERO_POINT_ADJUST);
HART_COMMAND(WRITE_DENSITY_SET_VALUE);
HART_COMMAND(WRITE_MEASURE_FLUID);
HART_COMMAND(WRITE_DENSITY_ADJUST);
HART_COMMAND(WRITE_RESTORE_ORIGINAL);
HART_COMMAND(WRITE_INSTL_DIR_SENSOR);
HART_COMMAND(WRITE_MEASURE_MODE);
HART_COMMAND(WRITE_POS_ZERO_RETURN);
// The methods for this parameter are spelled with a double p, ReadDensityDampping and
// WriteDensityDampping, unlike the command. The step list of ReadDetailedInfo uses that spelling
// too, so a rename has to cover every place at once.
HART_COMMAND(WRITE_DENSITY_DAMPING);
HART_COMMAND(WRITE_FLOW_DAMPING);
HART_COMMAND(WRITE_ZERO_POINT);
HART_COMMAND(WRITE_ALARM_DELAY);
// Its re-read, ReadSystemReset, forwards to ReadAlarmDelay. The request then carries 0x266B01 and
// 0x267201 beside the reset code 0x267101.
HART_COMMAND(WRITE_SYSTEM_RESET);
HART_COMMAND(WRITE_SIMULATION_SAFE_MODE);
HART_COMMAND(WRITE_SIMULATION_MEASURE);
HART_COMMAND(WRITE_SIMULATION_MEASURE_VALUE);

// These four hold variable codes, not measured values: a 9 here means temperature. They are looked
// up in kDynamicVariables each time a refresh runs.
HART_VARIABLE(VAR_PV_VARIABLE);
HART_VARIABLE(VAR_SV_VARIABLE);
HART_VARIABLE(VAR_TV_VARIABLE);
HART_VARIABLE(VAR_4V_VARIABLE);
// The four shown values are filled by copying in setVarValue. When the code has no row there, the
// last value stays, so a value here does not prove that the variable is still mapped.
HART_VARIABLE(VAR_PV_VALUE);
HART_VARIABLE(VAR_SV_VALUE);
HART_VARIABLE(VAR_TV_VALUE);
HART_VARIABLE(VAR_4V_VALUE);
// From here to VAR_SUM2 stand the sources of those copies, one for each row of kDynamicVariables.
HART_VARIABLE(VAR_MASS_FLOW);
HART_VARIABLE(VAR_VOLUME_FLOW);
HART_VARIABLE(VAR_COR_VOLUME_FLOW);
HART_VARIABLE(VAR_DENSITY);
HART_VARIABLE(VAR_REF_DENSITY);
HART_VARIABLE(VAR_TEMPERATURE);
HART_VARIABLE(VAR_SUM1);
HART_VARIABLE(VAR_SUM2);
HART_VARIABLE(VAR_MASS_UNIT);
HART_VARIABLE(VAR_VOLUME_UNIT);
HART_VARIABLE(VAR_COR_VOLUME_UNIT);
// The pulse units are copies made by ReadMassFlowUnit. After WriteMassUnit this one still holds
// the earlier unit, until ReadMassFlowUnit or one of the five reads that forward to it runs.
HART_VARIABLE(VAR_MASS_PULSE_UNIT);
HART_VARIABLE(VAR_VOLUME_PULSE_UNIT);
HART_VARIABLE(VAR_COR_VOLUME_PULSE_UNIT);
// Decides which flow Read100Value and Write100Value work on. WriteAssignLine1 names Read100Value
// as its re-read, so that the 100 % value in the store fits the new assignment.
HART_VARIABLE(VAR_ASSIGN_LINE1);

// ---- Dynamic variables ---------------------------------------------------------

// A dynamic variable code: the group read that brings its measured value, and
// the variable that holds it.
struct DynamicVariable {
  // Compared for equality, and unique within the table, so the first hit is the only one. The
  // numbering is not that of HundredPercent::line1: volume flow is 5 here and 4 there.
  Int code;
  // The name of a method, not a command. It has to match a name in kReads exactly, since
  // setVarValue calls it as text and the package definition also lists it as a reference.
  std::string_view group_read;
  // Must be a variable that group_read brings; with any other pairing the copy would take a value
  // the read had not renewed.
  Variable measured;
};
// Eight codes lead to four group reads: 2, 5 and 6 share one, 7, 8 and 9 share another, and 250
// and 251 have one each. Sharing saves no exchange: if the four dynamic variables are mapped to 2,
// 5, 7 and 250, their refreshes send four reads, two of them the same flow group.
constexpr DynamicVariable kDynamicVariables[] = {
    {2, "RefreshMassFlow", VAR_MASS_FLOW},
    {5, "RefreshVolumeFlow", VAR_VOLUME_FLOW},
    {6, "RefreshCorVolumeFlow", VAR_COR_VOLUME_FLOW},
    {7, "RefreshDensity", VAR_DENSITY},
    {8, "RefreshRefDensity", VAR_REF_DENSITY},
    {9, "RefreshTemperature", VAR_TEMPERATURE},
    {250, "RefreshSUM1", VAR_SUM1},
    {251, "RefreshSUM2", VAR_SUM2},
};

// A listed code runs its group read and copies the measured value into
// `var_to` (also after a failed read: the value the store holds); any other
// code, 0 (off) among them, sends nothing and leaves `var_to` as it was.
void setVarValue(Host& h, Int map, Variable var_to) {
  // An unknown code simply runs off the end of the table, with no message and no result that would
  // tell the caller.
  for (const DynamicVariable& row : kDynamicVariables)
    if (row.code == map) {
      // Has to come before the copy, or `var_to` would get the value of the previous read. What
      // the call gives back is not looked at.
      h.call(row.group_read);
      h._vassign(var_to, row.measured);
      return;
    }
}

// The four refreshes: the code the mapping read left, and the variable shown.
struct DynamicRefresh {
  // Used twice in the package definition, once to define the method and once to record that it
  // refers to setVarValue.
  std::string_view method;
  // Read when the refresh runs, not when the package is set up, so a new mapping takes effect at
  // the next refresh.
  Variable code;
  // Handed on as an identifier, because setVarValue assigns to it; its current value plays no
  // part.
  Variable shown;
};
// The methods defined from these rows keep a reference to their row, so the table must have static
// storage. A local copy would leave them with dangling references.
constexpr DynamicRefresh kDynamicRefreshes[] = {
    {"RefreshPV", VAR_PV_VARIABLE, VAR_PV_VALUE},
    {"RefreshSV", VAR_SV_VARIABLE, VAR_SV_VALUE},
    {"RefreshTV", VAR_TV_VARIABLE, VAR_TV_VALUE},
    {"Refresh4V", VAR_4V_VARIABLE, VAR_4V_VALUE},
};

// The body shared by RefreshPV, RefreshSV, RefreshTV and Refresh4V. It calls setVarValue by name
// through the host instead of calling the C++ function of that name directly.
void refresh(Host& h, const DynamicRefresh& row) {
  // The argument order is that of setVarValue: the code as a number, then the target as an
  // identifier. With 9 in VAR_PV_VARIABLE this becomes setVarValue(9, VAR_PV_VALUE), which runs
  // RefreshTemperature and copies VAR_TEMPERATURE into VAR_PV_VALUE.
  h.call("setVarValue", {Value{h._ivar_value(row.code)}, Value{Identifier{row.shown}}});
}

// ---- Units and their shadow copies -----------------------------------------------

constexpr shapes::SelectorCodes kUnitCodes{0x036401, 0x036501, 0x036601, 0x036701, 0x036801, 0x036901};

// The six flow and quantity units; the pulse units follow the quantity units
// here and nowhere else (no unit write re-reads).
void ReadMassFlowUnit(Host& h) {
  // The read goes first so that the copies below take the units just fetched. No result is tested
  // here: the assignments use whatever the store holds afterwards.
  shapes::run_read(h, READ_MASS_VOLUME_UNIT, kUnitCodes);
  // Quantity units are copied, not flow units: VAR_MASS_UNIT, not the unit of mass flow. A
  // forwarding read such as ReadVolumeUnit makes these copies too, since it calls this whole
  // method.
  h._vassign(VAR_MASS_PULSE_UNIT, VAR_MASS_UNIT);
  h._vassign(VAR_VOLUME_PULSE_UNIT, VAR_VOLUME_UNIT);
  h._vassign(VAR_COR_VOLUME_PULSE_UNIT, VAR_COR_VOLUME_UNIT);
}

// ---- 100 % value of display line 1 ---------------------------------------------

// The 100 % value of the flow that display line 1 shows: mass flow (2), volume
// flow (4) or corrected volume flow (36).
struct HundredPercent {
  // The display's own numbering, matched against VAR_ASSIGN_LINE1. Corrected volume flow is 36
  // here but 6 as a dynamic variable code, so the two tables cannot share their codes.
  Int line1;
  // A bare command is enough, because the selector codes are the same for all three reads and
  // stand in kHundredPercentCodes.
  Command read;
  // A complete write row, although it is not in kWrites. It names no re-reads and says never, and
  // its single code is for selector 1.
  WriteRow write;
};
// hundred_percent returns pointers into this table, so it has to outlive the calls. A further flow
// needs a row here and its code in kHundredPercentCodes, or the read would not select it.
constexpr HundredPercent kHundredPercent[] = {
    {2, READ_MF100_VALUE, {"Write100Value", WRITE_MF100_VALUE, {}, ReReads::never, Hands::nothing, {0x069D01}}},
    {4, READ_VF100_VALUE, {"Write100Value", WRITE_VF100_VALUE, {}, ReReads::never, Hands::nothing, {0x069E01}}},
    {36, READ_CF100_VALUE, {"Write100Value", WRITE_CF100_VALUE, {}, ReReads::never, Hands::nothing, {0x069F01}}},
};
// The same three codes that the rows above write one at a time, in the same order: mass, volume,
// corrected volume.
constexpr shapes::SelectorCodes kHundredPercentCodes{0x069D01, 0x069E01, 0x069F01};
constexpr std::string_view kLine1NotAFlow = "不能配置，先配置正确的[第一行显示变量]";

const HundredPercent* hundred_percent(Host& h) {
  // Taken from the store without a read of its own, so the choice is only as current as the last
  // value put there.
  const Int line1 = h._ivar_value(VAR_ASSIGN_LINE1);
  for (const HundredPercent& row : kHundredPercent)
    if (row.line1 == line1) return &row;
  return nullptr;
}

// All three selectors are set whichever read is sent; an assignment that is
// no flow reads the mass flow's value.
void Read100Value(Host& h) {
  // The selectors must be in place before the command goes out, as they tell the device which
  // parameters are meant. This step is the same for every assignment; only the command differs.
  shapes::set_selectors(h, kHundredPercentCodes);
  const HundredPercent* row = hundred_percent(h);
  h.ReadCommand(row != nullptr ? row->read : READ_MF100_VALUE);
}

// Without a flow on line 1 nothing is sent: the edited value stays unsent.
void Write100Value(Host& h) {
  const HundredPercent* row = hundred_percent(h);
  if (row == nullptr) {
    // Shows the text for three seconds. This is the sole sign to the user that the write did not
    // take place, as the method returns no result.
    h.DELAY(3, kLine1NotAFlow);
    return;
  }
  shapes::run_write(h, row->write);
}

// ---- Selector reads --------------------------------------------------------------

// Each performing row: the read methods, the selector read command, the codes
// in selectors 1 to n; each forwarding row calls the group's first method.
// ReadMassFlowUnit and Read100Value stand above.
constexpr ReadRow kReads[] = {
    {{"ReadVariablesMapping"}, COMMON_COMMAND_50},
    // measuring, display and totalizers
    {{"RefreshMassFlow", "RefreshVolumeFlow", "RefreshCorVolumeFlow"}, READ_MASS_VOLUME_CORVOLUME_FLOW,
     {0x026901, 0x026A01, 0x026B01}},
    {{"RefreshDensity", "RefreshRefDensity", "RefreshTemperature"}, READ_DENSITY_TEMPERATURE,
     {0x026C01, 0x026D01, 0x026F01}},
    {{"RefreshSUM1", "RefreshOverFlow1", "ReadAssignTotalizer1"}, READ_TOTAL1_SUM_OVERFLOW,
     {0x076401, 0x076E01, 0x076F01}},
    {{"RefreshSUM2", "RefreshOverFlow2", "ReadAssignTotalizer2"}, READ_TOTAL2_SUM_OVERFLOW,
     {0x086401, 0x086E01, 0x086F01}},
    {{"ReadMassUnit", "ReadVolumeFlowUnit", "ReadVolumeUnit", "ReadCorVolumeFlowUnit", "ReadCorVolumeUnit"},
     Forward{"ReadMassFlowUnit"}},
    {{"ReadDensityUnit"}, READ_DENSITY_TEMP_LEN_PRESSURE_DATE_UNIT,
     {0x036A01, 0x036B01, 0x036D01, 0x038001, 0x038301, 0x039B01}},
    {{"ReadRefDensityUnit", "ReadTemperatureUnit", "ReadLengthUnit", "ReadPressureUnit", "ReadFormatDateTime"},
     Forward{"ReadDensityUnit"}},
    {{"ReadLanguage"}, READ_LANGUAGE_ACCESSCODE, {0x066401, 0x066E01, 0x066F01, 0x06B401}},
    {{"ReadAccessCode"}, Forward{"ReadLanguage"}},
    {{"ReadAssignLine1"}, READ_LINE_FORMAT_TESTDISPLAY, {0x068201, 0x068301, 0x068501, 0x067801, 0x067A01}},
    {{"ReadAssignLine2", "ReadFormat", "ReadTestDisplay"}, Forward{"ReadAssignLine1"}},
    {{"ReadDisplayDamping"}, READ_DISPLAYDAMP_CONTRASTLCD_BACKLIGHT, {0x066601, 0x066701, 0x06B001}},
    {{"ReadContrastLCD", "ReadBackLight"}, Forward{"ReadDisplayDamping"}},
    {{"ReadTotalizer1Mode"}, READ_TOTAL1_UNIT_MODE_RESET, {0x076501, 0x076601, 0x076701, 0x076801, 0x076B01}},
    {{"ReadTotal1MassUnit", "ReadTotal1VolumeUnit", "ReadTotal1CorVolumeUnit", "ReadResetTotalizer1"},
     Forward{"ReadTotalizer1Mode"}},
    {{"ReadTotalizer2Mode"}, READ_TOTAL2_UNIT_MODE_RESET, {0x086501, 0x086601, 0x086701, 0x086801, 0x086B01}},
    {{"ReadTotal2MassUnit", "ReadTotal2VolumeUnit", "ReadTotal2CorVolumeUnit", "ReadResetTotalizer2"},
     Forward{"ReadTotalizer2Mode"}},
    {{"ReadResetAllTotalizer"}, READ_ALL_TOTALIZER, {0x076C01, 0x076A01}},
    {{"ReadFailSafeAllTotalizer"}, Forward{"ReadResetAllTotalizer"}},
    // outputs, adjustment and sensor data; the actual current comes with the
    // time constant, the actual frequency with the frequency fail-safe mode
    {{"ReadTimeConstant", "RefreshAO"}, READ_DAMP_FAILSAFE_AO, {0x0B6801, 0x0B6901, 0x0B6A01, 0x0B6B01}},
    {{"ReadFailSafeMode"}, Forward{"ReadTimeConstant"}},
    {{"ReadAssignCurrent"}, READ_CURRENT_ASSIGN_SPAN_4_20MA, {0x0B6401, 0x0B6501, 0x0B6601, 0x0B6701}},
    {{"ReadCurrentSpan", "Read4mAValue", "Read20mAValue"}, Forward{"ReadAssignCurrent"}},
    {{"ReadSimulationCurrent"}, READ_SIMULATION_CURRENT, {0x0B6C01, 0x0B6D01, 0x0B6E01}},
    {{"ReadSimulationCurrentValue"}, Forward{"ReadSimulationCurrent"}},
    {{"ReadOperationMode"}, READ_OPERATION_FREQ_ASSIGN_END, {0x0F6401, 0x0F6501, 0x0F6701}},
    {{"ReadFreqAssign", "ReadFreqEndValue"}, Forward{"ReadOperationMode"}},
    {{"ReadFreqValueLow"}, READ_FREQ_LOW_HIGH_SIGNAL_DAMP, {0x0F6801, 0x0F6901, 0x0F6B01, 0x0F6C01}},
    {{"ReadFreqValueHigh", "ReadFreqOutputSignal", "ReadFreqTimeConstant"}, Forward{"ReadFreqValueLow"}},
    {{"ReadFreqFailSafeMode", "RefreshActualFreq"}, READ_FREQ_FAILSAFE_ACTUAL, {0x0F6D01, 0x0F6E01, 0x0F6F01}},
    {{"ReadFreqFailSafeValue"}, Forward{"ReadFreqFailSafeMode"}},
    {{"ReadFreqSimulation"}, READ_FREQ_SIMULATION, {0x0F7001, 0x0F7101}},
    {{"ReadFreqSimulationValue"}, Forward{"ReadFreqSimulation"}},
    {{"ReadPulseAssign"}, READ_PULSE_ASSIGN_VALUE_WIDTH_SIGNAL, {0x0F7801, 0x0F7901, 0x0F7A01, 0x0F7D01}},
    {{"ReadPulseValue", "ReadPulseWidth", "ReadPulseOutputSignal"}, Forward{"ReadPulseAssign"}},
    {{"ReadPulseFailSafeMode"}, READ_PULSE_FAILSAFE_SIMULATION, {0x0F7F01, 0x0F6A01, 0x0F7C01, 0x0F8101, 0x0F8201}},
    {{"ReadPulseSimulation", "ReadPulseSimulationValue"}, Forward{"ReadPulseFailSafeMode"}},
    {{"ReadAssignLFCutoff"}, READ_LF_CUTOFF_INFO, {0x206401, 0x207F01, 0x206601}},
    {{"ReadOnValueLFCutoff", "ReadOffValueLFCutoff"}, Forward{"ReadAssignLFCutoff"}},
    {{"ReadEmptyPipeDetect"}, READ_EPD_INFO, {0x206701, 0x206A01, 0x206B01, 0x206901}},
    {{"ReadEpdValueLow", "ReadEpdValueHigh", "ReadEpdResponseTime"}, Forward{"ReadEmptyPipeDetect"}},
    {{"ReadEpdExtCurrentMax"}, READ_PRESSURE_EPD_EXC_CURRENT_MAX, {0x209B01, 0x209C01, 0x20C001}},
    {{"ReadPressureMode", "ReadPressureValue"}, Forward{"ReadEpdExtCurrentMax"}},
    {{"ReadFixedRefDensity"}, READ_FIXDENSITY_ZEROADJUST_DENSITYSET, {0x207B01, 0x207301, 0x207401, 0x207501}},
    {{"ReadZeroPointAdjust", "ReadDensitySetValue"}, Forward{"ReadFixedRefDensity"}},
    {{"ReadMeasureFluid"}, READ_FLUID_DENSITYADJUST_RESTORE, {0x207601, 0x207701, 0x207801, 0x207901}},
    {{"ReadDensityAdjust", "ReadRestoreOriginal"}, Forward{"ReadMeasureFluid"}},
    {{"ReadInstlDirSensor"}, READ_DIR_MEASMODE_ZERORET, {0x216401, 0x216501, 0x216601}},
    {{"ReadMeasureMode", "ReadPosZeroReturn"}, Forward{"ReadInstlDirSensor"}},
    {{"ReadDensityDampping"}, READ_DENSITY_FLOW_DAMP, {0x216A01, 0x216B01}},
    {{"ReadFlowDampping"}, Forward{"ReadDensityDampping"}},
    {{"ReadCalibrationDate"}, READ_CALIBRATION_DATE, {0x2CB701}},
    {{"ReadKFactor"}, READ_KFACTOR_ZEROPOINT, {0x2C6E01, 0x2C8F01, 0x2C7C01, 0x2C7D01}},
    {{"ReadZeroPoint"}, Forward{"ReadKFactor"}},
    {{"ReadKM"}, READ_KM_KM2, {0x2C8701, 0x2C7801, 0x2C7901}},
    {{"ReadKM2"}, Forward{"ReadKM"}},
    {{"ReadKT"}, READ_KT_KD1_KD2, {0x2C7B01, 0x2C7601, 0x2C7701}},
    {{"ReadKD1", "ReadKD2"}, Forward{"ReadKT"}},
    {{"ReadC0"}, READ_C0, {0x2C7501, 0x2C8001, 0x2C6801}},
    {{"ReadC1"}, READ_C1_C2_C3, {0x2C6901, 0x2C6A01, 0x2C6B01}},
    {{"ReadC2", "ReadC3"}, Forward{"ReadC1"}},
    {{"ReadC4"}, READ_C4_C5, {0x2C6C01, 0x2C6D01, 0x2C7201}},
    {{"ReadC5"}, Forward{"ReadC4"}},
    {{"ReadMinTempMeasure"}, READ_MIN_TEMP_MEASURE, {0x2C8201, 0x2C8901, 0x2C9001}},
    {{"ReadMaxTempMeasure"}, READ_MAXMEASTEMP_CARRTEMP, {0x2C9101, 0x2C9201, 0x2C9301}},
    {{"ReadMinTempCarr", "ReadMaxTempCarr"}, Forward{"ReadMaxTempMeasure"}},
    {{"ReadAlarmDelay"}, READ_ALARMDELAY_RESET, {0x266B01, 0x267101, 0x267201}},
    {{"ReadSystemReset"}, Forward{"ReadAlarmDelay"}},
    {{"ReadSimulationSafeMode"}, READ_SIMULATION_SYSTEM, {0x266D01, 0x266E01, 0x266F01}},
    {{"ReadSimulationMeasure", "ReadSimulationMeasureValue"}, Forward{"ReadSimulationSafeMode"}},
};

// ---- Selector writes -------------------------------------------------------------

// Each row: the write method, the selector write command, the dependent
// re-reads (a forwarding read sends its whole group), and the code in selector
// 1. The totalizer-1 volume and corrected volume units go with totalizer 1's
// own write commands, so the request carries totalizer 1's unit.
constexpr ReReads kAlways = ReReads::always;
// Short names that keep the rows below readable. The 100 % rows above spell their values out
// because they use never instead of always.
constexpr Hands kNothing = Hands::nothing;
// Command and code must name the same parameter, since the code in selector 1 is what the request
// addresses. Where the re-read list is empty, always has nothing to act on: WriteMassUnit sends
// its write and no read. Follow WriteFreqSimulation for a full case: 0x0F7001 is written, then
// ReadFreqSimulationValue forwards to ReadFreqSimulation, which fetches 0x0F7001 and 0x0F7101
// together. WriteVariablesMapping gives no codes and leaves the other columns at their defaults.
constexpr WriteRow kWrites[] = {
    // measuring, display and totalizers
    {"WriteVariablesMapping", COMMON_COMMAND_51},
    {"WriteMassFlowUnit", WRITE_MASS_FLOW_UNIT, {}, kAlways, kNothing, {0x036401}},
    {"WriteMassUnit", WRITE_MASS_FLOW, {}, kAlways, kNothing, {0x036501}},
    {"WriteVolumeFlowUnit", WRITE_VOLUME_FLOW_UNIT, {}, kAlways, kNothing, {0x036601}},
    {"WriteVolumeUnit", WRITE_VOLUME_UNIT, {}, kAlways, kNothing, {0x036701}},
    {"WriteCorVolumeFlowUnit", WRITE_COR_VOLUME_FLOW_UNIT, {}, kAlways, kNothing, {0x036801}},
    {"WriteCorVolumeUnit", WRITE_COR_VOLUME_UNIT, {}, kAlways, kNothing, {0x036901}},
    {"WriteDensityUnit", WRITE_DENSITY_UNIT, {}, kAlways, kNothing, {0x036A01}},
    {"WriteRefDensityUnit", WRITE_REF_DENSITY_UNIT, {}, kAlways, kNothing, {0x036B01}},
    {"WriteTemperatureUnit", WRITE_TEMPERATURE_UNIT, {}, kAlways, kNothing, {0x036D01}},
    {"WriteLengthUnit", WRITE_LENGTH_UNIT, {}, kAlways, kNothing, {0x038001}},
    {"WritePressureUnit", WRITE_PRESSURE_UNIT, {}, kAlways, kNothing, {0x038301}},
    {"WriteFormatDateTime", WRITE_FORMAT_DATE_TIME, {}, kAlways, kNothing, {0x039B01}},
    {"WriteLanguage", WRITE_LANGUAGE, {}, kAlways, kNothing, {0x066401}},
    {"WriteAccessCode", WRITE_ACCESS_CODE, {}, kAlways, kNothing, {0x066E01}},
    {"WriteAssignLine1", WRITE_ASSIGN_LINE1, {MethodCall{"Read100Value"}}, kAlways, kNothing, {0x068201}},
    {"WriteAssignLine2", WRITE_ASSIGN_LINE2, {}, kAlways, kNothing, {0x068301}},
    {"WriteFormat", WRITE_FORMAT, {}, kAlways, kNothing, {0x068501}},
    {"WriteDisplayDamping", WRITE_DISPLAY_DAMPPING, {}, kAlways, kNothing, {0x066601}},
    {"WriteContrastLCD", WRITE_CONTRAST_LCD, {}, kAlways, kNothing, {0x066701}},
    {"WriteBackLight", WRITE_BACKLIGHT, {}, kAlways, kNothing, {0x06B001}},
    {"WriteTestDisplay", WRITE_TEST_DISPLAY, {MethodCall{"ReadTestDisplay"}}, kAlways, kNothing, {0x067801}},
    {"WriteAssignTotalizer1", WRITE_ASSIGN_TOTALIZER1, {}, kAlways, kNothing, {0x076401}},
    {"WriteTotalizer1Mode", WRITE_TOTALIZER1_MODE, {}, kAlways, kNothing, {0x076801}},
    {"WriteTotal1MassUnit", WRITE_TOTALIZER1_MASS_UNIT, {}, kAlways, kNothing, {0x076501}},
    {"WriteTotal1VolumeUnit", WRITE_TOTALIZER1_VOLUME_UNIT, {}, kAlways, kNothing, {0x076601}},
    {"WriteTotal1CorVolumeUnit", WRITE_TOTALIZER1_COR_VOLUME_UNIT, {}, kAlways, kNothing, {0x076701}},
    {"WriteResetTotalizer1", WRITE_RESET_TOTALIZER1, {MethodCall{"ReadResetTotalizer1"}},
     kAlways, kNothing, {0x076B01}},
    {"WriteAssignTotalizer2", WRITE_ASSIGN_TOTALIZER2, {}, kAlways, kNothing, {0x086401}},
    {"WriteTotalizer2Mode", WRITE_TOTALIZER2_MODE, {}, kAlways, kNothing, {0x086801}},
    {"WriteTotal2MassUnit", WRITE_TOTALIZER2_MASS_UNIT, {}, kAlways, kNothing, {0x086501}},
    {"WriteTotal2VolumeUnit", WRITE_TOTALIZER2_VOLUME_UNIT, {}, kAlways, kNothing, {0x086601}},
    {"WriteTotal2CorVolumeUnit", WRITE_TOTALIZER2_COR_VOLUME_UNIT, {}, kAlways, kNothing, {0x086701}},
    {"WriteResetTotalizer2", WRITE_RESET_TOTALIZER2, {MethodCall{"ReadResetTotalizer2"}},
     kAlways, kNothing, {0x086B01}},
    {"WriteResetAllTotalizer", WRITE_RESET_ALL_TOTALIZER, {MethodCall{"ReadResetAllTotalizer"}},
     kAlways, kNothing, {0x076C01}},
    {"WriteFailSafeAllTotalizer", WRITE_FAIL_SAFE_ALL_TOTALIZER, {}, kAlways, kNothing, {0x076A01}},
    // outputs, adjustment and sensor data
    {"WriteAssignCurrent", WRITE_ASSIGN_CURRENT, {MethodCall{"Read4mAValue"}, MethodCall{"Read20mAValue"}},
     kAlways, kNothing, {0x0B6401}},
    {"WriteCurrentSpan", WRITE_CURRENT_SPAN, {}, kAlways, kNothing, {0x0B6501}},
    {"Write4mAValue", WRITE_4MA_VALUE, {}, kAlways, kNothing, {0x0B6601}},
    {"Write20mAValue", WRITE_20MA_VALUE, {}, kAlways, kNothing, {0x0B6701}},
    {"WriteTimeConstant", WRITE_TIME_CONSTANT, {}, kAlways, kNothing, {0x0B6901}},
    {"WriteFailSafeMode", WRITE_FAIL_SAFE_MODE, {}, kAlways, kNothing, {0x0B6A01}},
    {"WriteSimulationCurrent", WRITE_SIMULATION_CURRENT, {MethodCall{"ReadSimulationCurrentValue"}},
     kAlways, kNothing, {0x0B6C01}},
    {"WriteSimulationCurrentValue", WRITE_SIMULATION_CURRENT_VALUE, {}, kAlways, kNothing, {0x0B6D01}},
    {"WriteOperationMode", WRITE_OPERATION_MODE, {}, kAlways, kNothing, {0x0F6401}},
    {"WriteFreqAssign", WRITE_FREQ_ASSIGN, {MethodCall{"ReadFreqEndValue"}, MethodCall{"ReadFreqValueLow"}},
     kAlways, kNothing, {0x0F6501}},
    {"WriteFreqEndValue", WRITE_FREQ_END_VALUE, {}, kAlways, kNothing, {0x0F6701}},
    {"WriteFreqValueLow", WRITE_FREQ_VALUE_LOW, {}, kAlways, kNothing, {0x0F6801}},
    {"WriteFreqValueHigh", WRITE_FREQ_VALUE_HIGH, {}, kAlways, kNothing, {0x0F6901}},
    {"WriteFreqOutputSignal", WRITE_FREQ_OUTPUT_SIGNAL, {}, kAlways, kNothing, {0x0F6B01}},
    {"WriteFreqTimeConstant", WRITE_FREQ_TIME_CONSTANT, {}, kAlways, kNothing, {0x0F6C01}},
    {"WriteFreqFailSafeMode", WRITE_FREQ_FAIL_SAFE_MODE, {MethodCall{"ReadFreqFailSafeValue"}},
     kAlways, kNothing, {0x0F6D01}},
    {"WriteFreqFailSafeValue", WRITE_FREQ_FAIL_SAFE_VALUE, {}, kAlways, kNothing, {0x0F6E01}},
    {"WriteFreqSimulation", WRITE_FREQ_SIMULATION, {MethodCall{"ReadFreqSimulationValue"}},
     kAlways, kNothing, {0x0F7001}},
    {"WriteFreqSimulationValue", WRITE_FREQ_SIMULATION_VALUE, {}, kAlways, kNothing, {0x0F7101}},
    {"WritePulseAssign", WRITE_PULSE_ASSIGN, {MethodCall{"ReadPulseAssign"}}, kAlways, kNothing, {0x0F7801}},
    {"WritePulseValue", WRITE_PULSE_VALUE, {}, kAlways, kNothing, {0x0F7901}},
    {"WritePulseWidth", WRITE_PULSE_WIDTH, {}, kAlways, kNothing, {0x0F7A01}},
    {"WritePulseOutputSignal", WRITE_PULSE_OUTPUT_SIGNAL, {}, kAlways, kNothing, {0x0F7D01}},
    {"WritePulseFailSafeMode", WRITE_PULSE_FAIL_SAFE_MODE, {}, kAlways, kNothing, {0x0F7F01}},
    {"WritePulseSimulation", WRITE_PULSE_SIMULATION, {MethodCall{"ReadPulseSimulationValue"}},
     kAlways, kNothing, {0x0F8101}},
    {"WritePulseSimulationValue", WRITE_PULSE_SIMULATION_VALUE, {}, kAlways, kNothing, {0x0F8201}},
    {"WriteAssignLFCutoff", WRITE_ASSIGN_LF_CUTOFF,
     {MethodCall{"ReadAssignLFCutoff"}, MethodCall{"ReadEmptyPipeDetect"}},
     kAlways, kNothing, {0x206401}},
    {"WriteOnValueLFCutoff", WRITE_ON_VALUE_LF_CUTOFF, {}, kAlways, kNothing, {0x207F01}},
    {"WriteOffValueLFCutoff", WRITE_OFF_VALUE_LF_CUTOFF, {}, kAlways, kNothing, {0x206601}},
    {"WriteEmptyPipeDetect", WRITE_EMPTY_PIPE_DETECT, {MethodCall{"ReadEmptyPipeDetect"}},
     kAlways, kNothing, {0x206701}},
    {"WriteEpdValueLow", WRITE_EPD_VALUE_LOW, {}, kAlways, kNothing, {0x206A01}},
    {"WriteEpdValueHigh", WRITE_EPD_VALUE_HIGH, {}, kAlways, kNothing, {0x206B01}},
    {"WriteEpdResponseTime", WRITE_EPD_RESPONSE_TIME, {}, kAlways, kNothing, {0x206901}},
    {"WriteEpdExtCurrentMax", WRITE_EPD_EXC_CURRENT_MAX, {}, kAlways, kNothing, {0x20C001}},
    {"WritePressureMode", WRITE_PRESSURE_MODE, {MethodCall{"ReadPressureValue"}}, kAlways, kNothing, {0x209B01}},
    {"WritePressureValue", WRITE_PRESSURE_VALUE, {}, kAlways, kNothing, {0x209C01}},
    {"WriteFixedRefDensity", WRITE_FIXED_REF_DENSITY, {}, kAlways, kNothing, {0x207B01}},
    {"WriteZeroPointAdjust", WRITE_ZERO_POINT_ADJUST, {MethodCall{"ReadZeroPointAdjust"}},
     kAlways, kNothing, {0x207301}},
    {"WriteDensitySetValue", WRITE_DENSITY_SET_VALUE, {}, kAlways, kNothing, {0x207501}},
    {"WriteMeasureFluid", WRITE_MEASURE_FLUID, {MethodCall{"ReadMeasureFluid"}}, kAlways, kNothing, {0x207601}},
    {"WriteDensityAdjust", WRITE_DENSITY_ADJUST, {MethodCall{"ReadDensityAdjust"}}, kAlways, kNothing, {0x207701}},
    {"WriteRestoreOriginal", WRITE_RESTORE_ORIGINAL, {MethodCall{"ReadRestoreOriginal"}},
     kAlways, kNothing, {0x207801}},
    {"WriteInstlDirSensor", WRITE_INSTL_DIR_SENSOR, {}, kAlways, kNothing, {0x216401}},
    {"WriteMeasureMode", WRITE_MEASURE_MODE, {}, kAlways, kNothing, {0x216501}},
    {"WritePosZeroReturn", WRITE_POS_ZERO_RETURN, {}, kAlways, kNothing, {0x216601}},
    {"WriteDensityDampping", WRITE_DENSITY_DAMPING, {}, kAlways, kNothing, {0x216A01}},
    {"WriteFlowDampping", WRITE_FLOW_DAMPING, {}, kAlways, kNothing, {0x216B01}},
    {"WriteZeroPoint", WRITE_ZERO_POINT, {}, kAlways, kNothing, {0x2C8F01}},
    {"WriteAlarmDelay", WRITE_ALARM_DELAY, {}, kAlways, kNothing, {0x266B01}},
    {"WriteSystemReset", WRITE_SYSTEM_RESET, {MethodCall{"ReadSystemReset"}}, kAlways, kNothing, {0x267101}},
    {"WriteSimulationSafeMode", WRITE_SIMULATION_SAFE_MODE, {}, kAlways, kNothing, {0x266D01}},
    {"WriteSimulationMeasure", WRITE_SIMULATION_MEASURE, {MethodCall{"ReadSimulationMeasureValue"}},
     kAlways, kNothing, {0x266E01}},
    {"WriteSimulationMeasureValue", WRITE_SIMULATION_MEASURE_VALUE, {}, kAlways, kNothing, {0x266F01}},
};

// ---- Device-information hook -----------------------------------------------------

// The mapping first, so the dynamic variable codes stand in the store before
// any refresh of the four dynamic variables.
constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {MethodCall{"ReadVariablesMapping"}, MethodCall{"ReadLanguage"}, MethodCall{"ReadResetAllTotalizer"},
      MethodCall{"ReadInstlDirSensor"}, MethodCall{"ReadDensityDampping"}, MethodCall{"ReadAlarmDelay"},
      MethodCall{"ReadSimulationSafeMode"}}},
};

}  // namespace

// Loads the library, then defines the methods written out by hand, then those made from tables.
// ReadMassFlowUnit must be among the first kind, because a forwarding row of kReads calls it by
// name. The refers calls list by hand what these methods call, so a new call inside one of them,
// or a new way to reach a group read, needs its entry here. The refresh lambdas capture their row
// by reference, which holds because the loop variable is bound to an element of a static table.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_set_var_flag(package);
  package.define({
      {"setVarValue", setVarValue},
      {"ReadMassFlowUnit", ReadMassFlowUnit},
      {"Read100Value", Read100Value},
      {"Write100Value", Write100Value},
  });
  for (const DynamicRefresh& row : kDynamicRefreshes) {
    package.define(row.method, [&row](hart::Host& h) { refresh(h, row); });
    package.refers(row.method, "setVarValue");
  }
  for (const DynamicVariable& row : kDynamicVariables) package.refers("setVarValue", row.group_read);
  for (const std::string_view method : {"ReadMassFlowUnit", "Read100Value", "Write100Value"})
    package.refers(method, hart::shapes::kSetVarFlag);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
  hart::shapes::define_step_methods(package, kHook);
}
