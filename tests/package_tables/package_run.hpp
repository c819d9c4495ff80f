#pragma once
// The method names a package adds to the common library's, for the tests that
// hold a package's tables against their rules (runs: method_run.hpp; whole
// tables against their lists: tests/method_sets/).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/method_run.hpp"

namespace hart::testing {

inline std::vector<std::string> method_names(std::string_view package) {
  std::string path = "/";
  path += package;
  return built_runtime().load(path).method_names();
}

// The names a package defines beyond the library's (replacements of library
// methods are not among them).
inline std::vector<std::string> names_beyond_library(std::string_view package) {
  const std::vector<std::string> library = method_names("dd/system/COMMON");
  std::vector<std::string> names;
  for (std::string& name : method_names(package))
    if (!std::binary_search(library.begin(), library.end(), name)) names.push_back(std::move(name));
  return names;
}

}  // namespace hart::testing
