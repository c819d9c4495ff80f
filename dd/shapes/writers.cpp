/*
 * Sends a writer's command, then runs its re-reads as the send's result and the row's `when`
 * allow.
 */
#include "dd/shapes/writers.hpp"

namespace hart::shapes {

void ReRead::run(Host& h) const {
  if (by_method_)
    h.call(name_);
  else
    h.ReadCommand(Command{name_});
}

void run_re_reads(Host& h, Int send_result, const ReReadList& reads, ReReads when) {
  const bool failed = send_result == FAILURE_RESULT;
  const bool due = when == ReReads::always || (when == ReReads::after_success && !failed) ||
                   (when == ReReads::after_failure && failed);
  // With after_success, a send that gave FAILURE_RESULT ends here, before any read.
  if (!due) return;
  for (const ReRead& read : reads) read.run(h);
}

Int write(Host& h, const Writer& writer) {
  const Int result = h.send_command(writer.command);
  run_re_reads(h, result, writer.re_reads, writer.when);
  return result;
}

void define_writers(Package& package, std::span<const Writer> writers) {
  // The lambda drops the result of write, so the defined method hands nothing back.
  for (const Writer& row : writers) package.define(row.method, [&row](Host& h) { write(h, row); });
}

}  // namespace hart::shapes
