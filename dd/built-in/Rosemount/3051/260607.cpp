// Rosemount 3051, device revision 7: part of the table is dd/shapes/pressure_revision3.cpp.
// It keeps the typed trims, the material writer and the refreshes of revision 3,
// and has its own hook reads, one factory restore, and writers of one command
// each (result not looked at, nothing re-read).
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/pressure_revision3.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
namespace pressure = shapes::pressure;

// Reads of the hook.
HART_COMMAND(PRIVATE_COMMAND_128);
HART_COMMAND(PRIVATE_COMMAND_142);
HART_COMMAND(PRIVATE_READ_PRESSURE_ALERT);
HART_COMMAND(PRIVATE_READ_TEMP_ALERT);
HART_COMMAND(PRIVATE_COMMAND_148);
HART_COMMAND(PRIVATE_COMMAND_160);
HART_COMMAND(PRIVATE_COMMAND_162);

// Restore and writes.
HART_COMMAND(PRIVATE_COMMAND_138);
HART_COMMAND(PRIVATE_COMMAND_165);
HART_COMMAND(PRIVATE_COMMAND_149);
HART_COMMAND(PRIVATE_COMMAND_161);
HART_COMMAND(PRIVATE_COMMAND_163);
HART_COMMAND(PRIVATE_COMMAND_164);
HART_COMMAND(PRIVATE_COMMAND_143);
HART_COMMAND(PRIVATE_COMMAND_144);
// Each alert has two write commands, one sent by its mode writer and one by its range writer, so
// changing both settings takes two method calls.
HART_COMMAND(PRIVATE_WRITE_PRESSURE_ALERT_SWITCH);
HART_COMMAND(PRIVATE_WRITE_PRESSURE_ALERT);
HART_COMMAND(PRIVATE_WRITE_TEMP_ALERT_SWITCH);
HART_COMMAND(PRIVATE_WRITE_TEMP_ALERT);

// One method runs these eight reads. The writers below re-read nothing, so after a write it is
// this hook that fetches the alert blocks from the device again.
constexpr shapes::StepMethod kHook[] = {
    {"ReadDetailedInfo",
     {UNIVERSAL_COMMAND_3, PRIVATE_COMMAND_128, PRIVATE_COMMAND_142, PRIVATE_READ_PRESSURE_ALERT,
      PRIVATE_READ_TEMP_ALERT, PRIVATE_COMMAND_148, PRIVATE_COMMAND_160, PRIVATE_COMMAND_162}},
};

// Only the method name and the command are given here; the rest of the row comes from the shared
// pressure helper.
constexpr shapes::ConfirmedAction kFactoryRestore[] = {
    pressure::factory_restore("Factory", PRIVATE_COMMAND_138),
};

// The first row is taken whole from the shared pressure shape. The others set just a method and
// its command and leave the remaining fields at their defaults: WriteAlarmRange, for example,
// sends PRIVATE_COMMAND_143 and names no re-reads.
constexpr shapes::WriteRow kWriters[] = {
    pressure::kMaterialWriter,
    {"WriteProtect", PRIVATE_COMMAND_165},
    {"WriteModelNumber1", PRIVATE_COMMAND_149},
    {"WriteModelNumber2", PRIVATE_COMMAND_161},
    {"WriteModelNumber3", PRIVATE_COMMAND_163},
    {"WriteAlarmDirection", PRIVATE_COMMAND_164},
    {"WriteAlarmRange", PRIVATE_COMMAND_143},
    {"WriteSaturationRange", PRIVATE_COMMAND_144},
    {"WritePressureAlertMode", PRIVATE_WRITE_PRESSURE_ALERT_SWITCH},
    {"WritePressureAlertRange", PRIVATE_WRITE_PRESSURE_ALERT},
    {"WriteTempAlertMode", PRIVATE_WRITE_TEMP_ALERT_SWITCH},
    {"WriteTempAlertRange", PRIVATE_WRITE_TEMP_ALERT},
};

}  // namespace

// The revision 6 package only loads this one, so a method added, renamed or removed here changes
// for both revisions, and that package gets the common library through the load below.
HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  pressure::define_refreshes(package, {"RefreshTemperature", hart::UNIVERSAL_COMMAND_3});
  pressure::define_typed_trims(package);
  hart::shapes::define_confirmed_actions(package, kFactoryRestore);
  hart::shapes::define_writes(package, kWriters);
}
