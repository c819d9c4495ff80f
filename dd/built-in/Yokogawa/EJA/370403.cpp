// Yokogawa EJA pressure transmitter, device revision 3: the hook and refreshes
// on universal command 3, the sensor trims, and the readers and writers of the
// device's settings.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::ReReads;

constexpr shapes::ReadRow kRefreshes[] = {
    {{"ReadDetailedInfo", "RefreshPV", "RefreshAO"}, UNIVERSAL_COMMAND_3},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_reads(package, kRefreshes);
}
