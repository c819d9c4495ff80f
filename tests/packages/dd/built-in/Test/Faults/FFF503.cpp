// Methods that scale a reported flow for the sweep's non-finite check: one
// stores and sends whatever the product is; the others refuse a product that
// is not finite, by their own refusal or by the host's error; one copies the
// reported value as it is; one sends the level the user entered.
#include <cmath>

#include "dd/shapes/finite.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {
using namespace hart;
HART_COMMAND(PRIVATE_COMMAND_201);
HART_COMMAND(PRIVATE_COMMAND_202);
HART_VARIABLE(VAR_FLOW);
HART_VARIABLE(VAR_FLOW_SCALED);
HART_VARIABLE(VAR_LEVEL);

constexpr Real kLitresPerCubicMetre = 1000;

Real scaled_flow(Host& h) {
  h.ReadCommand(PRIVATE_COMMAND_201);
  return h._fvar_value(VAR_FLOW) * kLitresPerCubicMetre;
}

// The product goes out as it is: the largest flow overflows to infinity.
void ScaleUnguarded(Host& h) {
  h._fassign(VAR_FLOW_SCALED, scaled_flow(h));
  h.send_command(PRIVATE_COMMAND_202);
}

// A product that is not finite is refused, as an out-of-range flow would be.
void ScaleGuarded(Host& h) {
  const Real scaled = scaled_flow(h);
  if (!std::isfinite(scaled)) {
    h.ACKNOWLEDGE("流量超出范围。Flow out of range.");
    return;
  }
  h._fassign(VAR_FLOW_SCALED, scaled);
  h.send_command(PRIVATE_COMMAND_202);
}

// A product that is not finite stops the run with the host's error.
void ScaleStopped(Host& h) {
  h._fassign(VAR_FLOW_SCALED, shapes::finite(scaled_flow(h), "ScaleStopped", VAR_FLOW_SCALED));
  h.send_command(PRIVATE_COMMAND_202);
}

// The reported flow, copied as the device gave it, goes back out.
void CopyReported(Host& h) {
  h.ReadCommand(PRIVATE_COMMAND_201);
  h._vassign(VAR_FLOW_SCALED, VAR_FLOW);
  h.send_command(PRIVATE_COMMAND_202);
}

// The level entered goes out unchecked.
void SendEntered(Host& h) {
  if (h.GET_LOCAL_VAR_VALUE("Level:", VAR_LEVEL) != UI_ACTION_OK) return;
  h.send_command(PRIVATE_COMMAND_202);
}
}  // namespace

HART_PACKAGE {
  package.define({
      {"ScaleUnguarded", ScaleUnguarded},
      {"ScaleGuarded", ScaleGuarded},
      {"ScaleStopped", ScaleStopped},
      {"CopyReported", CopyReported},
      {"SendEntered", SendEntered},
  });
}
