// A read row whose named array of selector codes is longer than the six
// selectors: a fault of the table, which stops the run instead of writing past
// the selectors.
#include "dd/shapes/rows.hpp"
#include "dd/shapes/selector.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
HART_COMMAND(READ_GROUP_204);

constexpr Int kSevenCodes[] = {0x036401, 0x036601, 0x036801, 0x036A01, 0x036D01, 0x038001, 0x038401};
constexpr shapes::ReadRow kReads[] = {
    {{"ReadSix"}, READ_GROUP_204, {0x036401, 0x036601, 0x036801, 0x036A01, 0x036D01, 0x038001}},
    {{"ReadSeven"}, READ_GROUP_204, kSevenCodes},
};
}  // namespace

HART_PACKAGE {
  hart::shapes::define_set_var_flag(package);
  hart::shapes::define_reads(package, kReads);
}
