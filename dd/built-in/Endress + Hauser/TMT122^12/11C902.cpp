// TMT122, device revision 2: served by the TMT182 package, which loads the
// common library once more.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Endress + Hauser/TMT182/11C802");
}
