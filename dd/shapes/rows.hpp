#pragma once
// Read and write rows: the one shape of every plain read method and every
// write method of a package. A package declares them as constexpr tables in
// the order its description gives and defines each table with one call:
//
//   constexpr shapes::ReadRow kReads[] = {
//       // methods                       source
//       {{"ReadSensorInfo"},             UNIVERSAL_COMMAND_14},
//       {{"ReadUpperLimit", "ReadLowerLimit"}, shapes::kNoExchange},  // the group read brings them
//       {{"ReadAccessCode"},             shapes::Forward{"ReadLanguage"}},
//       {{"ReadLanguage"},               READ_LANGUAGE, {0x066401, 0x066E01}},  // selector codes first
//   };
//   constexpr shapes::WriteRow kWrites[] = {
//       // method          command             re-reads                                   when
//       {"WritePvUnit",     COMMON_COMMAND_44,  {UNIVERSAL_COMMAND_1, MethodCall{"ReadRange"}}, ReReads::after_success},
//       {"WriteLanguage",   WRITE_LANGUAGE,     {}, ReReads::never, Hands::send_result, {0x066401}},
//       {.method = "WriteFD", .command = PRIVATE_COMMAND_189, .read_first = PRIVATE_COMMAND_188},
//       {.method = "WriteTag", .command = COMMAND_130_0E, .guard = "IsWriteProtection"},
//       {.method = "WriteRatedTravel", .guard = "IsWriteProtection", .writer = "Write0001"},
//   };
//   shapes::define_reads(package, kReads);
//   shapes::define_writes(package, kWrites);
//
// Selector codes go through the package's SetVarFlag (dd/shapes/selector.hpp),
// which the package defines first. Rows must live in static storage: the
// defined methods refer to them.
#include <optional>
#include <span>
#include <string_view>

#include "dd/shapes/fixed_list.hpp"
#include "dd/shapes/steps.hpp"
#include "host/method.hpp"

namespace hart::shapes {

// Selector codes of one command, selector 1 first (at most six; the other
// selectors are passed 0 and keep their codes).
using SelectorCodes = FixedList<Int, 6>;

// A read method that makes another read method's exchange by calling it by name.
struct Forward {
  std::string_view target;
};

// A read method with an empty body: a sibling's read, or a split, brings its value.
struct NoExchange {};
inline constexpr NoExchange kNoExchange{};

// Where a read method's value comes from.
class ReadSource {
 public:
  enum class Kind { command, none, forward };

  constexpr ReadSource(Command command) : name_{command.name} {}  // NOLINT(google-explicit-constructor)
  constexpr ReadSource(Forward forward) : name_{forward.target}, kind_{Kind::forward} {}  // NOLINT
  constexpr ReadSource(NoExchange) : kind_{Kind::none} {}  // NOLINT(google-explicit-constructor)

  constexpr Kind kind() const { return kind_; }
  // The read command, or the forward's target.
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
  Kind kind_ = Kind::command;
};

// One read row: every method named makes the same exchange (its own, each
// time it is called). Results are not tested.
struct ReadRow {
  FixedList<std::string_view, 6> methods;
  ReadSource source;
  SelectorCodes selectors{};  // set through SetVarFlag before the read
};

// What a write method hands back.
enum class Hands {
  nothing,
  send_result,  // the send's result, the failure result included
};

// One write row. The method runs, in this order: the guard (called by name; a
// result of 1 refuses, and nothing else happens), the selector codes, the read
// first (ReadCommand of the block, whose reply keeps the value the user just
// edited, so the write carries the block's other values as the device holds
// them), the send (send_command, or the package's paced-send method named by
// `send_method`, dd/shapes/paced_send.hpp), the re-reads as `when` admits the
// result, and last the row's own step `then`, whatever the send gave (a shadow
// copy that follows the values just sent, a redraw).
// A row with a writer calls that method by name in place of the send (a
// block or packed writer that tests its own send); its integer result counts
// as the send's, and no result counts as 0.
struct WriteRow {
  std::string_view method;
  Command command{};  // none in a row that calls a writer
  Steps re_reads{};
  ReReads when = ReReads::never;
  Hands back = Hands::nothing;
  SelectorCodes selectors{};
  Command read_first{};
  std::string_view guard{};
  std::string_view writer{};
  void (*then)(Host&) = nullptr;
  std::string_view send_method{};
};

// Runs the row's read.
void run_read(Host& h, const ReadSource& source, const SelectorCodes& selectors = {});
// Runs the row's write; the send's result, or nothing when the guard refused.
std::optional<Int> run_write(Host& h, const WriteRow& row);

void define_reads(Package& package, std::span<const ReadRow> rows);
void define_writes(Package& package, std::span<const WriteRow> rows);

// The write policy that a package's (or a table's) item pairs share.
struct ItemPolicy {
  ReReads when = ReReads::always;
  Hands back = Hands::nothing;
};

// An item command pair: the item's read method reads `<item>_R`, its write
// method sends `<item>_W`, then the item's re-reads. A read-only item has no
// write method (its row ends after the read: `{"ReadSum", SUM_R}`); an item
// written only has no read method. A row with a policy of its own writes by it
// instead of the table's.
struct ItemPair {
  std::string_view read_method;  // empty: no read method
  Command read;
  std::string_view write_method{};  // empty: no write method
  Command write{};
  Steps re_reads{};
  std::optional<ItemPolicy> policy{};
};

void define_item_pairs(Package& package, std::span<const ItemPair> items, ItemPolicy policy);

// Defines only the methods named in `methods` (read or write methods of
// `items`), each as define_item_pairs defines it: a package that shares some
// methods of another model's table takes them from that table's rows.
void define_item_methods(Package& package, std::span<const ItemPair> items, ItemPolicy policy,
                         std::span<const std::string_view> methods);

// True when every name in `methods` is a read or write method of `items`
// (for a static_assert beside a define_item_methods call).
constexpr bool item_methods_exist(std::span<const ItemPair> items, std::span<const std::string_view> methods) {
  for (const std::string_view method : methods) {
    bool found = false;
    for (const ItemPair& item : items)
      if (!method.empty() && (item.read_method == method || item.write_method == method)) found = true;
    if (!found) return false;
  }
  return true;
}

}  // namespace hart::shapes
