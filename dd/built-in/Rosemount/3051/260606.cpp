// Rosemount 3051, device revision 6: served by the revision 7 package (not the
// newest, revision 9), which loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Rosemount/3051/260607"); }
