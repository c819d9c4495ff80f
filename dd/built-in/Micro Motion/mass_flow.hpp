#pragma once
// The method sets of the mass-flow transmitter packages. Every revision defines
// the base set; revision 6 adds write protection, the 2000 adds the API
// volume-correction settings. A package file loads the common library first and
// then defines the sets its revision has.
#include "host/method.hpp"

namespace hart::mass_flow {

// Read methods and plain writes, dependent writes, the device-information hook, the
// refresh, the procedures and the analog output methods.
void define_base_methods(Package& package);

// ReadWriteProtect, WriteWriteProtect, MethodWriteProtect (revision 6).
void define_write_protect_methods(Package& package);

// The reads and writes of the API volume-correction settings (the 2000).
void define_api_methods(Package& package);

}  // namespace hart::mass_flow
