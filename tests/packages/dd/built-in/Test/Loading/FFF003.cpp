// Alias, form 2: the library first, then a full package that loads it again.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Test/Loading/FFF001");
}
