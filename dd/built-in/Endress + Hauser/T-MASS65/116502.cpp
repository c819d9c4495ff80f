// T-MASS65 gas mass flowmeter, device revision 2. Every device item has an
// item command pair: Read<X> reads <S>_R, Write<X> sends <S>_W and then its
// dependent re-reads (read methods by name, or identifiers read directly),
// whatever the send gave. A totalizer's assignment selects the one unit item
// read after it, then the screen is redrawn; a current output's assignment
// brings its two range values. No method shows, asks or returns anything.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;

// Measured values.
HART_COMMAND(MASS_FLOW_R);
// No step list names the reads of the four measured values, so a unit write does not refresh them.
// The store takes new ones when ReadMassFlow, ReadCorrectedVolumeFlow, ReadHeatFlow or
// ReadTemperature is called.
HART_COMMAND(CORRECTED_VOLUME_FLOW_R);
HART_COMMAND(HEAT_FLOW_R);
HART_COMMAND(TEMPERATURE_R);
// Units.
HART_COMMAND(MASS_FLOW_UNIT_R);
// Followed by the seven reads of kAfterFlowUnit. They run whatever the display lines and outputs
// are assigned to, so no assignment has to be checked first.
HART_COMMAND(MASS_FLOW_UNIT_W);
HART_COMMAND(MASS_UNIT_R);
// A plain send. The totalizers do not use this item for their sums: each has a mass unit of its
// own, whose write reads the sum and the overflow again.
HART_COMMAND(MASS_UNIT_W);
HART_COMMAND(CORRECTED_VOLUME_FLOW_UNIT_R);
// Has the same seven re-reads as the mass flow unit, because a display line, an output or the
// cut-off may be showing either kind of flow.
HART_COMMAND(CORRECTED_VOLUME_FLOW_UNIT_W);
HART_COMMAND(CORRECTED_VOLUME_UNIT_R);
HART_COMMAND(CORRECTED_VOLUME_UNIT_W);
HART_COMMAND(CALORIFIC_VALUE_MASS_UNIT_R);
// Both display lines' 100 % values and the net calorific value are read again after this send. The
// corrected volume counterpart below has a plain write.
HART_COMMAND(CALORIFIC_VALUE_MASS_UNIT_W);
HART_COMMAND(CALORIFIC_VALUE_CORRECTED_VOLUME_UNIT_R);
HART_COMMAND(CALORIFIC_VALUE_CORRECTED_VOLUME_UNIT_W);
HART_COMMAND(HEAR_FLOW_UNIT_R);
// The identifier behind ReadHeatFlowUnit and WriteHeatFlowUnit; the spelling differs from the
// method names, which matters when searching. Its write is followed by kOutputRanges, so the four
// output range values are read and the display lines are not.
HART_COMMAND(HEAR_FLOW_UNIT_W);
HART_COMMAND(HEAT_UNIT_R);
HART_COMMAND(HEAT_UNIT_W);
HART_COMMAND(PRESSURE_UNIT_R);
// The three process pressures and the reference pressure are read again after this send, so that
// their numbers match the new unit.
HART_COMMAND(PRESSURE_UNIT_W);
HART_COMMAND(TEMPERATURE_UNIT_R);
// Six reads follow: the four output range values, the reference temperature and the reference
// combustion temperature.
HART_COMMAND(TEMPERATURE_UNIT_W);
HART_COMMAND(DENSITY_UNIT_R);
// The reference density, which is read-only, is the one value read again after this send.
HART_COMMAND(DENSITY_UNIT_W);
HART_COMMAND(LENGTH_UNIT_R);
// Seven lengths are read again, among them the internal diameter and the insertion depth, which
// have no write command and come from the device alone.
HART_COMMAND(LENGTH_UNIT_W);
HART_COMMAND(TEXT_ARBITRARY_MASS_UNIT_R);
// The text and the factor of the arbitrary mass unit are two separate items with plain writes.
// Writing one does not read the other; ReadDetailedInfo reads both.
HART_COMMAND(TEXT_ARBITRARY_MASS_UNIT_W);
HART_COMMAND(FACTOR_ARBITRARY_MASS_UNIT_R);
HART_COMMAND(FACTOR_ARBITRARY_MASS_UNIT_W);
// User interface and display.
HART_COMMAND(LANGUAGE_R);
HART_COMMAND(LANGUAGE_W);
HART_COMMAND(ACCESS_CODE_R);
// Four reads follow directly by identifier: the code, the private code, the access status and the
// counter. They are the same identifiers that the rows of those items use, so a changed identifier
// has to be replaced in both places.
HART_COMMAND(ACCESS_CODE_W);
HART_COMMAND(DEFAULT_PRIVATE_CODE_R);
HART_COMMAND(DEFAULT_PRIVATE_CODE_W);
// The access status and the code counter are read-only. Their values follow from what is entered
// as access code, so WriteAccessCode reads both again.
HART_COMMAND(STATUS_ACCESS_R);
HART_COMMAND(ACCESS_CODE_COUNTER_R);
HART_COMMAND(ASSIGN_LINE_1_R);
// A new assignment gives the line's 100 % value another meaning, so that value is read again after
// the send. The assignment itself is not read back.
HART_COMMAND(ASSIGN_LINE_1_W);
HART_COMMAND(VALUE_100PERCENT_LINE1_R);
// A plain send. This value is read again after five other writes: the mapping, the line's
// assignment, both flow units and the calorific value mass unit.
HART_COMMAND(VALUE_100PERCENT_LINE1_W);
HART_COMMAND(ASSIGN_LINE_2_R);
HART_COMMAND(ASSIGN_LINE_2_W);
HART_COMMAND(VALUE_100PERCENT_LINE2_R);
HART_COMMAND(VALUE_100PERCENT_LINE2_W);
HART_COMMAND(FORMAT_R);
HART_COMMAND(FORMAT_W);
HART_COMMAND(DISPLAY_DAMPING_R);
HART_COMMAND(DISPLAY_DAMPING_W);
HART_COMMAND(CONTRAST_LCD_R);
HART_COMMAND(CONTRAST_LCD_W);
HART_COMMAND(BACKLIGHT_R);
HART_COMMAND(BACKLIGHT_W);
HART_COMMAND(TEST_DISPLAY_R);
HART_COMMAND(TEST_DISPLAY_W);
// Totalizers.
HART_COMMAND(ASSIGN_TOTALIZER1_R);
// Sent by the function WriteAssignTotalizer1 and not by a row of kItems, because the read that
// follows depends on the value and a redraw ends the method.
HART_COMMAND(ASSIGN_TOTALIZER1_W);
HART_COMMAND(ASSIGN_GAS_GROUP_TOTALIZER1_R);
// The gas group assignment, unlike the totalizer assignment, selects no unit, so it is an ordinary
// pair with a plain write.
HART_COMMAND(ASSIGN_GAS_GROUP_TOTALIZER1_W);
HART_COMMAND(SUM1_R);
// The sum and the overflow are read together as kTotalizer1 after any of the three unit writes of
// this totalizer.
HART_COMMAND(OVERFLOW1_R);
HART_COMMAND(TOTALIZER1_MASS_UNIT_R);
// Each of the three unit writes is followed by the same two reads. None of them checks whether its
// unit is the one the assignment currently uses.
HART_COMMAND(TOTALIZER1_MASS_UNIT_W);
HART_COMMAND(TOTALIZER1_CORRECTED_VOLUME_UNIT_R);
HART_COMMAND(TOTALIZER1_CORRECTED_VOLUME_UNIT_W);
HART_COMMAND(TOTALIZER1_HEAT_UNIT_R);
HART_COMMAND(TOTALIZER1_HEAT_UNIT_W);
HART_COMMAND(RESET_TOTALIZER1_R);
// The re-read is given as the identifier RESET_TOTALIZER1_R, which makes the same exchange as
// calling ReadResetTotalizer1. The sum and the overflow stay as they were in the store until they
// are read.
HART_COMMAND(RESET_TOTALIZER1_W);
HART_COMMAND(ASSIGN_TOTALIZER2_R);
// Totalizer 2 mirrors totalizer 1 with its own identifiers, variable and case table. The two share
// only read_assigned_unit, so a change to one totalizer's items has to be repeated for the other.
HART_COMMAND(ASSIGN_TOTALIZER2_W);
HART_COMMAND(ASSIGN_GAS_GROUP_TOTALIZER2_R);
HART_COMMAND(ASSIGN_GAS_GROUP_TOTALIZER2_W);
HART_COMMAND(SUM2_R);
HART_COMMAND(OVERFLOW2_R);
HART_COMMAND(TOTALIZER2_MASS_UNIT_R);
HART_COMMAND(TOTALIZER2_MASS_UNIT_W);
HART_COMMAND(TOTALIZER2_CORRECTED_VOLUME_UNIT_R);
HART_COMMAND(TOTALIZER2_CORRECTED_VOLUME_UNIT_W);
HART_COMMAND(TOTALIZER2_HEAT_UNIT_R);
HART_COMMAND(TOTALIZER2_HEAT_UNIT_W);
HART_COMMAND(RESET_TOTALIZER2_R);
HART_COMMAND(RESET_TOTALIZER2_W);
HART_COMMAND(RESET_ALL_TOTALIZER_R);
// Resets through one item of its own and reads back that item alone. Neither the sums nor the
// single reset items are read again.
HART_COMMAND(RESET_ALL_TOTALIZER_W);
HART_COMMAND(FAIL_SAFE_ALL_TOTALIZER_R);
HART_COMMAND(FAIL_SAFE_ALL_TOTALIZER_W);
// Current outputs.
HART_COMMAND(ASSIGN_CURRENT1_R);
// Three steps follow this send: the variable mapping and then the two range values of output 1.
// They are read methods, so WriteVarMapping is not started from here, although that write in turn
// reads this assignment again.
HART_COMMAND(ASSIGN_CURRENT1_W);
HART_COMMAND(ASSIGN_GAS_GROUP_CURRENT1_R);
HART_COMMAND(ASSIGN_GAS_GROUP_CURRENT1_W);
HART_COMMAND(CURRENT1_SPAN_R);
// A plain send. The range values are not read again after a new span.
HART_COMMAND(CURRENT1_SPAN_W);
HART_COMMAND(VALUE_0_4MA_CURRENT1_R);
// The methods call this item ReadCurrent1Value4mA and WriteCurrent1Value4mA, while the identifier
// names 0/4 mA: it is the lower end of the output's range.
HART_COMMAND(VALUE_0_4MA_CURRENT1_W);
HART_COMMAND(VALUE_20MA_CURRENT1_R);
// A plain send. Both range values are read again after a new assignment of the output, after
// either flow unit, the heat flow unit or the temperature unit.
HART_COMMAND(VALUE_20MA_CURRENT1_W);
HART_COMMAND(TIME_CONSTANT_CURRENT1_R);
HART_COMMAND(TIME_CONSTANT_CURRENT1_W);
HART_COMMAND(FAIL_SAFE_MODE_CURRENT1_R);
HART_COMMAND(FAIL_SAFE_MODE_CURRENT1_W);
// Read by ReadCurrent1AO. RefreshAO does not use this item: it goes through universal command 3
// and brings the PV along.
HART_COMMAND(CURRENT1_AO_R);
HART_COMMAND(ASSIGN_CURRENT2_R);
// Reads back only the two range values of output 2. The mapping is left out here, unlike after the
// write of output 1's assignment.
HART_COMMAND(ASSIGN_CURRENT2_W);
HART_COMMAND(ASSIGN_GAS_GROUP_CURRENT2_R);
// A plain write, as for output 1: neither the output's assignment nor its range is read again
// after a new gas group.
HART_COMMAND(ASSIGN_GAS_GROUP_CURRENT2_W);
HART_COMMAND(CURRENT2_SPAN_R);
HART_COMMAND(CURRENT2_SPAN_W);
HART_COMMAND(VALUE_0_4MA_CURRENT2_R);
// Named in the same shared lists as its counterpart of output 1, so one unit write refreshes the
// ranges of both outputs.
HART_COMMAND(VALUE_0_4MA_CURRENT2_W);
HART_COMMAND(VALUE_20MA_CURRENT2_R);
HART_COMMAND(VALUE_20MA_CURRENT2_W);
HART_COMMAND(TIME_CONSTANT_CURRENT2_R);
HART_COMMAND(TIME_CONSTANT_CURRENT2_W);
HART_COMMAND(FAIL_SAFE_MODE_CURRENT2_R);
HART_COMMAND(FAIL_SAFE_MODE_CURRENT2_W);
HART_COMMAND(CURRENT2_AO_R);
// Process values, reference values and low-flow cut-off.
HART_COMMAND(PROCESS_PRESSURE1_R);
// The three process pressure items have plain writes and are independent of each other here:
// writing one reads none of the others.
HART_COMMAND(PROCESS_PRESSURE1_W);
HART_COMMAND(PROCESS_PRESSURE2_R);
HART_COMMAND(PROCESS_PRESSURE2_W);
HART_COMMAND(PROCESS_PRESSURE_R);
HART_COMMAND(PROCESS_PRESSURE_W);
HART_COMMAND(REFERENCE_PRESSURE_R);
HART_COMMAND(REFERENCE_PRESSURE_W);
HART_COMMAND(REFERENCE_TEMPERATURE_R);
// Read again after a new temperature unit. Its own write is a plain send, and the reference
// density is not read after it.
HART_COMMAND(REFERENCE_TEMPERATURE_W);
HART_COMMAND(REFERENCE_DENSITY_R);
// Read-only, and read again after WriteCalorificValueMassUnit.
HART_COMMAND(NET_CALORIFIC_VALUE_R);
HART_COMMAND(ASSIGN_LF_CUTOFF_R);
// A plain send: the on and off values keep their stored numbers after a new assignment until they
// are read.
HART_COMMAND(ASSIGN_LF_CUTOFF_W);
HART_COMMAND(ON_VALUE_LF_CUTOFF_R);
// Read again after a new mapping and after either flow unit. The off value is in none of these
// lists.
HART_COMMAND(ON_VALUE_LF_CUTOFF_W);
HART_COMMAND(OFF_VALUE_LF_CUTOFF_R);
HART_COMMAND(OFF_VALUE_LF_CUTOFF_W);
HART_COMMAND(ZERO_POINT_ADJUST_R);
// Starts from a plain send. The result is a separate read-only item, which ReadZeroPoint fetches.
HART_COMMAND(ZERO_POINT_ADJUST_W);
HART_COMMAND(INSTALL_FACTOR_R);
HART_COMMAND(INSTALL_FACTOR_W);
// Gas groups (the slots' identifiers are written in their rows).
HART_COMMAND(SELECT_GROUP_R);
HART_COMMAND(SELECT_GROUP_W);
HART_COMMAND(ANALYZER_INPUT_GROUP1_R);
HART_COMMAND(ANALYZER_INPUT_GROUP1_W);
HART_COMMAND(NUMBER_OF_GASES_GROUP1_R);
// The number of gases is stored like any other item. It does not limit the slots: the methods of
// all eight exist for each group whatever the number is.
HART_COMMAND(NUMBER_OF_GASES_GROUP1_W);
HART_COMMAND(ANALYZER_INPUT_GROUP2_R);
HART_COMMAND(ANALYZER_INPUT_GROUP2_W);
HART_COMMAND(NUMBER_OF_GASES_GROUP2_R);
HART_COMMAND(NUMBER_OF_GASES_GROUP2_W);
// Calorific value and system parameters.
HART_COMMAND(CALORIFIC_VALUE_TYPE_R);
// The calorific value type, the modes and the two calorific values have plain writes, so none of
// them causes the others or the net calorific value to be read.
HART_COMMAND(CALORIFIC_VALUE_TYPE_W);
HART_COMMAND(MODE1_R);
HART_COMMAND(MODE1_W);
HART_COMMAND(CALORIFIC_VALUE1_R);
HART_COMMAND(CALORIFIC_VALUE1_W);
HART_COMMAND(MODE2_R);
HART_COMMAND(MODE2_W);
HART_COMMAND(CALORIFIC_VALUE2_R);
HART_COMMAND(CALORIFIC_VALUE2_W);
HART_COMMAND(REFERENCE_COMBUSTION_TEMPERATURE_R);
// Has a plain write, and is read again as the last step of kAfterTemperatureUnit.
HART_COMMAND(REFERENCE_COMBUSTION_TEMPERATURE_W);
HART_COMMAND(POSITIVE_ZERO_RETURN_R);
HART_COMMAND(POSITIVE_ZERO_RETURN_W);
HART_COMMAND(FLOW_DAMPING_R);
HART_COMMAND(FLOW_DAMPING_W);
// Pipe and mounting.
HART_COMMAND(PIPE_TYPE_R);
// The pipe type, the pipe standard and the nominal diameter are plain sends. The internal diameter
// is a separate item and is not read after them.
HART_COMMAND(PIPE_TYPE_W);
HART_COMMAND(PIPE_STANDARD_R);
HART_COMMAND(PIPE_STANDARD_W);
HART_COMMAND(NOMINAL_DIAMETER_R);
HART_COMMAND(NOMINAL_DIAMETER_W);
HART_COMMAND(OUTPUT_PIPE_DIAMETER_R);
HART_COMMAND(OUTPUT_PIPE_DIAMETER_W);
// Read-only. WriteLengthUnit is the one write that reads it again.
HART_COMMAND(INTERNAL_DIAMETER_R);
HART_COMMAND(WALL_THICKNESS_R);
HART_COMMAND(WALL_THICKNESS_W);
HART_COMMAND(MOUNTING_SET_LENGTH_R);
// The insertion depth follows from this length and from the mounting, so both writes share
// kInsertionDepth.
HART_COMMAND(MOUNTING_SET_LENGTH_W);
// Cannot be written. Three writes read it again: the mounting set length, the mounting and the
// length unit.
HART_COMMAND(INSERTION_DEPTH_R);
HART_COMMAND(INTERNAL_HEIGHT_R);
HART_COMMAND(INTERNAL_HEIGHT_W);
HART_COMMAND(INTERNAL_WIDTH_R);
HART_COMMAND(INTERNAL_WIDTH_W);
HART_COMMAND(MOUNTING_R);
HART_COMMAND(MOUNTING_W);
HART_COMMAND(ZERO_POINT_R);
HART_COMMAND(CALIBRATION_DATE_R);

