// FMU4x, device revision 2: served by the revision 4 package of the FMU4x
// folder, which loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/FMU4x/111104"); }
