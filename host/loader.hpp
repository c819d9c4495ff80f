#pragma once
// The package loader: opens the package modules of a runtime tree, runs their
// statements into a method table, and checks their rows.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/table.hpp"

namespace hart {

// Loads package files from a runtime tree: a package "/dd/..." is the module
// RUNTIME_DIR/dd/....so, whose statements run in file order.
class Loader {
 public:
  explicit Loader(std::filesystem::path runtime_dir) : runtime_dir_(std::move(runtime_dir)) {}

  // Builds the table of the package at `path` ("/dd/..."). Throws Error naming
  // the path when a load is refused or its file is missing; no partial table
  // is returned.
  MethodTable load(std::string_view path) const;

  // The loud check of a package's rows: loads the package at `path` as load()
  // does and gives one line per fault, none when the rows are sound. A fault
  // is a name that a row refers to (Package::refers: a re-read, forward, guard
  // or step method) and that the finished table does not define as a method,
  // or a method that one package file defines twice. Each line names the
  // package file, the row's method and the name. Throws as load() does.
  std::vector<std::string> check_rows(std::string_view path) const;

  // The module file that serves a package path; throws Error on a refused path
  // (not under "/dd/", or with an empty, "." or ".." component).
  std::filesystem::path module_file(std::string_view path) const;

  const std::filesystem::path& runtime_dir() const { return runtime_dir_; }

  // Package paths relative to the runtime tree, without extension
  // ("dd/system/SYS"), sorted by bytes.
  std::vector<std::string> packages() const;
  // The one package under dd/built-in whose stem is `stem`; throws Error when
  // none or several are.
  std::string find_stem(std::string_view stem) const;

  static constexpr std::string_view kExtension = ".so";

 private:
  std::filesystem::path runtime_dir_;
};

// "dd/x/Y" or "/dd/x/Y" or a bare stem "260609" to a load path "/dd/x/Y".
std::string package_path(const Loader& loader, std::string_view name);

}  // namespace hart
