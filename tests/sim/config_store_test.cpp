// The configuration-file store: refused names touch nothing, a save replaces
// a file only when the new content is complete, values keep their kinds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "sim/config_store.hpp"
#include "sim/script.hpp"

namespace {

using hart::Int;
using hart::Real;
using hart::sim::config_name_is_safe;
using hart::sim::FolderConfigStore;
using hart::sim::MemoryConfigStore;
using hart::sim::Snapshot;
namespace fs = std::filesystem;

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() /
            ("hart-configs-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  void TearDown() override { fs::remove_all(path_); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
  }
  fs::path path_;
};

const Snapshot kValues = {{"VAR_I", Int{0x1'0000'0000}}, {"VAR_R", Real{4.0}}, {"VAR_T", std::string("a \"b\"\nc")}};

TEST(ConfigName, UnsafeNamesAreRefused) {
  const std::string too_long(65, 'x');
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "a;b", ";", "tab\there", "nl\n", "\x7f", too_long})
    EXPECT_FALSE(config_name_is_safe(name)) << name;
  const std::string longest(64, 'x');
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
  EXPECT_FALSE(fs::exists(path_.parent_path() / "escape.cfg"));
}

TEST_F(Folder, ValuesComeBackWithTheirKindsAndNamesAreSorted) {
  FolderConfigStore store(path_);
  ASSERT_TRUE(store.save("b", kValues));
  ASSERT_TRUE(store.save("a b", {}));
  EXPECT_EQ(FolderConfigStore(path_).names(), (std::vector<std::string>{"a b", "b"}));
  EXPECT_EQ(FolderConfigStore(path_).load("b"), kValues);
  EXPECT_TRUE(store.remove("b"));
  EXPECT_FALSE(store.remove("b"));  // a missing name
  EXPECT_FALSE(store.load("b"));
  EXPECT_EQ(store.names(), (std::vector<std::string>{"a b"}));
}

TEST_F(Folder, SaveThatCannotCompleteSaysWhyAndLeavesNoTemporaryFile) {
  FolderConfigStore store(path_);
  // A folder stands where the file would go: the rename over it fails.
  fs::create_directory(path_ / "plant.cfg");
  std::string why;
  EXPECT_FALSE(store.save("plant", kValues, why));
  EXPECT_NE(why.find("cannot write " + (path_ / "plant.cfg").string()), std::string::npos) << why;
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(store.names().empty());
}

TEST_F(Folder, FilesThatAreNoConfigurationAreNotListedLoadedReplacedOrRemoved) {
  FolderConfigStore store(path_);
  ASSERT_TRUE(store.save("good", kValues));
  std::ofstream(path_ / "notes.cfg") << "not a configuration\n";
  std::ofstream(path_ / "cut.cfg") << "hartmethods configuration 1\nVAR_A int 1\nVAR_B real\n";
  std::ofstream(path_ / ".good.cfg.1-1-00.tmp") << "hartmethods configuration 1\n";  // a dead save's leftover
  EXPECT_EQ(store.names(), (std::vector<std::string>{"good"}));
  std::string why;
  EXPECT_FALSE(store.load("notes", why));
  EXPECT_EQ(why, (path_ / "notes.cfg").string() +
                     ":1: not a configuration (the first line is not \"hartmethods configuration 1\")");
  EXPECT_FALSE(store.remove("cut", why));
  EXPECT_EQ(why, (path_ / "cut.cfg").string() + ":3: not a line VARIABLE int|real|text VALUE");
  EXPECT_TRUE(fs::exists(path_ / "cut.cfg"));
  // A save under such a name would destroy a file that is not the store's.
  EXPECT_FALSE(store.save("notes", kValues, why));
  EXPECT_EQ(why, (path_ / "notes.cfg").string() +
                     ":1: not a configuration (the first line is not \"hartmethods configuration 1\"); it is left as "
                     "it is");
  std::ifstream notes(path_ / "notes.cfg");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "not a configuration\n");
  EXPECT_EQ(entries(), 4u);  // no temporary file left either
  EXPECT_FALSE(store.load("missing", why));
  EXPECT_EQ(why, "no file " + (path_ / "missing.cfg").string());
  EXPECT_FALSE(store.load("a;b", why));
  EXPECT_EQ(why, "no configuration can be named \"a;b\"");
}

