#pragma once
// The store of configuration files: device values kept under a name the user
// typed. Names that could reach outside the store, or that the list of names
// could not carry, are refused before anything is read or written.
#include <cstdint>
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
// "/", "\\", ";" (the separator of the list of names) or a control character.
bool config_name_is_safe(std::string_view name);

// What a store holds: the names of its configurations that load, sorted by
// bytes; each stored file that does not read as a configuration, with why
// ("DIR/x.cfg:2: ..."); and, when the store cannot be listed at all, why
// (then `names` is empty and means nothing).
struct Listing {
  std::vector<std::string> names;
  std::vector<std::string> skipped;
  std::optional<std::string> failure;
};

class ConfigStore {
 public:
  virtual ~ConfigStore() = default;

  virtual Listing list() const = 0;
  // The names of list(): none when the store cannot be listed.
  std::vector<std::string> names() const { return list().names; }
  // Replaces or creates the configuration; false when the name is refused,
  // a file of that name is no configuration, or nothing could be written (an
  // older file of that name is then intact).
  bool save(std::string_view name, const Snapshot& values);
  // Empty when the name is refused, missing or unreadable.
  std::optional<Snapshot> load(std::string_view name) const;
  // False when the name is refused, missing, or not a configuration.
  bool remove(std::string_view name);

  // The same, saying in `why` what failed (a file and line where one is at fault).
  bool save(std::string_view name, const Snapshot& values, std::string& why);
  std::optional<Snapshot> load(std::string_view name, std::string& why) const;
  bool remove(std::string_view name, std::string& why);

 protected:
  virtual bool do_save(std::string_view name, const Snapshot& values, std::string& why) = 0;
  virtual std::optional<Snapshot> do_load(std::string_view name, std::string& why) const = 0;
  virtual bool do_remove(std::string_view name, std::string& why) = 0;
};

// Configurations that live for one run.
class MemoryConfigStore final : public ConfigStore {
 public:
  Listing list() const override;

 protected:
  bool do_save(std::string_view name, const Snapshot& values, std::string& why) override;
  std::optional<Snapshot> do_load(std::string_view name, std::string& why) const override;
  bool do_remove(std::string_view name, std::string& why) override;

 private:
  std::map<std::string, Snapshot, std::less<>> configs_;
};

// One file NAME.cfg per configuration in a folder, kept between runs and
// shared by runs at the same time. A save writes a temporary file of its own
// (created exclusively, never named *.cfg), syncs it, renames it over NAME.cfg
// and syncs the folder: a reader sees the old file or the new one, whole,
// whatever other saves run or die meanwhile. A temporary file left by a save
// that died is never listed or loaded, and is removed by the next save or
// list that finds no save running: every save holds a shared lock (flock) on
// the folder while its temporary file exists, and the removal takes the
// exclusive lock without waiting. A NAME.cfg without any write permission is
// the user's to keep: neither replaced nor removed.
class FolderConfigStore final : public ConfigStore {
 public:
  explicit FolderConfigStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
  Listing list() const override;

  // Empty when `folder` is a folder in which files can be created; else why not.
  static std::optional<std::string> unusable(const std::filesystem::path& folder);

  static constexpr std::string_view kExtension = ".cfg";
  static constexpr std::string_view kTemporarySuffix = ".tmp";
  static constexpr std::string_view kHeader = "hartmethods configuration 1";

 protected:
  bool do_save(std::string_view name, const Snapshot& values, std::string& why) override;
  std::optional<Snapshot> do_load(std::string_view name, std::string& why) const override;
  bool do_remove(std::string_view name, std::string& why) override;

 private:
  std::filesystem::path file(std::string_view name) const;
  // Removes the temporary files of saves that died, when the lock on the
  // folder (`folder_fd`) shows that no save runs; leaves the descriptor
  // holding the shared lock of a save when `for_save`.
  void remove_leftovers(int folder_fd, bool for_save) const;
  std::filesystem::path folder_;
  std::uint64_t saves_ = 0;  // tells apart the temporary files of this store's saves
};

// The file content of a configuration, and back. A content that does not
// read as a configuration gives nothing, and `why` names its line.
std::string format_snapshot(const Snapshot& values);
std::optional<Snapshot> parse_snapshot(std::string_view content);
std::optional<Snapshot> parse_snapshot(std::string_view content, std::string& why);

}  // namespace hart::sim
