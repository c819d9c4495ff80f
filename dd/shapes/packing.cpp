/*
 * Moves values between a packed integer and its field variables, all held in the host's store.
 * Splitting copies bit ranges out, and packing clears those ranges and ORs the field values in.
 * Only write_field sends anything: it packs first, so that the command finds the new value in the
 * store, and resets the edited state last, once the result is known. The define functions turn
 * table rows into package methods that run these steps.
 */
#include "dd/shapes/packing.hpp"

namespace hart::shapes {

void split_field(Host& h, Variable packed, const Field& field) {
  h.set_bitvalue(field.variable, packed, field.low, field.high);
  if (field.placement == Placement::in_place) {
    // set_bitvalue leaves the field at bit 0, so a field at bits 4 to 5 that reads 2 becomes 32
    // here, its value at its own bits.
    h._iassign(field.variable, bit_Lshift(h._ivar_value(field.variable), field.low));
    h.update_var_state(field.variable, STATE_EDITED, 0);
  }
}

void split_fields(Host& h, Variable packed, std::span<const Field> fields) {
  for (const Field& field : fields) split_field(h, packed, field);
}

namespace {

// The field's bits as they go into the packed value (step 3 of the packing).
Int field_bits(Host& h, const Field& field) {
  Int value = h._ivar_value(field.variable);
  // A field held in place already stands at its bits; shifting it again would move it past them.
  if (field.placement == Placement::shifted && field.low > 0) value = bit_Lshift(value, field.low);
  return value;
}

}  // namespace

Int pack_field(Host& h, Variable packed, const Field& field) {
  Int value = h._ivar_value(packed);
  // With 13 packed and a field at bits 1 to 2 holding 1, the clear gives 9, the shifted field is 2
  // and the OR stores 11. The field's value must fit its range: a 4 here would shift to 8 and set
  // bit 3, which belongs outside the field.
  value = bit_clear(value, field.low, field.high);
  value = bit_or(value, field_bits(h, field));
  h._iassign(packed, value);
  return value;
}

Int write_field(Host& h, Variable packed, const Field& field, Command command) {
  pack_field(h, packed, field);
  const Int result = h.send_command(command);
  if (result != FAILURE_RESULT) h.update_var_state(field.variable, STATE_EDITED, 0);
  return result;
}

Int pack_fields(Host& h, Variable packed, std::span<const Field> fields, Packing packing) {
  Int value = 0;
  if (packing == Packing::keep) {
    value = h._ivar_value(packed);
    // All ranges are cleared before the first OR, so a later field's clear cannot erase bits that
    // an earlier field has just put in.
    for (const Field& field : fields) value = bit_clear(value, field.low, field.high);
  }
  for (const Field& field : fields) value = bit_or(value, field_bits(h, field));
  h._iassign(packed, value);
  return value;
}

void reset_edited(Host& h, std::span<const Field> fields) {
  for (const Field& field : fields) h.update_var_state(field.variable, STATE_EDITED, 0);
}

void split(Host& h, std::span<const PackedVariable> variables) {
  for (const PackedVariable& variable : variables) split_fields(h, variable.packed, variable.fields);
}

void pack(Host& h, std::span<const PackedVariable> variables) {
  for (const PackedVariable& variable : variables)
    pack_fields(h, variable.packed, variable.fields, variable.packing);
}

void reset_edited(Host& h, std::span<const PackedVariable> variables) {
  for (const PackedVariable& variable : variables) reset_edited(h, variable.fields);
}

void define_packed_readers(Package& package, std::span<const PackedReader> readers) {
  for (const PackedReader& reader : readers)
    package.define(reader.method, [&reader](Host& h) {
      h.ReadCommand(reader.read);
      split(h, {reader.variables.begin(), reader.variables.end()});
    });
}

void define_field_writers(Package& package, std::span<const FieldWriters> writers) {
  for (const FieldWriters& row : writers)
    for (const Field& field : row.variable.fields) {
      if (field.writer.empty()) continue;
      const auto write = [&row, &field](Host& h) {
        const Int result = write_field(h, row.variable.packed, field, row.write);
        run_re_reads(h, result, row.re_reads, ReReads::after_success);
        return result;
      };
      // Both forms run the same write; the second wraps it in a lambda without a return value, so
      // the method hands back nothing.
      if (row.back == Hands::send_result)
        package.define(field.writer, write);
      else
        package.define(field.writer, [write](Host& h) { write(h); });
      refer_to_steps(package, field.writer, row.re_reads);
    }
}

}  // namespace hart::shapes
