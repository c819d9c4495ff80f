// Loads a package file that does not exist.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Test/Loading/FFF0FF");
}
