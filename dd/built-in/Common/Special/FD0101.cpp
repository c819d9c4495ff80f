// The generic package: serves any device with the common library alone.
#include "host/method.hpp"

HART_PACKAGE { package.load(hart::COMMON_LIBRARY); }
