#pragma once
// One method of a built package on a fresh reference host: its transcript
// lines for a run script given as lines.
#include <string>
#include <string_view>
#include <vector>

#include "host/loader.hpp"
#include "check/case_file.hpp"

namespace hart::testing {

inline const Loader& built_runtime() {
  static const Loader loader{HART_RUNTIME_DIR};
  return loader;
}

inline std::vector<std::string> run_lines(std::string_view package, std::string_view method,
                                          const std::vector<std::string>& script = {}) {
  std::string text = "package " + std::string(package) + "\nmethod " + std::string(method) + "\n";
  for (const std::string& line : script) text += line + "\n";
  text += "---\n";
  return check::run_case(check::parse_case(text, std::string(method)), built_runtime());
}

}  // namespace hart::testing
