/*
 * Runs one method against simulated surroundings and records what it does as transcript lines. A
 * host is built from a method table and a script: the constructor fills the variable store and
 * creates the configurations the script names, and run then makes the call. The operations the
 * method reaches count against the run's bounds, read or change the store, and take their answers
 * from the script, from an attached device or from a user at the terminal. Scripted answers and
 * exchanges are consumed in order through cursors, so the order of a method's calls decides what
 * each one gets. A set of variables whose values count as the method's own is kept beside the
 * store for the non-finite check.
 */
#include "sim/ref_host.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "host/constants.hpp"
#include "host/text.hpp"

namespace hart::sim {

namespace {

// Shows the low eight bits only, as two digits: 26 gives "0x1A", -1 gives "0xFF", and 256 gives
// "0x00".
std::string hex_result(Int result) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned>(result) & 0xFFu;
  return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xFu]};
}

std::string_view answer_name(Script::Answer::Kind kind) {
  switch (kind) {
    case Script::Answer::Kind::ok: return "ok";
    case Script::Answer::Kind::cancel: return "cancel";
    case Script::Answer::Kind::enter: return "enter";
    case Script::Answer::Kind::select: return "select";
  }
  // Reached only by a value that is none of the enumerators. With no default in the switch, a
  // compiler that warns about unhandled enumerators still points here when a kind is added.
  return "?";
}