// A configuration holds values a user could type: a non-finite real makes the
// file no configuration, naming its line.
TEST(ConfigContent, ANonFiniteRealIsNoConfiguration) {
  for (const char* value : {"nan", "inf", "-inf", "-nan", "infinity"}) {
    std::string why;
    EXPECT_FALSE(hart::sim::parse_snapshot(std::string("hartmethods configuration 1\nVAR_A int 1\nVAR_R real ") + value +
                                               "\n",
                                           why))
        << value;
    EXPECT_EQ(why, std::string("3: ") + value + " is no finite real");
  }
}

// A configuration file is read up to the bound of every input, and no save
// writes one larger.
TEST_F(Folder, AConfigurationPastTheBoundIsNeitherReadNorWritten) {
  FolderConfigStore store(path_);
  std::ofstream(path_ / "big.cfg") << "hartmethods configuration 1\nVAR_T text \""
                                   << std::string(hart::sim::kLargestInput, 'x') << "\"\n";
  std::string why;
  EXPECT_FALSE(store.load("big", why));
  EXPECT_EQ(why, (path_ / "big.cfg").string() + ": too large (more than 1048576 bytes)");
  EXPECT_FALSE(store.save("huge", {{"VAR_T", std::string(hart::sim::kLargestInput, 'x')}}, why));
  EXPECT_EQ(why, "the configuration would be too large (more than 1048576 bytes)");
  EXPECT_FALSE(fs::exists(path_ / "huge.cfg"));
}

// What the store cannot do it says: a folder it cannot list is a failure,
// not an empty list, and each file it does not offer is named with why.
TEST_F(Folder, AListSaysWhatItLeftOutAndWhenItCannotBeMade) {
  FolderConfigStore store(path_);
  ASSERT_TRUE(store.save("good", kValues));
  std::ofstream(path_ / "notes.cfg") << "not a configuration\n";
  std::ofstream(path_ / "nan.cfg") << "hartmethods configuration 1\nVAR_R real nan\n";
  hart::sim::Listing listing = store.list();
  EXPECT_EQ(listing.names, (std::vector<std::string>{"good"}));
  EXPECT_EQ(listing.skipped, (std::vector<std::string>{
                                 (path_ / "nan.cfg").string() + ":2: nan is no finite real",
                                 (path_ / "notes.cfg").string() +
                                     ":1: not a configuration (the first line is not \"hartmethods configuration 1\")",
                             }));
  EXPECT_FALSE(listing.failure);
  fs::remove_all(path_);
  listing = store.list();
  EXPECT_TRUE(listing.names.empty());
  EXPECT_EQ(listing.failure, "cannot list the folder " + path_.string() + ": No such file or directory");
}

TEST_F(Folder, ConfigurationsWithCrlfLineEndsRead) {
  std::ofstream(path_ / "dos.cfg") << "hartmethods configuration 1\r\nVAR_I int 7\r\n\r\nVAR_T text \"a b\"\r\n";
  FolderConfigStore store(path_);
  EXPECT_EQ(store.load("dos"), (Snapshot{{"VAR_I", Int{7}}, {"VAR_T", std::string("a b")}}));
  EXPECT_EQ(store.names(), (std::vector<std::string>{"dos"}));
}

// A save leaves a configuration the user made read-only as it is, even as
// root; a delete asked for by name removes it like any other.
TEST_F(Folder, AReadOnlyConfigurationIsNotReplaced) {
  FolderConfigStore store(path_);
  ASSERT_TRUE(store.save("kept", kValues));
  fs::permissions(path_ / "kept.cfg", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string why;
  EXPECT_FALSE(store.save("kept", {}, why));
  EXPECT_EQ(why, (path_ / "kept.cfg").string() + " is read-only; it is left as it is");
  EXPECT_EQ(store.load("kept"), kValues);
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(store.remove("kept", why));
  EXPECT_EQ(entries(), 0u);
}

// A dead save's temporary file goes once no save runs, that is once the
// folder's lock is free; a running save's (its lock held) stays.
TEST_F(Folder, TemporaryFilesOfDeadSavesAreRemovedWhenNoSaveRuns) {
  const fs::path dead = path_ / ".plant.cfg.4242-1-00000000deadbeef.tmp";
  const fs::path probe = path_ / ".probe.77-0-0123456789abcdef.tmp";
  const fs::path not_ours = path_ / ".plant.cfg.notes.tmp";
  for (const fs::path& file : {dead, probe, not_ours}) std::ofstream(file) << "hartmethods configuration 1\n";
  FolderConfigStore store(path_);
  {
    // Another run's save in progress holds the shared lock.
    const int running = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_SH), 0);
    ASSERT_TRUE(store.save("a", kValues));
    EXPECT_EQ(store.names(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(probe));
    ::close(running);
  }
  EXPECT_EQ(store.names(), (std::vector<std::string>{"a"}));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(probe));
  EXPECT_TRUE(fs::exists(not_ours));
  std::ofstream(dead) << "";
  ASSERT_TRUE(store.save("b", kValues));
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_EQ(entries(), 3u);  // a.cfg, b.cfg and the file that is no temporary file of the store
}

