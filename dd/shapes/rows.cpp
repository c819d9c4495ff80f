/*
 * Turns table rows into package methods: the define functions register lambdas that later run the
 * row against the host. Item pairs are converted to write rows, so their writes go through
 * run_write as well. Methods that a row calls by name are reported to the package through refers
 * while the row is being defined.
 */
#include "dd/shapes/rows.hpp"

#include "dd/shapes/paced_send.hpp"
#include "dd/shapes/selector.hpp"

namespace hart::shapes {

void run_read(Host& h, const ReadSource& source, const SelectorCodes& selectors) {
  // This comes before the source is looked at, so even a row without an exchange sets its
  // selectors when it has codes.
  if (!selectors.empty()) set_selectors(h, selectors);
  switch (source.kind()) {
    case ReadSource::Kind::command: h.ReadCommand(Command{source.name()}); return;
    case ReadSource::Kind::forward: h.call(source.name()); return;
    case ReadSource::Kind::none: return;
  }
}

namespace {

Int writer_result(const Result& result) {
  if (result)
    if (const Int* integer = std::get_if<Int>(&*result)) return *integer;
  return 0;
}

}  // namespace

std::optional<Int> run_write(Host& h, const WriteRow& row) {
  if (!row.guard.empty() && result_is(h.call(row.guard), 1)) return std::nullopt;
  if (!row.selectors.empty()) set_selectors(h, row.selectors);
  if (!row.read_first.name.empty()) h.ReadCommand(row.read_first);
  // A named writer takes precedence, and the row's command and send_method are then ignored. If
  // the writer hands back 5, result is 5 and the re-reads are judged by that value.
  const Int result = !row.writer.empty() ? writer_result(h.call(row.writer))
                                          : send_through(h, row.send_method, row.command);
  run_re_reads(h, result, row.re_reads, row.when);
  if (row.then != nullptr) row.then(h);
  return result;
}

namespace {

// The lambdas copy the row because define_item passes a temporary that is gone before the method
// runs; the copied names and dispatch pointers still refer to the caller's tables.
void define_write(Package& package, const WriteRow& row) {
  if (row.back == Hands::send_result)
    package.define(row.method, [row](Host& h) { return run_write(h, row); });
  else
    package.define(row.method, [row](Host& h) { run_write(h, row); });
  for (const std::string_view name : {row.guard, row.writer, row.send_method})
    if (!name.empty()) package.refers(row.method, name);
  if (!row.selectors.empty()) package.refers(row.method, kSetVarFlag);
  refer_to_steps(package, row.method, row.re_reads);
}

}  // namespace

void define_reads(Package& package, std::span<const ReadRow> rows) {
  for (const ReadRow& row : rows)
    for (const std::string_view method : row.methods) {
      package.define(method, [&row](Host& h) { run_read(h, row.source, row.selectors); });
      if (row.source.kind() == ReadSource::Kind::forward) package.refers(method, row.source.name());
      if (!row.selectors.empty()) package.refers(method, kSetVarFlag);
    }
}

void define_writes(Package& package, std::span<const WriteRow> rows) {
  for (const WriteRow& row : rows) define_write(package, row);
}

namespace {

bool named(std::span<const std::string_view> methods, std::string_view method) {
  for (const std::string_view name : methods)
    if (name == method) return true;
  return false;
}

// Defines the item's read and write methods that `wanted` admits.
template <class Wanted>
void define_item(Package& package, const ItemPair& item, ItemPolicy table_policy, Wanted wanted) {
  if (!item.read_method.empty() && wanted(item.read_method))
    package.define(item.read_method, [&item](Host& h) { h.ReadCommand(item.read); });
  if (item.write_method.empty() || !wanted(item.write_method)) return;
  // A row's policy replaces the table's as a whole: one that gives only ReReads::never also takes
  // the default Hands::nothing, even where the table hands back the send's result.
  const ItemPolicy policy = item.policy.value_or(table_policy);
  define_write(package, WriteRow{item.write_method, item.write, item.re_reads, policy.when, policy.back});
}

}  // namespace

void define_item_pairs(Package& package, std::span<const ItemPair> items, ItemPolicy policy) {
  for (const ItemPair& item : items) define_item(package, item, policy, [](std::string_view) { return true; });
}

void define_item_methods(Package& package, std::span<const ItemPair> items, ItemPolicy policy,
                         std::span<const std::string_view> methods) {
  // The names are consulted only while defining, so that list may be temporary, unlike items; a
  // name that matches no item is passed over silently.
  for (const ItemPair& item : items)
    define_item(package, item, policy, [methods](std::string_view method) { return named(methods, method); });
}

}  // namespace hart::shapes
