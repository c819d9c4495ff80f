// Micro Motion 1000, device revision 3: served by the revision 4 package.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Micro Motion/1000 Mass Flow/1F2904");
}
