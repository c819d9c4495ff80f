// The configuration-file store: refused names touch nothing, a save replaces
// a file only when the new content is complete, values keep their kinds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "sim/config_store.hpp"

namespace {

using hart::Int;
using hart::Real;
using hart::sim::config_name_is_safe;
using hart::sim::FolderConfigStore;
using hart::sim::MemoryConfigStore;
using hart::sim::Snapshot;
namespace fs = std::filesystem;

// Each test runs in its own directory, named after the process id and the test, so that test
// processes running side by side do not see each other's files.
class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() /
            ("hart-configs-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left files under a reused process id, and the
    // entry counts need an empty start.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  void TearDown() override { fs::remove_all(path_); }
  // Counts whatever lies directly in the folder, subdirectories and temporary files included, so a
  // leftover of a save shows up.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
  }
  fs::path path_;
};

// One value of each kind: an integer of 2^32, which 32 bits cannot hold, a real without a
// fraction, which would turn into an integer if its kind were lost, and a text with quotes and a
// line break.
const Snapshot kValues = {{"VAR_I", Int{0x1'0000'0000}}, {"VAR_R", Real{4.0}}, {"VAR_T", std::string("a \"b\"\nc")}};

TEST(ConfigName, UnsafeNamesAreRefused) {
  const std::string too_long(65, 'x');
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "tab\there", "nl\n", "\x7f", too_long})
    EXPECT_FALSE(config_name_is_safe(name)) << name;
  // Length is the boundary here: 64 characters pass, and the 65 above are refused.
  const std::string longest(64, 'x');
  // Only the exact names "." and ".." are refused for their dots. Bytes above 0x7F pass, as the
  // non-ASCII name shows, while 0x7F itself does not.
  for (const std::string& name : std::vector<std::string>{"plant 1", "...", ".hidden", "配置", longest})
    EXPECT_TRUE(config_name_is_safe(name)) << name;
}

TEST_F(Folder, RefusedNamesWriteNothing) {
  FolderConfigStore store(path_);
  for (std::string_view name : {"", "..", "../escape", "a/b", "x\\y"}) {
    EXPECT_FALSE(store.save(name, kValues)) << name;
    EXPECT_FALSE(store.load(name)) << name;
    EXPECT_FALSE(store.remove(name)) << name;
  }
  EXPECT_EQ(entries(), 0u);
  // "../escape" would land beside the folder, where entries() cannot see it.
  EXPECT_FALSE(fs::exists(path_.parent_path() / "escape.cfg"));
}

TEST_F(Folder, ValuesComeBackWithTheirKindsAndNamesAreSorted) {
  FolderConfigStore store(path_);
  ASSERT_TRUE(store.save("b", kValues));
  ASSERT_TRUE(store.save("a b", {}));
  // A second store over the same folder has to read the files, so nothing kept in memory by the
  // first can answer.
  EXPECT_EQ(FolderConfigStore(path_).names(), (std::vector<std::string>{"a b", "b"}));
  EXPECT_EQ(FolderConfigStore(path_).load("b"), kValues);
  EXPECT_TRUE(store.remove("b"));
  EXPECT_FALSE(store.remove("b"));  // a missing name
  EXPECT_FALSE(store.load("b"));
  EXPECT_EQ(store.names(), (std::vector<std::string>{"a b"}));
}

TEST_F(Folder, SaveThatCannotCompleteKeepsTheOldFile) {
  FolderConfigStore store(path_);
  ASSERT_TRUE(store.save("plant", kValues));
  // The temporary file cannot be created: the save fails before the rename.
  fs::create_directory(path_ / "plant.cfg.tmp");
  EXPECT_FALSE(store.save("plant", {{"VAR_I", Int{1}}}));
  EXPECT_EQ(store.load("plant"), kValues);
  fs::remove(path_ / "plant.cfg.tmp");
  ASSERT_TRUE(store.save("plant", {{"VAR_I", Int{1}}}));
  EXPECT_EQ(store.load("plant"), (Snapshot{{"VAR_I", Int{1}}}));
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(Folder, MalformedFileLoadsAsMissing) {
  // Content that cannot be parsed gives an empty result, not an exception.
  std::ofstream(path_ / "bad.cfg") << "not a configuration\n";
  EXPECT_FALSE(FolderConfigStore(path_).load("bad"));
}

TEST(MemoryStore, KeepsReplacesAndRemoves) {
  MemoryConfigStore store;
  EXPECT_TRUE(store.names().empty());
  ASSERT_TRUE(store.save("z", kValues));
  ASSERT_TRUE(store.save("z", {}));
  // An empty snapshot is still a stored configuration: load gives a value that holds nothing, and
  // the earlier values are replaced, not merged.
  EXPECT_EQ(store.load("z"), Snapshot{});
  EXPECT_FALSE(store.save("..", kValues));
  EXPECT_FALSE(store.remove("missing"));
  EXPECT_TRUE(store.remove("z"));
  EXPECT_TRUE(store.names().empty());
}

}  // namespace
