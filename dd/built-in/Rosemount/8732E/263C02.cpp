// Rosemount 8732E, device revision 2: served by the revision 3 package, which
// loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Rosemount/8732E/263C03"); }
