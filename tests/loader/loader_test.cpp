// The loader's refusals and missing files, and package names on the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/loader.hpp"

namespace {

using hart::Error;
using hart::Loader;
namespace fs = std::filesystem;

std::string load_error(const Loader& loader, std::string_view path) {
  try {
    (void)loader.load(path);
  } catch (const Error& e) {
    return e.what();
  }
  return "loaded";
}

TEST(Loader, RefusesPathsOutsideTheRuntimeTree) {
  const Loader loader{HART_RUNTIME_DIR};
  for (std::string_view path : {"dd/system/COMMON", "/etc/passwd", "/dd/../etc/x", "/dd/system/../../x",
                                "/dd//system/COMMON", "/dd/./system/COMMON", "/dd/system/"}) {
    EXPECT_NE(load_error(loader, path).find("refused"), std::string::npos) << path;
  }
}

TEST(Loader, MissingFileNamesThePath) {
  const Loader loader{HART_RUNTIME_DIR};
  EXPECT_NE(load_error(loader, "/dd/built-in/Nobody/None/000000").find("/dd/built-in/Nobody/None/000000"),
            std::string::npos);
  const Loader empty{"/nonexistent-runtime"};
  EXPECT_NE(load_error(empty, "/dd/system/COMMON").find("/dd/system/COMMON"), std::string::npos);
  EXPECT_TRUE(empty.packages().empty());
}

TEST(Loader, RefusesAModuleOfAnotherInterfaceVersion) {
  const Loader loader{HART_FOREIGN_RUNTIME_DIR};
  const std::string file = std::string(HART_FOREIGN_RUNTIME_DIR) + "/dd/built-in/Test/Foreign/";
  const std::string ours = std::to_string(hart::kInterfaceVersion);
  EXPECT_EQ(load_error(loader, "/dd/built-in/Test/Foreign/FFF601"),
            "load of \"/dd/built-in/Test/Foreign/FFF601\": " + file +
                "FFF601.so was built against host interface version none, this host's is " + ours);
  EXPECT_EQ(load_error(loader, "/dd/built-in/Test/Foreign/FFF602"),
            "load of \"/dd/built-in/Test/Foreign/FFF602\": " + file + "FFF602.so was built against host interface version " +
                std::to_string(hart::kInterfaceVersion + 1) + ", this host's is " + ours);
}

// A runtime tree of its own for each damaged copy of the system methods'
// module, since the dynamic loader knows a module it opened by its path.
class DamagedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("hart-damaged-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    std::ifstream in(fs::path(HART_RUNTIME_DIR) / "dd/system/SYS.so", std::ios::binary);
    whole_.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(whole_.size(), 20480u);
  }
  void TearDown() override { fs::remove_all(root_); }
  // The tree NAME whose SYS module is `content`.
  Loader tree(const std::string& name, const std::string& content) {
    const fs::path dir = root_ / name / "dd/system";
    fs::create_directories(dir);
    std::ofstream(dir / "SYS.so", std::ios::binary) << content;
    return Loader(root_ / name);
  }
  fs::path root_;
  std::string whole_;
};

TEST_F(DamagedModule, AModuleThatIsNotWholeIsRefusedNamingItsFile) {
  const std::size_t size = whole_.size();
  for (std::size_t cut : {std::size_t{1536}, std::size_t{4096}, std::size_t{20480}, size / 2, size - 64, size - 3,
                          size - 1}) {
    const std::string name = "cut-" + std::to_string(cut);
    const std::string error = load_error(tree(name, whole_.substr(0, cut)), "/dd/system/SYS");
    EXPECT_NE(error.find((root_ / name / "dd/system/SYS.so").string() + " is no whole package module: it is cut short"),
              std::string::npos)
        << error;
  }
  EXPECT_EQ(load_error(tree("whole", whole_), "/dd/system/SYS"), "loaded");
}

TEST_F(DamagedModule, AForeignFileIsRefusedSayingWhatItIs) {
  std::string other_class = whole_, other_machine = whole_, not_shared = whole_;
  other_class[4] = other_class[4] == 2 ? 1 : 2;  // EI_CLASS
  other_machine[18] = static_cast<char>(other_machine[18] + 1);  // e_machine, low byte
  not_shared[16] = 2;  // e_type: an executable
  const struct {
    const char* name;
    std::string content;
    const char* why;
  } cases[] = {
      {"text", "not a module\n", "it is no ELF module"},
      {"empty", "", "it is no ELF module"},
      {"class", other_class, "it is an ELF module for another machine"},
      {"machine", other_machine, "it is an ELF module for another machine"},
      {"executable", not_shared, "it is no shared module"},
  };
  for (const auto& c : cases) {
    const std::string error = load_error(tree(c.name, c.content), "/dd/system/SYS");
    EXPECT_NE(error.find(std::string("SYS.so is no whole package module: ") + c.why), std::string::npos)
        << c.name << ": " << error;
  }
}

TEST(PackageNames, PathsAndStemsBecomeLoadPaths) {
  const Loader loader{HART_RUNTIME_DIR};
  EXPECT_EQ(hart::package_path(loader, "dd/system/COMMON"), "/dd/system/COMMON");
  EXPECT_EQ(hart::package_path(loader, "FD0101"), "/dd/built-in/Common/Special/FD0101");
  EXPECT_THROW(hart::package_path(loader, "000000"), Error);
  const auto packages = loader.packages();
  EXPECT_TRUE(std::is_sorted(packages.begin(), packages.end()));
  EXPECT_NE(std::find(packages.begin(), packages.end(), "dd/system/COMMON"), packages.end());
}

}  // namespace
