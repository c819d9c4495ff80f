#pragma once
// The reference script host: a variable store, a scripted device, the four
// dialogs (scripted answers, else the terminal), the communicator services and
// a configuration-file store, with a transcript of every host operation.
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/host.hpp"
#include "host/loader.hpp"
#include "sim/config_store.hpp"
#include "sim/script.hpp"
#include "sim/store.hpp"
#include "sim/transcript.hpp"

namespace hart::sim {

// Whoever answers the dialogs that the script leaves unanswered: the person at
// a terminal, or the fault sweep's user.
class User {
 public:
  virtual ~User() = default;
  // UI_ACTION_OK or UI_ACTION_CANCEL.
  virtual Int acknowledge(std::string_view text) = 0;
  // The value typed for `variable` (which holds `current`, in its transcript
  // form), or nothing when the user backs out. `refusal` is empty at the first
  // ask; when the value typed last did not fit the variable, it says why, and
  // the user is asked again.
  virtual std::optional<Datum> enter(std::string_view prompt, std::string_view variable, std::string_view current,
                                     std::string_view refusal) = 0;
  // The 0-based index of the choice, or LIST_CANCELLED.
  virtual Int select(std::string_view title, const std::vector<std::string_view>& choices) = 0;
  // A timed message (DELAY) in a run that takes its time.
  virtual void show(std::string_view text) = 0;
};

// The person at a terminal: `out` shows each dialog and how to answer it, `in`
// gives the answers, a line each. An answer that fits no choice is asked
// again. Once the input has ended (Ctrl-D), every dialog is answered as
// cancelled, so the method backs out the way it does for a cancel.
class Terminal final : public User {
 public:
  // A line typed may be this long; a longer one stops the run with Error.
  static constexpr std::size_t kLongestLine = 65536;
  Terminal(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  Int acknowledge(std::string_view text) override;
  std::optional<Datum> enter(std::string_view prompt, std::string_view variable, std::string_view current,
                             std::string_view refusal) override;
  Int select(std::string_view title, const std::vector<std::string_view>& choices) override;
  void show(std::string_view text) override;

 private:
  // The next line typed, or nothing once the input has ended.
  std::optional<std::string> line();
  std::istream& in_;
  std::ostream& out_;
  bool ended_ = false;
};

// The device side of a run, when it is not the script's: what each exchange of
// a command gives. The fault sweep's device also learns which variables the
// method reads, to fill them with extreme values.
class Device {
 public:
  virtual ~Device() = default;
  struct Exchange {
    Int result = 0;
    const Reply* reply = nullptr;  // stored when the result is not FAILURE_RESULT
  };
  virtual Exchange exchange(std::string_view command) = 0;
  // The method read `variable` as an integer, a real or a text (the index of
  // that alternative in Datum).
  virtual void read(std::string_view variable, std::size_t kind) = 0;
};

// Bounds of one run, 0 for none. A run that reaches one stops with LimitError,
// naming the method that was running and the bound it reached (a method may
// ask again by design while values come, so the bound says nothing of why).
struct Limits {
  std::size_t dialogs = 0;
  std::size_t operations = 0;
};

// The bounds of a run of the tool and of a case file, unless given; a run
// at a terminal has no bound of dialogs, since its user can stop it.
inline constexpr Limits kRunLimits{1000, 100000};

class LimitError : public Error {
 public:
  using Error::Error;
};

// A run that let a non-finite number through (the fault sweep's check, see
// RunSetup::non_finite_faults); `variable` is the variable that held it.
class NonFiniteError : public Error {
 public:
  NonFiniteError(const std::string& message, std::string variable) : Error(message), variable_(std::move(variable)) {}
  const std::string& variable() const { return variable_; }

 private:
  std::string variable_;
};

struct RunSetup {
  Transcript transcript;
  // Answers the dialogs past the script's answers. Null: a dialog with no
  // scripted answer left stops the run with an error.
  User* user = nullptr;
  // DELAY and sleep take their time (a run at the terminal); a scripted run never waits.
  bool waits = false;
  // Warnings that leave the run going: answers left unused, configuration
  // services that fail and why. Null: not given.
  std::ostream* diagnostics = nullptr;
  // Null: the script's device.
  Device* device = nullptr;
  Limits limits{};
  // The fault sweep's check: the run stops with NonFiniteError when the method
  // stores a non-finite real (_fassign, or a decimal that reads as one), or
  // sends a command while a variable of the method's own holds one. A variable
  // is the method's when its value came from the method's assignments or was
  // entered (or accepted) at its prompts; a reply or a committed configuration
  // makes it the device's again, and a copy (_vassign) is the method's when its
  // source is. Off: such values are stored and sent as any other.
  bool non_finite_faults = false;
};

class RefHost final : public Host {
 public:
  // The store starts with the script's `set` and `edit` values, the
  // configuration store with its `config` names. The script and the
  // configuration store must outlive the host. Throws Error (naming the
  // script line) on a value that does not fit its variable's kind.
  RefHost(MethodTable table, const Script& script, ConfigStore& configs, RunSetup setup);
  // The same on a table shared with other hosts (runs never change a table).
  RefHost(std::shared_ptr<const MethodTable> table, const Script& script, ConfigStore& configs, RunSetup setup);