// The assignment codes of the two totalizers.
HART_VARIABLE(VAR_ASSIGN_TOTALIZER1);
// Each totalizer dispatches on its own variable. Exchanging the two would compile, but a totalizer
// would then read the unit that the other one's assignment selects.
HART_VARIABLE(VAR_ASSIGN_TOTALIZER2);

// ---- Dependent re-reads that several items share ---------------------------------

// The values shown in a flow unit: both display lines' 100 % values, the four
// range values of the current outputs, the low-flow cut-off.
constexpr shapes::Steps kAfterFlowUnit{
    MethodCall{"Read100ValueLine1"},     MethodCall{"Read100ValueLine2"},     MethodCall{"ReadCurrent1Value4mA"},
    MethodCall{"ReadCurrent1Value20mA"}, MethodCall{"ReadCurrent2Value4mA"},  MethodCall{"ReadCurrent2Value20mA"},
    MethodCall{"ReadOnValueLFCutoff"}};
// Used after a new heat flow unit. The same four reads are spelled out again in kAfterFlowUnit and
// kAfterTemperatureUnit, so another range value has to be added in all three places.
constexpr shapes::Steps kOutputRanges{MethodCall{"ReadCurrent1Value4mA"}, MethodCall{"ReadCurrent1Value20mA"},
                                           MethodCall{"ReadCurrent2Value4mA"}, MethodCall{"ReadCurrent2Value20mA"}};
