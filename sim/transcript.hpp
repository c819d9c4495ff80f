#pragma once
// The transcript of a run: one line per host operation, as it completes.
#include <ostream>
#include <string_view>

namespace hart::sim {

class Transcript {
 public:
  // Without a stream the run is silent and no line is even formatted.
  explicit Transcript(std::ostream* out = nullptr) : out_(out) {}
  bool on() const { return out_ != nullptr; }
  void line(std::string_view text) {
    if (out_) *out_ << text << '\n';
  }

 private:
  std::ostream* out_;
};

}  // namespace hart::sim
