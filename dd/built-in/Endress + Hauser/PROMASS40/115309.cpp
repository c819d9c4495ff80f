// PROMASS40, device revision 9: the newer revision is served by the revision 8
// package, after the library.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Endress + Hauser/PROMASS40/115308");
}
