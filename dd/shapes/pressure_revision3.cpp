/*
 * Builds the constant tables for a pressure transmitter's refreshes, typed trims, factory restores
 * and writers, and hands them to the generic row definers. define_meter_transmitter registers the
 * full set by way of the two narrower functions, which a package can also call alone. The refresh
 * table sits at namespace scope because its methods keep references to their rows.
 */
#include "dd/shapes/pressure_revision3.hpp"

namespace hart::shapes::pressure {

namespace {

constexpr ReadRow kRefreshes[] = {
    {{"RefreshPV"}, UNIVERSAL_COMMAND_3},
    {{"RefreshAO"}, UNIVERSAL_COMMAND_3},
};

constexpr std::string_view kTypedValuePrompt = "请输入:";

constexpr ConfirmedAction kTypedTrims[] = {
    {.method = "WriteTrimHigh", .command = PRIVATE_COMMAND_130, .completion = kDone,
     .entry = {kTypedValuePrompt, VAR_SENSOR_TRIM_HIGH}},
    {.method = "WriteTrimLow", .command = PRIVATE_COMMAND_131, .completion = kDone,
     .entry = {kTypedValuePrompt, VAR_SENSOR_TRIM_LOW}},
};

constexpr ConfirmedAction kFactoryRestores[] = {
    factory_restore("FactorySensor", PRIVATE_COMMAND_SENSOR_138),
    factory_restore("FactoryAnalogOutput", PRIVATE_COMMAND_ANALOG_138),
};

// Writers that share a command send the whole group from the store.
constexpr WriteRow kWriters[] = {
    kMaterialWriter,
    {"WriteDisplayOption", PRIVATE_COMMAND_129},
    {"WriteDecimalPlaces", PRIVATE_COMMAND_136},
    {"WriteUaerURV", PRIVATE_COMMAND_136},  // custom upper value, named as the description calls it
    {"WriteUaerLRV", PRIVATE_COMMAND_136},  // custom lower value
    {"WriteTransferFunction", PRIVATE_COMMAND_136},
    {"WriteCustomerUnit", PRIVATE_COMMAND_136},
};

}  // namespace

void define_refreshes(Package& package, Refresh temperature) {
  // These rows are captured by reference from the static table; temperature is a parameter, so the
  // lambda below has to copy it.
  define_reads(package, kRefreshes);
  package.define(temperature.method, [temperature](Host& h) { h.ReadCommand(temperature.command); });
}

void define_typed_trims(Package& package) { define_confirmed_actions(package, kTypedTrims); }

// The lambda copies the hook's steps, but a dispatch step is only a pointer, so the Dispatch it
// points to must outlive the package's methods.
void define_meter_transmitter(Package& package, const MeterTransmitter& methods) {
  package.define("ReadDetailedInfo", [hook = methods.hook](Host& h) { run_steps(h, hook); });
  define_refreshes(package, methods.temperature);
  define_typed_trims(package);
  define_confirmed_actions(package, kFactoryRestores);
  define_writes(package, kWriters);
}

}  // namespace hart::shapes::pressure
