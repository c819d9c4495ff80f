// The loud check of the packages' rows: every method name a row calls by name
// is defined in its package's table, and no package file defines a method twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/loader.hpp"

namespace {

using hart::Loader;

// Aliases load the library twice (once themselves, once through the package
// they load): a second load of a file is no second definition.
TEST(RowCheck, EveryPackageOfTheRuntimeTreeIsSound) {
  const Loader loader{HART_RUNTIME_DIR};
  const std::vector<std::string> packages = loader.packages();
  ASSERT_FALSE(packages.empty());
  for (const std::string& package : packages) {
    std::string faults;
    for (const std::string& fault : loader.check_rows("/" + package)) faults += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << package << faults;
  }
}

TEST(RowCheck, NamesPackageRowAndName) {
  const Loader loader{HART_TEST_RUNTIME_DIR};
  const std::string package = "/dd/built-in/Test/Checks/FFF201";
  const std::vector<std::string> expected = {
      package + ": two rows define ReadLevel",
      package + ": row ReadSpan refers to ReadMissing, which the table does not define",
      package + ": row WriteLevel refers to IsLocked, which the table does not define",
      package + ": row WriteLevel refers to ReadGone, which the table does not define",
      package + ": row WriteSpan refers to sendCmd, which the table does not define",
      package + ": row WriteSpan refers to SetVarFlag, which the table does not define",
      package + ": row WriteBlock refers to WriteBlockFields, which the table does not define",
      package + ": row ReadDetailedInfo refers to ReadNowhere, which the table does not define",
  };
  EXPECT_EQ(loader.check_rows(package), expected);
}

}  // namespace