TEST(FolderCheck, AFileOrAFolderWithoutRoomIsUnusable) {
  EXPECT_FALSE(FolderConfigStore::unusable(fs::temp_directory_path()));
  EXPECT_EQ(FolderConfigStore::unusable("/nonexistent-folder"), "there is no folder /nonexistent-folder");
  EXPECT_EQ(FolderConfigStore::unusable("/proc/self/status"), "/proc/self/status is no folder");
  // No file can be created in /proc, not even by root.
  const auto why = FolderConfigStore::unusable("/proc");
  ASSERT_TRUE(why);
  EXPECT_TRUE(why->starts_with("no file can be created in the folder /proc: ")) << *why;
}

// Savers of one name at once, some killed in the middle of a save: every read
// of the file meanwhile, and the file after each round, is one saver's whole
// content; no save that ran to its end failed; no temporary file is listed.
TEST_F(Folder, ParallelSaversSomeKilledNeverLeaveABrokenFile) {
  constexpr int kRounds = 3;
  constexpr int kSavers = 20;
  constexpr int kSavesEach = 6;
  // Each saver's own content, large enough for several writes per save.
  auto content_of = [](int saver) {
    Snapshot values;
    for (int i = 0; i < 2000; ++i)
      values.emplace_back("VAR_" + std::to_string(10000 + i), std::string(100, static_cast<char>('A' + saver)));
    return values;
  };
  std::vector<Snapshot> contents;
  for (int saver = 0; saver < kSavers; ++saver) contents.push_back(content_of(saver));
  auto whole = [&](const std::optional<Snapshot>& read) {
    return read && std::find(contents.begin(), contents.end(), *read) != contents.end();
  };

  std::mt19937 random(12345);
  for (int round = 0; round < kRounds; ++round) {
    std::vector<pid_t> savers;
    for (int saver = 0; saver < kSavers; ++saver) {
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        FolderConfigStore store(path_);
        bool all_saved = true;
        for (int i = 0; i < kSavesEach; ++i) all_saved = store.save("plant", contents[saver]) && all_saved;
        ::_exit(all_saved ? 0 : 1);
      }
      savers.push_back(pid);
    }
    // Read while they save, and kill every other saver after a while.
    FolderConfigStore reader(path_);
    int reads = 0, whole_reads = 0;
    for (int saver = 0; saver < kSavers; ++saver) {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      if (saver % 2 == 1) ::kill(savers[saver], SIGKILL);
      if (fs::exists(path_ / "plant.cfg")) {
        ++reads;
        whole_reads += whole(reader.load("plant")) ? 1 : 0;
      }
    }
    for (int saver = 0; saver < kSavers; ++saver) {
      int status = 0;
      ASSERT_EQ(::waitpid(savers[saver], &status, 0), savers[saver]);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "saver " << saver << " round " << round;
    }
    EXPECT_EQ(whole_reads, reads) << "round " << round;
    EXPECT_TRUE(whole(reader.load("plant"))) << "round " << round;
    EXPECT_EQ(reader.names(), (std::vector<std::string>{"plant"})) << "round " << round;
  }
}

TEST(MemoryStore, KeepsReplacesAndRemoves) {
  MemoryConfigStore store;
  EXPECT_TRUE(store.names().empty());
  ASSERT_TRUE(store.save("z", kValues));
  ASSERT_TRUE(store.save("z", {}));
  EXPECT_EQ(store.load("z"), Snapshot{});
  EXPECT_FALSE(store.save("..", kValues));
  EXPECT_FALSE(store.remove("missing"));
  EXPECT_TRUE(store.remove("z"));
  EXPECT_TRUE(store.names().empty());
}

}  // namespace
