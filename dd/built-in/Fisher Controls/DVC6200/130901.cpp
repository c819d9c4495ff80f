// DVC6200 digital valve controller: display unit conversion, parameter blocks,
// packed variables, the device-information read, the read, refresh and write
// entry methods, and the procedures.
//
// The device reports its block values in fixed storage units (psi, in, in2,
// lbf/in, lbf-in). Each block reader converts them into the user's display
// units right after the read; each block writer converts them back into scratch
// variables right before the write, so the shown values stay in display units.
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dd/built-in/Fisher Controls/pressure_factors.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/finite.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "dd/built-in/Fisher Controls/unit_factors.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"
#include "host/text.hpp"

namespace {

using namespace hart;
using shapes::Field;
using shapes::Forward;
using shapes::kNoExchange;
using shapes::PackedReader;
using shapes::PackedVariable;
using shapes::Packing;
using shapes::MethodCall;
using shapes::ReadRow;
using shapes::Step;
using shapes::ReReads;
using shapes::StepMethod;
using shapes::WriteRow;
using valve::kStorageUnit;
using valve::UnitFactor;

// ---- Identifiers ------------------------------------------------------------

// Indexed group reads and indexed writes.
HART_COMMAND(COMMAND_129_02_05_07_08_24);
HART_COMMAND(COMMAND_129_CA_D2_D3);
HART_COMMAND(COMMAND_129_3F_40_47_4F);
HART_COMMAND(COMMAND_129_0B_0C_23_C9);
HART_COMMAND(COMMAND_129_1C_21_2C_41_4A_4B_4C_5C_5D_75);
HART_COMMAND(COMMAND_129_44_45_46_73);
HART_COMMAND(COMMAND_129_39_68);
HART_COMMAND(COMMAND_129_CC);
HART_COMMAND(COMMAND_129_04_09_0A_0F);
HART_COMMAND(COMMAND_129_25_65_69_6A);
HART_COMMAND(COMMAND_129_56_57_58_5A);
HART_COMMAND(COMMAND_129_59_6E_6F_72);
HART_COMMAND(COMMAND_129_8B_8C_8D_8E);
HART_COMMAND(COMMAND_129_95_96_97_9A_9B);
HART_COMMAND(COMMAND_129_43);
HART_COMMAND(COMMAND_129_48_49);
HART_COMMAND(COMMAND_129_38_70);
HART_COMMAND(COMMAND_129_8A_8F_91);
HART_COMMAND(COMMAND_130_0B);
HART_COMMAND(COMMAND_130_0C);
HART_COMMAND(COMMAND_130_25);
HART_COMMAND(COMMAND_130_2C);
HART_COMMAND(COMMAND_130_38);
HART_COMMAND(COMMAND_130_39);
HART_COMMAND(COMMAND_130_43);
HART_COMMAND(COMMAND_130_44);
HART_COMMAND(COMMAND_130_45);
HART_COMMAND(COMMAND_130_46);
HART_COMMAND(COMMAND_130_47);
HART_COMMAND(COMMAND_130_48);
HART_COMMAND(COMMAND_130_49);
HART_COMMAND(COMMAND_130_4A);
HART_COMMAND(COMMAND_130_4B);
HART_COMMAND(COMMAND_130_4C);
HART_COMMAND(COMMAND_130_56);
HART_COMMAND(COMMAND_130_57);
HART_COMMAND(COMMAND_130_58);
HART_COMMAND(COMMAND_130_59);
HART_COMMAND(COMMAND_130_5A);
HART_COMMAND(COMMAND_130_5C);
HART_COMMAND(COMMAND_130_5D);
HART_COMMAND(COMMAND_130_68);
HART_COMMAND(COMMAND_130_69);
HART_COMMAND(COMMAND_130_6A);
HART_COMMAND(COMMAND_130_6E);
HART_COMMAND(COMMAND_130_70);
HART_COMMAND(COMMAND_130_72);
HART_COMMAND(COMMAND_130_8A);
HART_COMMAND(COMMAND_130_8B);
HART_COMMAND(COMMAND_130_8C);
HART_COMMAND(COMMAND_130_8D);
HART_COMMAND(COMMAND_130_8E);
HART_COMMAND(COMMAND_130_8F);
HART_COMMAND(COMMAND_130_91);
HART_COMMAND(COMMAND_130_95);
HART_COMMAND(COMMAND_130_96);
HART_COMMAND(COMMAND_130_97);
HART_COMMAND(COMMAND_130_9A);
HART_COMMAND(COMMAND_130_9B);
HART_COMMAND(COMMAND_130_C9);
HART_COMMAND(COMMAND_130_CC);
HART_COMMAND(COMMAND_130_D2);

// Further device commands.
HART_COMMAND(COMMAND_131_1);  // write travel tuning set
HART_COMMAND(COMMAND_131_2);  // write pressure tuning set
HART_COMMAND(COMMAND_132);    // read travel and pressure tuning sets
HART_COMMAND(COMMAND_141_0);  // write protection change, first request
HART_COMMAND(COMMAND_141_1);  // write protection off, second request
HART_COMMAND(COMMAND_141_2);  // write protection off: the seconds left (into VAR_DUMMY2)
HART_COMMAND(COMMAND_143);    // write valve serial number
HART_COMMAND(COMMAND_144);    // read valve serial number
HART_COMMAND(COMMAND_145);    // read instrument serial number
HART_COMMAND(COMMAND_154);    // write instrument serial number
HART_COMMAND(COMMAND_170);    // read PWB serial number

// Parameter blocks: read whole, written whole.
HART_COMMAND(COMMAND_164_0001);
HART_COMMAND(COMMAND_165_0001);
HART_COMMAND(COMMAND_164_0017);
HART_COMMAND(COMMAND_165_0017);
HART_COMMAND(COMMAND_164_002C);
HART_COMMAND(COMMAND_165_002C);
HART_COMMAND(COMMAND_164_0037);
HART_COMMAND(COMMAND_165_0037);
HART_COMMAND(COMMAND_164_0045);
HART_COMMAND(COMMAND_165_0045);
HART_COMMAND(COMMAND_164_0059);
HART_COMMAND(COMMAND_165_0059);

// Unit codes: the pressure unit is parameter 24, the others arrive with block 0001.
HART_VARIABLE(VAR_PRESSURE_UNITS);
HART_VARIABLE(VAR_TRAVEL_UNITS);
// The travel unit that the last block 0001 read converted the travel values with.
HART_VARIABLE(VAR_LAST_TRAVEL_UNITS);
HART_VARIABLE(VAR_LENGTH_UNITS);
HART_VARIABLE(VAR_AREA_UNITS);
HART_VARIABLE(VAR_SPRING_RATE_UNITS);
HART_VARIABLE(VAR_TORQUE_UNITS);

// Scratch reals that carry storage-unit values into a block write request.
HART_VARIABLE(VAR_TEMP1);
HART_VARIABLE(VAR_TEMP2);
HART_VARIABLE(VAR_TEMP3);
HART_VARIABLE(VAR_TEMP4);
HART_VARIABLE(VAR_TEMP5);

// Converted block values, held in display units between reads.
HART_VARIABLE(VAR_RATED_TRAVEL);
HART_VARIABLE(VAR_ACTUAL_TRAVEL);
HART_VARIABLE(VAR_STEM_DIAMETER);
HART_VARIABLE(VAR_INLET_PRESSURE);
HART_VARIABLE(VAR_OUTLET_PRESSURE);
HART_VARIABLE(VAR_DYNAMIC_TORQUE);
HART_VARIABLE(VAR_BREAKOUT_TORQUE);
HART_VARIABLE(VAR_PORT_DIAMETER);
HART_VARIABLE(VAR_UNBALANCED_AREA);
HART_VARIABLE(VAR_EFFECTIVE_AREA);
HART_VARIABLE(VAR_UPPER_BENCH_SET);
HART_VARIABLE(VAR_LOWER_BENCH_SET);
HART_VARIABLE(VAR_NOMINAL_SUPPLY);
HART_VARIABLE(VAR_SPEING_RATE);
HART_VARIABLE(VAR_LEVER_ARM_LENGTH);

// 1 while the device is write protected (from universal command 15).
HART_VARIABLE(VAR_WRITE_PROTECTION);
// The instrument mode: 0 out of service.
HART_VARIABLE(VAR_INSTRUMENT_MODE);
// The seconds left, as the reply of COMMAND_141_2 reports them.
HART_VARIABLE(VAR_DUMMY2);
// The actuator codes that the block 0037 write carries.
HART_VARIABLE(VAR_ACTUATOR_MANUFACTURER_WR);
HART_VARIABLE(VAR_ACTUATOR_MODEL_WR);
HART_VARIABLE(VAR_ACTUATOR_SIZE_WR);

// Packed variables and their field variables.
HART_VARIABLE(VAR_002C_BITS);
HART_VARIABLE(VAR_PORT_TYPE);
HART_VARIABLE(VAR_FLOW_DIRECTION);
HART_VARIABLE(VAR_PUSH_DOWN_TO);
HART_VARIABLE(VAR_FLOW_TENDS_TO);
HART_VARIABLE(VAR_QUICK_RELEASE_VOLUME_BOOSTER);
HART_VARIABLE(VAR_VOLUME_BOOSTER);
HART_VARIABLE(VAR_QUICK_RELEASE);
HART_VARIABLE(VAR_LIMIT_SWITCH_VALVE_OPEN_CLOSE);
HART_VARIABLE(VAR_LIMIT_SWITCH_VALVE_OPEN);
HART_VARIABLE(VAR_LIMIT_SWITCH_VALVE_CLOSE);
HART_VARIABLE(VAR_0C_BITS);
HART_VARIABLE(VAR_CONTROL_MODE);
HART_VARIABLE(VAR_46_BITS);
HART_VARIABLE(VAR_LO_LIMIT_CUTOFF_SELECT);
HART_VARIABLE(VAR_HI_LIMIT_CUTOFF_SELECT);
HART_VARIABLE(VAR_5C_BITS);
HART_VARIABLE(VAR_TRAVEL_INTEGRAL_ENABLE);
HART_VARIABLE(VAR_PRESSURE_INTEGRAL_ENABLE);
HART_VARIABLE(VAR_5D_BITS);
HART_VARIABLE(VAR_ACTUATOR_STYLE);
HART_VARIABLE(VAR_RELAY_TYPE);
HART_VARIABLE(VAR_VALVE_STYLE);
HART_VARIABLE(VAR_68_BYTE2);
HART_VARIABLE(VAR_ALERT_RECORD_NOT_EMPTY_ENABLE);
HART_VARIABLE(VAR_68_BYTE3);
HART_VARIABLE(VAR_ALERT_RECORD_FULL_ENABLE);
HART_VARIABLE(VAR_INSTRUMENT_TIME_IS_APPROXIMATE_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ACCUMULATOR_ALERT_ENABLE);
HART_VARIABLE(VAR_CYCLE_COUNT_ALERT_ENABLE);
HART_VARIABLE(VAR_68_BYTE4);
HART_VARIABLE(VAR_INTEGRATOR_SAT_LO_ENABLE);
HART_VARIABLE(VAR_INTEGRATOR_SAT_HI_ENABLE);
HART_VARIABLE(VAR_68_BYTE5);
HART_VARIABLE(VAR_DRIVE_SIGNAL_ALERT_ENABLE);
HART_VARIABLE(VAR_TRAVEL_LIMIT_CUTOFF_LO_ENABLE);
HART_VARIABLE(VAR_TRAVEL_LIMIT_CUTOFF_HI_ENABLE);
HART_VARIABLE(VAR_TRAVEL_DEVIATION_ALERT_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_HI_HI_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_HI_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_LO_LO_ENABLE);
HART_VARIABLE(VAR_TRAVEL_ALERT_LO_ENABLE);
HART_VARIABLE(VAR_68_BYTE6);
HART_VARIABLE(VAR_OUTPUT_CIRCUIT_COMM_FAILURE_ENABLE);
HART_VARIABLE(VAR_CC_BYTE1);
HART_VARIABLE(VAR_TRAVEL_SENSOR_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_PRESSURE_SENSOR_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_TEMP_SENSOR_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_DRITICAL_NVW_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_DRIVE_CURRENT_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_REFERENCE_VOLTAGE_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_MINOR_LOOP_SENSOR_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_FLASH_INTEGRITY_FAILURE_SHUTDOWN);
HART_VARIABLE(VAR_CC_BYTE3);
HART_VARIABLE(VAR_NON_DRITICAL_NVW_FAILURE_SHUTDOWN);

// ---- Texts --------------------------------------------------------------------

constexpr std::string_view kWriteProtectedText = "仪表处于写保护状态。";

// ---- Display unit conversion ------------------------------------------------

// A unit family: its conversion pair, the unit variable whose code selects the
// factors on a read, the one that names the unit the shown values are in on a
// write, the unit the device keeps the family's block values in, and the
// factors between that storage unit and each display unit the family knows.
// Any other code shows the storage unit. The factors back into the storage
// unit are the device's own constants, not the reciprocals of the read factors.
struct UnitFamily {
  std::string_view read_method;
  std::string_view write_method;
  Variable unit;
  Variable shown_in;
  Int storage;
  std::span<const UnitFactor> factors;
};

// Block pressures are kept in psi, and the shared pressure factors from psi
// and back are this device's (kPa, bar, kg/cm2). The other storage units (in,
// in2, lbf/in, lbf-in) have no code of their own here.
constexpr UnitFactor kTravelFactors[] = {
    // from        to   factor        from to            factor
    {kStorageUnit, 2,   25.4},        {2,  kStorageUnit, 0.03937},    // in <-> mm
    {kStorageUnit, 3,   2.54},        {3,  kStorageUnit, 0.3937},     // in <-> cm
};
constexpr UnitFactor kLengthFactors[] = {
    {kStorageUnit, 2,   25.4},        {2,  kStorageUnit, 0.03937},    // in <-> mm
    {kStorageUnit, 3,   2.54},        {3,  kStorageUnit, 0.3937},     // in <-> cm
};
constexpr UnitFactor kAreaFactors[] = {
    {kStorageUnit, 10,  645.16},      {10, kStorageUnit, 0.00155},    // in2 <-> mm2
    {kStorageUnit, 11,  6.4516},      {11, kStorageUnit, 0.155},      // in2 <-> cm2
};
constexpr UnitFactor kSpringFactors[] = {
    {kStorageUnit, 20,  0.17513},     {20, kStorageUnit, 5.71},       // lbf/in <-> N/mm
    {kStorageUnit, 19,  0.01787},     {19, kStorageUnit, 55.95971},   // lbf/in <-> kgf/mm
};
constexpr UnitFactor kTorqueFactors[] = {
    {kStorageUnit, 16,  0.113},       {16, kStorageUnit, 8.84956},    // lbf-in <-> N-m
    {kStorageUnit, 17,  0.011526},    {17, kStorageUnit, 86.760368},  // lbf-in <-> kgf-m
};

// The travel unit travels in block 0001 beside the two travel values: a write
// of a new travel unit would otherwise convert the travel values, shown in the
// old unit, back with the new one. So they go back in the unit that the last
// block 0001 read converted them with.
constexpr UnitFamily kPressure{"PressureUnitConvertRead", "PressureUnitConvertWrite", VAR_PRESSURE_UNITS,
                               VAR_PRESSURE_UNITS, valve::kPsi, valve::kPressureFactors};
constexpr UnitFamily kTravel{"TravelUnitConvertRead", "TravelUnitConvertWrite", VAR_TRAVEL_UNITS,
                             VAR_LAST_TRAVEL_UNITS, kStorageUnit, kTravelFactors};
constexpr UnitFamily kLength{"LengthUnitConvertRead", "LengthUnitConvertWrite", VAR_LENGTH_UNITS,
                             VAR_LENGTH_UNITS, kStorageUnit, kLengthFactors};
constexpr UnitFamily kArea{"AreaUnitConvertRead", "AreaUnitConvertWrite", VAR_AREA_UNITS,
                           VAR_AREA_UNITS, kStorageUnit, kAreaFactors};
constexpr UnitFamily kSpring{"SpringUnitConvertRead", "SpringUnitConvertWrite", VAR_SPRING_RATE_UNITS,
                             VAR_SPRING_RATE_UNITS, kStorageUnit, kSpringFactors};
constexpr UnitFamily kTorque{"TorqueUnitConvertRead", "TorqueUnitConvertWrite", VAR_TORQUE_UNITS,
                             VAR_TORQUE_UNITS, kStorageUnit, kTorqueFactors};

constexpr const UnitFamily* kUnitFamilies[] = {&kPressure, &kTravel, &kLength, &kArea, &kSpring, &kTorque};

enum class Direction { read, write };

// The code is read anew at every call, so a unit the user just edited applies
// at once.
Real convert(Host& h, const UnitFamily& family, Direction direction, Real value) {
  if (direction == Direction::read)
    return valve::convert_units(family.factors, family.storage, h._ivar_value(family.unit), value);
  return valve::convert_units(family.factors, h._ivar_value(family.shown_in), family.storage, value);
}

// A conversion method returns a real; the call goes by name like every call
// between methods.
Real call_conversion(Host& h, std::string_view method, Real value) {
  return real_result(h.call(method, {Value{value}}), method);
}

// ---- Packed variables ---------------------------------------------------------

// Rebuild packing builds the value from its fields alone, so no other bit
// survives; keep packing clears only the fields' bits and leaves every other
// bit as the last read left it.
constexpr Field k002CFields[] = {{VAR_PORT_TYPE, 0, 1}, {VAR_FLOW_DIRECTION, 2, 3},
                                 {VAR_PUSH_DOWN_TO, 4, 5}, {VAR_FLOW_TENDS_TO, 6, 7}};
constexpr Field kQuickReleaseVolumeBoosterFields[] = {{VAR_VOLUME_BOOSTER, 0, 3}, {VAR_QUICK_RELEASE, 4, 7}};
constexpr Field kLimitSwitchValveOpenCloseFields[] = {{VAR_LIMIT_SWITCH_VALVE_OPEN, 0, 3},
                                                      {VAR_LIMIT_SWITCH_VALVE_CLOSE, 4, 7}};
constexpr Field k0CFields[] = {{VAR_CONTROL_MODE, 0, 0}};
constexpr Field k46Fields[] = {{VAR_LO_LIMIT_CUTOFF_SELECT, 0, 0}, {VAR_HI_LIMIT_CUTOFF_SELECT, 1, 1}};
constexpr Field k5CFields[] = {{VAR_TRAVEL_INTEGRAL_ENABLE, 0, 0}, {VAR_PRESSURE_INTEGRAL_ENABLE, 1, 1}};
// The relay type is held shifted down to bit 0, like every other field here.
constexpr Field k5DFields[] = {{VAR_ACTUATOR_STYLE, 0, 1}, {VAR_RELAY_TYPE, 2, 4}, {VAR_VALVE_STYLE, 7, 7}};
constexpr Field k68Byte2Fields[] = {{VAR_ALERT_RECORD_NOT_EMPTY_ENABLE, 7, 7}};
constexpr Field k68Byte3Fields[] = {{VAR_ALERT_RECORD_FULL_ENABLE, 2, 2},
                                    {VAR_INSTRUMENT_TIME_IS_APPROXIMATE_ENABLE, 3, 3},
                                    {VAR_TRAVEL_ACCUMULATOR_ALERT_ENABLE, 4, 4},
                                    {VAR_CYCLE_COUNT_ALERT_ENABLE, 5, 5}};
constexpr Field k68Byte4Fields[] = {{VAR_INTEGRATOR_SAT_LO_ENABLE, 0, 0}, {VAR_INTEGRATOR_SAT_HI_ENABLE, 1, 1}};
constexpr Field k68Byte5Fields[] = {
    {VAR_DRIVE_SIGNAL_ALERT_ENABLE, 0, 0},     {VAR_TRAVEL_LIMIT_CUTOFF_LO_ENABLE, 1, 1},
    {VAR_TRAVEL_LIMIT_CUTOFF_HI_ENABLE, 2, 2}, {VAR_TRAVEL_DEVIATION_ALERT_ENABLE, 3, 3},
    {VAR_TRAVEL_ALERT_HI_HI_ENABLE, 4, 4},     {VAR_TRAVEL_ALERT_HI_ENABLE, 5, 5},
    {VAR_TRAVEL_ALERT_LO_LO_ENABLE, 6, 6},     {VAR_TRAVEL_ALERT_LO_ENABLE, 7, 7}};
constexpr Field k68Byte6Fields[] = {{VAR_OUTPUT_CIRCUIT_COMM_FAILURE_ENABLE, 2, 2}};
constexpr Field kCCByte1Fields[] = {
    {VAR_TRAVEL_SENSOR_FAILURE_SHUTDOWN, 0, 0},     {VAR_PRESSURE_SENSOR_FAILURE_SHUTDOWN, 1, 1},
    {VAR_TEMP_SENSOR_FAILURE_SHUTDOWN, 2, 2},       {VAR_DRITICAL_NVW_FAILURE_SHUTDOWN, 3, 3},
    {VAR_DRIVE_CURRENT_FAILURE_SHUTDOWN, 4, 4},     {VAR_REFERENCE_VOLTAGE_FAILURE_SHUTDOWN, 5, 5},
    {VAR_MINOR_LOOP_SENSOR_FAILURE_SHUTDOWN, 6, 6}, {VAR_FLASH_INTEGRITY_FAILURE_SHUTDOWN, 7, 7}};
constexpr Field kCCByte3Fields[] = {{VAR_NON_DRITICAL_NVW_FAILURE_SHUTDOWN, 6, 6}};

// Every packed variable of the device, with its packing.
constexpr PackedVariable k002CBits{VAR_002C_BITS, k002CFields, Packing::rebuild};
constexpr PackedVariable kQuickReleaseVolumeBooster{VAR_QUICK_RELEASE_VOLUME_BOOSTER,
                                                    kQuickReleaseVolumeBoosterFields, Packing::rebuild};
constexpr PackedVariable kLimitSwitchValveOpenClose{VAR_LIMIT_SWITCH_VALVE_OPEN_CLOSE,
                                                    kLimitSwitchValveOpenCloseFields, Packing::rebuild};
constexpr PackedVariable k0CBits{VAR_0C_BITS, k0CFields, Packing::keep};
constexpr PackedVariable k46Bits{VAR_46_BITS, k46Fields, Packing::keep};
constexpr PackedVariable k5CBits{VAR_5C_BITS, k5CFields, Packing::keep};
constexpr PackedVariable k5DBits{VAR_5D_BITS, k5DFields, Packing::keep};  // bits 5 and 6 survive
constexpr PackedVariable k68Byte2{VAR_68_BYTE2, k68Byte2Fields, Packing::keep};
constexpr PackedVariable k68Byte3{VAR_68_BYTE3, k68Byte3Fields, Packing::keep};
constexpr PackedVariable k68Byte4{VAR_68_BYTE4, k68Byte4Fields, Packing::keep};
constexpr PackedVariable k68Byte5{VAR_68_BYTE5, k68Byte5Fields, Packing::rebuild};
constexpr PackedVariable k68Byte6{VAR_68_BYTE6, k68Byte6Fields, Packing::keep};
constexpr PackedVariable kCCByte1{VAR_CC_BYTE1, kCCByte1Fields, Packing::rebuild};
constexpr PackedVariable kCCByte3{VAR_CC_BYTE3, kCCByte3Fields, Packing::keep};

// The guard is a method of its own; writers ask it by name.
constexpr std::string_view kGuard = "IsWriteProtection";
bool write_protected(Host& h) { return result_is(h.call(kGuard), 1); }

// ---- Packed parameters: indexed group reads and indexed writes ---------------

// A packed writer packs every field of its packed variables (each assigned as
// soon as it is built, fields ORed in unmasked), then sends once.
struct PackedWrite {
  std::string_view method;
  Command write;
  std::span<const PackedVariable> packed;  // packed and assigned in this order
};

constexpr PackedVariable k0C[] = {k0CBits};
constexpr PackedVariable k46[] = {k46Bits};
constexpr PackedVariable k5C[] = {k5CBits};
constexpr PackedVariable k5D[] = {k5DBits};
constexpr PackedVariable k68[] = {k68Byte2, k68Byte3, k68Byte4, k68Byte5, k68Byte6};
constexpr PackedVariable kCC[] = {kCCByte1, kCCByte3};

// The splits run on whatever the store holds after the exchange.
constexpr PackedReader kPackedReads[] = {
    {"Read0CBits", COMMAND_129_0B_0C_23_C9, {k0CBits}},
    {"Read46Bits", COMMAND_129_44_45_46_73, {k46Bits}},
    {"Read5CBits", COMMAND_129_1C_21_2C_41_4A_4B_4C_5C_5D_75, {k5CBits, k5DBits}},
    {"Read68Bytes", COMMAND_129_39_68, {k68Byte2, k68Byte3, k68Byte4, k68Byte5, k68Byte6}},
    {"ReadCCBytes", COMMAND_129_CC, {kCCByte1, kCCByte3}},
};

constexpr PackedWrite kPackedWrites[] = {
    {"Write0CBits", COMMAND_130_0C, k0C},   {"Write46Bits", COMMAND_130_46, k46},
    {"Write5CBits", COMMAND_130_5C, k5C},   {"Write5DBits", COMMAND_130_5D, k5D},
    {"Write68Bits", COMMAND_130_68, k68},   {"WriteCCBits", COMMAND_130_CC, kCC},
};

void write_packed(Host& h, const PackedWrite& row) {
  if (write_protected(h)) return;
  shapes::pack(h, row.packed);
  if (h.send_command(row.write) == FAILURE_RESULT) return;
  shapes::reset_edited(h, row.packed);
}

// ---- Parameter blocks -----------------------------------------------------------

// A block value that the device keeps in a storage unit: the scratch variable
// that carries it into the write request, and its unit family.
struct Converted {
  Variable scratch;
  Variable value;
  const UnitFamily* family;
};

// Who calls the write-protection guard before a block write: the block writer
// itself, or the write entry method that calls the writer.
enum class Guard { by_caller, by_writer };
// Whether a successful block write is followed by the block's own reader.
enum class ReadBack { none, after_success };

struct Block {
  std::string_view reader;
  std::string_view writer;
  Command read;
  Command write;
  std::span<const Converted> converted = {};    // scratch order: how the writer fills VAR_TEMP1..5
  std::span<const Variable> reader_order = {};  // how the reader converts and the writer resets
  std::span<const PackedVariable> packed = {};  // packed bytes that travel in the block
  Guard guard;
  ReadBack read_back;
  shapes::VariableCopy shown_unit{};  // recorded after a conversion: the unit the values are now shown in
};

constexpr Converted k0001Converted[] = {{VAR_TEMP1, VAR_RATED_TRAVEL, &kTravel},
                                        {VAR_TEMP2, VAR_ACTUAL_TRAVEL, &kTravel}};
constexpr Variable k0001ReaderOrder[] = {VAR_RATED_TRAVEL, VAR_ACTUAL_TRAVEL};

constexpr Converted k0017Converted[] = {{VAR_TEMP1, VAR_STEM_DIAMETER, &kLength},
                                        {VAR_TEMP2, VAR_INLET_PRESSURE, &kPressure},
                                        {VAR_TEMP3, VAR_OUTLET_PRESSURE, &kPressure},
                                        {VAR_TEMP4, VAR_DYNAMIC_TORQUE, &kTorque},
                                        {VAR_TEMP5, VAR_BREAKOUT_TORQUE, &kTorque}};
constexpr Variable k0017ReaderOrder[] = {VAR_STEM_DIAMETER, VAR_INLET_PRESSURE, VAR_OUTLET_PRESSURE,
                                         VAR_DYNAMIC_TORQUE, VAR_BREAKOUT_TORQUE};

constexpr Converted k002CConverted[] = {{VAR_TEMP1, VAR_PORT_DIAMETER, &kLength},
                                        {VAR_TEMP2, VAR_UNBALANCED_AREA, &kArea}};
constexpr Variable k002CReaderOrder[] = {VAR_PORT_DIAMETER, VAR_UNBALANCED_AREA};
constexpr PackedVariable k002CPacked[] = {k002CBits};

constexpr Converted k0037Converted[] = {{VAR_TEMP1, VAR_EFFECTIVE_AREA, &kArea}};
constexpr Variable k0037ReaderOrder[] = {VAR_EFFECTIVE_AREA};

// The write request carries the upper bench set first, the reader converts the
// lower one first.
constexpr Converted k0045Converted[] = {{VAR_TEMP1, VAR_UPPER_BENCH_SET, &kPressure},
                                        {VAR_TEMP2, VAR_LOWER_BENCH_SET, &kPressure},
                                        {VAR_TEMP3, VAR_NOMINAL_SUPPLY, &kPressure},
                                        {VAR_TEMP4, VAR_SPEING_RATE, &kSpring},
                                        {VAR_TEMP5, VAR_LEVER_ARM_LENGTH, &kLength}};
constexpr Variable k0045ReaderOrder[] = {VAR_LOWER_BENCH_SET, VAR_UPPER_BENCH_SET, VAR_NOMINAL_SUPPLY,
                                         VAR_SPEING_RATE, VAR_LEVER_ARM_LENGTH};

constexpr PackedVariable k0059Packed[] = {kQuickReleaseVolumeBooster, kLimitSwitchValveOpenClose};

// The further members of each block travel in its commands as the store holds
// them; the package never touches them:
//   0001: the travel, length, area, spring-rate and torque unit codes; valve
//         manufacturer, model, size and class.
//   0017: packing type.
//   002C: seat type, leak class.
//   0037: lever style, air setting; in the write request the actuator codes
//         VAR_ACTUATOR_MANUFACTURER_WR, VAR_ACTUATOR_MODEL_WR, VAR_ACTUATOR_SIZE_WR.
//   0059: solenoid valve, position transmitter.
constexpr Block kBlocks[] = {
    {.reader = "Read0001", .writer = "Write0001", .read = COMMAND_164_0001, .write = COMMAND_165_0001,
     .converted = k0001Converted, .reader_order = k0001ReaderOrder,
     .guard = Guard::by_caller, .read_back = ReadBack::after_success,
     .shown_unit = {VAR_LAST_TRAVEL_UNITS, VAR_TRAVEL_UNITS}},
    {.reader = "Read0017", .writer = "Write0017", .read = COMMAND_164_0017, .write = COMMAND_165_0017,
     .converted = k0017Converted, .reader_order = k0017ReaderOrder,
     .guard = Guard::by_caller, .read_back = ReadBack::after_success},
    {.reader = "Read002CBits", .writer = "Write002CBits", .read = COMMAND_164_002C, .write = COMMAND_165_002C,
     .converted = k002CConverted, .reader_order = k002CReaderOrder, .packed = k002CPacked,
     .guard = Guard::by_writer, .read_back = ReadBack::after_success},
    {.reader = "Read0037", .writer = "Write0037", .read = COMMAND_164_0037, .write = COMMAND_165_0037,
     .converted = k0037Converted, .reader_order = k0037ReaderOrder,
     .guard = Guard::by_caller, .read_back = ReadBack::after_success},
    {.reader = "Read0045", .writer = "Write0045", .read = COMMAND_164_0045, .write = COMMAND_165_0045,
     .converted = k0045Converted, .reader_order = k0045ReaderOrder,
     .guard = Guard::by_caller, .read_back = ReadBack::after_success},
    {.reader = "ReadVolumeBoosterQuickRelease", .writer = "Write0059Bits", .read = COMMAND_164_0059,
     .write = COMMAND_165_0059, .packed = k0059Packed,
     .guard = Guard::by_writer, .read_back = ReadBack::none},
};

constexpr const Converted* find_converted(const Block& block, Variable value) {
  for (const Converted& member : block.converted)
    if (member.value.name == value.name) return &member;
  return nullptr;
}

// Every block's reader order is its converted members, each once.
constexpr bool reader_orders_match(std::span<const Block> blocks) {
  for (const Block& block : blocks) {
    if (block.reader_order.size() != block.converted.size()) return false;
    for (const Variable value : block.reader_order)
      if (find_converted(block, value) == nullptr) return false;
  }
  return true;
}
static_assert(reader_orders_match(kBlocks));

// A failed read stores nothing, so the store still holds the values of the
// last conversion; converting them again would multiply them twice. The packed
// bytes are split whatever the result. Every value is converted before any is
// stored: one that is no finite number (the device reported none, or the
// product overflows) stops the run with the block as the reply left it.
void read_block(Host& h, const Block& block) {
  const Int result = h.ReadCommand(block.read);
  shapes::split(h, block.packed);
  if (result == FAILURE_RESULT) return;
  std::vector<Real> shown;
  for (const Variable value : block.reader_order) {
    const Converted& member = *find_converted(block, value);
    shown.push_back(shapes::finite(call_conversion(h, member.family->read_method, h._fvar_value(value)),
                                   block.reader, value));
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    h._fassign(block.reader_order[i], shown[i]);
    h.update_var_state(block.reader_order[i], STATE_EDITED, 0);
  }
  shapes::copy_variable(h, block.shown_unit);
}

// The value variables keep their display-unit values; only the scratch
// variables carry storage-unit numbers to the device. After a failed send the
// user's values stay edited and nothing is read back. A value whose storage
// unit form is no finite number stops the run before any scratch variable is
// assigned, and the error names the value the user sees.
void write_block(Host& h, const Block& block) {
  if (block.guard == Guard::by_writer && write_protected(h)) return;
  std::vector<Real> stored;
  for (const Converted& member : block.converted)
    stored.push_back(shapes::finite(call_conversion(h, member.family->write_method, h._fvar_value(member.value)),
                                    block.writer, member.value));
  for (std::size_t i = 0; i < stored.size(); ++i) h._fassign(block.converted[i].scratch, stored[i]);
  shapes::pack(h, block.packed);
  if (h.send_command(block.write) == FAILURE_RESULT) return;
  shapes::reset_edited(h, block.packed);
  for (const Variable value : block.reader_order) h.update_var_state(value, STATE_EDITED, 0);
  if (block.read_back == ReadBack::after_success) h.call(block.reader);
}

// ---- Guard and device information -------------------------------------------

// Reads the flag from the store only; it is as fresh as the last read of
// universal command 15.
Int IsWriteProtection(Host& h) {
  if (h._ivar_value(VAR_WRITE_PROTECTION) == 1) {
    h.DELAY(3, kWriteProtectedText);
    return 1;
  }
  return 0;
}

// Block 0001 is read before the other blocks: it brings the unit codes they
// are converted with. Every step runs whatever the earlier ones gave.
constexpr Step kDeviceInfoSteps[] = {
    UNIVERSAL_COMMAND_14,
    UNIVERSAL_COMMAND_15,
    COMMON_COMMAND_50,
    COMMAND_129_02_05_07_08_24,
    COMMAND_129_CA_D2_D3,
    COMMAND_129_3F_40_47_4F,
    MethodCall{"ReadVolumeBoosterQuickRelease"},
    MethodCall{"Read0CBits"},
    MethodCall{"Read5CBits"},
    MethodCall{"Read46Bits"},
    MethodCall{"Read68Bytes"},
    MethodCall{"ReadCCBytes"},
    MethodCall{"Read0001"},
    MethodCall{"Read002CBits"},
    MethodCall{"Read0017"},
    MethodCall{"Read0037"},
    MethodCall{"Read0045"},
    COMMAND_129_04_09_0A_0F,
    COMMAND_129_25_65_69_6A,
    COMMAND_129_56_57_58_5A,
    COMMAND_129_59_6E_6F_72,
    COMMAND_129_8B_8C_8D_8E,
    COMMAND_129_95_96_97_9A_9B,
};
constexpr StepMethod kDeviceInfo[] = {{"ReadDeviceInfo", kDeviceInfoSteps}};

// Their values arrive with ReadVolumeBoosterQuickRelease and Read5CBits.
constexpr ReadRow kEmptyPackedReads[] = {
    {{"ReadLimitSwitchValveOpenClose", "Read5DBits"}, kNoExchange},
};

// ---- Read and refresh entry methods -------------------------------------------

// Each sends the one read that carries its value, runs the block reader that
// carries it, or is empty: a sibling's read, or ReadDeviceInfo's, brings it.
constexpr ReadRow kReads[] = {
    // Values that no indexed write carries.
    {{"RefreshAnalogInput", "ReadAnalogInput"},                               UNIVERSAL_COMMAND_1},
    {{"ReadWriteProtection", "ReadAnalogInputUnits", "ReadInputRangeHi"},     UNIVERSAL_COMMAND_15},
    {{"ReadInputRangeLo"},                                                    kNoExchange},
    {{"ReadVariableMap"},                                                     COMMON_COMMAND_50},
    {{"RefreshSetpoint", "ReadSetpoint"},                                     COMMAND_129_04_09_0A_0F},
    {{"RefreshTravel", "ReadTravel", "ReadTravelDeviation"},                  kNoExchange},
    {{"RefreshPressureA", "ReadPressureA", "ReadSupplyPressure"},             COMMAND_129_02_05_07_08_24},
    {{"RefreshPressureB", "RefreshPressureAB", "ReadPressureB", "ReadPressureAB",
      "ReadPressureUnits"},                                                   kNoExchange},
    {{"ReadTravelTuningSet", "ReadPressureTuningSet"},                        COMMAND_132},
    {{"ReadValveSerialNumber"},                                               COMMAND_144},
    {{"ReadInstrumentSerialNumber"},                                          COMMAND_145},
    {{"ReadPWBSerialNumber"},                                                 COMMAND_170},
    // Indexed values, by the group read that brings them.
    {{"ReadInstrumentMode", "ReadRestartControlMode"},                        kNoExchange},  // 0B_0C_23_C9
    {{"ReadTemperatureUnits"},                                                kNoExchange},  // CA_D2_D3
    {{"ReadCalibrationButton"},                                               kNoExchange},  // 3F_40_47_4F
    {{"ReadFeedbackConnection", "ReadZeroPowerCondition", "ReadTravelPressureSelect",
      "ReadTravelSensorMotion"},                                              kNoExchange},  // 1C_..._75
    {{"ReadHiLimitCutoffPoint", "ReadLoLimitCutoffPoint"},                    kNoExchange},  // 44_45_46_73
    {{"ReadMaximumSupplyPressure", "ReadPressureRangeLow"},                   kNoExchange},  // 25_65_69_6A
    {{"ReadPressureRangeHigh"},                                               COMMAND_129_25_65_69_6A},
    {{"ReadInputCharacterization"},                                           COMMAND_129_43},
    {{"ReadSPRateOpen"},                                                      COMMAND_129_48_49},
    {{"ReadSPRateClose"},                                                     kNoExchange},
    {{"ReadTravelProportionalGain", "ReadTravelVelocityGain", "ReadTravelMLFBGain",
      "ReadTravelIntegralGain"},                                              kNoExchange},  // 56_57_58_5A
    {{"ReadPressureIntegralGain", "ReadPressureProportionalGain", "ReadPressureMLFBGain"},
     kNoExchange},                                                                           // 59_6E_6F_72
    {{"ReadIntegratorLimit", "ReadIntegralDeadZone"},                         COMMAND_129_38_70},
    {{"ReadTravelDeviationAlertPoint", "ReadTravelAlertDB", "ReadTravelDeviationTime"}, COMMAND_129_8A_8F_91},
    {{"ReadTravelAlertHiPoint", "ReadTravelAlertLoPoint", "ReadTravelAlertHiHiPoint",
      "ReadTravelAlertLoLoPoint"},                                            kNoExchange},  // 8B_8C_8D_8E
    {{"ReadCycleCountTravelAccumDeadband", "ReadCycleCountAlertPoint", "ReadEditCycleCounts",
      "ReadTravelAccumulatorAlertPoint", "ReadEditTravelAccumulator"},        kNoExchange},  // 95_96_97_9A_9B
    {{"ReadInstrumentAlertRecord"},                                           kNoExchange},  // 39_68
    // Block values.
    {{"ReadRatedTravel"},                                                     Forward{"Read0001"}},
    {{"ReadActualTravel", "ReadValveManufacture", "ReadValveModel", "ReadValveSize", "ReadValveClass"},
     kNoExchange},
    {{"ReadTravelUnits", "ReadLengthUnits", "ReadAreaUnits", "ReadSpringRateUnits", "ReadTorqueUnits"},
     kNoExchange},
    {{"ReadStemDiameter", "ReadInletPressure", "ReadDynamicTorque"},          Forward{"Read0017"}},
    {{"ReadPackingType", "ReadOutletPressure", "ReadBreakoutTorque"},         kNoExchange},
    {{"ReadEffectiveArea"},                                                   Forward{"Read0037"}},
    {{"ReadLeverStyle", "ReadAir"},                                           kNoExchange},
    {{"ReadLeverArmLength", "ReadSpringRate", "ReadUpperBenchSet"},           Forward{"Read0045"}},
    {{"ReadLowerBenchSet", "ReadNominalSupply"},                              kNoExchange},
    {{"ReadPortDiameter", "ReadUnbalancedArea"},                              Forward{"Read002CBits"}},
    {{"ReadSeatType", "ReadLeakClass", "ReadPortType", "ReadFlowDirection", "ReadPushDownTo",
      "ReadFlowTendsTo"},                                                     kNoExchange},
    {{"ReadSolenoidValve", "ReadPositionTransmitter", "ReadLimitSwitchValveOpen", "ReadLimitSwitchValveClose"},
     kNoExchange},
    // Packed fields: the packed readers of ReadDeviceInfo split them.
    {{"ReadControlMode"},                                                     kNoExchange},
    {{"ReadHiLimitCutoffSelect", "ReadLoLimitCutoffSelect"},                  kNoExchange},
    {{"ReadValveStyle", "ReadActuatorStyle", "ReadRelayType"},                kNoExchange},
};

// ---- Write entry methods ------------------------------------------------------

// The guard, then one send; nothing follows it.
constexpr WriteRow guarded(std::string_view method, Command command) {
  return {.method = method, .command = command, .guard = kGuard};
}
// The guard, then a block writer that calls no guard itself.
constexpr WriteRow guarded_writer(std::string_view method, std::string_view writer) {
  return {.method = method, .guard = kGuard, .writer = writer};
}
// Only the call of a writer that calls the guard first itself.
constexpr WriteRow writer_call(std::string_view method, std::string_view writer) {
  return {.method = method, .writer = writer};
}

// Indexed values: the indexed write of the parameter.
constexpr WriteRow kIndexedWrites[] = {
    guarded("WriteInstrumentMode", COMMAND_130_0B),
    guarded("WriteRestartControlMode", COMMAND_130_C9),
    // The temperature unit: no temperature value is converted or re-read.
    guarded("WriteTemperatureUnits", COMMAND_130_D2),
    guarded("WriteCalibrationButton", COMMAND_130_47),
    guarded("WriteFeedbackConnection", COMMAND_130_2C),
    guarded("WriteZeroPowerCondition", COMMAND_130_4A),
    guarded("WriteTravelPressureSelect", COMMAND_130_4B),
    guarded("WriteTravelSensorMotion", COMMAND_130_4C),
    guarded("WriteHiLimitCutoffPoint", COMMAND_130_44),
    guarded("WriteLoLimitCutoffPoint", COMMAND_130_45),
    guarded("WriteMaximumSupplyPressure", COMMAND_130_25),
    guarded("WritePressureRangeLow", COMMAND_130_69),
    guarded("WritePressureRangeHigh", COMMAND_130_6A),
    guarded("WriteInputCharacterization", COMMAND_130_43),
    guarded("WriteSPRateOpen", COMMAND_130_48),
    guarded("WriteSPRateClose", COMMAND_130_49),
    guarded("WriteTravelProportionalGain", COMMAND_130_56),
    guarded("WriteTravelVelocityGain", COMMAND_130_57),
    guarded("WriteTravelMLFBGain", COMMAND_130_58),
    guarded("WriteTravelIntegralGain", COMMAND_130_5A),
    guarded("WritePressureIntegralGain", COMMAND_130_59),
    guarded("WritePressureProportionalGain", COMMAND_130_6E),
    guarded("WritePressureMLFBGain", COMMAND_130_72),
    guarded("WriteIntegratorLimit", COMMAND_130_38),
    guarded("WriteIntegralDeadZone", COMMAND_130_70),
    guarded("WriteTravelDeviationAlertPoint", COMMAND_130_8A),
    guarded("WriteTravelAlertDB", COMMAND_130_8F),
    guarded("WriteTravelDeviationTime", COMMAND_130_91),
    guarded("WriteTravelAlertHiPoint", COMMAND_130_8B),
    guarded("WriteTravelAlertLoPoint", COMMAND_130_8C),
    guarded("WriteTravelAlertHiHiPoint", COMMAND_130_8D),
    guarded("WriteTravelAlertLoLoPoint", COMMAND_130_8E),
    guarded("WriteCycleCountTravelAccumDeadband", COMMAND_130_95),
    guarded("WriteCycleCountAlertPoint", COMMAND_130_96),
    guarded("WriteEditCycleCounts", COMMAND_130_97),
    guarded("WriteTravelAccumulatorAlertPoint", COMMAND_130_9A),
    guarded("WriteEditTravelAccumulator", COMMAND_130_9B),
    guarded("WriteInstrumentAlertRecord", COMMAND_130_39),
};

// Block values: the whole block goes out, the edited member among the rest.
constexpr WriteRow kBlockWrites[] = {
    guarded_writer("WriteRatedTravel", "Write0001"),
    guarded_writer("WriteActualTravel", "Write0001"),
    guarded_writer("WriteValveModel", "Write0001"),
    guarded_writer("WriteValveSize", "Write0001"),
    guarded_writer("WriteValveClass", "Write0001"),
    guarded_writer("WriteStemDiameter", "Write0017"),
    guarded_writer("WritePackingType", "Write0017"),
    guarded_writer("WriteInletPressure", "Write0017"),
    guarded_writer("WriteOutletPressure", "Write0017"),
    guarded_writer("WriteDynamicTorque", "Write0017"),
    guarded_writer("WriteBreakoutTorque", "Write0017"),
    guarded_writer("WriteLeverStyle", "Write0037"),
    guarded_writer("WriteEffectiveArea", "Write0037"),
    guarded_writer("WriteAir", "Write0037"),
    guarded_writer("WriteLeverArmLength", "Write0045"),
    guarded_writer("WriteSpringRate", "Write0045"),
    guarded_writer("WriteUpperBenchSet", "Write0045"),
    guarded_writer("WriteLowerBenchSet", "Write0045"),
    guarded_writer("WriteNominalSupply", "Write0045"),
    writer_call("WriteSeatType", "Write002CBits"),
    writer_call("WriteLeakClass", "Write002CBits"),
    writer_call("WritePortDiameter", "Write002CBits"),
    writer_call("WritePortType", "Write002CBits"),
    writer_call("WriteFlowDirection", "Write002CBits"),
    writer_call("WritePushDownTo", "Write002CBits"),
    writer_call("WriteFlowTendsTo", "Write002CBits"),
    writer_call("WriteUnbalancedArea", "Write002CBits"),
    writer_call("WriteVolumeBooster", "Write0059Bits"),
    writer_call("WriteQuickRelease", "Write0059Bits"),
    writer_call("WriteSolenoidValve", "Write0059Bits"),
    writer_call("WritePositionTransmitter", "Write0059Bits"),
    writer_call("WriteLimitSwitchValveOpen", "Write0059Bits"),
    writer_call("WriteLimitSwitchValveClose", "Write0059Bits"),
};

// Packed fields: the packed writer sends every field of its packed variables.
constexpr WriteRow kPackedFieldWrites[] = {
    writer_call("WriteControlMode", "Write0CBits"),
    writer_call("WriteHiLimitCutoffSelect", "Write46Bits"),
    writer_call("WriteLoLimitCutoffSelect", "Write46Bits"),
    writer_call("WriteTravelIntegralEnable", "Write5CBits"),
    writer_call("WritePressureIntegralEnable", "Write5CBits"),
    writer_call("WriteValveStyle", "Write5DBits"),
    writer_call("WriteActuatorStyle", "Write5DBits"),
    writer_call("WriteRelayType", "Write5DBits"),
    writer_call("WriteDriveSignalAlertEnable", "Write68Bits"),
    writer_call("WriteTravelDeviationAlertEnable", "Write68Bits"),
    writer_call("WriteTravelAlertHiHiEnable", "Write68Bits"),
    writer_call("WriteTravelAlertLoLoEnable", "Write68Bits"),
    writer_call("WriteTravelAlertHiEnable", "Write68Bits"),
    writer_call("WriteTravelAlertLoEnable", "Write68Bits"),
    writer_call("WriteTravelLimitCutoffHiEnable", "Write68Bits"),
    writer_call("WriteTravelLimitCutoffLoEnable", "Write68Bits"),
    writer_call("WriteIntegratorSatHiEnable", "Write68Bits"),
    writer_call("WriteIntegratorSatLoEnable", "Write68Bits"),
    writer_call("WriteCycleCountAlertEnable", "Write68Bits"),
    writer_call("WriteTravelAccumulatorAlertEnable", "Write68Bits"),
    writer_call("WriteOutputCircuitCommFailureEnable", "Write68Bits"),
    writer_call("WriteAlertRecordNotEmptyEnable", "Write68Bits"),
    writer_call("WriteAlertRecordFullEnable", "Write68Bits"),
    writer_call("WriteInstrumentTimeisApproximateEnable", "Write68Bits"),
    writer_call("WriteTravelSensorFailureShutdown", "WriteCCBits"),
    writer_call("WritePressureSensorFailureShutdown", "WriteCCBits"),
    writer_call("WriteTempSensorFailureShutdown", "WriteCCBits"),
    writer_call("WriteCriticalNVMFailureShutdown", "WriteCCBits"),
    writer_call("WriteDriveCurrentFailureShutdown", "WriteCCBits"),
    writer_call("WriteReferenceVoltageFailureShutdown", "WriteCCBits"),
    writer_call("WriteMinorLoopSensorFailureShutdown", "WriteCCBits"),
    writer_call("WriteFlashIntegrityFailureShutdown", "WriteCCBits"),
    writer_call("WriteNonCriticalNVMFailureShutdown", "WriteCCBits"),
};

// Universal, common-practice and device commands. One request of command 35
// carries both range values. The serial numbers go out even while the device
// is write protected.
constexpr WriteRow kCommandWrites[] = {
    guarded("WriteInputRangeHi", COMMON_COMMAND_35),
    guarded("WriteInputRangeLo", COMMON_COMMAND_35),
    guarded("WriteVariableMap", COMMON_COMMAND_51),
    guarded("WriteTravelTuningSet", COMMAND_131_1),
    guarded("WritePressureTuningSet", COMMAND_131_2),
    {"WriteValveSerialNumber", COMMAND_143},
    {"WriteInstrumentSerialNumber", COMMAND_154},
};

// The unit writers re-read, whatever the write gave, the values the device
// keeps in that unit; every block reader among them converts with the unit the
// store then holds.
constexpr Step kPressureReReads[] = {
    MethodCall{"ReadPressureA"},         MethodCall{"ReadInletPressure"},     MethodCall{"ReadOutletPressure"},
    MethodCall{"ReadUpperBenchSet"},     MethodCall{"ReadLowerBenchSet"},     MethodCall{"ReadNominalSupply"},
    MethodCall{"ReadPressureRangeHigh"}, MethodCall{"ReadPressureRangeLow"},  MethodCall{"ReadMaximumSupplyPressure"},
    MethodCall{"ReadSupplyPressure"},
};

void redraw(Host& h) { h.ZOV_RefreshItems(); }

constexpr WriteRow kUnitWrites[] = {
    {.method = "WritePressureUnits", .command = COMMON_COMMAND_53, .re_reads = kPressureReReads,
     .when = ReReads::always, .guard = kGuard},
    {.method = "WriteAnalogInputUnits", .command = COMMON_COMMAND_44,
     .re_reads = {MethodCall{"ReadAnalogInput"}, MethodCall{"ReadInputRangeHi"}, MethodCall{"ReadInputRangeLo"}},
     .when = ReReads::always, .guard = kGuard},
    {.method = "WriteTravelUnits", .re_reads = {MethodCall{"ReadRatedTravel"}, MethodCall{"ReadActualTravel"}},
     .when = ReReads::always, .guard = kGuard, .writer = "Write0001"},
    {.method = "WriteLengthUnits",
     .re_reads = {MethodCall{"ReadStemDiameter"}, MethodCall{"ReadPortDiameter"}, MethodCall{"ReadLeverArmLength"}},
     .when = ReReads::always, .guard = kGuard, .writer = "Write0001"},
    {.method = "WriteAreaUnits", .re_reads = {MethodCall{"ReadUnbalancedArea"}, MethodCall{"ReadEffectiveArea"}},
     .when = ReReads::always, .guard = kGuard, .writer = "Write0001"},
    {.method = "WriteSpringRateUnits", .re_reads = {MethodCall{"ReadSpringRate"}},
     .when = ReReads::always, .guard = kGuard, .writer = "Write0001"},
    {.method = "WriteTorqueUnits", .re_reads = {MethodCall{"ReadDynamicTorque"}, MethodCall{"ReadBreakoutTorque"}},
     .when = ReReads::always, .guard = kGuard, .writer = "Write0001"},
    // The manufacturer brings block 0017 along; the screen is redrawn last.
    {.method = "WriteValveManufacture", .re_reads = {MethodCall{"Read0017"}}, .when = ReReads::always,
     .guard = kGuard, .writer = "Write0001", .then = redraw},
};

// ---- Write protection -----------------------------------------------------------

constexpr std::string_view kProtectionWarning = "敬告!保护只能在仪器上移除。";
constexpr std::string_view kContinueOrQuit = "继续;退出";
constexpr std::string_view kModeTitle = "选择写保护模式";
constexpr std::string_view kModeOptions = "关闭;打开";
constexpr std::string_view kPressUnlock = "按下仪表上的解锁按钮，然后点击‘确认’";
constexpr std::string_view kProtectionOff = "写保护已关闭。";
constexpr std::string_view kInServiceNeeded = "仪表模式必须为‘投用状态’才能打开写保护。";
constexpr std::string_view kProtectionOn = "写保护已打开。";

constexpr Int kOff = 0;
constexpr Int kOn = 1;
// The device counts down from at most 900 seconds; one prompt a round.
constexpr Int kUnlockRounds = 900;

// The user presses the unlock button until the device reports no second left.
// The loop ends, sending and showing nothing more, when the user backs out,
// when a countdown read fails, or after the rounds the countdown can last.
void turn_protection_off(Host& h) {
  h.send_command(COMMAND_141_0);
  h.send_command(COMMAND_141_1);
  Int seconds_left = kUnlockRounds;
  for (Int round = 0; round < kUnlockRounds && seconds_left > 0; ++round) {
    if (h.ACKNOWLEDGE(kPressUnlock) != UI_ACTION_OK) return;
    if (h.send_command(COMMAND_141_2) == FAILURE_RESULT) return;
    seconds_left = h._ivar_value(VAR_DUMMY2);
  }
  if (seconds_left > 0) return;
  if (h.ReadCommand(UNIVERSAL_COMMAND_15) == FAILURE_RESULT) return;
  if (h._ivar_value(VAR_WRITE_PROTECTION) == kOff) h.DELAY(3, kProtectionOff);
}

void MethodChangeWriteProtection(Host& h) {
  const Int mode = h._ivar_value(VAR_INSTRUMENT_MODE);
  const Int protection = h._ivar_value(VAR_WRITE_PROTECTION);
  if (protection == kOff && !shapes::confirmed_by_list(h, {kProtectionWarning, kContinueOrQuit})) return;
  const Int answer = h.SELECT_FROM_LIST(kModeTitle, kModeOptions);
  if (answer == protection) return;
  if (answer == kOff) {
    turn_protection_off(h);
  } else if (answer == kOn) {
    if (mode == 0) {
      h.DELAY(3, kInServiceNeeded);
      return;
    }
    if (h.send_command(COMMAND_141_0) == FAILURE_RESULT) return;
    h.ReadCommand(UNIVERSAL_COMMAND_15);
    h.DELAY(3, kProtectionOn);
  }
}

// ---- Actuator selection ---------------------------------------------------------

constexpr std::string_view kMakerTitle = "执行器制造商";
constexpr std::string_view kMakers = "Fisher Control;Rosemount Analytical;Valve Automation;Other";
constexpr std::string_view kModelTitle = "执行器型号";
constexpr std::string_view kSizeTitle = "执行器尺寸";
// Other, for a maker, a model or a size.
constexpr Int kOtherMaker = 0xFFFFFF;
constexpr Int kOther = 0xFFFF;

// Fisher models: the model code is the position plus 1; the last entry is Other.
constexpr Int kFisherCode = 0x5100;
constexpr std::string_view kFisherModels =
    "471;472-1;473-1;481;491;513;513R;585_585R;585C_585CR;585CLS;656;657;657R;667;1031;1032;1035;1051;1052;"
    "1061;1066;1066SR;1250;1250R;2052;D4;GX;GX 3-Way;3024C Air to Extend;3024C Air to Retract;Other";
// The size list of each Fisher model, by position.
constexpr std::string_view kFisherSizeLists[] = {
    "23;30;40;43;46;48;60;63;64;68;76;78;80;84;86;87;100;130",                           // 471
    "40;60;80;100;130",                                                                  // 472-1
    "40;60;80;100;130",                                                                  // 473-1
    "20;30;40;60;80;100;130",                                                            // 481
    "5;6;8;10;12;14;20",                                                                 // 491
    "20;32",                                                                             // 513
    "20;32",                                                                             // 513R
    "25;50;100",                                                                         // 585_585R
    "25;50;60;68;80;100;130",                                                            // 585C_585CR
    "5;6;8;10;12;14;16;18;20",                                                           // 585CLS
    "30;40;60",                                                                          // 656
    "30;34;40;45;46;50;60;70;76;80;87;100",                                              // 657
    "30;34;40;45;46;50;60;70;76;80;87;100",                                              // 657R
    "30;34;40;45;46;50;60;70;76;80;87;100",                                              // 667
    "26061;26062;26071;26072;26081;26082;33072;33081;33082;33101;33102;33121;33122;45102;45121;45122;45171;"
    "45211;60171;60211;80171;80172;80211;80212",                                         // 1031
    "45;46;70;71;130;131;185;186;280;425;425A;680;680A;1125;1370;2585;4580",             // 1032
    "E25;E40;E65;E100;E200;E350;E600;E950;E1600;P500;P750;P1100;P2500;P2505;P4000;P4004;P4005",  // 1035
    "20;30;33;40;60;70",                                                                 // 1051
    "20;30;33;40;60;70",                                                                 // 1052
    "30;40;60;68;80;100;130",                                                            // 1061
    "20;27;75",                                                                          // 1066
    "20;27;75",                                                                          // 1066SR
    "225;450;675",                                                                       // 1250
    "225;450;675",                                                                       // 1250R
    "1;2;3",                                                                             // 2052
    "452",                                                                               // D4
    "225;750;1200",                                                                      // GX
    "225;750",                                                                           // GX 3-Way
    "30;30E;34;34E;40E 1 1/8 in;40E 1 1/2 in;40E 2 in;45;45E 1 1/2 in;45E 1 1/8 in;45E 2 in",   // 3024C Air to Extend
    "30;30E;34;34E;40E 1 1/8 in;40E 1 1/2 in;40E 2 in;45;45E 1 1/2 in;45E 1 1/8 in;45E 2 in",   // 3024C Air to Retract
};

// Every Fisher size label has one code, wherever it stands.
struct SizeCode {
  std::string_view label;
  Int code;
};
constexpr SizeCode kFisherSizeCodes[] = {
    {"1", 0x01},     {"2", 0x04},     {"3", 0x06},     {"5", 0x0A},     {"6", 0x0B},     {"8", 0x0D},
    {"10", 0x0E},    {"12", 0x0F},    {"14", 0x10},    {"16", 0x11},    {"18", 0x12},    {"20", 0x13},
    {"23", 0x15},    {"25", 0x17},    {"27", 0x19},    {"30", 0x1B},    {"32", 0x1C},    {"33", 0x1D},
    {"34", 0x1E},    {"40", 0x21},    {"43", 0x23},    {"45", 0x25},    {"46", 0x26},    {"48", 0x28},
    {"50", 0x29},    {"60", 0x2B},    {"63", 0x2C},    {"64", 0x2D},    {"68", 0x2F},    {"70", 0x30},
    {"71", 0x31},    {"75", 0x32},    {"76", 0x33},    {"78", 0x34},    {"80", 0x35},    {"84", 0x36},
    {"86", 0x37},    {"87", 0x38},    {"100", 0x39},   {"130", 0x3A},   {"131", 0x3B},   {"185", 0x3D},
    {"186", 0x3E},   {"225", 0x41},   {"280", 0x42},   {"425", 0x45},   {"450", 0x47},   {"452", 0x48},
    {"675", 0x4A},   {"680", 0x4B},   {"750", 0x4D},   {"1125", 0x4F},  {"1200", 0x51},  {"1370", 0x52},
    {"2585", 0x57},  {"4580", 0x5B},
    // The sizes of model 1031, in the order of its list.
    {"26061", 0x5D}, {"26062", 0x5E}, {"26071", 0x5F}, {"26072", 0x60}, {"26081", 0x61}, {"26082", 0x62},
    {"33072", 0x63}, {"33081", 0x64}, {"33082", 0x65}, {"33101", 0x66}, {"33102", 0x67}, {"33121", 0x68},
    {"33122", 0x69}, {"45102", 0x6A}, {"45121", 0x6B}, {"45122", 0x6C}, {"45171", 0x6D}, {"45211", 0x6E},
    {"60171", 0x6F}, {"60211", 0x70}, {"80171", 0x71}, {"80172", 0x72}, {"80211", 0x73}, {"80212", 0x74},
    // Sizes with letters.
    {"30E", 0x75},          {"34E", 0x76},          {"40E 1 1/2 in", 0x77}, {"40E 1 1/8 in", 0x78},
    {"40E 2 in", 0x79},     {"425A", 0x7A},         {"680A", 0x7B},         {"45E 1 1/2 in", 0x7C},
    {"45E 1 1/8 in", 0x7D}, {"45E 2 in", 0x7E},     {"E100", 0x7F},         {"E1600", 0x80},
    {"E200", 0x81},         {"E25", 0x82},          {"E350", 0x83},         {"E40", 0x84},
    {"E600", 0x85},         {"E65", 0x86},          {"E950", 0x87},         {"P1100", 0x88},
    {"P2500", 0x89},        {"P2505", 0x8A},        {"P4000", 0x8B},        {"P4004", 0x8C},
    {"P4005", 0x8D},        {"P500", 0x8E},         {"P750", 0x8F},
};

constexpr const SizeCode* find_size(std::string_view label) {
  for (const SizeCode& row : kFisherSizeCodes)
    if (row.label == label) return &row;
  return nullptr;
}

// The entries of an option list, counted, or each checked against the codes.
constexpr std::size_t count_entries(std::string_view list) {
  std::size_t entries = 1;
  for (const char c : list)
    if (c == ';') ++entries;
  return entries;
}
constexpr bool every_size_has_a_code() {
  for (std::string_view list : kFisherSizeLists)
    for (std::size_t end = list.find(';');; end = list.find(';')) {
      if (find_size(list.substr(0, end)) == nullptr) return false;
      if (end == std::string_view::npos) break;
      list.remove_prefix(end + 1);
    }
  return true;
}
static_assert(count_entries(kFisherModels) == std::size(kFisherSizeLists) + 1, "a size list per Fisher model");
static_assert(std::size(kFisherSizeCodes) == 107);
static_assert(every_size_has_a_code());

// The other makers: one model with its sizes, codes in list order, then Other.
struct SizedMaker {
  Int code;
  std::string_view models;  // the model, then "Other"
  Int model;
  std::string_view sizes;
  std::span<const Int> size_codes;
};
constexpr Int kPowerVueSizes[] = {0x01F8, 0x01F9};
// The nine sizes of the FieldQ take, in order, the codes from 0x21 on: each
// lies at or between the Fisher codes of its size's neighbours.
constexpr Int kFieldQSizes[] = {0x21, 0x2E, 0x39, 0x3C, 0x3F, 0x44, 0x49, 0x4E, 0x54};
constexpr SizedMaker kRosemountAnalytical{0x524149, "PowerVUE;Other", 0x4650, "4x5;8x14", kPowerVueSizes};
constexpr SizedMaker kValveAutomation{0xFF0017, "FieldQ;Other", 0x55F0, "40;65;100;150;200;350;600;950;1600",
                                      kFieldQSizes};
static_assert(count_entries(kRosemountAnalytical.sizes) == std::size(kPowerVueSizes));
static_assert(count_entries(kValveAutomation.sizes) == std::size(kFieldQSizes));

// The chosen size's code, or nothing on a cancel (or an index past the list).
std::optional<Int> chosen_size(Host& h, std::string_view sizes, std::span<const Int> codes) {
  const Int index = h.SELECT_FROM_LIST(kSizeTitle, sizes);
  if (index < 0 || index >= static_cast<Int>(codes.size())) return std::nullopt;
  return codes[static_cast<std::size_t>(index)];
}

void assign_other_model(Host& h) {
  h._iassign(VAR_ACTUATOR_MODEL_WR, kOther);
  h._iassign(VAR_ACTUATOR_SIZE_WR, kOther);
}

// 1 with the chosen size's code stored; 0, storing nothing, on a cancel or
// for a position without a size list.
Int SelectActuatorSize_Fisher(Host& h, Int model) {
  if (model < 0 || model >= static_cast<Int>(std::size(kFisherSizeLists))) return 0;
  const std::string_view sizes = kFisherSizeLists[static_cast<std::size_t>(model)];
  const Int index = h.SELECT_FROM_LIST(kSizeTitle, sizes);
  const std::vector<std::string_view> labels = hart::split(sizes, ';');
  if (index < 0 || index >= static_cast<Int>(labels.size())) return 0;
  h._iassign(VAR_ACTUATOR_SIZE_WR, find_size(labels[static_cast<std::size_t>(index)])->code);
  return 1;
}

bool select_fisher_model(Host& h) {
  h._iassign(VAR_ACTUATOR_MANUFACTURER_WR, kFisherCode);
  const Int model = h.SELECT_FROM_LIST(kModelTitle, kFisherModels);
  const Int other = static_cast<Int>(std::size(kFisherSizeLists));
  if (model >= 0 && model < other) {
    h._iassign(VAR_ACTUATOR_MODEL_WR, model + 1);
    return int_result(h.call("SelectActuatorSize_Fisher", {Value{model}}), "SelectActuatorSize_Fisher") != 0;
  }
  if (model != other) return false;
  assign_other_model(h);
  return true;
}

bool select_sized_model(Host& h, const SizedMaker& maker) {
  h._iassign(VAR_ACTUATOR_MANUFACTURER_WR, maker.code);
  const Int model = h.SELECT_FROM_LIST(kModelTitle, maker.models);
  if (model == 0) {
    h._iassign(VAR_ACTUATOR_MODEL_WR, maker.model);
    const std::optional<Int> size = chosen_size(h, maker.sizes, maker.size_codes);
    if (!size) return false;
    h._iassign(VAR_ACTUATOR_SIZE_WR, *size);
    return true;
  }
  if (model != 1) return false;
  assign_other_model(h);
  return true;
}

// Block 0037 carries the three codes; its writer is called without the guard.
// A back-out leaves the codes assigned so far in the store, unwritten.
void MethodActuatorSelection(Host& h) {
  switch (h.SELECT_FROM_LIST(kMakerTitle, kMakers)) {
    case 0:
      if (!select_fisher_model(h)) return;
      break;
    case 1:
      if (!select_sized_model(h, kRosemountAnalytical)) return;
      break;
    case 2:
      if (!select_sized_model(h, kValveAutomation)) return;
      break;
    case 3:
      h._iassign(VAR_ACTUATOR_MANUFACTURER_WR, kOtherMaker);
      assign_other_model(h);
      break;
    default: return;
  }
  h.call("Write0037");
}

constexpr std::string_view kNotSupportedYet = "暂未支持。";

void MethodAutoCalibration(Host& h) { h.DELAY(3, kNotSupportedYet); }

}  // namespace