// The four ranges come first, as an output may be assigned to the temperature, then the two
// temperatures that are parameters. The measured temperature is not in the list.
constexpr shapes::Steps kAfterTemperatureUnit{
    MethodCall{"ReadCurrent1Value4mA"}, MethodCall{"ReadCurrent1Value20mA"}, MethodCall{"ReadCurrent2Value4mA"},
    MethodCall{"ReadCurrent2Value20mA"}, MethodCall{"ReadReferenceTemperature"}, MethodCall{"ReadRefCombTemp"}};
// Shared by the three unit writes of totalizer 1. ReadAssignTotalizer1 does not run it: it reads
// the unit item and leaves the sum and the overflow as they are.
constexpr shapes::Steps kTotalizer1{MethodCall{"ReadSum1"}, MethodCall{"ReadOverflow1"}};
constexpr shapes::Steps kTotalizer2{MethodCall{"ReadSum2"}, MethodCall{"ReadOverflow2"}};
// A list of one step, named because two rows use it: the mounting set length and the mounting.
constexpr shapes::Steps kInsertionDepth{MethodCall{"ReadInsertionDepth"}};

// ---- Item command pairs ----------------------------------------------------------
// In the device's table order; a read-only item's row ends after its read, and
// "" marks a read method that does more than its read (below the table).

