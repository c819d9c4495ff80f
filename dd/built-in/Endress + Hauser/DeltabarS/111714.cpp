// DeltabarS, device revision 0x14: served by the revision 0x15 package, which
// loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/DeltabarS/111715"); }
