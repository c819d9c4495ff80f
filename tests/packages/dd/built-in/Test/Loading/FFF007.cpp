// Tries to load a file outside the runtime tree.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/../../etc/COMMON");
}
