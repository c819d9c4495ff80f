#pragma once
// Runs of one package method on a fresh scripted device, for the tests that
// hold a package's tables against their rules, and the method names a package
// adds to the common library's.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/table.hpp"
#include "sim/case_file.hpp"

namespace hart::testing {

inline const Loader& runtime() {
  static const Loader loader{HART_RUNTIME_DIR};
  return loader;
}

// The transcript of `method` of `package` (a path without the leading "/")
// with the given script lines.
inline std::vector<std::string> run(std::string_view package, std::string_view method,
                                    const std::vector<std::string>& script = {}) {
  std::string text = "package " + std::string(package) + "\nmethod " + std::string(method) + "\n";
  for (const std::string& line : script) text += line + "\n";
  text += "---\n";
  return sim::run_case(sim::parse_case(text, std::string(method)), runtime());
}

inline std::vector<std::string> method_names(std::string_view package) {
  std::string path = "/";
  path += package;
  return runtime().load(path).method_names();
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
