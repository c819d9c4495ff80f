#include "sim/ref_host.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/constants.hpp"
#include "host/text.hpp"

namespace hart::sim {

namespace {

// Calls nested this deep are taken for a method that calls itself without end.
constexpr int kMaxCallDepth = 200;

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
  return "?";
}

// A line typed at the terminal; Error when the input has ended.
std::string read_answer(Terminal& terminal, std::string_view dialog) {
  terminal.out << "> " << std::flush;
  std::string line;
  if (!std::getline(terminal.in, line)) throw Error("no answer at the terminal for " + std::string(dialog));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::string return_line(const Result& result) {
  return result ? "return " + text(*result) : std::string("return");
}

Result run_method(const Loader& loader, std::string_view package, std::string_view method, Args args,
                  const Script& script, ConfigStore& configs, RunSetup setup) {
  MethodTable table = loader.load(package_path(loader, package));
  RefHost host(std::move(table), script, configs, setup);
  return host.run(method, args);
}

RefHost::RefHost(MethodTable table, const Script& script, ConfigStore& configs, RunSetup setup)
    : table_(std::move(table)),
      script_(script),
      configs_(configs),
      transcript_(setup.transcript),
      terminal_(setup.terminal),
      waits_(setup.waits) {
  for (const Script::Initial& initial : script.initial) {
    try {
      store_.assign(initial.variable, initial.value);
    } catch (const Error& e) {
      throw Error(script.where(initial.line) + e.what());
    }
    if (initial.edited) store_.set_state(initial.variable, STATE_EDITED, true);
  }
  for (const auto& [command, exchanges] : script.commands) exchanges_.emplace(command, Exchanges{&exchanges});
  const std::vector<std::string> existing = configs.names();
  for (const std::string& name : script.configs)
    if (std::find(existing.begin(), existing.end(), name) == existing.end()) configs.save(name, {});
}

Result RefHost::run(std::string_view method, Args args) {
  Result result = call_method(method, args);
  if (transcript_.on()) {
    log(return_line(result));
    for (const std::string& variable : script_.shows) log("show " + variable + " " + store_.display(variable));
  }
  return result;
}

Result RefHost::call_method(std::string_view name, Args args) {
  const Method* method = table_.method(name);
  if (!method) {
    if (table_.constant(name)) throw Error("call of " + std::string(name) + ": a constant, not a method");
    throw Error("call of " + std::string(name) + ": no method of that name is defined");
  }
  if (method->arity() != args.size())
    throw Error("call of " + std::string(name) + ": it takes " + text(static_cast<Int>(method->arity())) +
                " argument(s), given " + text(static_cast<Int>(args.size())));
  if (call_depth_ >= kMaxCallDepth)
    throw Error("call of " + std::string(name) + ": calls nested " + text(Int{kMaxCallDepth}) + " deep");
  ++call_depth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{call_depth_};
  return (*method)(*this, args);
}

// ---- Command engine ---------------------------------------------------------

Int RefHost::exchange(std::string_view operation, Command command) {
  Int result = 0;
  if (auto it = exchanges_.find(command.name); it != exchanges_.end()) {
    Exchanges& x = it->second;
    const Script::Exchanges& scripted = *x.script;
    if (!scripted.results.empty()) {
      result = scripted.results[std::min(x.next_result, scripted.results.size() - 1)];
      ++x.next_result;
    }
    if (result != FAILURE_RESULT && !scripted.replies.empty()) {
      const Reply& reply = scripted.replies[std::min(x.next_reply, scripted.replies.size() - 1)];
      ++x.next_reply;
      // A value the user edited and has not yet written stays in place.
      for (const auto& [variable, value] : reply) {
        if (store_.has_state(variable, STATE_EDITED)) continue;
        try {
          store_.assign(variable, value);
        } catch (const Error& e) {
          throw Error("reply of " + std::string(command.name) + ": " + e.what());
        }
      }
    }
  }
  if (transcript_.on()) log(std::string(operation) + " " + std::string(command.name) + " -> " + hex_result(result));
  return result;
}

Int RefHost::ReadCommand(Command command) { return exchange("ReadCommand", command); }
Int RefHost::send_command(Command command) { return exchange("send_command", command); }

// ---- Variable store ---------------------------------------------------------

Int RefHost::_ivar_value(Variable variable) { return store_.integer(variable.name); }
Real RefHost::_fvar_value(Variable variable) { return store_.real(variable.name); }
std::string RefHost::get_string_value(Variable variable) { return store_.text(variable.name); }

namespace {
// A decimal text as a number; Error naming the operation when it is none.
Number decimal_number(std::string_view operation, Variable variable, std::string_view decimal) {
  std::optional<Number> number = parse_number(decimal);
  if (!number)
    throw Error(std::string(operation) + " " + std::string(variable.name) + ": " + quote(decimal) + " is no number");
  return *number;
}
Datum datum(const Number& value) {
  return std::holds_alternative<Int>(value) ? Datum{std::get<Int>(value)} : Datum{std::get<Real>(value)};
}
}  // namespace

void RefHost::_iassign(Variable variable, std::string_view decimal) {
  Number number = decimal_number("_iassign", variable, decimal);
  // A variable without a kind becomes an integer.
  if (!store_.value(variable.name) && std::holds_alternative<Real>(number))
    number = integer_part(std::get<Real>(number));
  store_.assign(variable.name, datum(number));
  if (transcript_.on()) log("_iassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_iassign(Variable variable, Int value) {
  store_.assign(variable.name, value);
  if (transcript_.on()) log("_iassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_fassign(Variable variable, std::string_view decimal) {
  Number number = decimal_number("_fassign", variable, decimal);
  // A variable without a kind becomes a real.
  if (!store_.value(variable.name) && std::holds_alternative<Int>(number))
    number = static_cast<Real>(std::get<Int>(number));
  store_.assign(variable.name, datum(number));
  if (transcript_.on()) log("_fassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_fassign(Variable variable, Real value) {
  store_.assign(variable.name, value);
  if (transcript_.on()) log("_fassign " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::assign_int(Variable variable, Int value) {
  store_.assign(variable.name, value);
  if (transcript_.on()) log("assign_int " + std::string(variable.name) + " " + store_.display(variable.name));
}

void RefHost::_vassign(Variable destination, Variable source) {
  if (const Datum* value = store_.value(source.name)) {
    const Datum copy = *value;  // source and destination may be one variable
    store_.assign(destination.name, copy);
  } else if (const Datum* old = store_.value(destination.name)) {
    // The source reads as 0 or "": the destination gets that, in its own kind.
    store_.assign(destination.name, old->index() == 2 ? Datum{std::string()} : Datum{Int{0}});
  }
  if (transcript_.on()) log("_vassign " + std::string(destination.name) + " " + std::string(source.name));
}

void RefHost::update_var_state(Variable variable, Int state, Int flag) {
  store_.set_state(variable.name, state, flag != 0);
  if (transcript_.on())
    log("update_var_state " + std::string(variable.name) + " " + text(state) + " " + text(flag));
}

void RefHost::set_bitvalue(Variable destination, Variable source, Int low, Int high) {
  const auto bits = static_cast<std::uint64_t>(store_.integer(source.name));
  // Bits outside 0..63 of either value are zero; below -63 no bit can land.
  std::uint64_t field = 0;
  if (low >= -63)
    for (Int bit = std::max<Int>(low, 0); bit <= high && bit < 64; ++bit) {
      const Int to = bit - low;
      if (to < 64 && (bits >> bit & 1u) != 0) field |= std::uint64_t{1} << to;
    }
  store_.assign(destination.name, static_cast<Int>(field));
  if (transcript_.on())
    log("set_bitvalue " + std::string(destination.name) + " " + std::string(source.name) + " " + text(low) + " " +
        text(high));
}

// ---- Dialogs ----------------------------------------------------------------

const Script::Answer* RefHost::next_answer(std::string_view dialog) {
  if (next_answer_ < script_.answers.size()) return &script_.answers[next_answer_++];
  if (!terminal_) throw Error("no answer left for " + std::string(dialog));
  return nullptr;
}

void RefHost::wrong_answer(const Script::Answer& answer, std::string_view dialog) const {
  throw Error(script_.where(answer.line) + std::string(answer_name(answer.kind)) + " does not answer " +
              std::string(dialog));
}

void RefHost::wait(Int milliseconds) const {
  if (waits_ && milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void RefHost::DELAY(Int seconds, std::string_view text) {
  if (transcript_.on()) log("DELAY " + hart::text(seconds) + " " + quote(text));
  if (waits_) {
    if (terminal_) terminal_->out << text << '\n' << std::flush;
    constexpr Int kLongestDelay = 24 * 3600;
    wait(std::min(seconds, kLongestDelay) * 1000);
  }
}

Int RefHost::ACKNOWLEDGE(std::string_view text) {
  const std::string dialog = "ACKNOWLEDGE " + quote(text);
  Int result = UI_ACTION_OK;
  if (const Script::Answer* answer = next_answer(dialog)) {
    if (answer->kind == Script::Answer::Kind::ok) result = UI_ACTION_OK;
    else if (answer->kind == Script::Answer::Kind::cancel) result = UI_ACTION_CANCEL;
    else wrong_answer(*answer, dialog);
  } else {
    terminal_->out << text << "\n  (Enter: OK, c: cancel)\n";
    result = read_answer(*terminal_, dialog) == "c" ? UI_ACTION_CANCEL : UI_ACTION_OK;
  }
  if (transcript_.on()) log(dialog + " -> " + hart::text(result));
  return result;
}

Int RefHost::GET_LOCAL_VAR_VALUE(std::string_view prompt, Variable variable) {
  const std::string dialog = "GET_LOCAL_VAR_VALUE " + quote(prompt) + " " + std::string(variable.name);
  Int result = UI_ACTION_OK;
  if (const Script::Answer* answer = next_answer(dialog)) {
    if (answer->kind == Script::Answer::Kind::enter) {
      try {
        store_.assign(variable.name, answer->value);
      } catch (const Error& e) {
        throw Error(script_.where(answer->line) + e.what());
      }
    } else if (answer->kind == Script::Answer::Kind::cancel) {
      result = UI_ACTION_CANCEL;
    } else {
      wrong_answer(*answer, dialog);
    }
  } else {
    terminal_->out << prompt << "\n  (a value for " << variable.name << ", now " << store_.display(variable.name)
                   << "; an empty line cancels)\n";
    for (;;) {
      const std::string line = read_answer(*terminal_, dialog);
      if (line.empty()) {
        result = UI_ACTION_CANCEL;
        break;
      }
      std::optional<Number> number = parse_number(line);
      try {
        store_.assign(variable.name, number ? datum(*number) : Datum{line});
        break;
      } catch (const Error& e) {
        terminal_->out << "  " << e.what() << "; again:\n";
      }
    }
  }
  if (transcript_.on()) log(dialog + " -> " + hart::text(result));
  return result;
}

Int RefHost::SELECT_FROM_LIST(std::string_view title, std::string_view options) {
  const std::string dialog = "SELECT_FROM_LIST " + quote(title) + " " + quote(options);
  const std::vector<std::string_view> choices = split(options, ';');
  const auto count = static_cast<Int>(choices.size());
  Int result = LIST_CANCELLED;
  if (const Script::Answer* answer = next_answer(dialog)) {
    if (answer->kind != Script::Answer::Kind::select) wrong_answer(*answer, dialog);
    result = answer->choice;
  } else {
    terminal_->out << title << '\n';
    for (Int i = 0; i < count; ++i) terminal_->out << "  " << i << "  " << choices[static_cast<std::size_t>(i)] << '\n';
    terminal_->out << "  (the number of a choice; an empty line cancels)\n";
    for (;;) {
      const std::string line = read_answer(*terminal_, dialog);
      if (line.empty()) break;
      std::optional<Number> number = parse_number(line);
      if (number && std::holds_alternative<Int>(*number) && std::get<Int>(*number) >= 0 &&
          std::get<Int>(*number) < count) {
        result = std::get<Int>(*number);
        break;
      }
      terminal_->out << "  0 to " << count - 1 << ", or an empty line; again:\n";
    }
  }
  if (transcript_.on()) log(dialog + " -> " + hart::text(result));
  return result;
}

void RefHost::sleep(Int milliseconds) {
  if (transcript_.on()) log("sleep " + text(milliseconds));
  wait(milliseconds);
}

void RefHost::ZOV_RefreshItems() { log("ZOV_RefreshItems"); }

// ---- Communicator services --------------------------------------------------

Int RefHost::service_result(std::string_view service) const {
  auto it = script_.services.find(service);
  return it == script_.services.end() ? 0 : it->second;
}

Int RefHost::ZOV_IsConnected() {
  const Int result = script_.connected;
  if (transcript_.on()) log("ZOV_IsConnected -> " + text(result));
  return result;
}

Int RefHost::ZOV_Scan(Int mode, Int first, Int last) {
  const auto result = static_cast<Int>(std::count_if(script_.devices.begin(), script_.devices.end(),
                                                     [&](Int address) { return address >= first && address <= last; }));
  if (transcript_.on())
    log("ZOV_Scan " + text(mode) + " " + text(first) + " " + text(last) + " -> " + text(result));
  return result;
}

std::string RefHost::ZOV_GetConfigList() {
  std::string list;
  for (const std::string& name : configs_.names()) {
    if (!list.empty()) list += ';';
    list += name;
  }
  if (transcript_.on()) log("ZOV_GetConfigList -> " + quote(list));
  return list;
}

// A service given a result by the script does nothing else; a refused name
// gives 1 before anything is touched.
Int RefHost::ZOV_SaveConfig(std::string_view name, Int only_edited) {
  Int result = 1;
  if (config_name_is_safe(name)) {
    result = service_result("ZOV_SaveConfig");
    if (result == 0) result = configs_.save(name, store_.values(only_edited != 0)) ? 0 : 1;
  }
  if (transcript_.on()) log("ZOV_SaveConfig " + quote(name) + " " + text(only_edited) + " -> " + text(result));
  return result;
}

Int RefHost::ZOV_LoadAndCommitConfig(std::string_view name) {
  Int result = 1;
  if (config_name_is_safe(name)) {
    result = service_result("ZOV_LoadAndCommitConfig");
    if (result == 0) {
      std::optional<Snapshot> values = configs_.load(name);
      result = values ? 0 : 1;
      if (values)
        for (const auto& [variable, value] : *values) {
          try {
            store_.assign(variable, value);
          } catch (const Error& e) {
            throw Error("ZOV_LoadAndCommitConfig " + quote(name) + ": " + e.what());
          }
        }
    }
  }
  if (transcript_.on()) log("ZOV_LoadAndCommitConfig " + quote(name) + " -> " + text(result));
  return result;
}

Int RefHost::ZOV_DeleteConfig(std::string_view name) {
  Int result = 1;
  if (config_name_is_safe(name)) {
    result = service_result("ZOV_DeleteConfig");
    if (result == 0) result = configs_.remove(name) ? 0 : 1;
  }
  if (transcript_.on()) log("ZOV_DeleteConfig " + quote(name) + " -> " + text(result));
  return result;
}

Int RefHost::ZOV_SetLang() {
  const Int result = service_result("ZOV_SetLang");
  if (transcript_.on()) log("ZOV_SetLang -> " + text(result));
  return result;
}

Int RefHost::ZOV_SetRole() {
  const Int result = service_result("ZOV_SetRole");
  if (transcript_.on()) log("ZOV_SetRole -> " + text(result));
  return result;
}

}  // namespace hart::sim
