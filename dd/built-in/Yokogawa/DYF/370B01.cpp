// Yokogawa DYF, device revision 1: served by the revision 3 package, which
// loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Yokogawa/DYF/370B03"); }
