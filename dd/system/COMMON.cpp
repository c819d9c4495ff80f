// The common method library: the shared constants and the methods every
// device package starts from. A package replaces a method by defining one of
// the same name; calls between methods go by name, so the library then runs the
// package's version.
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

// ---- Device information, refresh and self test ----------------------------

// The five universal reads run whatever their results; the package's hook
// always follows.
void ReadDeviceInfo(Host& h) {
  h.ReadCommand(UNIVERSAL_COMMAND_0);
  h.ReadCommand(UNIVERSAL_COMMAND_1);
  h.ReadCommand(UNIVERSAL_COMMAND_2);
  h.ReadCommand(UNIVERSAL_COMMAND_14);
  h.ReadCommand(UNIVERSAL_COMMAND_15);
  h.call("ReadDetailedInfo");
}

// The hook a device package fills with its own reads.
void ReadDetailedInfo(Host&) {}

void RefreshPV(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_1); }
void RefreshAO(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_2); }
void RefreshPercent(Host& h) { h.ReadCommand(UNIVERSAL_COMMAND_2); }

// Self test, then the additional status it produced; the redraw shows the
// status items just read.
void RefreshStatus(Host& h) {
  h.ReadCommand(COMMON_COMMAND_41);
  h.sleep(500);
  h.ReadCommand(COMMON_COMMAND_48);
  h.ZOV_RefreshItems();
}

void SelfTest(Host& h) {
  h.ReadCommand(COMMON_COMMAND_41);
  h.sleep(500);
  h.ReadCommand(COMMON_COMMAND_48);
}

}  // namespace

HART_PACKAGE {
  package.constants(hart::kSharedConstants);
  package.define({
      {"ReadDeviceInfo", ReadDeviceInfo},
      {"ReadDetailedInfo", ReadDetailedInfo},
      {"RefreshPV", RefreshPV},
      {"RefreshAO", RefreshAO},
      {"RefreshPercent", RefreshPercent},
      {"RefreshStatus", RefreshStatus},
      {"SelfTest", SelfTest},
  });
}
