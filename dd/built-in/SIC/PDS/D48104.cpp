// SIC PDS, device revision 4: served by the revision 2 package, loaded after
// the common library (which it loads again itself).
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/SIC/PDS/D48102");
}
