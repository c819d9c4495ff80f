// SIC HVP valve positioner, device revision 5: reads of device blocks, two
// packed status values split into field variables, and writes of settings,
// three of them one bit each of the positioner status. No procedure, no text.
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;
using shapes::MethodCall;

// Read and write pairs n and n+1.
HART_COMMAND(PRIVATE_COMMAND_160);
HART_COMMAND(PRIVATE_COMMAND_161);
HART_COMMAND(PRIVATE_COMMAND_162);
HART_COMMAND(PRIVATE_COMMAND_163);
HART_COMMAND(PRIVATE_COMMAND_164);  // the positioner status
HART_COMMAND(PRIVATE_COMMAND_165);
HART_COMMAND(PRIVATE_COMMAND_166);
HART_COMMAND(PRIVATE_COMMAND_167);
HART_COMMAND(PRIVATE_COMMAND_183);
HART_COMMAND(PRIVATE_COMMAND_184);
HART_COMMAND(PRIVATE_COMMAND_185);
HART_COMMAND(PRIVATE_COMMAND_186);
HART_COMMAND(PRIVATE_COMMAND_187);
HART_COMMAND(PRIVATE_COMMAND_188);
HART_COMMAND(PRIVATE_COMMAND_189);  // the valve detect state
HART_COMMAND(PRIVATE_COMMAND_190);
HART_COMMAND(PRIVATE_COMMAND_191);
HART_COMMAND(PRIVATE_COMMAND_192);
HART_COMMAND(PRIVATE_COMMAND_193);
HART_COMMAND(PRIVATE_COMMAND_194);
HART_COMMAND(PRIVATE_COMMAND_195);  // read only
HART_COMMAND(PRIVATE_COMMAND_196);
HART_COMMAND(PRIVATE_COMMAND_197);
HART_COMMAND(PRIVATE_COMMAND_198);
HART_COMMAND(PRIVATE_COMMAND_199);
HART_COMMAND(PRIVATE_COMMAND_200);
HART_COMMAND(PRIVATE_COMMAND_201);
HART_COMMAND(PRIVATE_COMMAND_202);
HART_COMMAND(PRIVATE_COMMAND_203);

HART_VARIABLE(VAR_YDIR_SDIR_YFCT);
HART_VARIABLE(VAR_YFCT);
HART_VARIABLE(VAR_SDIR);
HART_VARIABLE(VAR_YDIR);
HART_VARIABLE(VAR_VALVE_DETECT_STATE_BITS);
HART_VARIABLE(VAR_VALVE_DETECT_STATE1);
HART_VARIABLE(VAR_VALVE_DETECT_STATE);
HART_VARIABLE(VAR_VALVE_DETECT_STATE2);

// Bits 3 and up of the positioner status belong to no field: each write
// carries them back as last read. The field variables are relied on to hold
// 0 or 1; no mask is applied.
constexpr shapes::Field kPositionerFields[] = {
    // variable  bits  placement                  writer
    {VAR_YFCT, 0, 0, shapes::Placement::shifted, "WriteYFCT"},
    {VAR_SDIR, 1, 1, shapes::Placement::shifted, "WriteSDIR"},
    {VAR_YDIR, 2, 2, shapes::Placement::shifted, "WriteYDIR"},
};
constexpr shapes::PackedVariable kPositionerStatus{VAR_YDIR_SDIR_YFCT, kPositionerFields};

// The valve detect state is read only.
constexpr shapes::Field kValveDetectFields[] = {
    {VAR_VALVE_DETECT_STATE1, 0, 5},
    {VAR_VALVE_DETECT_STATE, 6, 6},
    {VAR_VALVE_DETECT_STATE2, 7, 7},
};
constexpr shapes::PackedVariable kValveDetectState{VAR_VALVE_DETECT_STATE_BITS, kValveDetectFields};

constexpr shapes::PackedReader kPackedReaders[] = {
    {"ReadPositionerStatue", PRIVATE_COMMAND_164, {kPositionerStatus}},  // the name as the description calls it
    {"ReadValveDetectState", PRIVATE_COMMAND_189, {kValveDetectState}},
};

// Each packing write stores the packed value before the send; only that
// field's edited state is reset, and only after success.
constexpr shapes::FieldWriters kFieldWriters[] = {{kPositionerStatus, PRIVATE_COMMAND_165}};

// Command 189 is read twice; its split is not repeated after the second read.
constexpr shapes::Step kHookReads[] = {
    UNIVERSAL_COMMAND_3,         MethodCall{"ReadPositionerStatue"}, MethodCall{"ReadValveDetectState"},
    PRIVATE_COMMAND_160,         PRIVATE_COMMAND_162,                PRIVATE_COMMAND_166,
    PRIVATE_COMMAND_183,         PRIVATE_COMMAND_185,                PRIVATE_COMMAND_187,
    PRIVATE_COMMAND_189,         PRIVATE_COMMAND_191,                PRIVATE_COMMAND_193,
    PRIVATE_COMMAND_195,         PRIVATE_COMMAND_196,                PRIVATE_COMMAND_198,
    PRIVATE_COMMAND_200,         PRIVATE_COMMAND_202,
};
constexpr shapes::StepMethod kHook[] = {{"ReadDetailedInfo", kHookReads}};

constexpr shapes::ReadRow kReads[] = {
    {{"RefreshTemp"}, UNIVERSAL_COMMAND_3},
};

// Each sends its item's write and nothing else. WriteSelfCalibrate and
// WriteControlModel send one write, which carries both items from the store.
constexpr shapes::WriteRow kWrites[] = {
    {"WriteAFCT", PRIVATE_COMMAND_161},
    {"WriteSFCT", PRIVATE_COMMAND_163},
    {"WriteWriteProtectStatus", PRIVATE_COMMAND_167},
    {"WriteHvpSettingValue", PRIVATE_COMMAND_184},
    {"WriteSL0_5", PRIVATE_COMMAND_186},
    {"WriteSL6_10", PRIVATE_COMMAND_188},
    {"WriteSelfCalibrateCmd", PRIVATE_COMMAND_190},
    {"WriteSL11_15", PRIVATE_COMMAND_192},
    {"WriteSL16_20", PRIVATE_COMMAND_194},
    {"WriteTransformation", PRIVATE_COMMAND_197},
    {"WritePid", PRIVATE_COMMAND_199},
    {"WriteSelfCalibrate", PRIVATE_COMMAND_201},
    {"WriteControlModel", PRIVATE_COMMAND_201},
    {"WriteSignal", PRIVATE_COMMAND_203},
};

}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  hart::shapes::define_step_methods(package, kHook);
  hart::shapes::define_packed_readers(package, kPackedReaders);
  hart::shapes::define_field_writers(package, kFieldWriters);
  hart::shapes::define_reads(package, kReads);
  hart::shapes::define_writes(package, kWrites);
}