HART_PACKAGE {
  package.load(COMMON_LIBRARY);

  for (const UnitFamily* family : kUnitFamilies) {
    package.define(family->read_method,
                   [family](Host& h, Real value) { return convert(h, *family, Direction::read, value); });
    package.define(family->write_method,
                   [family](Host& h, Real value) { return convert(h, *family, Direction::write, value); });
  }
  package.define("IsWriteProtection", IsWriteProtection);
  for (const Block& block : kBlocks) {
    package.define(block.reader, [&block](Host& h) { read_block(h, block); });
    package.define(block.writer, [&block](Host& h) { write_block(h, block); });
    for (const Converted& member : block.converted) {
      package.refers(block.reader, member.family->read_method);
      package.refers(block.writer, member.family->write_method);
    }
    if (block.guard == Guard::by_writer) package.refers(block.writer, kGuard);
    if (block.read_back == ReadBack::after_success) package.refers(block.writer, block.reader);
  }
  shapes::define_packed_readers(package, kPackedReads);
  for (const PackedWrite& row : kPackedWrites) {
    package.define(row.method, [&row](Host& h) { write_packed(h, row); });
    package.refers(row.method, kGuard);
  }
  shapes::define_reads(package, kEmptyPackedReads);
  shapes::define_step_methods(package, kDeviceInfo);

  shapes::define_reads(package, kReads);
  shapes::define_writes(package, kIndexedWrites);
  shapes::define_writes(package, kBlockWrites);
  shapes::define_writes(package, kPackedFieldWrites);
  shapes::define_writes(package, kCommandWrites);
  shapes::define_writes(package, kUnitWrites);
  package.define({
      {"MethodChangeWriteProtection", MethodChangeWriteProtection},
      {"MethodActuatorSelection", MethodActuatorSelection},
      {"SelectActuatorSize_Fisher", SelectActuatorSize_Fisher},
      {"MethodAutoCalibration", MethodAutoCalibration},
  });
}
