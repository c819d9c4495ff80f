// FMR2xx, device revision 1: served by the revision 4 package, which loads
// the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/FMR2xx/110F04"); }
