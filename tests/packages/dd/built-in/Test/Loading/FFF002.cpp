// Alias, form 1: loads one other package and nothing else.
#include "host/method.hpp"

HART_PACKAGE { package.load("/dd/built-in/Test/Loading/FFF001"); }
