// PROMAG10, device revision 1: the library, then the revision 4 package (which
// loads the library once more).
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Endress + Hauser/PROMAG10/114504");
}
