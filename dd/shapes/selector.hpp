#pragma once
// Selector addressing: a device parameter is named by its parameter code
// (0xGGPP01: function group, parameter number, low byte 0x01). A selector read
// puts up to six codes into the six parameter selectors and sends one read
// command that carries them all; a selector write puts one code into selector 1
// and sends the write command that carries it with the value just edited.
//
// The selectors are variables of the store and are never cleared: a code stays
// until a later SetVarFlag puts another non-zero code into that selector, so a
// write leaves selectors 2 to 6 as the last read set them.
//
// The helpers call SetVarFlag by name, so a package defines it first with
// define_set_var_flag. A package declares its reads, writes and forwarders as
// constexpr tables and defines them in one call each:
//
//   constexpr shapes::SelectorRead kReads[] = {
//       {{"ReadLanguage"}, READ_LANGUAGE, {0x066401, 0x066E01}},
//   };
//   constexpr shapes::SelectorWrite kWrites[] = {
//       {"WriteLanguage", 0x066401, WRITE_LANGUAGE, {shapes::ReadMethod{"ReadLanguage"}}},
//   };
//   constexpr shapes::ForwardingRead kForwards[] = {{"ReadAccessCode", "ReadLanguage"}};
//
// The rows must live in static storage: the defined methods refer to them.
#include <span>
#include <string_view>

#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/rows.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace hart::shapes {

// The parameter selectors, selector 1 first.
HART_VARIABLE(VAR_VARIABLE_FLAG1);
HART_VARIABLE(VAR_VARIABLE_FLAG2);
HART_VARIABLE(VAR_VARIABLE_FLAG3);
HART_VARIABLE(VAR_VARIABLE_FLAG4);
HART_VARIABLE(VAR_VARIABLE_FLAG5);
HART_VARIABLE(VAR_VARIABLE_FLAG6);

// Puts each argument that is not 0 into the selector of the same number, in
// the order 1 to 6; an argument of 0 leaves its selector as it was.
void SetVarFlag(Host& h, Int flag1, Int flag2, Int flag3, Int flag4, Int flag5, Int flag6);

// Defines SetVarFlag under the name the helpers below call it by.
void define_set_var_flag(Package& package);

// Calls SetVarFlag by name with `codes` first and zeros after them.
void set_selectors(Host& h, const Codes& codes);

// Sets `codes` through SetVarFlag, then reads `command` with ReadCommand; the
// result is not looked at.
void selector_read(Host& h, const Codes& codes, Command command);

// Puts `code` into selector 1 only, sends `command` with send_command, then
// runs the re-reads as `when` admits the result (they set the selectors anew,
// so they come after the send). Returns the send's result.
Int selector_write(Host& h, Int code, Command command, const ReReadList& re_reads, ReReads when);

// One selector read command and the read methods that each send it.
struct SelectorRead {
  FixedList<std::string_view, 3> methods;  // each makes the same exchange
  Command command;
  Codes codes;
};

// One selector write method; it returns the send's result.
struct SelectorWrite {
  std::string_view method;
  Int code;
  Command command;
  ReReadList re_reads{};
  ReReads when = ReReads::always;
};

// A read method that does nothing but call another read method by name, so
// that it makes that method's exchange.
struct ForwardingRead {
  std::string_view method;
  std::string_view target;
};

void define_selector_reads(Package& package, std::span<const SelectorRead> reads);
void define_selector_writes(Package& package, std::span<const SelectorWrite> writes);
void define_forwarding_reads(Package& package, std::span<const ForwardingRead> forwards);

}  // namespace hart::shapes
