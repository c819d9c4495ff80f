// The loader's refusals and missing files, and package names on the command line.
#include <gtest/gtest.h>

#include "host/loader.hpp"

namespace {

using hart::Error;
using hart::Loader;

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
