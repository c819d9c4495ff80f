#pragma once
// The store of configuration files: device values kept under a name the user
// typed. Names that could reach outside the store are refused before anything
// is read or written.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/datum.hpp"

namespace hart::sim {

// The values of one configuration, by variable name.
using Snapshot = std::vector<std::pair<std::string, Datum>>;

// False for a name that is empty, "." or "..", longer than 64 bytes, or holds
// "/", "\\" or a control character.
bool config_name_is_safe(std::string_view name);

class ConfigStore {
 public:
  virtual ~ConfigStore() = default;

  // The names of the stored configurations, sorted by bytes.
  virtual std::vector<std::string> names() const = 0;
  // Replaces or creates the configuration; false when the name is refused or
  // nothing could be written (an older one of that name is then intact).
  bool save(std::string_view name, const Snapshot& values);
  // Empty when the name is refused, missing or unreadable.
  std::optional<Snapshot> load(std::string_view name) const;
  // False when the name is refused or missing.
  bool remove(std::string_view name);

 protected:
  virtual bool do_save(std::string_view name, const Snapshot& values) = 0;
  virtual std::optional<Snapshot> do_load(std::string_view name) const = 0;
  virtual bool do_remove(std::string_view name) = 0;
};

// Configurations that live for one run.
class MemoryConfigStore final : public ConfigStore {
 public:
  std::vector<std::string> names() const override;

 protected:
  bool do_save(std::string_view name, const Snapshot& values) override;
  std::optional<Snapshot> do_load(std::string_view name) const override;
  bool do_remove(std::string_view name) override;

 private:
  std::map<std::string, Snapshot, std::less<>> configs_;
};

// One file NAME.cfg per configuration in a folder, kept between runs. A save
// writes NAME.cfg.tmp in full and renames it over NAME.cfg, so a saved
// configuration is never lost to a save that breaks off.
class FolderConfigStore final : public ConfigStore {
 public:
  explicit FolderConfigStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::vector<std::string> names() const override;

  static constexpr std::string_view kExtension = ".cfg";
  static constexpr std::string_view kTemporarySuffix = ".tmp";
  static constexpr std::string_view kHeader = "hartmethods configuration 1";

 protected:
  bool do_save(std::string_view name, const Snapshot& values) override;
  std::optional<Snapshot> do_load(std::string_view name) const override;
  bool do_remove(std::string_view name) override;

 private:
  std::filesystem::path file(std::string_view name) const;
  std::filesystem::path folder_;
};

// The file content of a configuration, and back (empty on a malformed content).
std::string format_snapshot(const Snapshot& values);
std::optional<Snapshot> parse_snapshot(std::string_view content);

}  // namespace hart::sim
