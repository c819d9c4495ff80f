// DVC6200 digital valve controller: display unit conversion, parameter blocks,
// packed variables and the device-information read.
//
// The device reports its block values in fixed storage units (psi, in, in2,
// lbf/in, lbf-in). Each block reader converts them into the user's display
// units right after the read; each block writer converts them back into scratch
// variables right before the write, so the shown values stay in display units.
#include <span>
#include <string_view>

#include "dd/built-in/Fisher Controls/pressure_factors.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "dd/shapes/unit_factors.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::Field;
using shapes::kNoExchange;
using shapes::kStorageUnit;
using shapes::PackedReader;
using shapes::PackedVariable;
using shapes::Packing;
using shapes::ReadMethod;
using shapes::ReadRow;
using shapes::ReRead;
using shapes::StepMethod;
using shapes::UnitFactor;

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
HART_COMMAND(COMMAND_130_0C);
HART_COMMAND(COMMAND_130_46);
HART_COMMAND(COMMAND_130_5C);
HART_COMMAND(COMMAND_130_5D);
HART_COMMAND(COMMAND_130_68);
HART_COMMAND(COMMAND_130_CC);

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
// factors, the unit the device keeps the family's block values in, and the
// factors between that storage unit and each display unit the family knows.
// Any other code shows the storage unit. The factors back into the storage
// unit are the device's own constants, not the reciprocals of the read factors.
struct UnitFamily {
  std::string_view read_method;
  std::string_view write_method;
  Variable unit;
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

constexpr UnitFamily kPressure{"PressureUnitConvertRead", "PressureUnitConvertWrite", VAR_PRESSURE_UNITS,
                               valve::kPsi, valve::kPressureFactors};
constexpr UnitFamily kTravel{"TravelUnitConvertRead", "TravelUnitConvertWrite", VAR_TRAVEL_UNITS, kStorageUnit,
                             kTravelFactors};
constexpr UnitFamily kLength{"LengthUnitConvertRead", "LengthUnitConvertWrite", VAR_LENGTH_UNITS, kStorageUnit,
                             kLengthFactors};
constexpr UnitFamily kArea{"AreaUnitConvertRead", "AreaUnitConvertWrite", VAR_AREA_UNITS, kStorageUnit,
                           kAreaFactors};
constexpr UnitFamily kSpring{"SpringUnitConvertRead", "SpringUnitConvertWrite", VAR_SPRING_RATE_UNITS,
                             kStorageUnit, kSpringFactors};
constexpr UnitFamily kTorque{"TorqueUnitConvertRead", "TorqueUnitConvertWrite", VAR_TORQUE_UNITS, kStorageUnit,
                             kTorqueFactors};

constexpr const UnitFamily* kUnitFamilies[] = {&kPressure, &kTravel, &kLength, &kArea, &kSpring, &kTorque};

enum class Direction { read, write };

// The code is read anew at every call, so a unit the user just edited applies
// at once.
Real convert(Host& h, const UnitFamily& family, Direction direction, Real value) {
  const Int code = h._ivar_value(family.unit);
  return direction == Direction::read ? shapes::convert_units(family.factors, family.storage, code, value)
                                      : shapes::convert_units(family.factors, code, family.storage, value);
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
constexpr PackedVariable kQuickReleaseVolumeBooster{VAR_QUICK_RELEASE_VOLUME_BOOSTER, kQuickReleaseVolumeBoosterFields,
                                            Packing::rebuild};
constexpr PackedVariable kLimitSwitchValveOpenClose{VAR_LIMIT_SWITCH_VALVE_OPEN_CLOSE, kLimitSwitchValveOpenCloseFields,
                                            Packing::rebuild};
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
bool write_protected(Host& h) { return result_is(h.call("IsWriteProtection"), 1); }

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
  std::span<const PackedVariable> packed = {};          // packed bytes that travel in the block
  Guard guard;
  ReadBack read_back;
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
     .guard = Guard::by_caller, .read_back = ReadBack::after_success},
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
// bytes are split whatever the result.
void read_block(Host& h, const Block& block) {
  const Int result = h.ReadCommand(block.read);
  shapes::split(h, block.packed);
  if (result == FAILURE_RESULT) return;
  for (const Variable value : block.reader_order) {
    const Converted& member = *find_converted(block, value);
    h._fassign(value, call_conversion(h, member.family->read_method, h._fvar_value(value)));
    h.update_var_state(value, STATE_EDITED, 0);
  }
}

// The value variables keep their display-unit values; only the scratch
// variables carry storage-unit numbers to the device. After a failed send the
// user's values stay edited and nothing is read back.
void write_block(Host& h, const Block& block) {
  if (block.guard == Guard::by_writer && write_protected(h)) return;
  for (const Converted& member : block.converted)
    h._fassign(member.scratch, call_conversion(h, member.family->write_method, h._fvar_value(member.value)));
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
constexpr ReRead kDeviceInfoSteps[] = {
    UNIVERSAL_COMMAND_14,
    UNIVERSAL_COMMAND_15,
    COMMON_COMMAND_50,
    COMMAND_129_02_05_07_08_24,
    COMMAND_129_CA_D2_D3,
    COMMAND_129_3F_40_47_4F,
    ReadMethod{"ReadVolumeBoosterQuickRelease"},
    ReadMethod{"Read0CBits"},
    ReadMethod{"Read5CBits"},
    ReadMethod{"Read46Bits"},
    ReadMethod{"Read68Bytes"},
    ReadMethod{"ReadCCBytes"},
    ReadMethod{"Read0001"},
    ReadMethod{"Read002CBits"},
    ReadMethod{"Read0017"},
    ReadMethod{"Read0037"},
    ReadMethod{"Read0045"},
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
  }
  shapes::define_packed_readers(package, kPackedReads);
  for (const PackedWrite& row : kPackedWrites)
    package.define(row.method, [&row](Host& h) { write_packed(h, row); });
  shapes::define_reads(package, kEmptyPackedReads);
  shapes::define_step_methods(package, kDeviceInfo);
}
