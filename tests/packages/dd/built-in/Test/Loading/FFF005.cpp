// A package that defines one name twice: the later definition stands.
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
void EarlierRefreshPV(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_1); }
void LaterRefreshPV(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_3); }
}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define({{"RefreshPV", EarlierRefreshPV}});
  package.define({{"RefreshPV", LaterRefreshPV}});
}
