// T-MASS65, device revision 1: served by the revision 2 package, which loads
// the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/T-MASS65/116502"); }
