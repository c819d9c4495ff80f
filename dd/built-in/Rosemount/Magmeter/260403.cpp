// Rosemount Magmeter, device revision 3: served by the revision 7 package,
// which loads the common library itself.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Rosemount/Magmeter/260407"); }
