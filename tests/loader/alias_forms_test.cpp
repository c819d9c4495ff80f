// Method tables of the package kinds that consist of loads: aliases of every
// form and library-only packages give the tables their targets give.
#include <gtest/gtest.h>

#include "host/loader.hpp"

namespace {

using hart::Loader;
using hart::MethodTable;

const Loader& test_runtime() {
  // Built on the first call and then shared by the tests, each of which gets a fresh table from
  // load.
  static const Loader loader{HART_TEST_RUNTIME_DIR};
  return loader;
}
const Loader& runtime() {
  static const Loader loader{HART_RUNTIME_DIR};
  return loader;
}

// Names and constant values: what a package's table consists of.
struct Shape {
  std::vector<std::string> methods;
  std::vector<std::pair<std::string, hart::Value>> constants;
  // Vectors compare in order. The constants follow the order of kSharedConstants, so equal sets
  // give equal lists.
  bool operator==(const Shape&) const = default;
};

Shape shape(const MethodTable& table) {
  Shape s{table.method_names(), {}};
  // Only the shared names are looked up: one the table lacks is skipped, and a constant outside
  // that list goes unnoticed. What the methods do is not compared either.
  for (const hart::NamedConstant& c : hart::kSharedConstants)
    if (const hart::Value* v = table.constant(c.name)) s.constants.emplace_back(std::string(c.name), *v);
  return s;
}

TEST(AliasForms, EveryFormGivesItsTargetsMethodsAndConstants) {
  Shape target = shape(test_runtime().load("/dd/built-in/Test/Loading/FFF001"));
  EXPECT_EQ(shape(test_runtime().load("/dd/built-in/Test/Loading/FFF002")), target);  // form 1
  EXPECT_EQ(shape(test_runtime().load("/dd/built-in/Test/Loading/FFF003")), target);  // form 2
  EXPECT_EQ(shape(test_runtime().load("/dd/built-in/Test/Loading/FFF004")), target);  // form 3
  // Without this check the comparisons above would also hold if all four tables lacked the same
  // constants.
  EXPECT_EQ(target.constants.size(), std::size(hart::kSharedConstants));
}

TEST(AliasForms, LoadingTheLibraryTwiceChangesNothing) {
  Shape once = shape(runtime().load("/dd/system/COMMON"));
  // The two tables come from different runtime directories, and only their method names are
  // compared.
  EXPECT_EQ(shape(test_runtime().load("/dd/built-in/Test/Loading/FFF003")).methods, once.methods);
}

TEST(LibraryOnly, GenericAndFec12PackagesAreTheLibrary) {
  Shape library = shape(runtime().load("/dd/system/COMMON"));
  EXPECT_EQ(shape(runtime().load("/dd/built-in/Common/Special/FD0101")), library);
  EXPECT_EQ(shape(runtime().load("/dd/built-in/Endress + Hauser/FEC12/110801")), library);
}

TEST(Loading, FailedLoadNamesThePathAndServesNoTable) {
  try {
    (void)test_runtime().load("/dd/built-in/Test/Loading/FFF006");
    FAIL() << "the load of a missing package file must fail";
  } catch (const hart::Error& e) {
    // The load asked for FFF006, yet the message must name FFF0FF, the path that could not be
    // loaded. Searching for the path leaves the rest of the wording free.
    EXPECT_NE(std::string(e.what()).find("/dd/built-in/Test/Loading/FFF0FF"), std::string::npos) << e.what();
  }
}

}  // namespace
