// FEC12: a library-only package; the device gets every library method unchanged.
#include "host/method.hpp"

HART_PACKAGE { package.load(hart::COMMON_LIBRARY); }
