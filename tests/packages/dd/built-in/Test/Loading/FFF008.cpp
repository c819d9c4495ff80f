// Its device-information hook calls a method that nothing defines.
#include "host/method.hpp"

namespace {
void ReadDetailedInfo(hart::Host& h) { h.call("ReadNothingSuchInfo"); }
}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define({{"ReadDetailedInfo", ReadDetailedInfo}});
}