// A terminal answer, without the blanks around it and in lower case.
std::string folded(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  std::string out(line);
  // Folds ASCII letters alone, whatever the locale; bytes of a UTF-8 sequence pass through
  // unchanged.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

// ---- The terminal -----------------------------------------------------------

std::optional<std::string> Terminal::line() {
  // Once the input has ended it is not read again: each later question gets nothing at once, which
  // its caller takes as a cancel.
  if (!ended_) {
    out_ << "> " << std::flush;
    // A line is read up to its bound: an input without line ends (a pipe
    // from /dev/zero) must not grow without end.
    std::string typed;
    // Kept as int_type and not char, so that the end of input stays distinct from a byte 0xFF.
    std::istream::int_type c = 0;
    while ((c = in_.get()) != std::istream::traits_type::eof() && c != '\n') {
      // Tested before the byte is added, so a line of exactly kLongestLine bytes is accepted and
      // the next byte throws.
      if (typed.size() == kLongestLine)
        throw Error("standard input: a line longer than " + text(static_cast<Int>(kLongestLine)) + " bytes");
      typed += static_cast<char>(c);
    }
    // A last line without a line end still counts as typed. Only an end of input with nothing
    // before it is the end; an empty line followed by '\n' is returned as an empty text.
    if (c == '\n' || !typed.empty()) {
      // Drops the '\r' of a CRLF line end, which would otherwise make an empty line look typed and
      // keep numbers from parsing.
      if (!typed.empty() && typed.back() == '\r') typed.pop_back();
      return typed;
    }
    ended_ = true;
    out_ << '\n';
  }
  out_ << "  (end of input: cancelled)\n" << std::flush;
  return std::nullopt;
}

// Asks until the answer is understood; the end of input cancels, so the loop cannot spin on a
// closed input. An empty line means OK here, while it cancels in enter and select.
Int Terminal::acknowledge(std::string_view text) {
  out_ << text << "\n  (Enter, y, yes or ok: OK; c, n, no or cancel: cancel)\n";
  for (;;) {
    const std::optional<std::string> typed = line();
    if (!typed) return UI_ACTION_CANCEL;
    const std::string answer = folded(*typed);
    if (answer.empty() || answer == "y" || answer == "yes" || answer == "ok") return UI_ACTION_OK;
    if (answer == "c" || answer == "n" || answer == "no" || answer == "cancel") return UI_ACTION_CANCEL;
    out_ << "  Enter, y, yes or ok; or c, n, no or cancel; again:\n";
  }
}

// Asks once and leaves repeating to the caller, which passes why the last value was refused; the
// prompt is then not shown again. Nothing returned means cancelled.
std::optional<Datum> Terminal::enter(std::string_view prompt, std::string_view variable, std::string_view current,
                                     std::string_view refusal) {
  if (refusal.empty())
    out_ << prompt << "\n  (a value for " << variable << ", now " << current << "; an empty line cancels)\n";
  else
    out_ << "  " << refusal << "; again:\n";
  const std::optional<std::string> typed = line();
  // Only a line with no bytes cancels. A line of blanks is no number either, so it goes on as a
  // text.
  if (!typed || typed->empty()) return std::nullopt;
  // A number typed in its own form ("12", "4.02") is taken as that number;
  // anything else as the text typed, so that a name such as "007" or "1.50"
  // stays as typed in a text variable. The store converts a text into a
  // number variable, and refuses one that is no number.
  if (std::optional<Number> number = parse_number(*typed)) {
    const Datum value =
        std::holds_alternative<Int>(*number) ? Datum{std::get<Int>(*number)} : Datum{std::get<Real>(*number)};
    // The number is taken only if it prints back as typed, blanks and letter case aside: " 12 "
    // gives the integer 12, while "007" would print as 7 and so stays a text.
    if (display(value) == folded(*typed)) return value;
  }
  return Datum{*typed};
}

// Gives the zero-based position of the choice, or LIST_CANCELLED for an empty line or the end of
// input.
Int Terminal::select(std::string_view title, const std::vector<std::string_view>& choices) {
  const auto count = static_cast<Int>(choices.size());
  out_ << title << '\n';
  for (Int i = 0; i < count; ++i) out_ << "  " << i << "  " << choices[static_cast<std::size_t>(i)] << '\n';
  out_ << "  (the number of a choice; an empty line cancels)\n";
  for (;;) {
    const std::optional<std::string> typed = line();
    if (!typed || typed->empty()) return LIST_CANCELLED;
    std::optional<Number> number = parse_number(*typed);
    // The number must be an integer in range: with three choices 0, 1 and 2 are taken, while 3, -1
    // and "1.0", which parses as a real, are asked again.
    if (number && std::holds_alternative<Int>(*number) && std::get<Int>(*number) >= 0 &&
        std::get<Int>(*number) < count)
      return std::get<Int>(*number);
    out_ << "  0 to " << count - 1 << ", or an empty line; again:\n";
  }
}

// Flushed at once, since DELAY sleeps right after showing its text.
void Terminal::show(std::string_view text) { out_ << text << '\n' << std::flush; }

// ---- The run ----------------------------------------------------------------

std::string return_line(const Result& result) {
  return result ? "return " + text(*result) : std::string("return");
}

Result run_method(const Loader& loader, std::string_view package, std::string_view method, Args args,
                  const Script& script, ConfigStore& configs, RunSetup setup) {
  // Each call loads a table and builds a new host, so variables, cursors and counts start afresh.
  // What carries over between runs is `configs` and whatever `setup` refers to.
  MethodTable table = loader.load(package_path(loader, package));
  RefHost host(std::move(table), script, configs, setup);
  return host.run(method, args);
}

RefHost::RefHost(MethodTable table, const Script& script, ConfigStore& configs, RunSetup setup)
    : RefHost(std::make_shared<const MethodTable>(std::move(table)), script, configs, setup) {}

// The base is initialised from *table before table_ takes over the pointer, so the moved-from
// pointer is not read. Moving it leaves the table at its address, and table_ keeps it alive as
// long as the host.
RefHost::RefHost(std::shared_ptr<const MethodTable> table, const Script& script, ConfigStore& configs,
                 RunSetup setup)
    : Host(*table),
      table_(std::move(table)),
      script_(script),
      configs_(configs),
      transcript_(setup.transcript),
      user_(setup.user),
      waits_(setup.waits),
      diagnostics_(setup.diagnostics),
      device_(setup.device),
      limits_(setup.limits) {
  for (const Script::Initial& initial : script.initial) {
    // An edited value is one the user typed: it takes what an entered one does.
    if (initial.edited)
      if (std::string why = not_finite(initial.variable, initial.value); !why.empty())
        throw Error(script.where(initial.line) + why);
    try {
      store_.assign(initial.variable, initial.value);
    } catch (const Error& e) {
      // The script's line goes in front of the message, so a value the store refuses can be found
      // in the script.
      throw Error(script.where(initial.line) + e.what());
    }
    // With this state set, a reply that carries the variable does not replace the value.
    if (initial.edited) store_.set_state(initial.variable, STATE_EDITED, true);
  }
  // Points into the script and copies nothing, so the script must outlive the host. Each command
  // gets cursors of its own.
  for (const auto& [command, exchanges] : script.commands) exchanges_.emplace(command, Exchanges{&exchanges});
  std::vector<std::string> existing;
  // A script that names no configurations does not touch the store here, so a store that cannot be
  // listed does not stop its run.
  if (!script.configs.empty()) {
    Listing listing = configs.list();
    if (listing.failure) throw Error("config " + quote_short(script.configs.front()) + ": " + *listing.failure);
    existing = std::move(listing.names);
  }
  for (const std::string& name : script.configs)
    if (std::find(existing.begin(), existing.end(), name) == existing.end()) {
      std::string why;
      // Only a missing configuration is created, and it is empty; one that exists keeps its
      // values. In a folder store a file that does not load is absent from `existing`, so the save
      // is tried, refuses to replace it, and the run stops with the reason.
      if (!configs.save(name, {}, why)) throw Error("config " + quote_short(name) + ": " + why);
    }
  // The script's values are the device's: the check starts with the run.
  non_finite_faults_ = setup.non_finite_faults;
}

Result RefHost::run(std::string_view method, Args args) {
  // If the call throws, nothing below happens: there is no return line, no show line and no
  // warning about unused answers.
  Result result = call(method, args);
  if (transcript_.on()) {
    log(return_line(result));
    // A shown value may hold anything a device sent: it must not drive the terminal.
    for (const std::string& variable : script_.shows) {
      // A variable that was given no value is shown as 0.
      const Datum* value = store_.value(variable);
      log("show " + variable + " " + (value ? display_visible(*value) : std::string("0")));
    }
  }
  // next_answer_ is the index of the first unused answer, hence its line is the one named. The
  // warning goes to the diagnostics, so it does not alter a transcript that is compared.
  if (diagnostics_ && next_answer_ < script_.answers.size()) {
    const std::size_t left = script_.answers.size() - next_answer_;
    *diagnostics_ << "warning: " << left << (left == 1 ? " answer" : " answers") << " left unused, from line "
                  << script_.answers[next_answer_].line << " of " << script_.name << '\n';
  }
  return result;
}

// Calls count like operations, so methods that call each other without doing anything else still
// run into the bound.
void RefHost::entering(std::string_view) { operation(); }

// The innermost method is the last one in calls(); outside any method there is none to name.
std::string RefHost::running() const { return calls().empty() ? std::string("(no method)") : std::string(calls().back()); }

void RefHost::operation() {
  // A bound of 0 means no bound. Otherwise the bound itself is still allowed: with 3, three
  // operations pass and the fourth throws before it has any effect.
  if (limits_.operations != 0 && ++operations_ > limits_.operations)
    throw LimitError(running() + ": the bound of " + text(static_cast<Int>(limits_.operations)) +
                     " host operations and calls was reached");
}

void RefHost::dialog() {
  // A dialog counts against both bounds, so either may end a run that keeps asking.
  operation();
  if (limits_.dialogs != 0 && ++dialogs_ > limits_.dialogs)
    throw LimitError(running() + ": the bound of " + text(static_cast<Int>(limits_.dialogs)) + " dialogs was reached");
}

// ---- Command engine ---------------------------------------------------------

Int RefHost::exchange(std::string_view operation_name, Command command) {
  operation();
  Int result = 0;
  const Reply* reply = nullptr;
  // An attached device answers alone; the script's exchanges are then not consulted. A command
  // known to neither gives 0 and no reply.
  if (device_) {
    const Device::Exchange answer = device_->exchange(command.name);
    result = answer.result;
    reply = answer.reply;
  } else if (auto it = exchanges_.find(command.name); it != exchanges_.end()) {
    // A reference, so that the cursors advance in the map and not in a copy.
    Exchanges& x = it->second;
    const Script::Exchanges& scripted = *x.script;
    if (!scripted.results.empty()) {
      // The last result repeats once the list is used up: with results 0 and 26, four calls give
      // 0, 26, 26, 26.
      result = scripted.results[std::min(x.next_result, scripted.results.size() - 1)];
      ++x.next_result;
    }
    // A failed exchange uses up no reply. With the results FAILURE_RESULT and 0 and a single
    // reply, the first call stores nothing and the second delivers that reply.
    if (result != FAILURE_RESULT && !scripted.replies.empty()) {
      reply = &scripted.replies[std::min(x.next_reply, scripted.replies.size() - 1)];
      ++x.next_reply;
    }
  }
  if (result != FAILURE_RESULT && reply)
    // A value the user edited and has not yet written stays in place.
    for (const auto& [variable, value] : *reply) {
      if (store_.has_state(variable, STATE_EDITED)) continue;
      try {
        store_.assign(variable, value);
      } catch (const Error& e) {
        throw Error("reply of " + std::string(command.name) + ": " + e.what());
      }
      // The value is now the device's, so one that is not finite does not stop a later
      // send_command.
      own(variable, false);
    }
  if (transcript_.on())
    log(std::string(operation_name) + " " + std::string(command.name) + " -> " + hex_result(result));
  return result;
}

Int RefHost::ReadCommand(Command command) { return exchange("ReadCommand", command); }
Int RefHost::send_command(Command command) {
  // Checked before the exchange, so a refused send neither reaches the device nor moves the
  // script's cursors. ReadCommand has no such check.
  check_send(command.name);
  return exchange("send_command", command);
}

// ---- The non-finite check ---------------------------------------------------

void RefHost::own(std::string_view variable, bool method) {
  // With the check off no ownership is tracked, and owned_ stays empty.
  if (!non_finite_faults_) return;
  if (method) {
    if (!owned_.contains(variable)) owned_.emplace(variable);
  } else if (auto it = owned_.find(variable); it != owned_.end()) {
    owned_.erase(it);
  }
}

void RefHost::check_stored(std::string_view operation_name, std::string_view variable, const Number& value) {
  // An integer is finite by nature, so only reals are examined. Callers store first: when this
  // throws, the value is already in the store.
  if (!non_finite_faults_ || !std::holds_alternative<Real>(value) || std::isfinite(std::get<Real>(value))) return;
  throw NonFiniteError(running() + ": " + std::string(operation_name) + " stores " + text(std::get<Real>(value)) +
                           " into " + std::string(variable) + ", a value the method computed",
                       std::string(variable));
}

void RefHost::check_send(std::string_view command) {
  if (!non_finite_faults_) return;
  // The first by name, so that a run names the same variable every time.
  const std::string* found = nullptr;
  Real held = 0;
  // An owned variable can hold such a value without check_stored having thrown: a reply stores a
  // NaN, then the user accepts it in GET_LOCAL_VAR_VALUE, which makes it the method's.
  for (const std::string& variable : owned_) {
    const Datum* value = store_.value(variable);
    const Real* real = value ? std::get_if<Real>(value) : nullptr;
    // The smallest name is sought by comparison, so the result does not depend on the order in
    // which owned_ is walked.
    if (real && !std::isfinite(*real) && (!found || variable < *found)) found = &variable, held = *real;
  }
  if (found)
    throw NonFiniteError(running() + ": send_command " + std::string(command) + " while " + *found + " holds " +
                             text(held) + ", a value of the method's",
                         *found);
}

// ---- Variable store ---------------------------------------------------------

Int RefHost::_ivar_value(Variable variable) {
  operation();
  // The numbers 0, 1 and 2 passed by the three readers match the positions of Int, Real and text
  // in Datum.
  read(variable.name, 0);
  return store_.integer(variable.name);
}
Real RefHost::_fvar_value(Variable variable) {
  operation();
  read(variable.name, 1);
  return store_.real(variable.name);
}
std::string RefHost::get_string_value(Variable variable) {
  operation();
  read(variable.name, 2);
  return store_.text(variable.name);
}

namespace {
// A decimal text as a number; Error naming the operation when it is none.
Number decimal_number(std::string_view operation, Variable variable, std::string_view decimal) {
  // "12" comes back as an Int and "4.5" as a Real; an empty or blank text is no number and throws.
  // The callers adjust the kind for a variable that has none yet.
  std::optional<Number> number = parse_number(decimal);
  if (!number)
    throw Error(std::string(operation) + " " + std::string(variable.name) + ": " + quote_short(decimal) +
                " is no number");
  return *number;
}
Datum datum(const Number& value) {
  return std::holds_alternative<Int>(value) ? Datum{std::get<Int>(value)} : Datum{std::get<Real>(value)};
}
}  // namespace

void RefHost::_iassign(Variable variable, std::string_view decimal) {
  operation();
  Number number = decimal_number("_iassign", variable, decimal);
  // A variable without a kind becomes an integer.
  if (!store_.value(variable.name) && std::holds_alternative<Real>(number))
    number = integer_part(std::get<Real>(number));
  // A new variable given "4.9" gets the integer 4. One that already has a value is handed 4.9
  // itself, and the store fits it to the variable's kind.
  store_.assign(variable.name, datum(number));
  own(variable.name, true);
  check_stored("_iassign", variable.name, number);
  // Logged from the store and not from the argument, so the line shows the value as it was kept.
  if (transcript_.on()) log("_iassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_iassign(Variable variable, Int value) {
  operation();
  // Needs no check_stored, as an Int is always finite.
  store_.assign(variable.name, value);
  own(variable.name, true);
  if (transcript_.on()) log("_iassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_fassign(Variable variable, std::string_view decimal) {
  operation();
  Number number = decimal_number("_fassign", variable, decimal);
  // A variable without a kind becomes a real.
  if (!store_.value(variable.name) && std::holds_alternative<Int>(number))
    number = static_cast<Real>(std::get<Int>(number));
  // "4" makes a new variable the real 4 and not an integer, so that later values are stored as
  // reals too.
  store_.assign(variable.name, datum(number));
  own(variable.name, true);
  check_stored("_fassign", variable.name, number);
  if (transcript_.on()) log("_fassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_fassign(Variable variable, Real value) {
  operation();
  store_.assign(variable.name, value);
  own(variable.name, true);
  check_stored("_fassign", variable.name, value);
  if (transcript_.on()) log("_fassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

// Does the same as the Int form of _iassign; only the name in the transcript differs.
void RefHost::assign_int(Variable variable, Int value) {
  operation();
  store_.assign(variable.name, value);
  own(variable.name, true);
  if (transcript_.on()) log("assign_int " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_vassign(Variable destination, Variable source) {
  operation();
  // When neither variable has a value nothing is stored, and the destination stays without a kind.
  // A copied value is not checked here; if it is the method's and not finite, check_send finds it.
  if (const Datum* value = store_.value(source.name)) {
    const Datum copy = *value;  // source and destination may be one variable
    store_.assign(destination.name, copy);
  } else if (const Datum* old = store_.value(destination.name)) {
    // The source reads as 0 or "": the destination gets that, in its own kind.
    store_.assign(destination.name, old->index() == 2 ? Datum{std::string()} : Datum{Int{0}});
  }
  // A copy of a reported value stays the device's.
  own(destination.name, !store_.value(source.name) || owned_.contains(source.name));
  if (transcript_.on()) log("_vassign " + std::string(destination.name) + " " + std::string(source.name));
}

void RefHost::update_var_state(Variable variable, Int state, Int flag) {
  operation();
  // Any flag but 0 sets the state, while the transcript keeps the flag as given. Setting or
  // clearing STATE_EDITED here decides whether later replies may replace the variable.
  store_.set_state(variable.name, state, flag != 0);
  if (transcript_.on())
    log("update_var_state " + std::string(variable.name) + " " + text(state) + " " + text(flag));
}

void RefHost::set_bitvalue(Variable destination, Variable source, Int low, Int high) {
  operation();
  read(source.name, 0);
  const auto bits = static_cast<std::uint64_t>(store_.integer(source.name));
  // Bits outside 0..63 of either value are zero; below -63 no bit can land.
  std::uint64_t field = 0;
  // The test also keeps `bit - low` from overflowing for an extreme `low`. Source 180 (binary
  // 10110100) with bits 4 to 7 gives 1011, that is 11. A negative `low` shifts up: source 3 with
  // -2 to 1 gives 12. When `high` is below `low` the result is 0.
  if (low >= -63)
    for (Int bit = std::max<Int>(low, 0); bit <= high && bit < 64; ++bit) {
      const Int to = bit - low;
      if (to < 64 && (bits >> bit & 1u) != 0) field |= std::uint64_t{1} << to;
    }
  store_.assign(destination.name, static_cast<Int>(field));
  own(destination.name, true);
  if (transcript_.on())
    log("set_bitvalue " + std::string(destination.name) + " " + std::string(source.name) + " " + text(low) + " " +
        text(high));
}

// ---- Dialogs ----------------------------------------------------------------

const Script::Answer* RefHost::next_answer(std::string_view dialog_text) {
  // Counts the dialog before looking for an answer. Scripted answers come first, and a null result
  // promises that user_ is set, so callers use user_ without testing it.
  dialog();
  if (next_answer_ < script_.answers.size()) return &script_.answers[next_answer_++];
  if (!user_) throw Error("no answer left for " + std::string(dialog_text));
  return nullptr;
}

void RefHost::wrong_answer(const Script::Answer& answer, std::string_view dialog_text) const {
  // Always throws; callers rely on that and go on as if the kind were right.
  throw Error(script_.where(answer.line) + std::string(answer_name(answer.kind)) + " does not answer " +
              std::string(dialog_text));
}

std::string RefHost::not_finite(std::string_view variable, const Datum& value) const {
  // A text variable keeps a text as typed ("nan" may be a name); every other
  // variable would read it as the number it spells.
  if (const Datum* old = store_.value(variable); old && std::holds_alternative<std::string>(*old)) return {};
  // Stays empty for an integer and for a text that is not wholly a number, such as "1e999x". Those
  // pass here and are left to the store to accept or refuse.
  std::optional<Real> number;
  if (const Real* real = std::get_if<Real>(&value)) {
    number = *real;
  } else if (const std::string* typed = std::get_if<std::string>(&value)) {
    // strtod reads every spelling of a non-finite number ("Infinity", "nan(1)")
    // and a decimal too large for a real ("1e999") as such.
    const char* begin = typed->c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    char* end = nullptr;
    const Real parsed = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end != begin && end && *end == '\0') number = parsed;
  }
  if (!number || std::isfinite(*number)) return {};
  const std::string shown = std::holds_alternative<Real>(value) ? hart::text(*number) : quote_short(std::get<std::string>(value));
  return std::string(variable) + " takes a finite number, not " + shown;
}

void RefHost::wait(Int milliseconds) const {
  // Without waits_ a run takes no real time, so a scripted run does not slow down with its delays.
  if (waits_ && milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void RefHost::DELAY(Int seconds, std::string_view text) {
  operation();
  // Logged whether or not the run waits, and with the seconds as given, so the transcript is the
  // same either way.
  if (transcript_.on()) log("DELAY " + hart::text(seconds) + " " + quote(text));
  if (waits_) {
    if (user_) user_->show(text);
    constexpr Int kLongestDelay = 24 * 3600;
    // Clamped before the multiplication, so a huge number of seconds cannot overflow. The longest
    // wait is 86400 s, or 86400000 ms, and a negative delay does not wait.
    wait(std::clamp<Int>(seconds, 0, kLongestDelay) * 1000);
  }
}

Int RefHost::ACKNOWLEDGE(std::string_view text) {
  const std::string dialog_text = "ACKNOWLEDGE " + quote(text);
  Int result = UI_ACTION_OK;
  if (const Script::Answer* answer = next_answer(dialog_text)) {
    if (answer->kind == Script::Answer::Kind::ok) result = UI_ACTION_OK;
    else if (answer->kind == Script::Answer::Kind::cancel) result = UI_ACTION_CANCEL;
    else wrong_answer(*answer, dialog_text);
  } else {
    // Whatever the user object gives other than OK counts as a cancel, so the method sees one of
    // two values.
    result = user_->acknowledge(text) == UI_ACTION_OK ? UI_ACTION_OK : UI_ACTION_CANCEL;
  }
  if (transcript_.on()) log(dialog_text + " -> " + hart::text(result));
  return result;
}

Int RefHost::GET_LOCAL_VAR_VALUE(std::string_view prompt, Variable variable) {
  const std::string dialog_text = "GET_LOCAL_VAR_VALUE " + quote(prompt) + " " + std::string(variable.name);
  Int result = UI_ACTION_OK;
  if (const Script::Answer* answer = next_answer(dialog_text)) {
    if (answer->kind == Script::Answer::Kind::enter) {
      if (std::string why = not_finite(variable.name, answer->value); !why.empty())
        throw Error(script_.where(answer->line) + why);
      try {
        // A scripted value that does not fit ends the run with its script line; a typed one is
        // refused and asked for again below.
        store_.assign(variable.name, answer->value);
      } catch (const Error& e) {
        throw Error(script_.where(answer->line) + e.what());
      }
    } else if (answer->kind == Script::Answer::Kind::cancel) {
      result = UI_ACTION_CANCEL;
    } else if (answer->kind != Script::Answer::Kind::ok) {
      // ok accepts the value the prompt offers as it stands.
      wrong_answer(*answer, dialog_text);
    }
  } else {
    // A value that does not fit the variable is refused, and asked again;
    // each asking again counts as a dialog, so that a pipe of refused values
    // ends at the run's bound.
    for (std::string refusal;;) {
      // next_answer has already counted the first asking, so only repeats are counted here.
      if (!refusal.empty()) dialog();
      const std::optional<Datum> value = user_->enter(prompt, variable.name, store_.display(variable.name), refusal);
      if (!value) {
        result = UI_ACTION_CANCEL;
        break;
      }
      refusal = not_finite(variable.name, *value);
      if (!refusal.empty()) continue;
      try {
        // On success the loop ends with the result still OK; if the store throws, the message
        // becomes the refusal shown at the next asking.
        store_.assign(variable.name, *value);
        break;
      } catch (const Error& e) {
        refusal = e.what();
      }
    }
  }
  // The value entered, or accepted as it stands, is the method's input.
  if (result == UI_ACTION_OK) own(variable.name, true);
  if (transcript_.on()) log(dialog_text + " -> " + hart::text(result));
  return result;
}

Int RefHost::SELECT_FROM_LIST(std::string_view title, std::string_view options) {
  const std::string dialog_text = "SELECT_FROM_LIST " + quote(title) + " " + quote(options);
  Int result = LIST_CANCELLED;
  if (const Script::Answer* answer = next_answer(dialog_text)) {
    if (answer->kind != Script::Answer::Kind::select) wrong_answer(*answer, dialog_text);
    result = answer->choice;
  } else {
    // The position in the split list is the result: "a;b;c" offers a as 0, b as 1 and c as 2.
    result = user_->select(title, split(options, ';'));
  }
  if (transcript_.on()) log(dialog_text + " -> " + hart::text(result));
  return result;
}

void RefHost::sleep(Int milliseconds) {
  operation();
  if (transcript_.on()) log("sleep " + text(milliseconds));
  wait(milliseconds);
}

void RefHost::ZOV_RefreshItems() {
  // Only counts the operation and leaves a line; the store is not changed.
  operation();
  if (transcript_.on()) log("ZOV_RefreshItems");
}

// ---- Communicator services --------------------------------------------------

Int RefHost::service_result(std::string_view service) const {
  auto it = script_.services.find(service);
  // A service the script does not mention gives 0, which config_service takes as leave to do the
  // real work.
  return it == script_.services.end() ? 0 : it->second;
}

void RefHost::warn(std::string_view service, std::string_view name, std::string_view why) {
  if (diagnostics_) *diagnostics_ << "warning: " << service << ' ' << quote_short(name) << " failed: " << why << '\n';
}

Int RefHost::ZOV_IsConnected() {
  operation();
  const Int result = script_.connected;
  if (transcript_.on()) log("ZOV_IsConnected -> " + text(result));
  return result;
}

Int RefHost::ZOV_Scan(Int mode, Int first, Int last) {
  operation();
  // Counts the scripted addresses from first to last, both included: devices 1, 5 and 9 scanned
  // from 2 to 9 give 2. The mode has no influence and is only logged.
  const auto result = static_cast<Int>(std::count_if(script_.devices.begin(), script_.devices.end(),
                                                     [&](Int address) { return address >= first && address <= last; }));
  if (transcript_.on())
    log("ZOV_Scan " + text(mode) + " " + text(first) + " " + text(last) + " -> " + text(result));
  return result;
}

std::string RefHost::ZOV_GetConfigList() {
  operation();
  const Listing listing = configs_.list();
  // An empty list would read as "no files": a store that cannot be listed
  // stops the run instead, saying why.
  if (listing.failure) throw Error("ZOV_GetConfigList: " + *listing.failure);
  if (diagnostics_)
    for (const std::string& why : listing.skipped)
      *diagnostics_ << "warning: ZOV_GetConfigList: " << why << "; it is not listed\n";
  std::string list;
  // Names that the store accepts hold no ';', so the joined list splits back into the same names.
  for (const std::string& name : listing.names) {
    if (!list.empty()) list += ';';
    list += name;
  }
  if (transcript_.on()) log("ZOV_GetConfigList -> " + quote(list));
  return list;
}

// A service given a result by the script does nothing else; a refused name
// gives 1 before anything is touched, whatever the script says. `work` does
// the service and gives false, saying why, when it fails; the failure is
// warned about. `flag` is the transcript's text of a further argument.
template <typename Work>
Int RefHost::config_service(std::string_view service, std::string_view name, std::string_view flag, Work work) {
  operation();
  // The result for a refused name; the other branch replaces it.
  Int result = 1;
  std::string why;
  if (!config_name_is_safe(name)) {
    why = "no configuration can be named so";
  } else {
    result = service_result(service);
    // `work` runs only when the script leaves the result at 0. A scripted failure leaves `why`
    // empty, so it is logged but not warned about.
    if (result == 0) result = work(why) ? 0 : 1;
  }
  if (!why.empty()) warn(service, name, why);
  if (transcript_.on()) {
    std::string line(service);
    line.append(" ").append(quote(name)).append(flag).append(" -> ").append(text(result));
    log(line);
  }
  return result;
}

Int RefHost::ZOV_SaveConfig(std::string_view name, Int only_edited) {
  const std::string flag = " " + text(only_edited);
  return config_service("ZOV_SaveConfig", name, flag, [&](std::string& why) {
    // The values are gathered inside the callback, so nothing is collected when the name is
    // refused or the script sets the result.
    return configs_.save(name, store_.values(only_edited != 0), why);
  });
}

Int RefHost::ZOV_LoadAndCommitConfig(std::string_view name) {
  return config_service("ZOV_LoadAndCommitConfig", name, "", [&](std::string& why) {
    std::optional<Snapshot> values = configs_.load(name, why);
    if (!values) return false;
    // All or nothing: a value that its variable cannot take leaves the store
    // as it was.
    Store committed = store_;
    try {
      for (const auto& [variable, value] : *values) {
        // Edited variables are overwritten as well: unlike a reply, a load does not test
        // STATE_EDITED.
        committed.assign(variable, value);
        // A text such as "inf" would go into a number variable as no finite number.
        if (const Datum* now = committed.value(variable); now && std::holds_alternative<Real>(*now) &&
                                                          !std::isfinite(std::get<Real>(*now)))
          throw Error(variable + " would take " + display(value) + ", which is no finite number");
      }
    } catch (const Error& e) {
      why = e.what();
      return false;
    }
    // Reached only when every value was accepted. Ownership changes after this point, so a failed
    // load leaves it as it was too; the loaded values no longer count as the method's.
    store_ = std::move(committed);
    for (const auto& [variable, value] : *values) own(variable, false);
    return true;
  });
}

Int RefHost::ZOV_DeleteConfig(std::string_view name) {
  return config_service("ZOV_DeleteConfig", name, "", [&](std::string& why) { return configs_.remove(name, why); });
}

Int RefHost::ZOV_SetLang() {
  operation();
  // No language is kept here: the result is the script's, or 0. ZOV_SetRole works the same way.
  const Int result = service_result("ZOV_SetLang");
  if (transcript_.on()) log("ZOV_SetLang -> " + text(result));
  return result;
}

Int RefHost::ZOV_SetRole() {
  operation();
  const Int result = service_result("ZOV_SetRole");
  if (transcript_.on()) log("ZOV_SetRole -> " + text(result));
  return result;
}

}  // namespace hart::sim
