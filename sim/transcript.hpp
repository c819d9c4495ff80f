#pragma once
// The transcript of a run: one line per host operation, as it completes.
#include <ostream>
#include <string_view>

namespace hart::sim {

class Transcript {
 public:
  // Without a stream the run is silent and no line is even formatted.
  Transcript() = default;
  explicit Transcript(std::ostream* out) : out_(out) {}
  bool on() const { return out_ != nullptr; }
  void line(std::string_view text) {
    if (out_) *out_ << text << '\n';
  }

 private:
  std::ostream* out_ = nullptr;
};

}  // namespace hart::sim
