// Loads FFF00B, which loads this package again: a cycle through a chain.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Test/Loading/FFF00B");
}
