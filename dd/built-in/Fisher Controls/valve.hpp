#pragma once
// What the digital valve controller packages share: parameters addressed by
// index (group read COMMAND_129_<p1>_..._<pn>, indexed write COMMAND_130_<p>),
// and packed parameters whose bit fields the user edits as variables of their
// own. All packing works on the store's 64-bit integers, so a field at bit 32
// survives every split and every write.
//
// The command and variable identifiers belong to the device description; the
// packages declare them (HART_COMMAND / HART_VARIABLE) and pass them here as
// they stand. Every table given to these helpers must have static storage
// (a constexpr array at namespace scope): the methods defined from it keep
// references to its rows.
#include <span>
#include <string_view>

#include "host/method.hpp"

namespace hart::valve {

// ---- Plain read methods -----------------------------------------------------

// A read method that only sends its read command with ReadCommand (an indexed
// group read or any other read); the result is not tested.
struct ReadRow {
  std::string_view method;
  Command command;
};

// Defines one method per row. (Plain writes, indexed or not, and writes with
// dependent re-reads are the shared writer rows of dd/shapes/writers.hpp.)
void define_reads(Package& package, std::span<const ReadRow> rows);
// Defines read methods with empty bodies: a sibling's group read, or a packed
// reader's split, brings their value.
void define_empty(Package& package, std::span<const std::string_view> methods);

// ---- Packed variables -------------------------------------------------------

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

// The field writer: pack_field, then send_command(write), then, unless the
// result is FAILURE_RESULT, update_var_state(field, STATE_EDITED, 0). On the
// failure result the packed variable keeps the new value and the field stays
// edited; nothing is shown. Returns the send's result.
Int write_field(Host& h, Variable packed, const Field& field, Command write);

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

// ---- Packed parameters with one writer per field (DVC2000, DVC6000) --------

// A field and the write method that packs it back.
struct FieldWriter {
  std::string_view method;
  Field field;
};

// A packed parameter: its packed variable, the command that writes it, and its
// fields in ascending bit order, each with its writer.
struct PackedParameter {
  Variable packed;
  Command write;
  std::span<const FieldWriter> fields;
};

// Splits every field of the parameter, in its order.
void split(Host& h, const PackedParameter& parameter);
// The packed reader's body: ReadCommand(group) (result not tested), then split.
void read_and_split(Host& h, Command group, const PackedParameter& parameter);
// Defines each field's writer: write_field on the parameter's packed variable
// and write command; the method hands nothing back.
void define_field_writers(Package& package, const PackedParameter& parameter);

// A packed reader: a read method that sends the group read carrying the
// packed variable, then splits it (read_and_split).
struct PackedReader {
  std::string_view method;
  Command group;
  const PackedParameter& parameter;
};
void define_packed_readers(Package& package, std::span<const PackedReader> readers);

}  // namespace hart::valve
