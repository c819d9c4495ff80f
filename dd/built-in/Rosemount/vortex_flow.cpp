/*
 * Carries the dialogs and value conversions of the vortex flowmeters, with each method driven by a
 * row of texts, variables and commands that the package passes in. Data moves through the host's
 * variable store: reads fill it, prompts and option lists change it, and sends take their values
 * from it, so every assignment comes before the send that needs it. The define functions register
 * methods that run their rows later through the matching run or read function. A cancelled dialog
 * or a failure result ends a method early, without its completion message.
 */
#include "dd/built-in/Rosemount/vortex_flow.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "dd/shapes/finite.hpp"
#include "dd/shapes/paced_send.hpp"
#include "host/text.hpp"

namespace hart::rosemount {

// ---- Editable copy -----------------------------------------------------------

void copy_editable(Host& h, const EditableCopy& copy) {
  h._vassign(copy.editable, copy.device);
  h.update_var_state(copy.editable, STATE_INITIATED, 1);
}

void read_and_copy(Host& h, const CopyingRead& read) {
  h.ReadCommand(read.read);
  // The copies come after the read because they take whatever the store holds at that moment.
  for (const EditableCopy& copy : read.copies) copy_editable(h, copy);
}

void define_copying_reads(Package& package, std::span<const CopyingReadMethod> methods) {
  // The lambda keeps a reference to the row and runs long after this loop, hence the need for rows
  // in static storage.
  for (const CopyingReadMethod& row : methods)
    package.define(row.method, [&row](Host& h) { read_and_copy(h, row.read); });
}

// ---- Display bit mask --------------------------------------------------------

void read_display(Host& h, std::span<const shapes::Field> flags) {
  h.ReadCommand(PRIVATE_COMMAND_128);
  shapes::split_fields(h, VAR_DISPLAY_BITS, flags);
}

void write_display(Host& h, std::span<const shapes::Field> flags, Int bit_number) {
  // The mask is packed before the send. With the flags at bits 0 and 3 set and the others clear it
  // becomes 1 + 8 = 9.
  shapes::pack_fields(h, VAR_DISPLAY_BITS, flags, shapes::Packing::rebuild);
  // Leaving here keeps the flag marked as edited after a failed send, although the store already
  // holds the new mask.
  if (h.send_command(PRIVATE_COMMAND_129) == FAILURE_RESULT) return;
  for (const shapes::Field& flag : flags)
    if (flag.low == bit_number) h.update_var_state(flag.variable, STATE_EDITED, 0);
}

// ---- Guided setter -----------------------------------------------------------

void assign_unit_code(Host& h, Variable unit, const UnitCodes& codes, Int index) {
  if (codes.texts.empty()) {
    h._iassign(unit, index + codes.offset);
    return;
  }
  // The list is not empty here, so the subtraction cannot wrap. With three texts, index 0 gives
  // the first, 1 the second, and 2, 7 or -1 the third.
  const std::size_t last = codes.texts.size() - 1;
  const bool listed = index >= 0 && static_cast<std::size_t>(index) < last;
  h._fassign(unit, codes.texts.begin()[listed ? static_cast<std::size_t>(index) : last]);
}

namespace {

constexpr std::string_view kUnitSeparator = " ";
constexpr std::string_view kCurrentValueEnd = ")";

// The name of the unit the unit variable holds: its entry in the list, or
// nothing when the code is none of the list's.
std::optional<std::string_view> unit_name(Host& h, const UnitChoice& unit) {
  const Int code = h._ivar_value(unit.unit);
  const std::vector<std::string_view> names = split(unit.options, ';');
  const UnitCodes& codes = unit.codes;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // This reverses assign_unit_code: without texts and with offset 40, code 42 matches i = 2, the
    // third name. With texts the code is compared in text form, and names beyond the last text
    // never match.
    const bool matches = codes.texts.empty() ? code == static_cast<Int>(i) + codes.offset
                                             : i < codes.texts.size() && codes.texts.begin()[i] == text(code);
    if (matches) return names[i];
  }
  return std::nullopt;
}

std::string prompt_text(Host& h, const SetterStep& step) {
  const ValuePrompt& value = step.value;
  std::string prompt{value.prompt};
  switch (value.shown) {
    // Returns before the closing bracket is added; the other two kinds rely on a prompt that
    // already contains the opening one.
    case Shown::nothing: return prompt;
    case Shown::value_and_unit: {
      prompt += fixed(h._fvar_value(value.value), 3);
      if (const std::optional<std::string_view> name = unit_name(h, step.unit)) {
        prompt += kUnitSeparator;
        prompt += *name;
      }
      break;
    }
    case Shown::plain_value: prompt += text(h._fvar_value(value.value)); break;
  }
  prompt += kCurrentValueEnd;
  return prompt;
}

}  // namespace

