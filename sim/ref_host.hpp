#pragma once
// The reference script host: a variable store, a scripted device, the four
// dialogs (scripted answers, else the terminal), the communicator services and
// a configuration-file store, with a transcript of every host operation.
#include <cstddef>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/host.hpp"
#include "host/table.hpp"
#include "sim/config_store.hpp"
#include "sim/script.hpp"
#include "sim/store.hpp"
#include "sim/transcript.hpp"

namespace hart::sim {

// Where dialogs are asked when the script has no answer left: `out` shows the
// dialog and how to answer, `in` gives the answer.
struct Terminal {
  std::istream& in;
  std::ostream& out;
};

struct RunSetup {
  Transcript transcript;
  // Null: a dialog with no scripted answer left stops the run with an error.
  Terminal* terminal = nullptr;
  // DELAY and sleep take their time (a run at the terminal); a scripted run never waits.
  bool waits = false;
};

class RefHost final : public Host {
 public:
  // The store starts with the script's `set` and `edit` values, the
  // configuration store with its `config` names. The script and the
  // configuration store must outlive the host. Throws Error (naming the
  // script line) on a value that does not fit its variable's kind.
  RefHost(MethodTable table, const Script& script, ConfigStore& configs, RunSetup setup);

  // Calls `method` by name, then ends the transcript with its result and the
  // script's `show` lines. Throws Error when the run stops.
  Result run(std::string_view method, Args args);

  Store& store() { return store_; }
  const MethodTable& table() const { return table_; }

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
  Result call_method(std::string_view name, Args args) override;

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
  // The next scripted answer, or null when none is left and a terminal takes over.
  const Script::Answer* next_answer(std::string_view dialog);
  [[noreturn]] void wrong_answer(const Script::Answer& answer, std::string_view dialog) const;
  Int service_result(std::string_view service) const;
  void log(std::string_view text) { transcript_.line(text); }
  void wait(Int milliseconds) const;

  MethodTable table_;
  const Script& script_;
  ConfigStore& configs_;
  Transcript transcript_;
  Terminal* terminal_;
  bool waits_;
  Store store_;
  std::unordered_map<std::string, Exchanges, Hash, std::equal_to<>> exchanges_;
  std::size_t next_answer_ = 0;
  int call_depth_ = 0;
};

// Loads the package (a dd/ path or a bare stem) and runs `method` with `args`
// on a fresh reference host. Throws Error when the load or the run stops.
Result run_method(const Loader& loader, std::string_view package, std::string_view method, Args args,
                  const Script& script, ConfigStore& configs, RunSetup setup);

// The text form of a method's result in the transcript: "return" or "return VALUE".
std::string return_line(const Result& result);

}  // namespace hart::sim
