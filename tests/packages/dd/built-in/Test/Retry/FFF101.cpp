// The DVC2000 package with one method more: the pressure-unit write run twice
// in one session, as after a failed attempt the user writes the unit again.
#include "host/method.hpp"

namespace {
void WritePressureUnitsTwice(hart::Host& h) {
  h.call("WritePressureUnits");
  h.call("WritePressureUnits");
}
}  // namespace

HART_PACKAGE {
  package.load("/dd/built-in/Fisher Controls/DVC2000(AC Inst Level)/13F501");
  package.define({{"WritePressureUnitsTwice", WritePressureUnitsTwice}});
}
