#pragma once
// Packed variables: an integer variable of the store that holds several
// fields as bit ranges, and the field variables that hold one field each.
// Reading splits the packed value into its fields; writing packs the fields
// back, read-modify-write (only the fields' bits change) or rebuilt from 0,
// then the written fields get the edited-state reset. All packing works on the
// store's 64-bit integers, so a field at bit 32 survives every split and write.
//
//   constexpr shapes::Field kDisplayFlags[] = {
//       {VAR_SHOW_PV, 0, 0}, {VAR_SHOW_AO, 1, 1}, {VAR_SHOW_PERCENT, 2, 2},
//   };
//   shapes::split_fields(h, VAR_DISPLAY_MASK, kDisplayFlags);
//   shapes::pack_fields(h, VAR_DISPLAY_MASK, kDisplayFlags, shapes::Packing::keep);
//
// A package whose packed variables are read by packed readers and written one
// field per writer declares them as tables (static storage: the defined
// methods refer to them):
//
//   constexpr shapes::Field k5DFields[] = {
//       // variable          bits   placement  writer
//       {VAR_ACTUATOR_STYLE, 0, 1,  {},        "WriteActuatorStyle"},
//       {VAR_VALVE_STYLE,    3, 3,  {},        "WriteValveStyle"},
//   };
//   constexpr shapes::PackedVariable k5DBits{VAR_5D_BITS, k5DFields};
//   constexpr shapes::PackedReader kPackedReaders[] = {{"Read5DBits", COMMAND_129_43_5D, {k5DBits}}};
//   constexpr shapes::FieldWriters kFieldWriters[] = {{k5DBits, COMMAND_130_5D}};
//   shapes::define_packed_readers(package, kPackedReaders);
//   shapes::define_field_writers(package, kFieldWriters);
#include <span>
#include <string_view>

#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/rows.hpp"
#include "host/method.hpp"

namespace hart::shapes {

// How a field variable holds its field.
enum class Placement {
  shifted,   // moved down to bit 0 (the rule)
  in_place,  // at its own bits, every other bit 0 (the DVC6000's relay type)
};

// One field of a packed variable: bits low..high (inclusive, bit 0 the least
// significant) held by `variable`.
struct Field {
  Variable variable;
  Int low;
  Int high;
  Placement placement = Placement::shifted;
  std::string_view writer{};  // the method that writes this field alone, if any
};

// Splits the packed variable into one field: set_bitvalue(field, packed, low,
// high). A field held in place is then shifted back up to its bits with
// bit_Lshift, assigned with _iassign and given the edited-state reset
// (update_var_state(field, STATE_EDITED, 0)), since the method itself stored
// the device's value there. The packed variable is left unchanged.
void split_field(Host& h, Variable packed, const Field& field);
// split_field for each field in the order given (ascending bit order).
void split_fields(Host& h, Variable packed, std::span<const Field> fields);

// Read-modify-write packing of one field, without a device read first:
//   1. the packed variable's current value (_ivar_value);
//   2. bit_clear of bits low..high;
//   3. the field variable's value (_ivar_value), shifted left by low with
//      bit_Lshift when low is above 0 and the field is shifted (a field held
//      in place is ORed as it stands); never masked to the field's width;
//   4. bit_or of the two, stored into the packed variable (_iassign).
// Returns the value stored.
Int pack_field(Host& h, Variable packed, const Field& field);

// The field writer: pack_field, then send_command(command), then, unless the
// result is FAILURE_RESULT, update_var_state(field, STATE_EDITED, 0). On the
// failure result the packed variable keeps the new value and the field stays
// edited; nothing is shown. Returns the send's result.
Int write_field(Host& h, Variable packed, const Field& field, Command command);

// Packing of several fields of one packed variable in one go.
enum class Packing {
  keep,     // read-modify-write: only the fields' bits change
  rebuild,  // the value is rebuilt from 0 out of its fields alone
};
// keep: the packed variable's value with the bits of every field cleared (in
// the order given); rebuild: 0. Then each field ORed in, in the order given, as
// pack_field does it; the result is stored into the packed variable (_iassign)
// and returned. Nothing is sent and no state changes.
Int pack_fields(Host& h, Variable packed, std::span<const Field> fields, Packing packing);

// The edited-state reset of each field variable, in the order given.
void reset_edited(Host& h, std::span<const Field> fields);

// A packed variable and its fields in ascending bit order; `packing` is how a
// writer that packs all its fields at once builds the value.
struct PackedVariable {
  Variable packed;
  std::span<const Field> fields;
  Packing packing = Packing::keep;
};

// split_fields, pack_fields and reset_edited of each packed variable in turn.
void split(Host& h, std::span<const PackedVariable> variables);
void pack(Host& h, std::span<const PackedVariable> variables);
void reset_edited(Host& h, std::span<const PackedVariable> variables);

// A packed reader: ReadCommand(read), result not tested, then the split of
// each packed variable in the order given, on whatever the store then holds.
struct PackedReader {
  std::string_view method;
  Command read;
  FixedList<PackedVariable, 6> variables;
};
void define_packed_readers(Package& package, std::span<const PackedReader> readers);

// One writer per field: each field of `variable` that names a writer gets a
// method that runs write_field with `write` (read-modify-write of that field
// alone), then, unless the send gave the failure result, the re-reads (the
// packed variable read and split again), and hands back the send's result or
// nothing, as `back` says.
struct FieldWriters {
  PackedVariable variable;
  Command write;
  Hands back = Hands::nothing;
  Steps re_reads{};
};
void define_field_writers(Package& package, std::span<const FieldWriters> writers);

}  // namespace hart::shapes
