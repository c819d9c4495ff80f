/*
 * Pads a command's code list to six arguments and stores the non-zero ones in the selector
 * variables. set_selectors reaches SetVarFlag through the package by name, so define_set_var_flag
 * must have run first.
 */
#include "dd/shapes/selector.hpp"

#include <array>
#include <cstddef>

namespace hart::shapes {

namespace {

constexpr std::array<Variable, 6> kSelectors = {VAR_VARIABLE_FLAG1, VAR_VARIABLE_FLAG2, VAR_VARIABLE_FLAG3,
                                                VAR_VARIABLE_FLAG4, VAR_VARIABLE_FLAG5, VAR_VARIABLE_FLAG6};

}  // namespace

void set_selectors(Host& h, const SelectorCodes& codes) {
  // Unused positions stay 0, which SetVarFlag skips: codes {0x066401, 0x066E01} fill selectors 1
  // and 2 and leave 3 to 6 alone.
  std::array<Value, kSelectors.size()> flags{Int{0}, Int{0}, Int{0}, Int{0}, Int{0}, Int{0}};
  // A named array of codes may be longer than the selectors: a fault of the table.
  if (codes.size() > flags.size()) throw Error("more than six selector codes for one command");
  std::size_t position = 0;
  for (const Int code : codes) flags[position++] = code;
  h.call(kSetVarFlag, Args{flags});
}

void SetVarFlag(Host& h, Int flag1, Int flag2, Int flag3, Int flag4, Int flag5, Int flag6) {
  const std::array<Int, kSelectors.size()> flags = {flag1, flag2, flag3, flag4, flag5, flag6};
  for (std::size_t selector = 0; selector < kSelectors.size(); ++selector)
    if (flags[selector] != 0) h._iassign(kSelectors[selector], flags[selector]);
}

void define_set_var_flag(Package& package) { package.define(kSetVarFlag, SetVarFlag); }

}  // namespace hart::shapes