std::optional<Int> run_guided_setter(Host& h, const GuidedSetter& setter) {
  const std::span<const SetterStep> steps{setter.steps.begin(), setter.steps.size()};
  // A step without a list keeps 0 here, which is never used because the assigning loop tests the
  // same title.
  std::vector<Int> chosen(steps.size(), 0);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const SetterStep& step = steps[i];
    if (!step.unit.title.empty()) {
      chosen[i] = h.SELECT_FROM_LIST(step.unit.title, step.unit.options);
      if (chosen[i] == LIST_CANCELLED) return std::nullopt;
    }
    // The unit just chosen is not stored yet, so the prompt shows the current value with the unit
    // that belongs to it.
    const std::string prompt = prompt_text(h, step);
    if (h.GET_LOCAL_VAR_VALUE(prompt, step.value.value) != UI_ACTION_OK) return std::nullopt;
  }
  // Runs only once every step is answered, so a late cancel leaves all unit variables as they
  // were.
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (!steps[i].unit.title.empty()) assign_unit_code(h, steps[i].unit.unit, steps[i].unit.codes, chosen[i]);

  // A failed send returns nothing, just as a cancel does, so the caller cannot tell them apart;
  // the unit codes stay in the store.
  if (shapes::send_through(h, setter.style.send_method, setter.command) == FAILURE_RESULT) return std::nullopt;
  if (setter.style.re_read_place == shapes::ReReadPlace::before_message) setter.re_read.run(h);
  h.DELAY(3, setter.completion);
  if (setter.style.re_read_place == shapes::ReReadPlace::after_message) setter.re_read.run(h);
  if (setter.style.returns_zero) return Int{0};
  return std::nullopt;
}

void define_guided_setters(Package& package, std::span<const GuidedSetter> setters) {
  for (const GuidedSetter& row : setters) {
    // The second lambda drops the result, so that method is registered as one that returns no
    // value.
    if (row.style.returns_zero)
      package.define(row.method, [&row](Host& h) { return run_guided_setter(h, row); });
    else
      package.define(row.method, [&row](Host& h) { run_guided_setter(h, row); });
    if (row.re_read.kind() == shapes::Step::Kind::method) package.refers(row.method, row.re_read.name());
    if (!row.style.send_method.empty()) package.refers(row.method, row.style.send_method);
  }
}

// ---- Density class -----------------------------------------------------------

namespace {
constexpr std::string_view kDensityTitleEnd = "）";
}  // namespace

void run_density_class_choice(Host& h, const DensityClassChoice& choice) {
  const Int unit = h._ivar_value(choice.unit);
  const Real density = h._fvar_value(choice.density);
  for (const DensityClass& row : choice.classes) {
    if (row.unit_code != unit) continue;
    const std::string title = std::string(choice.title) + text(density) + std::string(row.unit_name) +
                              std::string(kDensityTitleEnd);
    const Int index = h.SELECT_FROM_LIST(title, row.options);
    if (index == LIST_CANCELLED) return;
    // Index 3 with offset 40 stores 43. The code is stored before the send and remains there if
    // the send fails.
    h._iassign(choice.code, index + row.offset);
    if (shapes::send_through(h, choice.send_method, choice.command) != FAILURE_RESULT) h.DELAY(3, choice.completion);
    // The first class with the unit's code settles the choice; a later row with the same code is
    // not reached.
    return;
  }
}

// ---- Pulse output --------------------------------------------------------------

Int time_base_multiplier(Int unit_code, std::span<const TimeBase> table) {
  for (const TimeBase& row : table)
    for (const Int code : row.codes)
      if (code == unit_code) return row.multiplier;
  // A multiplier of 1 leaves the scaling quotient unchanged.
  return 1;
}

RateOutcome ask_rate_scaling(Host& h, const RateScaling& scaling, Int multiplier) {
  // These three numbers are positions in the option list, so the entries of `scaling.options` must
  // keep this order.
  constexpr Int kSetFlow = 0;
  constexpr Int kSetFrequency = 1;
  constexpr Int kContinue = 2;
  for (;;) {
    const Int choice = h.SELECT_FROM_LIST(scaling.title, scaling.options);
    if (choice == kSetFlow) {
      if (h.GET_LOCAL_VAR_VALUE(scaling.flow_prompt, scaling.flow) != UI_ACTION_OK)
        return {RateOutcome::Kind::backed_out};
    } else if (choice == kSetFrequency) {
      if (h.GET_LOCAL_VAR_VALUE(scaling.frequency_prompt, scaling.frequency) != UI_ACTION_OK)
        return {RateOutcome::Kind::backed_out};
    } else if (choice == kContinue) {
      const Real flow = h._fvar_value(scaling.flow);
      const Real frequency = h._fvar_value(scaling.frequency);
      // A frequency of 0 gives no scaling value: nothing is divided by it. A
      // value left in the store need not be a number (NaN, an infinity), and a
      // tiny frequency can overflow the quotient: neither gives a scaling
      // value the device could take, so they are refused as the 0 is.
      if (frequency == 0.0 || !shapes::all_finite({flow, frequency})) return {RateOutcome::Kind::refused};
      // A flow of 120 at frequency 10 with multiplier 60 gives 120 / 10 / 60 = 0.2.
      const Real value = flow / frequency / static_cast<Real>(multiplier);
      if (!shapes::all_finite({value})) return {RateOutcome::Kind::refused};
      return {RateOutcome::Kind::scaled, value};
    } else {
      return {RateOutcome::Kind::backed_out};
    }
  }
}

}  // namespace hart::rosemount
