// Methods with the faults the fault sweep must catch, one each, beside one
// that backs out cleanly whatever happens.
#include <array>

#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
HART_COMMAND(PRIVATE_COMMAND_200);
HART_VARIABLE(VAR_LEVEL);

// Asks until confirmed: the user can never back out.
void AskUntilConfirmed(Host& h) {
  while (h.ACKNOWLEDGE("确认? Confirm?") != UI_ACTION_OK) {
  }
}

// Polls until the exchange fails, which a healthy device never does.
void PollUntilFailure(Host& h) {
  while (h.ReadCommand(PRIVATE_COMMAND_200) != FAILURE_RESULT) {
  }
}

// Takes the chosen entry of a table without checking the index.
void PickLevel(Host& h) {
  constexpr std::array<std::string_view, 2> kLevels = {"4.00", "20.00"};
  const Int choice = h.SELECT_FROM_LIST("Level", "4 mA;20 mA");
  if (choice == LIST_CANCELLED) return;
  h._fassign(VAR_LEVEL, kLevels.at(static_cast<std::size_t>(choice)));
}

// Calls a name nothing defines, after a confirmation.
void CallMissing(Host& h) {
  if (h.ACKNOWLEDGE("Go?") == UI_ACTION_OK) h.call("NoSuchMethod");
}

// Backs out on every failure and every cancel.
void Sound(Host& h, Command command) {
  if (h.ACKNOWLEDGE("Send?") != UI_ACTION_OK) return;
  if (h.send_command(command) == FAILURE_RESULT) return;
  if (h.GET_LOCAL_VAR_VALUE("Level:", VAR_LEVEL) != UI_ACTION_OK) return;
  h._fvar_value(VAR_LEVEL);
}
}  // namespace

HART_PACKAGE {
  package.define({
      {"AskUntilConfirmed", AskUntilConfirmed},
      {"PollUntilFailure", PollUntilFailure},
      {"PickLevel", PickLevel},
      {"CallMissing", CallMissing},
      {"Sound", Sound},
  });
}
