/*
 * Turns constant tables into package methods whose lambdas run later, on each call, and reach
 * their rows by reference.
 */
#include "dd/built-in/Fisher Controls/valve.hpp"

namespace hart::valve {

void define_reads(Package& package, std::span<const ReadRow> rows) {
  // The loop variable must stay a reference, since a by-value copy would die with its iteration
  // and leave the lambda dangling.
  for (const ReadRow& row : rows)
    package.define(row.method, [&row](Host& h) { h.ReadCommand(row.command); });
}

void define_empty(Package& package, std::span<const std::string_view> methods) {
  for (std::string_view method : methods) package.define(method, [](Host&) {});
}

void split(Host& h, const PackedParameter& parameter) {
  for (const FieldWriter& writer : parameter.fields) split_field(h, parameter.packed, writer.field);
}

void read_and_split(Host& h, Command group, const PackedParameter& parameter) {
  // Reading first lets split unpack the new packed value; after a failed read, split still runs on
  // what the store holds.
  h.ReadCommand(group);
  split(h, parameter);
}

void define_field_writers(Package& package, const PackedParameter& parameter) {
  // The lambdas also refer to the PackedParameter itself, so a temporary one would dangle even
  // over a static fields array.
  for (const FieldWriter& writer : parameter.fields)
    package.define(writer.method, [&parameter, &writer](Host& h) {
      write_field(h, parameter.packed, writer.field, parameter.write);
    });
}

void define_packed_readers(Package& package, std::span<const PackedReader> readers) {
  for (const PackedReader& reader : readers)
    package.define(reader.method, [&reader](Host& h) { read_and_split(h, reader.group, reader.parameter); });
}

}  // namespace hart::valve
