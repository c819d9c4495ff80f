// PROMAG10, device revision 4: the table is Endress + Hauser/promag10_items.hpp.
// A volume flowmeter. Every device item is an item command pair (the tables
// are shared with the PROMASS40 package); the package shows nothing, asks
// nothing and never looks at a command result.
#include "dd/built-in/Endress + Hauser/promag10_items.hpp"
#include "host/method.hpp"

HART_PACKAGE {
  using namespace hart::promag10;
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_reads(package, kRefreshes);
  hart::shapes::define_item_pairs(package, kItems, kPolicy);
}
