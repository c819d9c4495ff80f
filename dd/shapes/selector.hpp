#pragma once
// Selector addressing: a device parameter is named by its parameter code
// (0xGGPP01: function group, parameter number, low byte 0x01). A selector read
// puts up to six codes into the six parameter selectors and sends one read
// command that carries them all; a selector write puts one code into selector 1
// and sends the write command that carries it with the value just edited. Both
// are read and write rows (dd/shapes/rows.hpp) with selector codes:
//
//   constexpr shapes::ReadRow kReads[] = {
//       {{"ReadLanguage"}, READ_LANGUAGE, {0x066401, 0x066E01}},
//       {{"ReadAccessCode"}, shapes::Forward{"ReadLanguage"}},
//   };
//   constexpr shapes::WriteRow kWrites[] = {
//       {"WriteLanguage", WRITE_LANGUAGE, {shapes::MethodCall{"ReadLanguage"}}, shapes::ReReads::always,
//        shapes::Hands::send_result, {0x066401}},
//   };
//
// The selectors are variables of the store and are never cleared: a code stays
// until a later SetVarFlag puts another non-zero code into that selector, so a
// write leaves selectors 2 to 6 as the last read set them.
//
// The rows call SetVarFlag by name, so a package defines it first with
// define_set_var_flag.
#include <string_view>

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

// The name under which the rows call SetVarFlag.
inline constexpr std::string_view kSetVarFlag = "SetVarFlag";

// Defines SetVarFlag under the name the rows call it by.
void define_set_var_flag(Package& package);

// Calls SetVarFlag by name with `codes` first and zeros after them.
void set_selectors(Host& h, const SelectorCodes& codes);

}  // namespace hart::shapes
