// The DVC6200 package with sessions of several steps: the user edits the
// travel unit or a travel value and the host calls the write method, as on a
// communicator, between reads of block 0001. An edit is an assignment that
// leaves the variable in the edited state, so a block read keeps it.
#include "host/ids.hpp"
#include "host/method.hpp"

namespace {

using namespace hart;

HART_VARIABLE(VAR_TRAVEL_UNITS);
HART_VARIABLE(VAR_RATED_TRAVEL);
HART_VARIABLE(VAR_WRITE_PROTECTION);

void edit_code(Host& h, Variable variable, Int code) {
  h._iassign(variable, code);
  h.update_var_state(variable, STATE_EDITED, 1);
}

void edit_value(Host& h, Variable variable, Real value) {
  h._fassign(variable, value);
  h.update_var_state(variable, STATE_EDITED, 1);
}

// Shown in inches (a code without a row), changed to mm (2) and back.
void TravelToMillimetresAndBack(Host& h) {
  h.call("Read0001");
  edit_code(h, VAR_TRAVEL_UNITS, 2);
  h.call("WriteTravelUnits");
  edit_code(h, VAR_TRAVEL_UNITS, 1);
  h.call("WriteTravelUnits");
}

// A unit change refused while write protected, then, protection lifted, a
// rated travel typed in the unit still shown (inches).
void RefusedTravelUnitsThenRatedTravel(Host& h) {
  h.call("Read0001");
  edit_code(h, VAR_TRAVEL_UNITS, 2);
  h.call("WriteTravelUnits");
  h._iassign(VAR_WRITE_PROTECTION, Int{0});
  edit_value(h, VAR_RATED_TRAVEL, 2.0);
  h.call("WriteRatedTravel");
}

}  // namespace

HART_PACKAGE {
  package.load("/dd/built-in/Fisher Controls/DVC6200/130901");
  package.define({
      {"TravelToMillimetresAndBack", TravelToMillimetresAndBack},
      {"RefusedTravelUnitsThenRatedTravel", RefusedTravelUnitsThenRatedTravel},
  });
}
