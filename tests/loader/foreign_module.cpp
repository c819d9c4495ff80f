// A package module built for another host: its entry point beside another
// interface version (FOREIGN_VERSION), or beside none at all.
#include "host/method.hpp"

#ifdef FOREIGN_VERSION
extern "C" __attribute__((visibility("default"))) const std::uint32_t hart_interface_version = FOREIGN_VERSION;
#endif

extern "C" __attribute__((visibility("default"))) void hart_package(::hart::Package& package) {
  package.define("Hook", [](hart::Host&) {});
}
