// Item command pairs under each write policy: when the re-reads run (always,
// or only after a send that did not fail) and whether the write hands back its
// send result; a row's own policy over its table's; a package that takes some
// methods of another table by name; and a read-only row.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "dd/shapes/rows.hpp"
#include "host/ids.hpp"
#include "host/loader.hpp"
#include "sim/ref_host.hpp"

namespace {

using namespace hart;
using shapes::Hands;
using shapes::ItemPair;
using shapes::ItemPolicy;
using shapes::MethodCall;
using shapes::ReReads;

HART_COMMAND(LEVEL_R);
HART_COMMAND(LEVEL_W);
HART_COMMAND(MODE_R);
HART_COMMAND(MODE_W);
HART_COMMAND(SPAN_R);
HART_COMMAND(STATUS_R);
HART_VARIABLE(VAR_MODE);

// The package statements the rows need, into a table of their own.
class TablePackage final : public Package {
 public:
  void load(std::string_view) override { ADD_FAILURE() << "the rows load nothing"; }
  void define(std::string_view name, Method method) override { table.define(name, std::move(method)); }
  void constant(std::string_view name, Value value) override { table.constant(name, value); }
  MethodTable table;
};

// The transcript of `method` on a table the rows defined, with a script.
std::string run(MethodTable table, std::string_view method, std::string_view script_text) {
  const sim::Script script = sim::parse_script(script_text, "t.script");
  sim::MemoryConfigStore configs;
  std::ostringstream out;
  sim::RefHost host(std::move(table), script, configs, sim::RunSetup{sim::Transcript(&out)});
  host.run(method, {});
  return out.str();
}

constexpr shapes::DispatchCase kByModeCases[] = {{2, {STATUS_R}}};
constexpr shapes::Dispatch kByMode{VAR_MODE, kByModeCases};

// A re-read by method, a command and a mode dispatch, in this order.
constexpr ItemPair kLevel[] = {
    {"ReadLevel", LEVEL_R, "WriteLevel", LEVEL_W, {MethodCall{"ReadLevel"}, SPAN_R, kByMode}},
};

TEST(ItemPairs, EachPolicyDecidesTheReReadsAndTheResult) {
  const std::string re_reads = "ReadCommand LEVEL_R -> 0x00\nReadCommand SPAN_R -> 0x00\nReadCommand STATUS_R -> 0x00\n";
  const std::string sent = "send_command LEVEL_W -> 0x00\n";
  const std::string failed = "send_command LEVEL_W -> 0x80\n";
  struct Case {
    ItemPolicy policy;
    std::string_view send_result;
    std::string expected;
  };
  const Case cases[] = {
      {{ReReads::always, Hands::nothing}, "0", sent + re_reads + "return\n"},
      {{ReReads::always, Hands::nothing}, "0x80", failed + re_reads + "return\n"},
      {{ReReads::after_success, Hands::nothing}, "0", sent + re_reads + "return\n"},
      {{ReReads::after_success, Hands::nothing}, "0x80", failed + "return\n"},
      {{ReReads::always, Hands::send_result}, "0", sent + re_reads + "return 0\n"},
      {{ReReads::always, Hands::send_result}, "0x80", failed + re_reads + "return 128\n"},
      {{ReReads::after_success, Hands::send_result}, "0", sent + re_reads + "return 0\n"},
      {{ReReads::after_success, Hands::send_result}, "0x80", failed + "return 128\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TablePackage package;
    shapes::define_item_pairs(package, kLevel, c.policy);
    const std::string script = "set VAR_MODE 2\nresult LEVEL_W " + std::string(c.send_result) + "\n";
    EXPECT_EQ(run(std::move(package.table), "WriteLevel", script), c.expected);
  }
}

// A row with a policy of its own keeps it under a table of another policy.
constexpr ItemPolicy kReturnAtOnce{ReReads::after_success, Hands::send_result};
constexpr ItemPair kMixed[] = {
    {"ReadLevel", LEVEL_R, "WriteLevel", LEVEL_W, {SPAN_R}},
    {"ReadMode", MODE_R, "WriteMode", MODE_W, {SPAN_R}, kReturnAtOnce},
};

TEST(ItemPairs, ARowsOwnPolicyHoldsOverTheTables) {
  TablePackage package;
  shapes::define_item_pairs(package, kMixed, ItemPolicy{});
  const MethodTable table = package.table;
  EXPECT_EQ(run(table, "WriteLevel", "result LEVEL_W 0x80\n"),
            "send_command LEVEL_W -> 0x80\nReadCommand SPAN_R -> 0x00\nreturn\n");
  EXPECT_EQ(run(table, "WriteMode", "result MODE_W 0x80\n"), "send_command MODE_W -> 0x80\nreturn 128\n");
}

constexpr std::string_view kTaken[] = {"ReadLevel", "WriteMode"};
constexpr std::string_view kMisspelt[] = {"ReadLevel", "WriteModes"};
static_assert(shapes::item_methods_exist(kMixed, kTaken));
static_assert(!shapes::item_methods_exist(kMixed, kMisspelt));

TEST(ItemPairs, MethodsTakenByNameAreTheOnlyOnesDefined) {
  TablePackage package;
  shapes::define_item_methods(package, kMixed, ItemPolicy{}, kTaken);
  EXPECT_EQ(package.table.method_names(), (std::vector<std::string>{"ReadLevel", "WriteMode"}));
  // The taken write keeps its row's policy.
  EXPECT_EQ(run(package.table, "WriteMode", "result MODE_W 0x80\n"), "send_command MODE_W -> 0x80\nreturn 128\n");
}

// A read-only item's row ends after its read: no write method comes with it.
constexpr ItemPair kReadOnly[] = {{"ReadSpan", SPAN_R}};

TEST(ItemPairs, AReadOnlyRowDefinesItsReadAlone) {
  TablePackage package;
  shapes::define_item_pairs(package, kReadOnly, ItemPolicy{});
  EXPECT_EQ(package.table.method_names(), (std::vector<std::string>{"ReadSpan"}));
  EXPECT_EQ(run(package.table, "ReadSpan", ""), "ReadCommand SPAN_R -> 0x00\nreturn\n");
}

}  // namespace
