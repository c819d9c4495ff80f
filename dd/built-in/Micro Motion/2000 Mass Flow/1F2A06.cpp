// Micro Motion 2000, device revision 6: the table is Micro Motion/mass_flow.cpp
// (the base method set with the API volume-correction settings and write
// protection).
#include "dd/built-in/Micro Motion/mass_flow.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::mass_flow::define_base_methods(package);
  hart::mass_flow::define_api_methods(package);
  hart::mass_flow::define_write_protect_methods(package);
}
