// Micro Motion 1000, device revision 4: the table is Micro Motion/mass_flow.cpp
// (the base method set).
#include "dd/built-in/Micro Motion/mass_flow.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::mass_flow::define_base_methods(package);
}
