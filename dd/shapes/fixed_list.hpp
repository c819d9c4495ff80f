#pragma once
// Short lists written into constant tables: dialogs, request variables,
// re-reads.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace hart::shapes {

// A short list fixed at compile time (a list longer than N does not compile).
template <class T, std::size_t N>
class FixedList {
 public:
  constexpr FixedList() = default;
  consteval FixedList(std::initializer_list<T> items) {  // NOLINT(google-explicit-constructor)
    if (items.size() > N) throw std::length_error("more entries than the list holds");
    for (const T& item : items) items_[size_++] = item;
  }

  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr std::size_t size() const { return size_; }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

}  // namespace hart::shapes
