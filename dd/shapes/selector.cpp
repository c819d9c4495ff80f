#include "dd/shapes/selector.hpp"

#include <array>
#include <cstddef>

namespace hart::shapes {

namespace {

constexpr std::string_view kSetVarFlag = "SetVarFlag";

constexpr std::array<Variable, 6> kSelectors = {VAR_VARIABLE_FLAG1, VAR_VARIABLE_FLAG2, VAR_VARIABLE_FLAG3,
                                                VAR_VARIABLE_FLAG4, VAR_VARIABLE_FLAG5, VAR_VARIABLE_FLAG6};

}  // namespace

void set_selectors(Host& h, const Codes& codes) {
  std::array<Value, kSelectors.size()> flags{Int{0}, Int{0}, Int{0}, Int{0}, Int{0}, Int{0}};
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

void selector_read(Host& h, const Codes& codes, Command command) {
  set_selectors(h, codes);
  h.ReadCommand(command);
}

Int selector_write(Host& h, Int code, Command command, const ReReadList& re_reads, ReReads when) {
  constexpr Int kKeep = 0;
  h.call(kSetVarFlag, {code, kKeep, kKeep, kKeep, kKeep, kKeep});
  return *run_write(h, WriteRow{{}, command, re_reads, when});
}

void define_selector_reads(Package& package, std::span<const SelectorRead> reads) {
  for (const SelectorRead& row : reads)
    for (const std::string_view method : row.methods)
      package.define(method, [&row](Host& h) { selector_read(h, row.codes, row.command); });
}

void define_selector_writes(Package& package, std::span<const SelectorWrite> writes) {
  for (const SelectorWrite& row : writes)
    package.define(row.method,
                   [&row](Host& h) { return selector_write(h, row.code, row.command, row.re_reads, row.when); });
}

void define_forwarding_reads(Package& package, std::span<const ForwardingRead> forwards) {
  for (const ForwardingRead& row : forwards)
    package.define(row.method, [&row](Host& h) { h.call(row.target); });
}

}  // namespace hart::shapes
