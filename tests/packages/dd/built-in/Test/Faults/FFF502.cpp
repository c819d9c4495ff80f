// A method that loops without a host operation: only the sweep's time bound
// can name it.
#include "host/method.hpp"

namespace {
void Spin(hart::Host&) {
  volatile unsigned long turns = 0;
  for (;;) turns = turns + 1;
}
}  // namespace

HART_PACKAGE { package.define({{"Spin", Spin}}); }
