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

#include "dd/shapes/packing.hpp"
#include "host/method.hpp"

namespace hart::valve {

using shapes::Field;
using shapes::Placement;

// ---- Plain read methods -----------------------------------------------------

// A read method that only sends its read command with ReadCommand (an indexed
// group read or any other read); the result is not tested.
struct ReadRow {
  std::string_view method;
  Command command;
};

// Defines one method per row. (Plain writes, indexed or not, and writes with
// dependent re-reads are the shared write rows of dd/shapes/rows.hpp.)
void define_reads(Package& package, std::span<const ReadRow> rows);
// Defines read methods with empty bodies: a sibling's group read, or a packed
// reader's split, brings their value.
void define_empty(Package& package, std::span<const std::string_view> methods);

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
