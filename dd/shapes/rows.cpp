#include "dd/shapes/rows.hpp"

#include "dd/shapes/paced_send.hpp"
#include "dd/shapes/selector.hpp"

namespace hart::shapes {

void run_read(Host& h, const ReadSource& source, const Codes& selectors) {
  if (!selectors.empty()) set_selectors(h, selectors);
  switch (source.kind()) {
    case ReadSource::Kind::command: h.ReadCommand(Command{source.name()}); return;
    case ReadSource::Kind::forward: h.call(source.name()); return;
    case ReadSource::Kind::none: return;
  }
}

std::optional<Int> run_write(Host& h, const WriteRow& row) {
  if (!row.guard.empty() && result_is(h.call(row.guard), 1)) return std::nullopt;
  if (!row.selectors.empty()) set_selectors(h, row.selectors);
  if (!row.read_first.name.empty()) h.ReadCommand(row.read_first);
  const Int result = send_by(h, row.send_through, row.command);
  if (re_reads_due(result, row.when)) {
    if (row.pause_ms > 0) h.sleep(row.pause_ms);
    run_steps(h, row.re_reads);
  }
  return result;
}

namespace {

void define_write(Package& package, const WriteRow& row) {
  if (row.back == Hands::send_result)
    package.define(row.method, [row](Host& h) { return run_write(h, row); });
  else
    package.define(row.method, [row](Host& h) { run_write(h, row); });
}

}  // namespace

void define_reads(Package& package, std::span<const ReadRow> rows) {
  for (const ReadRow& row : rows)
    for (const std::string_view method : row.methods)
      package.define(method, [&row](Host& h) { run_read(h, row.source, row.selectors); });
}

void define_writes(Package& package, std::span<const WriteRow> rows) {
  for (const WriteRow& row : rows) define_write(package, row);
}

void define_item_pairs(Package& package, std::span<const ItemPair> items, ItemPolicy policy) {
  for (const ItemPair& item : items) {
    if (!item.read_method.empty())
      package.define(item.read_method, [&item](Host& h) { h.ReadCommand(item.read); });
    if (item.write_method.empty()) continue;
    define_write(package, WriteRow{item.write_method, item.write, item.re_reads, policy.when, policy.back});
  }
}

}  // namespace hart::shapes
