// FUJI FCX-A2, device revision 3: the table is dd/shapes/pressure_revision3.cpp,
// the pressure transmitter methods it shares with another maker's transmitter,
// with its own hook reads and the amplifier temperature refresh on command 110.
#include "dd/shapes/pressure_revision3.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_COMMAND(UNIVERSAL_COMMAND_48);  // the identifier as the device description names it
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_144);
HART_COMMAND(PRIVATE_COMMAND_147);
HART_COMMAND(PRIVATE_COMMAND_150);
HART_COMMAND(PRIVATE_COMMAND_174);
HART_COMMAND(PRIVATE_COMMAND_193);
HART_COMMAND(PRIVATE_COMMAND_195);
HART_COMMAND(PRIVATE_COMMAND_197);
HART_COMMAND(PRIVATE_COMMAND_199);
HART_COMMAND(PRIVATE_COMMAND_203);
HART_COMMAND(PRIVATE_COMMAND_208);
HART_COMMAND(PRIVATE_COMMAND_211);

// In the device's order: 195 before 193.
constexpr shapes::Step kHookReads[] = {
    UNIVERSAL_COMMAND_3,   UNIVERSAL_COMMAND_13, UNIVERSAL_COMMAND_12,  UNIVERSAL_COMMAND_16,  UNIVERSAL_COMMAND_48,
    COMMON_COMMAND_110,    PRIVATE_COMMAND_128,  PRIVATE_COMMAND_144,   PRIVATE_COMMAND_147,   PRIVATE_COMMAND_150,
    PRIVATE_COMMAND_174,   PRIVATE_COMMAND_195,  PRIVATE_COMMAND_193,   PRIVATE_COMMAND_197,   PRIVATE_COMMAND_199,
    PRIVATE_COMMAND_203,   PRIVATE_COMMAND_208,  PRIVATE_COMMAND_211,
};

constexpr shapes::pressure::MeterTransmitter kMethods{
    kHookReads,
    {"RefreshAmpTemperature", COMMON_COMMAND_110},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::pressure::define_meter_transmitter(package, kMethods);
}
