// 8600D, device revision 1: served by the 8800D revision 2 package. The
// library's second load comes before the 8800D definitions, so the table is
// the 8800D's.
#include "host/method.hpp"

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.load("/dd/built-in/Rosemount/8800D/263A02");
}