constexpr shapes::ItemPair kItems[] = {
    // read method                              read                                     write method                               write                                    re-reads
    // Mapping: a new mapping moves the current outputs' assignments and ranges.
    {"ReadVarMapping",                          COMMON_COMMAND_50,                       "WriteVarMapping",                         COMMON_COMMAND_51,
     {MethodCall{"ReadAssignCurrent1"}, MethodCall{"ReadAssignCurrent2"}, MethodCall{"Read100ValueLine1"},
      MethodCall{"Read100ValueLine2"}, MethodCall{"ReadOnValueLFCutoff"}}},
    // Measured values.
    {"ReadMassFlow",                            MASS_FLOW_R},
    {"ReadCorrectedVolumeFlow",                 CORRECTED_VOLUME_FLOW_R},
    {"ReadHeatFlow",                            HEAT_FLOW_R},
    {"ReadTemperature",                         TEMPERATURE_R},
    // Units: a new unit changes the values shown in it.
    {"ReadMassFlowUnit",                        MASS_FLOW_UNIT_R,                        "WriteMassFlowUnit",                       MASS_FLOW_UNIT_W,                        kAfterFlowUnit},
    {"ReadMassUnit",                            MASS_UNIT_R,                             "WriteMassUnit",                           MASS_UNIT_W},
    {"ReadCorrectedVolumeFlowUnit",             CORRECTED_VOLUME_FLOW_UNIT_R,            "WriteCorrectedVolumeFlowUnit",            CORRECTED_VOLUME_FLOW_UNIT_W,            kAfterFlowUnit},
    {"ReadCorrectedVolumeUnit",                 CORRECTED_VOLUME_UNIT_R,                 "WriteCorrectedVolumeUnit",                CORRECTED_VOLUME_UNIT_W},
    {"ReadCalorificValueMassUnit",              CALORIFIC_VALUE_MASS_UNIT_R,             "WriteCalorificValueMassUnit",             CALORIFIC_VALUE_MASS_UNIT_W,
     {MethodCall{"Read100ValueLine1"}, MethodCall{"Read100ValueLine2"}, MethodCall{"ReadNetCalorificValue"}}},
    {"ReadCalorificValueCorrectedVolumeUnit",   CALORIFIC_VALUE_CORRECTED_VOLUME_UNIT_R, "WriteCalorificValueCorrectedVolumeUnit",  CALORIFIC_VALUE_CORRECTED_VOLUME_UNIT_W},
    {"ReadHeatFlowUnit",                        HEAR_FLOW_UNIT_R,                        "WriteHeatFlowUnit",                       HEAR_FLOW_UNIT_W,                        kOutputRanges},
    {"ReadHeatUnit",                            HEAT_UNIT_R,                             "WriteHeatUnit",                           HEAT_UNIT_W},
    {"ReadPressureUnit",                        PRESSURE_UNIT_R,                         "WritePressureUnit",                       PRESSURE_UNIT_W,
     {MethodCall{"ReadProcessPressure1"}, MethodCall{"ReadProcessPressure2"}, MethodCall{"ReadProcessPressure"},
      MethodCall{"ReadReferencePressure"}}},
    {"ReadTemperatureUnit",                     TEMPERATURE_UNIT_R,                      "WriteTemperatureUnit",                    TEMPERATURE_UNIT_W,                      kAfterTemperatureUnit},
    {"ReadDensityUnit",                         DENSITY_UNIT_R,                          "WriteDensityUnit",                        DENSITY_UNIT_W,
     {MethodCall{"ReadReferenceDensity"}}},
    {"ReadLengthUnit",                          LENGTH_UNIT_R,                           "WriteLengthUnit",                         LENGTH_UNIT_W,
     {MethodCall{"ReadOutputPipeDiameter"}, MethodCall{"ReadInternalDiameter"}, MethodCall{"ReadWallThickness"},
      MethodCall{"ReadMountingSetLen"}, MethodCall{"ReadInsertionDepth"}, MethodCall{"ReadInternalHeight"},
      MethodCall{"ReadInternalWidth"}}},
    {"ReadTextArbMassUnit",                     TEXT_ARBITRARY_MASS_UNIT_R,              "WriteTextArbMassUnit",                    TEXT_ARBITRARY_MASS_UNIT_W},
    {"ReadFactorArbMassUnit",                   FACTOR_ARBITRARY_MASS_UNIT_R,            "WriteFactorArbMassUnit",                  FACTOR_ARBITRARY_MASS_UNIT_W},
    // User interface and display: the access code's write reads the access
    // items directly.
    {"ReadLanguage",                            LANGUAGE_R,                              "WriteLanguage",                           LANGUAGE_W},
    {"ReadAccessCode",                          ACCESS_CODE_R,                           "WriteAccessCode",                         ACCESS_CODE_W,
     {ACCESS_CODE_R, DEFAULT_PRIVATE_CODE_R, STATUS_ACCESS_R, ACCESS_CODE_COUNTER_R}},
    {"ReadDefaultPrivateCode",                  DEFAULT_PRIVATE_CODE_R,                  "WriteDefaultPrivateCode",                 DEFAULT_PRIVATE_CODE_W},
    {"ReadStatusAccess",                        STATUS_ACCESS_R},
    {"ReadAccessCodeCounter",                   ACCESS_CODE_COUNTER_R},
    {"ReadAssignLine1",                         ASSIGN_LINE_1_R,                         "WriteAssignLine1",                        ASSIGN_LINE_1_W,
     {MethodCall{"Read100ValueLine1"}}},
    {"Read100ValueLine1",                       VALUE_100PERCENT_LINE1_R,                "Write100ValueLine1",                      VALUE_100PERCENT_LINE1_W},
    {"ReadAssignLine2",                         ASSIGN_LINE_2_R,                         "WriteAssignLine2",                        ASSIGN_LINE_2_W,
     {MethodCall{"Read100ValueLine2"}}},
    {"Read100ValueLine2",                       VALUE_100PERCENT_LINE2_R,                "Write100ValueLine2",                      VALUE_100PERCENT_LINE2_W},
    {"ReadFormat",                              FORMAT_R,                                "WriteFormat",                             FORMAT_W},
    {"ReadDisplayDamping",                      DISPLAY_DAMPING_R,                       "WriteDisplayDamping",                     DISPLAY_DAMPING_W},
    {"ReadContrastLCD",                         CONTRAST_LCD_R,                          "WriteContrastLCD",                        CONTRAST_LCD_W},
    {"ReadBackLight",                           BACKLIGHT_R,                             "WriteBackLight",                          BACKLIGHT_W},
    {"ReadTestDisplay",                         TEST_DISPLAY_R,                          "WriteTestDisplay",                        TEST_DISPLAY_W},
    // Totalizers (the assignments dispatch: below). A new unit changes the
    // totalizer's sum and overflow; a reset re-reads only its own item.
    {"ReadAssignGasGroupTotalizer1",            ASSIGN_GAS_GROUP_TOTALIZER1_R,           "WriteAssignGasGroupTotalizer1",           ASSIGN_GAS_GROUP_TOTALIZER1_W},
    {"ReadSum1",                                SUM1_R},
    {"ReadOverflow1",                           OVERFLOW1_R},
    {"ReadTotalizer1MassUnit",                  TOTALIZER1_MASS_UNIT_R,                  "WriteTotalizer1MassUnit",                 TOTALIZER1_MASS_UNIT_W,                  kTotalizer1},
    {"ReadTotalizer1CorrectedVolumeUnit",       TOTALIZER1_CORRECTED_VOLUME_UNIT_R,      "WriteTotalizer1CorrectedVolumeUnit",      TOTALIZER1_CORRECTED_VOLUME_UNIT_W,      kTotalizer1},
    {"ReadTotalizer1HeatUnit",                  TOTALIZER1_HEAT_UNIT_R,                  "WriteTotalizer1HeatUnit",                 TOTALIZER1_HEAT_UNIT_W,                  kTotalizer1},
    {"ReadResetTotalizer1",                     RESET_TOTALIZER1_R,                      "WriteResetTotalizer1",                    RESET_TOTALIZER1_W,                      {RESET_TOTALIZER1_R}},
    {"ReadAssignGasGroupTotalizer2",            ASSIGN_GAS_GROUP_TOTALIZER2_R,           "WriteAssignGasGroupTotalizer2",           ASSIGN_GAS_GROUP_TOTALIZER2_W},
    {"ReadSum2",                                SUM2_R},
    {"ReadOverflow2",                           OVERFLOW2_R},
    {"ReadTotalizer2MassUnit",                  TOTALIZER2_MASS_UNIT_R,                  "WriteTotalizer2MassUnit",                 TOTALIZER2_MASS_UNIT_W,                  kTotalizer2},
    {"ReadTotalizer2CorrectedVolumeUnit",       TOTALIZER2_CORRECTED_VOLUME_UNIT_R,      "WriteTotalizer2CorrectedVolumeUnit",      TOTALIZER2_CORRECTED_VOLUME_UNIT_W,      kTotalizer2},
    {"ReadTotalizer2HeatUnit",                  TOTALIZER2_HEAT_UNIT_R,                  "WriteTotalizer2HeatUnit",                 TOTALIZER2_HEAT_UNIT_W,                  kTotalizer2},
    {"ReadResetTotalizer2",                     RESET_TOTALIZER2_R,                      "WriteResetTotalizer2",                    RESET_TOTALIZER2_W,                      {RESET_TOTALIZER2_R}},
    {"ReadResetAllTotalizer",                   RESET_ALL_TOTALIZER_R,                   "WriteResetAllTotalizer",                  RESET_ALL_TOTALIZER_W,                   {RESET_ALL_TOTALIZER_R}},
    {"ReadFailSafeAllTotalizer",                FAIL_SAFE_ALL_TOTALIZER_R,               "WriteFailSafeAllTotalizer",               FAIL_SAFE_ALL_TOTALIZER_W},
    // Current outputs: an assignment's read also reads its output's range
    // (below); only output 1's assignment moves the mapping.
    {"",                                        {},                                      "WriteAssignCurrent1",                     ASSIGN_CURRENT1_W,
     {MethodCall{"ReadVarMapping"}, MethodCall{"ReadCurrent1Value4mA"}, MethodCall{"ReadCurrent1Value20mA"}}},
    {"ReadAssignGasGroupCurrent1",              ASSIGN_GAS_GROUP_CURRENT1_R,             "WriteAssignGasGroupCurrent1",             ASSIGN_GAS_GROUP_CURRENT1_W},
    {"ReadCurrent1Span",                        CURRENT1_SPAN_R,                         "WriteCurrent1Span",                       CURRENT1_SPAN_W},
    {"ReadCurrent1Value4mA",                    VALUE_0_4MA_CURRENT1_R,                  "WriteCurrent1Value4mA",                   VALUE_0_4MA_CURRENT1_W},
    {"ReadCurrent1Value20mA",                   VALUE_20MA_CURRENT1_R,                   "WriteCurrent1Value20mA",                  VALUE_20MA_CURRENT1_W},
    {"ReadTimeConstantCurrent1",                TIME_CONSTANT_CURRENT1_R,                "WriteTimeConstantCurrent1",               TIME_CONSTANT_CURRENT1_W},
    {"ReadCurrent1FailSafeMode",                FAIL_SAFE_MODE_CURRENT1_R,               "WriteCurrent1FailSafeMode",               FAIL_SAFE_MODE_CURRENT1_W},
    {"ReadCurrent1AO",                          CURRENT1_AO_R},
    {"",                                        {},                                      "WriteAssignCurrent2",                     ASSIGN_CURRENT2_W,
     {MethodCall{"ReadCurrent2Value4mA"}, MethodCall{"ReadCurrent2Value20mA"}}},
    {"ReadAssignGasGroupCurrent2",              ASSIGN_GAS_GROUP_CURRENT2_R,             "WriteAssignGasGroupCurrent2",             ASSIGN_GAS_GROUP_CURRENT2_W},
    {"ReadCurrent2Span",                        CURRENT2_SPAN_R,                         "WriteCurrent2Span",                       CURRENT2_SPAN_W},
    {"ReadCurrent2Value4mA",                    VALUE_0_4MA_CURRENT2_R,                  "WriteCurrent2Value4mA",                   VALUE_0_4MA_CURRENT2_W},
    {"ReadCurrent2Value20mA",                   VALUE_20MA_CURRENT2_R,                   "WriteCurrent2Value20mA",                  VALUE_20MA_CURRENT2_W},
    {"ReadTimeConstantCurrent2",                TIME_CONSTANT_CURRENT2_R,                "WriteTimeConstantCurrent2",               TIME_CONSTANT_CURRENT2_W},
    {"ReadCurrent2FailSafeMode",                FAIL_SAFE_MODE_CURRENT2_R,               "WriteCurrent2FailSafeMode",               FAIL_SAFE_MODE_CURRENT2_W},
    {"ReadCurrent2AO",                          CURRENT2_AO_R},
    // Process values, reference values and low-flow cut-off.
    {"ReadProcessPressure1",                    PROCESS_PRESSURE1_R,                     "WriteProcessPressure1",                   PROCESS_PRESSURE1_W},
    {"ReadProcessPressure2",                    PROCESS_PRESSURE2_R,                     "WriteProcessPressure2",                   PROCESS_PRESSURE2_W},
    {"ReadProcessPressure",                     PROCESS_PRESSURE_R,                      "WriteProcessPressure",                    PROCESS_PRESSURE_W},
    {"ReadReferencePressure",                   REFERENCE_PRESSURE_R,                    "WriteReferencePressure",                  REFERENCE_PRESSURE_W},
    {"ReadReferenceTemperature",                REFERENCE_TEMPERATURE_R,                 "WriteReferenceTemperature",               REFERENCE_TEMPERATURE_W},
    {"ReadReferenceDensity",                    REFERENCE_DENSITY_R},
    {"ReadNetCalorificValue",                   NET_CALORIFIC_VALUE_R},
    {"ReadAssignLFCutoff",                      ASSIGN_LF_CUTOFF_R,                      "WriteAssignLFCutoff",                     ASSIGN_LF_CUTOFF_W},
    {"ReadOnValueLFCutoff",                     ON_VALUE_LF_CUTOFF_R,                    "WriteOnValueLFCutoff",                    ON_VALUE_LF_CUTOFF_W},
    {"ReadOffValueLFCutoff",                    OFF_VALUE_LF_CUTOFF_R,                   "WriteOffValueLFCutoff",                   OFF_VALUE_LF_CUTOFF_W},
    {"ReadZeroPointAdjust",                     ZERO_POINT_ADJUST_R,                     "WriteZeroPointAdjust",                    ZERO_POINT_ADJUST_W},
    {"ReadInstallFactor",                       INSTALL_FACTOR_R,                        "WriteInstallFactor",                      INSTALL_FACTOR_W},
    // Gas groups (the eight slots of each group: below).
    {"ReadSelectGroup",                         SELECT_GROUP_R,                          "WriteSelectGroup",                        SELECT_GROUP_W},
    {"ReadAnalyzerInputGroup1",                 ANALYZER_INPUT_GROUP1_R,                 "WriteAnalyzerInputGroup1",                ANALYZER_INPUT_GROUP1_W},
    {"ReadNumOfGasesGroup1",                    NUMBER_OF_GASES_GROUP1_R,                "WriteNumOfGasesGroup1",                   NUMBER_OF_GASES_GROUP1_W},
    {"ReadAnalyzerInputGroup2",                 ANALYZER_INPUT_GROUP2_R,                 "WriteAnalyzerInputGroup2",                ANALYZER_INPUT_GROUP2_W},
    {"ReadNumOfGasesGroup2",                    NUMBER_OF_GASES_GROUP2_R,                "WriteNumOfGasesGroup2",                   NUMBER_OF_GASES_GROUP2_W},
    // Calorific value and system parameters.
    {"ReadCalorificValueType",                  CALORIFIC_VALUE_TYPE_R,                  "WriteCalorificValueType",                 CALORIFIC_VALUE_TYPE_W},
    {"ReadMode1",                               MODE1_R,                                 "WriteMode1",                              MODE1_W},
    {"ReadCalorificValue1",                     CALORIFIC_VALUE1_R,                      "WriteCalorificValue1",                    CALORIFIC_VALUE1_W},
    {"ReadMode2",                               MODE2_R,                                 "WriteMode2",                              MODE2_W},
    {"ReadCalorificValue2",                     CALORIFIC_VALUE2_R,                      "WriteCalorificValue2",                    CALORIFIC_VALUE2_W},
    {"ReadRefCombTemp",                         REFERENCE_COMBUSTION_TEMPERATURE_R,      "WriteRefCombTemp",                        REFERENCE_COMBUSTION_TEMPERATURE_W},
    {"ReadPositiveZeroReturn",                  POSITIVE_ZERO_RETURN_R,                  "WritePositiveZeroReturn",                 POSITIVE_ZERO_RETURN_W},
    {"ReadFlowDamping",                         FLOW_DAMPING_R,                          "WriteFlowDamping",                        FLOW_DAMPING_W},
    // Pipe and mounting: the mounting decides the insertion depth.
    {"ReadPipeType",                            PIPE_TYPE_R,                             "WritePipeType",                           PIPE_TYPE_W},
    {"ReadPipeStandard",                        PIPE_STANDARD_R,                         "WritePipeStandard",                       PIPE_STANDARD_W},
    {"ReadNominalDiameter",                     NOMINAL_DIAMETER_R,                      "WriteNominalDiameter",                    NOMINAL_DIAMETER_W},
    {"ReadOutputPipeDiameter",                  OUTPUT_PIPE_DIAMETER_R,                  "WriteOutputPipeDiameter",                 OUTPUT_PIPE_DIAMETER_W},
    {"ReadInternalDiameter",                    INTERNAL_DIAMETER_R},
    {"ReadWallThickness",                       WALL_THICKNESS_R,                        "WriteWallThickness",                      WALL_THICKNESS_W},
    {"ReadMountingSetLen",                      MOUNTING_SET_LENGTH_R,                   "WriteMountingSetLen",                     MOUNTING_SET_LENGTH_W,                   kInsertionDepth},
    {"ReadInsertionDepth",                      INSERTION_DEPTH_R},
    {"ReadInternalHeight",                      INTERNAL_HEIGHT_R,                       "WriteInternalHeight",                     INTERNAL_HEIGHT_W},
    {"ReadInternalWidth",                       INTERNAL_WIDTH_R,                        "WriteInternalWidth",                      INTERNAL_WIDTH_W},
    {"ReadMounting",                            MOUNTING_R,                              "WriteMounting",                           MOUNTING_W,                              kInsertionDepth},
    {"ReadZeroPoint",                           ZERO_POINT_R},
    {"ReadCalibrationDate",                     CALIBRATION_DATE_R},
};

