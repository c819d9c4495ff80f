// The call by name on a host that implements the host operations and nothing
// else: the library's methods run a package's replacements, and each call the
// table cannot serve is refused the same way on every host.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "host/constants.hpp"
#include "host/loader.hpp"
#include "host/table.hpp"

namespace {

using namespace hart;

// Every exchange succeeds and stores nothing, every variable reads 0, every
// dialog is confirmed; the host logs its exchanges and the calls it enters.
class MinimalHost final : public Host {
 public:
  explicit MinimalHost(const MethodTable& methods) : Host(methods) {}

  std::vector<std::string> log;

  Int ReadCommand(Command command) override { return exchange(command); }
  Int send_command(Command command) override { return exchange(command); }
  Int _ivar_value(Variable) override { return 0; }
  Real _fvar_value(Variable) override { return 0; }
  std::string get_string_value(Variable) override { return {}; }
  void _iassign(Variable, std::string_view) override {}
  void _iassign(Variable, Int) override {}
  void _fassign(Variable, std::string_view) override {}
  void _fassign(Variable, Real) override {}
  void assign_int(Variable, Int) override {}
  void _vassign(Variable, Variable) override {}
  void update_var_state(Variable, Int, Int) override {}
  void set_bitvalue(Variable, Variable, Int, Int) override {}
  void DELAY(Int, std::string_view) override {}
  Int ACKNOWLEDGE(std::string_view) override { return UI_ACTION_OK; }
  Int GET_LOCAL_VAR_VALUE(std::string_view, Variable) override { return UI_ACTION_OK; }
  Int SELECT_FROM_LIST(std::string_view, std::string_view) override { return 0; }
  void sleep(Int) override {}
  void ZOV_RefreshItems() override {}
  Int ZOV_IsConnected() override { return 1; }
  Int ZOV_Scan(Int, Int, Int) override { return 0; }
  std::string ZOV_GetConfigList() override { return {}; }
  Int ZOV_SaveConfig(std::string_view, Int) override { return 0; }
  Int ZOV_LoadAndCommitConfig(std::string_view) override { return 0; }
  Int ZOV_DeleteConfig(std::string_view) override { return 0; }
  Int ZOV_SetLang() override { return 0; }
  Int ZOV_SetRole() override { return 0; }

 protected:
  void entering(std::string_view method) override { log.push_back("call " + std::string(method)); }

 private:
  Int exchange(Command command) {
    log.push_back(std::string(command.name));
    return 0;
  }
};

std::string refusal(auto&& call) {
  try {
    call();
  } catch (const CallError& e) {
    return e.what();
  }
  return "no CallError";
}

TEST(CallByName, TheLibraryRunsThePackagesReplacementOnAnyHost) {
  // The FUJI package replaces the library's hook; the library's device
  // information read calls it by name after its five universal reads.
  const Loader loader{HART_RUNTIME_DIR};
  const MethodTable table = loader.load("/dd/built-in/FUJI/FCX-A2/150203");
  MinimalHost host(table);
  host.call("ReadDeviceInfo");
  ASSERT_GE(host.log.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(host.log.begin(), host.log.begin() + 8),
            (std::vector<std::string>{"call ReadDeviceInfo", "UNIVERSAL_COMMAND_0", "UNIVERSAL_COMMAND_1",
                                      "UNIVERSAL_COMMAND_2", "UNIVERSAL_COMMAND_14", "UNIVERSAL_COMMAND_15",
                                      "call ReadDetailedInfo", "UNIVERSAL_COMMAND_3"}));
  EXPECT_TRUE(host.calls().empty());
}

TEST(CallByName, ResolvesWhenCalledAndRefusesWhatCannotBeCalled) {
  MethodTable table;
  table.define("Hook", [](Host& h) { h.sleep(1); });
  table.define("Outer", [](Host& h) {
    // The method running is known to the host while it runs.
    EXPECT_EQ(h.calls().size(), 1u);
    return h.call("Hook");
  });
  table.define("Twice", [](Host&, Int n) { return n * 2; });
  table.define("Forever", [](Host& h) { h.call("Forever"); });
  table.constant("UI_ACTION_OK", UI_ACTION_OK);
  MinimalHost h(table);

  EXPECT_FALSE(h.call("Outer"));
  EXPECT_EQ(h.log, (std::vector<std::string>{"call Outer", "call Hook"}));
  // A definition made later is the one a call finds.
  table.define("Hook", [](Host&) { return Int{7}; });
  EXPECT_TRUE(result_is(h.call("Outer"), 7));
  EXPECT_TRUE(result_is(h.call("Twice", {Int{21}}), 42));
  EXPECT_TRUE(result_is(h.call("Twice", {Real{-2.9}}), -4));  // the integer part

  EXPECT_EQ(refusal([&] { h.call("Missing"); }), "call of Missing: no method of that name is defined");
  EXPECT_EQ(refusal([&] { h.call("UI_ACTION_OK"); }), "call of UI_ACTION_OK: a constant, not a method");
  EXPECT_EQ(refusal([&] { h.call("Twice"); }), "call of Twice: it takes 1 argument(s), given 0");
  EXPECT_EQ(refusal([&] { h.call("Twice", {Int{1}, Int{2}}); }), "call of Twice: it takes 1 argument(s), given 2");
  EXPECT_EQ(refusal([&] { h.call("Forever"); }), "call of Forever: calls nested 200 deep");
  EXPECT_TRUE(h.calls().empty());  // every call left, refused or not
  EXPECT_EQ(refusal([&] { h.call("Twice", {Real{1e308}}); }),
            "call of Twice: argument 1: the real 1e+308 is no integer of 64 bits");
  EXPECT_EQ(refusal([&] { h.call("Twice", {std::numeric_limits<Real>::quiet_NaN()}); }),
            "call of Twice: argument 1: the real nan is no integer of 64 bits");
  EXPECT_EQ(refusal([&] { h.call("Twice", {Value{Identifier{"VAR_X"}}}); }),
            "call of Twice: argument 1: the identifier VAR_X was passed where a number is expected");
}

TEST(CallByName, AMethodRefusesTheWrongCountItself) {
  // Called directly, not through a host's call: it never reads past its arguments.
  const Method twice = [](Host&, Int n) { return n * 2; };
  const MethodTable table;
  MinimalHost h(table);
  try {
    twice(h, Args{});
    ADD_FAILURE() << "no ArgumentError";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "it takes 1 argument(s), given 0");
  }
}

}  // namespace
