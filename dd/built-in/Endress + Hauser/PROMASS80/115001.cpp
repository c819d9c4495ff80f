// PROMASS80, device revision 1: served by the revision 9 package, which loads
// the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Endress + Hauser/PROMASS80/115009"); }