// The gas type and mole percentage of slot k in group g: plain pairs, k and g
// written into the names as plain digits.
#define GAS_SLOT(k, g)                                                                             \
  {"ReadGasType" #k "Group" #g, Command{"GAS_TYPE" #k "_GROUP" #g "_R"},                           \
   "WriteGasType" #k "Group" #g, Command{"GAS_TYPE" #k "_GROUP" #g "_W"}},                         \
  {"ReadMoleGas" #k "Group" #g, Command{"MOLE_PERCENT_GAS" #k "_GROUP" #g "_R"},                   \
   "WriteMoleGas" #k "Group" #g, Command{"MOLE_PERCENT_GAS" #k "_GROUP" #g "_W"}}

// Each entry expands to two rows, so the 16 entries give 32 pairs and 64 methods. GAS_SLOT(3, 2)
// defines ReadGasType3Group2 with GAS_TYPE3_GROUP2_R and WriteMoleGas3Group2 with
// MOLE_PERCENT_GAS3_GROUP2_W, among others. The arguments must be literal digits: # turns them
// into text as written, so a named constant would put its name into the command. The rows have no
// re-reads.
constexpr shapes::ItemPair kGasSlots[] = {
    GAS_SLOT(1, 1), GAS_SLOT(2, 1), GAS_SLOT(3, 1), GAS_SLOT(4, 1),
    GAS_SLOT(5, 1), GAS_SLOT(6, 1), GAS_SLOT(7, 1), GAS_SLOT(8, 1),
    GAS_SLOT(1, 2), GAS_SLOT(2, 2), GAS_SLOT(3, 2), GAS_SLOT(4, 2),
    GAS_SLOT(5, 2), GAS_SLOT(6, 2), GAS_SLOT(7, 2), GAS_SLOT(8, 2),
};
#undef GAS_SLOT

// Every write re-reads after its send, whatever it gave, and hands nothing back.
constexpr shapes::ItemPolicy kReReadAlways{shapes::ReReads::always, shapes::Hands::nothing};

// ---- Totalizer assignment ----------------------------------------------------------

// The assignment the store holds after the exchange (failed or not) selects
// the one unit item read next: mass, corrected volume or heat; any other code
// reads none.
constexpr shapes::DispatchCase kAssignTotalizer1Cases[] = {
    {61462, {MethodCall{"ReadTotalizer1MassUnit"}}},
    {61458, {MethodCall{"ReadTotalizer1CorrectedVolumeUnit"}}},
    {61463, {MethodCall{"ReadTotalizer1HeatUnit"}}},
};
// The codes are the same as for totalizer 1 and only the method names differ. With 61458 in the
// store, ReadTotalizer2CorrectedVolumeUnit runs. A new assignment code needs a case in both
// tables.
constexpr shapes::DispatchCase kAssignTotalizer2Cases[] = {
    {61462, {MethodCall{"ReadTotalizer2MassUnit"}}},
    {61458, {MethodCall{"ReadTotalizer2CorrectedVolumeUnit"}}},
    {61463, {MethodCall{"ReadTotalizer2HeatUnit"}}},
};
// Pairs the variable of totalizer 1 with its cases. The two functions of this totalizer pass it to
// read_assigned_unit, so the read and the write choose the unit by the same rule.
constexpr shapes::Dispatch kUnitOfTotalizer1{VAR_ASSIGN_TOTALIZER1, kAssignTotalizer1Cases};
// Must name variable 2 together with the cases of totalizer 2, because nothing else ties the two
// halves to the same totalizer.
constexpr shapes::Dispatch kUnitOfTotalizer2{VAR_ASSIGN_TOTALIZER2, kAssignTotalizer2Cases};

// The unit item of the assignment, then the redraw whatever the value, so the
// screen shows the totalizer in its unit.
void read_assigned_unit(Host& h, const shapes::Dispatch& unit_of_assignment) {
  // The dispatch is wrapped in a Step so that it can be run here directly, outside a step list. It
  // looks at the store at this moment, so the caller's exchange has to come before it.
  shapes::Step{unit_of_assignment}.run(h);
  // Comes after the unit read, since a redraw before it would still show the previous unit. It
  // stands outside the dispatch, so it also runs for a code that has no case.
  h.ZOV_RefreshItems();
}

// Also a step of ReadDetailedInfo, so opening the device information reads the assignment, then
// the matching unit, and redraws once for each totalizer.
void ReadAssignTotalizer1(Host& h) {
  // Has to precede the dispatch, which would otherwise choose by the assignment of an earlier
  // exchange. If the device answers 61462, ReadTotalizer1MassUnit runs next and then the redraw.
  h.ReadCommand(ASSIGN_TOTALIZER1_R);
  read_assigned_unit(h, kUnitOfTotalizer1);
}
// Takes the place of a kItems write: the same send followed by dependent reads, with the redraw
// added at the end. The assignment itself is not read back.
void WriteAssignTotalizer1(Host& h) {
  // The result is not looked at, so the unit read and the redraw follow a refused send too. With
  // 61463 chosen, ReadTotalizer1HeatUnit runs, because that is the code the store holds.
  h.send_command(ASSIGN_TOTALIZER1_W);
  read_assigned_unit(h, kUnitOfTotalizer1);
}
// Works as for totalizer 1, but with this totalizer's read command and dispatch. The two must be
// changed together, or the unit would be chosen from a variable that this read does not fill.
void ReadAssignTotalizer2(Host& h) {
  // Fills the assignment that the next line dispatches on, so the two lines cannot change places.
  h.ReadCommand(ASSIGN_TOTALIZER2_R);
  read_assigned_unit(h, kUnitOfTotalizer2);
}
// Returns nothing, like the writes from the tables, so a caller cannot tell from it whether the
// device took the assignment.
void WriteAssignTotalizer2(Host& h) {
  // The send comes first, so that the unit item read afterwards is the device's state under the
  // new assignment. With 61462, ReadTotalizer2MassUnit follows.
  h.send_command(ASSIGN_TOTALIZER2_W);
  read_assigned_unit(h, kUnitOfTotalizer2);
}

// ---- Device information, current-output assignments, refresh ------------------------

constexpr shapes::Step kDetailedInfo[] = {
    MethodCall{"ReadVarMapping"},          MethodCall{"ReadMassFlowUnit"},
    MethodCall{"ReadMassUnit"},            MethodCall{"ReadCorrectedVolumeFlowUnit"},
    MethodCall{"ReadCorrectedVolumeUnit"}, MethodCall{"ReadCalorificValueMassUnit"},
    MethodCall{"ReadCalorificValueCorrectedVolumeUnit"}, MethodCall{"ReadHeatFlowUnit"},
    MethodCall{"ReadHeatUnit"},            MethodCall{"ReadPressureUnit"},
    MethodCall{"ReadTemperatureUnit"},     MethodCall{"ReadDensityUnit"},
    MethodCall{"ReadLengthUnit"},          MethodCall{"ReadTextArbMassUnit"},
    MethodCall{"ReadFactorArbMassUnit"},   MethodCall{"ReadAssignTotalizer1"},
    MethodCall{"ReadAssignTotalizer2"},    MethodCall{"ReadAssignCurrent1"},
    MethodCall{"ReadAssignCurrent2"},
};

// A current output's assignment is read with the output's two range values.
constexpr shapes::StepMethod kStepMethods[] = {
    {"ReadDetailedInfo", kDetailedInfo},
    {"ReadAssignCurrent1",
     {ASSIGN_CURRENT1_R, MethodCall{"ReadCurrent1Value4mA"}, MethodCall{"ReadCurrent1Value20mA"}}},
    {"ReadAssignCurrent2",
     {ASSIGN_CURRENT2_R, MethodCall{"ReadCurrent2Value4mA"}, MethodCall{"ReadCurrent2Value20mA"}}},
};

// Universal command 3 carries the PV with the loop current.
constexpr shapes::ReadRow kRefresh[] = {{{"RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3}};

}  // namespace

// Revision 1 loads this package as a whole, so a change here reaches both revisions. The four
// totalizer methods are defined last although ReadDetailedInfo calls two of them; steps refer to
// methods by name, so the order of the tables does not matter for that. The reads of the two
// current assignments come from kStepMethods and their writes from kItems, so both tables are
// needed for a complete pair.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kStepMethods);
  hart::shapes::define_reads(package, kRefresh);
  hart::shapes::define_item_pairs(package, kItems, kReReadAlways);
  hart::shapes::define_item_pairs(package, kGasSlots, kReReadAlways);
  package.define({
      {"ReadAssignTotalizer1", ReadAssignTotalizer1},
      {"WriteAssignTotalizer1", WriteAssignTotalizer1},
      {"ReadAssignTotalizer2", ReadAssignTotalizer2},
      {"WriteAssignTotalizer2", WriteAssignTotalizer2},
  });
}
