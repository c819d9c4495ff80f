// The second link of the cycle that FFF00A begins.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Test/Loading/FFF00A"); }
