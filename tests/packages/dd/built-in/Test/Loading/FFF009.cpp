// Loads itself: the loader must stop the cycle with an error.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Test/Loading/FFF009"); }
