#pragma once
// Write methods with dependent re-reads. A package declares its writers as one
// constexpr table of Writer rows (method name, command, re-reads in order, when
// they run) and defines every row with define_writers, or with write() inside
// its own lambda when the method hands the send result back:
//
//   constexpr shapes::Writer kWriters[] = {
//       {"WritePvUnit", COMMON_COMMAND_44,
//        {UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_14}, shapes::ReReads::after_success},
//   };
//   shapes::define_writers(package, kWriters);
//
// The rows must live in static storage: the defined methods refer to them.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "dd/shapes/fixed_list.hpp"
#include "host/method.hpp"

namespace hart::shapes {

// When a writer's dependent re-reads run, judged by its send's result.
enum class ReReads {
  never,
  after_success,  // only when the send did not give the failure result
  always,         // whatever the send gave
  after_failure,  // only when the send gave the failure result
};

// A read method of the package, called by name as a re-read (it may set
// request variables before its own read).
struct ReadMethod {
  std::string_view name;
};

// One dependent re-read: a read command sent with ReadCommand, or a read method
// called by name.
class ReRead {
 public:
  constexpr ReRead() = default;
  constexpr ReRead(Command command) : name_{command.name} {}  // NOLINT(google-explicit-constructor)
  constexpr ReRead(ReadMethod method) : name_{method.name}, by_method_{true} {}  // NOLINT

  void run(Host& h) const;

 private:
  std::string_view name_;
  bool by_method_ = false;
};

// The re-reads of one writer, in the order they are sent (16 at the most).
using ReReadList = FixedList<ReRead, 16>;

// One row of a writer table.
struct Writer {
  std::string_view method;  // the write method's global name
  Command command;          // sent with send_command
  ReReadList re_reads{};
  ReReads when = ReReads::never;
};

// Runs `reads` in order when `when` admits `send_result`; their results are
// not tested. For writers that do more than one send before their re-reads.
void run_re_reads(Host& h, Int send_result, const ReReadList& reads, ReReads when);

// Sends the row's command, then runs its re-reads as the row says; returns the
// send's result.
Int write(Host& h, const Writer& writer);

// Defines every row as a write method that returns nothing.
void define_writers(Package& package, std::span<const Writer> writers);

}  // namespace hart::shapes
