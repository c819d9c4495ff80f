#pragma once
// What the Rosemount vortex flowmeter packages (8800D, Vortex) share, over the
// device-specific commands both number alike (dd/built-in/Rosemount/commands.hpp):
// the read and write rows that are the same in both, the editable copy, the
// display bit mask, the guided setter, the density-class choice, the
// pulse-frequency test and the rate-based pulse scaling. Each takes the
// package's texts and identifiers; a package that sends through its paced-send
// method names it in `send_method` (empty: send_command,
// dd/shapes/paced_send.hpp).
// Rows must live in static storage when a defined method refers to them.
#include <optional>
#include <span>
#include <string_view>

#include "dd/built-in/Rosemount/commands.hpp"
#include "dd/built-in/Rosemount/pulse_test.hpp"
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/packing.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace hart::rosemount {

// ---- Variables both packages use ---------------------------------------------

HART_VARIABLE(VAR_DISPLAY_BITS);

// ---- Rows that are the same in both packages -------------------------------

inline constexpr shapes::ReadRow kReadSignalStrength{{"ReadSignalStrength"}, PRIVATE_COMMAND_152};
inline constexpr shapes::ReadRow kReadBaseVolumeUnit{{"ReadBaseVolumeUnit"}, PRIVATE_COMMAND_132};
inline constexpr shapes::ReadRow kReadBaseTimeUnit{{"ReadBaseTimeUnit"}, PRIVATE_COMMAND_132};
inline constexpr shapes::ReadRow kReadConversionNumber{{"ReadConversionNumber"}, PRIVATE_COMMAND_132};
inline constexpr shapes::ReadRow kReadKfactor{{"ReadKfactor"}, PRIVATE_COMMAND_134};
inline constexpr shapes::ReadRow kReadMaterial{{"ReadMaterial"}, PRIVATE_COMMAND_128};
inline constexpr shapes::ReadRow kReadMeterBodyNumber{{"ReadMeterBodyNumber"}, PRIVATE_COMMAND_130};
inline constexpr shapes::ReadRow kReadDensityRatio{{"ReadDensityRatio"}, PRIVATE_COMMAND_152};
inline constexpr shapes::ReadRow kReadShedFreqAtURV{{"ReadShedFreqAtURV"}, PRIVATE_COMMAND_152};
inline constexpr shapes::ReadRow kReadLowFlowCutoff{{"ReadLowFlowCutoff"}, PRIVATE_COMMAND_138};
inline constexpr shapes::ReadRow kReadTriggerLevel{{"ReadTriggerLevel"}, PRIVATE_COMMAND_145};

inline constexpr shapes::WriteRow kWriteBaseVolumeUnit{"WriteBaseVolumeUnit", PRIVATE_COMMAND_135};
inline constexpr shapes::WriteRow kWriteBaseTimeUnit{"WriteBaseTimeUnit", PRIVATE_COMMAND_135};
inline constexpr shapes::WriteRow kWriteConversionNumber{"WriteConversionNumber", PRIVATE_COMMAND_135};
inline constexpr shapes::WriteRow kWriteMaterial{"WriteMaterial", PRIVATE_COMMAND_129};

// ---- Editable copy -----------------------------------------------------------

// An editable variable beside the variable that receives the device's value.
struct EditableCopy {
  Variable editable;
  Variable device;
};

// _vassign(editable, device), then update_var_state(editable, STATE_INITIATED, 1).
void copy_editable(Host& h, const EditableCopy& copy);

// A read whose reply fills device values that are copied into their editable
// variables, in the order given, whatever the read's result.
struct CopyingRead {
  Command read;
  shapes::FixedList<EditableCopy, 3> copies;
};
void read_and_copy(Host& h, const CopyingRead& read);

// A read method that makes its copies itself.
struct CopyingReadMethod {
  std::string_view method;
  CopyingRead read;
};
void define_copying_reads(Package& package, std::span<const CopyingReadMethod> methods);

// ---- Display bit mask --------------------------------------------------------

// Reads PRIVATE_COMMAND_128, then splits VAR_DISPLAY_BITS into the one-bit
// flags in the order given.
void read_display(Host& h, std::span<const shapes::Field> flags);

// Rebuilds VAR_DISPLAY_BITS from 0 out of the flags alone (every other bit is
// sent as 0), sends PRIVATE_COMMAND_129 and, unless the failure result came,
// clears the edited state of the one flag at bit `bit_number` (none when no
// flag has that bit). Nothing is read back.
void write_display(Host& h, std::span<const shapes::Field> flags, Int bit_number);

// ---- Guided setter -----------------------------------------------------------

// Unit codes by the 0-based index of the chosen entry: decimal texts, the last
// one serving every index past them; with no texts, index + offset as a number.
struct UnitCodes {
  shapes::FixedList<std::string_view, 5> texts{};
  Int offset = 0;
};

// Stores the code of the entry at `index` into `unit`.
void assign_unit_code(Host& h, Variable unit, const UnitCodes& codes, Int index);

// A unit option list; the unit variable takes the code of the chosen entry
// only after the setter's last prompt was answered.
struct UnitChoice {
  std::string_view title;  // empty: no list
  std::string_view options;
  Variable unit;
  UnitCodes codes;
};

// What a prompt shows after its fixed beginning, from the values the store
// holds before the dialog, and then ")".
enum class Shown {
  nothing,         // the prompt alone
  value_and_unit,  // the value with three decimals, a blank and the unit's name (the
                   // step's own list names it; a unit not among its codes: no blank, no name)
  plain_value,     // the value in its plain text form
};

struct ValuePrompt {
  std::string_view prompt;
  Variable value;  // the editable variable
  Shown shown = Shown::nothing;
};

// A unit list (or none), then a prompt.
struct SetterStep {
  UnitChoice unit;
  ValuePrompt value;
};

// How a package's setters end after the send.
struct SetterStyle {
  shapes::ReReadPlace re_read_place;  // before or after the completion message
  bool returns_zero;                  // 0 after success; nothing on every other path
  std::string_view send_method{};
};

// Asks every step in order (a cancelled list or prompt ends with nothing
// assigned or sent), stores the unit codes in step order, sends, and unless the
// failure result came shows the completion for 3 seconds and re-reads, in the
// style's order.
struct GuidedSetter {
  std::string_view method;
  shapes::FixedList<SetterStep, 3> steps;
  Command command;
  shapes::Step re_read;
  std::string_view completion;
  SetterStyle style;
};
std::optional<Int> run_guided_setter(Host& h, const GuidedSetter& setter);
void define_guided_setters(Package& package, std::span<const GuidedSetter> setters);

// ---- Density class -----------------------------------------------------------

// The density classes, always in these units whatever the density's own unit.
inline constexpr std::string_view kMetricDensityClasses =
    "0.30 kg/Cum;0.60 kg/Cum;1.2 kg/Cum;2.5 kg/Cum;5 kg/Cum;10 kg/Cum;20 kg/Cum;40 kg/Cum;80 kg/Cum;160 "
    "kg/Cum;320 kg/Cum;640 kg/Cum;1280+ kg/Cum";
inline constexpr std::string_view kImperialDensityClasses =
    "0.02 lb/Cuft;0.04 lb/Cuft;0.08 lb/Cuft;0.15 lb/Cuft;0.30 lb/Cuft;0.60 lb/Cuft;1.2 lb/Cuft;2.5 lb/Cuft;5 "
    "lb/Cuft;10 lb/Cuft;20 lb/Cuft;40 lb/Cuft;80+ lb/Cuft";
inline constexpr Int kMetricClassOffset = 40;
inline constexpr Int kImperialClassOffset = 20;

// A density unit the choice serves: its code, its name in the title, the list
// and the offset added to the chosen index.
struct DensityClass {
  Int unit_code;
  std::string_view unit_name;
  std::string_view options;
  Int offset;
};

// The list titled with the density: title + the density in its plain text
// form + the unit's name + "）". A unit not among the classes ends at once,
// silently; a cancel sends nothing; else index + offset into `code` (a number),
// the send, and the completion unless the failure result came. Nothing is read
// back.
struct DensityClassChoice {
  std::string_view title;
  Variable unit;
  Variable density;
  std::span<const DensityClass> classes;
  Variable code;
  Command command;
  std::string_view completion;
  std::string_view send_method{};
};
void run_density_class_choice(Host& h, const DensityClassChoice& choice);

// ---- Pulse output --------------------------------------------------------------

// The pulse-frequency test: the list again and again, each typed frequency
// (into `frequency`) sent with PRIVATE_COMMAND_140. "退出" or a cancelled list
// stops the test: "0.00" into `frequency` and PRIVATE_COMMAND_140 (result not
// tested). A cancelled prompt or the failure result leaves the loop, and stops
// the test the same way once any frequency was sent, so the device never keeps
// a test frequency. Every path ends with the exit message.
consteval PulseTest frequency_test(Variable frequency, std::string_view send_method) {
  return {.confirmation = {},
          .prompt = "请输入新的脉冲频率（0.1-10000 Hz）:",
          .value = frequency,
          .send = PRIVATE_COMMAND_140,
          .closing_value = "0.00",
          .closing = PulseClosing::after_a_send,
          .list_title = "设置脉冲输出频率：",
          .list_options = "输入新的值;退出",
          .exit_message = "退出脉冲输出测试。",
          .send_method = send_method};
}

// The seconds in the time base of each flow unit listed; 1 for every other.
struct TimeBase {
  Int multiplier;
  shapes::FixedList<Int, 16> codes;
};
Int time_base_multiplier(Int unit_code, std::span<const TimeBase> table);

// The rate-based scaling's list: set the flow rate, set the frequency, go on.
struct RateScaling {
  std::string_view title;
  std::string_view options;
  std::string_view flow_prompt;
  Variable flow;
  std::string_view frequency_prompt;
  Variable frequency;
};

// How the list was left: "继续" with the scaling value; "继续" refused, with no
// scaling value (a frequency of 0, a flow rate or frequency that is not a
// finite number, or a quotient that overflows); or backed out (a cancelled
// list or prompt).
struct RateOutcome {
  enum class Kind { scaled, refused, backed_out };
  Kind kind;
  Real value = 0;  // finite when scaled
};

// Shows the list until "继续" or a back-out; "继续" divides the flow rate by
// the frequency and the multiplier, the two reals as the store holds them.
RateOutcome ask_rate_scaling(Host& h, const RateScaling& scaling, Int multiplier);

}  // namespace hart::rosemount
