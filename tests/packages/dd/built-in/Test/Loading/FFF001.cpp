// A full package with its own device-information hook.
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_129);

void ReadDetailedInfo(Host& h) {
  h.ReadCommand(PRIVATE_COMMAND_128);
  h.ReadCommand(PRIVATE_COMMAND_129);
}
}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define({{"ReadDetailedInfo", ReadDetailedInfo}});
}
