// FMR25x, device revision 1: served by the revision 5 package, which loads
// the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/FMR25x/111E05"); }
