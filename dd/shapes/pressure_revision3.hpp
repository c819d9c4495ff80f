#pragma once
// The methods of the 3051 pressure transmitter of revision 3, which the FUJI
// FCX-A2 takes with the same names, texts, commands and behaviour: the device
// hook, the refreshes on universal command 3, sensor trims at a typed value,
// factory restores of the sensor and analog output trims, and the writers of
// the connection material, the display option and the custom meter settings.
// Each package gives its own hook reads and its temperature refresh; the 3051
// of revision 7 takes the trims, the material writer and the refreshes alone,
// with its own hook, restore and writers.
#include <string_view>

#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace hart::shapes::pressure {

HART_COMMAND(PRIVATE_COMMAND_129);         // display option and connection material, one request
HART_COMMAND(PRIVATE_COMMAND_130);         // upper sensor trim at VAR_SENSOR_TRIM_HIGH
HART_COMMAND(PRIVATE_COMMAND_131);         // lower sensor trim at VAR_SENSOR_TRIM_LOW
HART_COMMAND(PRIVATE_COMMAND_136);         // the custom meter settings, one request
HART_COMMAND(PRIVATE_COMMAND_SENSOR_138);  // restore the factory sensor trim
HART_COMMAND(PRIVATE_COMMAND_ANALOG_138);  // restore the factory analog output trim

// The values of the upper and lower trim points, typed by the user.
HART_VARIABLE(VAR_SENSOR_TRIM_HIGH);
HART_VARIABLE(VAR_SENSOR_TRIM_LOW);

inline constexpr std::string_view kConfirm = "确认执行该操作?";
inline constexpr std::string_view kDone = "操作完成.";

// A factory restore: the confirmation, the action command, the completion
// message unless the failure result came; nothing is re-read.
constexpr ConfirmedAction factory_restore(std::string_view method, Command command) {
  return {method, {kConfirm}, {}, command, kDone};
}

// The material writer. Its command carries the display option too, from the
// store, whichever of the two the user edited.
inline constexpr WriteRow kMaterialWriter{"WriteMaterial", PRIVATE_COMMAND_129};

// A refresh method and the one command it reads.
struct Refresh {
  std::string_view method;
  Command command;
};

// RefreshPV and RefreshAO, each one read of universal command 3 (which
// carries the PV and the loop current alike), and the temperature refresh.
void define_refreshes(Package& package, Refresh temperature);

// WriteTrimHigh and WriteTrimLow: the prompt "请输入:" into the trim point's
// value, the trim command, "操作完成." unless the failure result came. No
// confirmation, no unit, no re-read.
void define_typed_trims(Package& package);

// The whole set: ReadDetailedInfo (the hook's reads in order, results not
// looked at), the refreshes, the typed trims, the restores FactorySensor and
// FactoryAnalogOutput, and the plain writers (one send each, result not looked
// at, nothing re-read).
struct MeterTransmitter {
  Steps hook;
  Refresh temperature;
};
void define_meter_transmitter(Package& package, const MeterTransmitter& methods);

}  // namespace hart::shapes::pressure
