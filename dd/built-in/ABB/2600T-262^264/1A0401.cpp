// ABB 2600T, device revision 1: served by the revision 2 package, which loads
// the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/ABB/2600T-262^264/1A0402"); }
