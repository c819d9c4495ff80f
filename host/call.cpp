// The call by name: one implementation for every host.
#include "host/host.hpp"
#include "host/method.hpp"
#include "host/table.hpp"
#include "host/text.hpp"

namespace hart {

Host::Host(const MethodTable& methods) : methods_(&methods), call_by_name_(&Host::call_by_name) {}

Result Host::call_by_name(Host& host, std::string_view name, Args args) {
  auto refuse = [&](const std::string& why) { return CallError("call of " + std::string(name) + ": " + why); };
  const Method* method = host.methods_->method(name);
  if (!method) {
    if (host.methods_->constant(name)) throw refuse("a constant, not a method");
    throw refuse("no method of that name is defined");
  }
  // Only the count is checked here; a wrong kind surfaces as ArgumentError when the method runs.
  if (method->arity() != args.size())
    throw refuse("it takes " + text(static_cast<Int>(method->arity())) + " argument(s), given " +
                 text(static_cast<Int>(args.size())));
  // With 200 calls running, the next is refused.
  if (host.calls_.size() >= kMaxCallDepth) throw refuse("calls nested " + text(Int{kMaxCallDepth}) + " deep");
  // Runs before the push, so a throw here leaves nothing to pop.
  host.entering(name);
  // Stores a view, not a copy: the name's characters must outlive the call.
  host.calls_.push_back(name);
  // Pops on return and on exception alike, keeping the depth right for a host that catches the
  // error.
  struct Leave {
    std::vector<std::string_view>& calls;
    ~Leave() { calls.pop_back(); }
  } leave{host.calls_};
  try {
    return (*method)(host, args);
  } catch (const ArgumentError& e) {
    // Raised while the arguments were taken, before the body ran: this call's own.
    throw refuse(e.what());
  }
}

}  // namespace hart
