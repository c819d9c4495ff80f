#pragma once
// The script host as the methods see it: every operation a method may use, and
// nothing more. Each operation has finished when it returns. The reference host
// (sim/) is one implementation; a communicator is another. A host implements
// the operations; the call by name is this interface's own (host/call.cpp), so
// every host resolves names alike.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/value.hpp"

namespace hart {

class MethodTable;

// A call by name that the method table cannot serve as called: nothing of that
// name, a constant, the wrong number or kinds of arguments, or calls nested
// without end. A fault of the package, not of the device or the user.
class CallError : public Error {
 public:
  using Error::Error;
};

class Host {
 public:
  virtual ~Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Command engine. The request is built from the store's current values; on
  // return every reply field is in the store (a value the user edited and has
  // not yet written stays in place). FAILURE_RESULT means the exchange failed.
  virtual Int ReadCommand(Command command) = 0;
  virtual Int send_command(Command command) = 0;

  // Variable store. Integers are read to bit 32 and beyond.
  virtual Int _ivar_value(Variable variable) = 0;
  virtual Real _fvar_value(Variable variable) = 0;
  virtual std::string get_string_value(Variable variable) = 0;
  // The value is stored in the variable's own kind; no exchange happens.
  virtual void _iassign(Variable variable, std::string_view decimal) = 0;
  virtual void _iassign(Variable variable, Int value) = 0;
  virtual void _fassign(Variable variable, std::string_view decimal) = 0;
  virtual void _fassign(Variable variable, Real value) = 0;
  virtual void assign_int(Variable variable, Int value) = 0;
  virtual void _vassign(Variable destination, Variable source) = 0;
  // flag 1 sets the state, 0 clears it; the value stays.
  virtual void update_var_state(Variable variable, Int state, Int flag) = 0;
  // destination := bits low..high (inclusive) of source, moved down to bit 0.
  virtual void set_bitvalue(Variable destination, Variable source, Int low, Int high) = 0;

  // Dialogs. DELAY shows its text for the seconds given; ACKNOWLEDGE gives
  // UI_ACTION_OK on confirm; GET_LOCAL_VAR_VALUE gives UI_ACTION_OK when a value
  // was accepted into the variable; SELECT_FROM_LIST gives the 0-based index of
  // the choice among the ";"-joined options, or -1 on cancel.
  virtual void DELAY(Int seconds, std::string_view text) = 0;
  virtual Int ACKNOWLEDGE(std::string_view text) = 0;
  virtual Int GET_LOCAL_VAR_VALUE(std::string_view prompt, Variable variable) = 0;
  virtual Int SELECT_FROM_LIST(std::string_view title, std::string_view options) = 0;

  // Timing and screen.
  virtual void sleep(Int milliseconds) = 0;
  virtual void ZOV_RefreshItems() = 0;

  // Communicator services.
  virtual Int ZOV_IsConnected() = 0;  // 0: no link to the HART modem
  virtual Int ZOV_Scan(Int mode, Int first, Int last) = 0;
  virtual std::string ZOV_GetConfigList() = 0;  // names joined by ";", "" if none
  virtual Int ZOV_SaveConfig(std::string_view name, Int only_edited) = 0;
  virtual Int ZOV_LoadAndCommitConfig(std::string_view name) = 0;
  virtual Int ZOV_DeleteConfig(std::string_view name) = 0;
  virtual Int ZOV_SetLang() = 0;
  virtual Int ZOV_SetRole() = 0;

  // Calls the method that stands under `name` in the host's method table now,
  // so a library method runs a package's replacement. Throws CallError, naming
  // the name, when nothing of that name is a method, when the count or kind of
  // the arguments does not fit it, or when calls nest kMaxCallDepth deep.
  Result call(std::string_view name) { return call_by_name_(*this, name, Args{}); }
  Result call(std::string_view name, Args args) { return call_by_name_(*this, name, args); }
  Result call(std::string_view name, std::initializer_list<Value> args) {
    return call_by_name_(*this, name, Args{args.begin(), args.size()});
  }

  // The names of the methods running now, outermost first.
  std::span<const std::string_view> calls() const { return calls_; }
  // Calls nested this deep are taken for a method that calls itself without end.
  static constexpr std::size_t kMaxCallDepth = 200;

 protected:
  // A host serving the methods of `methods`, which must outlive it.
  explicit Host(const MethodTable& methods);
  // Runs once a call by name has passed its checks, just before its method:
  // the host's own bookkeeping (bounds of a run, a trace). May throw Error to
  // stop the run. The default does nothing.
  virtual void entering(std::string_view method) { (void)method; }

 private:
  // The call by name of every host. A module's call goes through this pointer,
  // which the constructor (host/call.cpp) sets, so the host's own code resolves
  // it, never a copy compiled into the module.
  using CallByName = Result (*)(Host&, std::string_view, Args);
  static Result call_by_name(Host& host, std::string_view name, Args args);

  const MethodTable* methods_;
  CallByName call_by_name_;
  std::vector<std::string_view> calls_;
};

// Integer bit operations of the host: pure functions of their arguments, on
// 64-bit values (unsigned arithmetic, so no shift is undefined).
// bit_clear clears bits low..high (inclusive) that lie within 0..63; bounds
// beyond them clear nothing more, and an empty range clears nothing.
inline Int bit_clear(Int value, Int low, Int high) {
  const Int first = low < 0 ? 0 : low;
  const Int last = high > 63 ? 63 : high;
  std::uint64_t mask = 0;
  for (Int bit = first; bit <= last; ++bit) mask |= std::uint64_t{1} << bit;
  return static_cast<Int>(static_cast<std::uint64_t>(value) & ~mask);
}
inline Int bit_Lshift(Int value, Int count) {
  if (count < 0 || count >= 64) return 0;
  return static_cast<Int>(static_cast<std::uint64_t>(value) << count);
}
inline Int bit_or(Int a, Int b) {
  return static_cast<Int>(static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b));
}

}  // namespace hart
