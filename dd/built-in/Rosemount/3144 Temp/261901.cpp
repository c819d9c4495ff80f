// Rosemount 3144, device revision 1: served by the revision 5 package, which
// loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Rosemount/3144 Temp/261905"); }
