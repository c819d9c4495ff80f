// Rosemount 3051, device revision 3: the table is dd/shapes/pressure_revision3.cpp,
// the pressure transmitter methods it shares with another maker's transmitter,
// with its own hook reads and the temperature refresh on universal command 3.
#include "dd/shapes/pressure_revision3.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_135);
HART_COMMAND(PRIVATE_COMMAND_137);
HART_COMMAND(PRIVATE_COMMAND_141);

constexpr shapes::pressure::MeterTransmitter kMethods{
    {UNIVERSAL_COMMAND_3, PRIVATE_COMMAND_128, PRIVATE_COMMAND_135, PRIVATE_COMMAND_137, PRIVATE_COMMAND_141},
    {"RefreshTemperature", UNIVERSAL_COMMAND_3},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::pressure::define_meter_transmitter(package, kMethods);
}
