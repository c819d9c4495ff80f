// TMT182, device revision 1: served by the revision 2 package, which loads the
// common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/TMT182/11C802"); }