  // Calls `method` by name, then ends the transcript with its result and the
  // script's `show` lines; answers of the script left unused are named as a
  // warning. Throws Error when the run stops.
  Result run(std::string_view method, Args args);

  Store& store() { return store_; }
  const MethodTable& table() const { return *table_; }

  Int ReadCommand(Command command) override;
  Int send_command(Command command) override;
  Int _ivar_value(Variable variable) override;
  Real _fvar_value(Variable variable) override;
  std::string get_string_value(Variable variable) override;
  void _iassign(Variable variable, std::string_view decimal) override;
  void _iassign(Variable variable, Int value) override;
  void _fassign(Variable variable, std::string_view decimal) override;
  void _fassign(Variable variable, Real value) override;
  void assign_int(Variable variable, Int value) override;
  void _vassign(Variable destination, Variable source) override;
  void update_var_state(Variable variable, Int state, Int flag) override;
  void set_bitvalue(Variable destination, Variable source, Int low, Int high) override;
  void DELAY(Int seconds, std::string_view text) override;
  Int ACKNOWLEDGE(std::string_view text) override;
  Int GET_LOCAL_VAR_VALUE(std::string_view prompt, Variable variable) override;
  Int SELECT_FROM_LIST(std::string_view title, std::string_view options) override;
  void sleep(Int milliseconds) override;
  void ZOV_RefreshItems() override;
  Int ZOV_IsConnected() override;
  Int ZOV_Scan(Int mode, Int first, Int last) override;
  std::string ZOV_GetConfigList() override;
  Int ZOV_SaveConfig(std::string_view name, Int only_edited) override;
  Int ZOV_LoadAndCommitConfig(std::string_view name) override;
  Int ZOV_DeleteConfig(std::string_view name) override;
  Int ZOV_SetLang() override;
  Int ZOV_SetRole() override;

 protected:
  // A call by name counts against the run's bound of operations, so methods
  // that call each other without end stop too.
  void entering(std::string_view method) override;

 private:
  struct Exchanges {
    const Script::Exchanges* script = nullptr;
    std::size_t next_result = 0;
    std::size_t next_reply = 0;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Int exchange(std::string_view operation, Command command);
  // Counts a host operation (and a dialog) against the run's limits.
  void operation();
  void dialog();
  // The method running now, for messages.
  std::string running() const;
  // The next scripted answer, or null when none is left and the user takes over.
  const Script::Answer* next_answer(std::string_view dialog);
  [[noreturn]] void wrong_answer(const Script::Answer& answer, std::string_view dialog) const;
  // Why the user's `value` (entered or edited) cannot go into `variable`: a
  // number variable, or one without a kind yet, takes only a finite number.
  // Empty when it can.
  std::string not_finite(std::string_view variable, const Datum& value) const;
  Int service_result(std::string_view service) const;
  // The frame of the three configuration services.
  template <typename Work>
  Int config_service(std::string_view service, std::string_view name, std::string_view flag, Work work);
  // A configuration service that failed says why, where warnings go.
  void warn(std::string_view service, std::string_view name, std::string_view why);
  void read(std::string_view variable, std::size_t kind) {
    if (device_) device_->read(variable, kind);
  }
  void log(std::string_view text) { transcript_.line(text); }
  // The non-finite check (when on): `variable` now holds the method's value,
  // or the device's; a stored value that is not finite stops the run.
  void own(std::string_view variable, bool method);
  void check_stored(std::string_view operation_name, std::string_view variable, const Number& value);
  void check_send(std::string_view command);
  void wait(Int milliseconds) const;

  std::shared_ptr<const MethodTable> table_;
  const Script& script_;
  ConfigStore& configs_;
  Transcript transcript_;
  User* user_;
  bool waits_;
  std::ostream* diagnostics_;
  Device* device_;
  Limits limits_;
  bool non_finite_faults_ = false;
  Store store_;
  // The variables that hold the method's own values, for the non-finite check.
  std::unordered_set<std::string, Hash, std::equal_to<>> owned_;
  std::unordered_map<std::string, Exchanges, Hash, std::equal_to<>> exchanges_;
  std::size_t next_answer_ = 0;
  std::size_t operations_ = 0;
  std::size_t dialogs_ = 0;
};

// Loads the package (a dd/ path or a bare stem) and runs `method` with `args`
// on a fresh reference host. Throws Error when the load or the run stops.
Result run_method(const Loader& loader, std::string_view package, std::string_view method, Args args,
                  const Script& script, ConfigStore& configs, RunSetup setup);

// The text form of a method's result in the transcript: "return" or "return VALUE".
std::string return_line(const Result& result);

}  // namespace hart::sim
