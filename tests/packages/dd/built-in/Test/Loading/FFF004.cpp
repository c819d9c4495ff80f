// Alias, form 3: the library, a full package, then a hook of its own that
// replaces the loaded package's.
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
HART_COMMAND(PRIVATE_COMMAND_140);

void ReadDetailedInfo(Host& h) { h.ReadCommand(PRIVATE_COMMAND_140); }
}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Test/Loading/FFF001");
  package.define({{"ReadDetailedInfo", ReadDetailedInfo}});
}
