// Entry methods with arguments: a command to send, a variable to fill, an
// integer.
#include "host/method.hpp"

namespace {
using namespace hart;

void SendGiven(Host& h, Command command) { h.send_command(command); }
void FillGiven(Host& h, Variable variable, Int value) { h._iassign(variable, value); }
void ShiftOne(Host& h, Int count) { h._iassign(Variable{"VAR_SHIFTED"}, bit_Lshift(1, count)); }
}  // namespace

HART_PACKAGE {
  package.load(hart::COMMON_LIBRARY);
  package.define({
      {"SendGiven", SendGiven},
      {"FillGiven", FillGiven},
      {"ShiftOne", ShiftOne},
  });
}
