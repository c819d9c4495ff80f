#pragma once
// Short lists written into constant tables: dialogs, request variables,
// re-reads, method names.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace hart::shapes {

// A list of a table row. Up to N entries are written in place in the row
// (`{a, b, c}`); a longer list is a constexpr array of static storage that the
// row names (`kReads`), so no length is ever capped.
template <class T, std::size_t N>
class FixedList {
 public:
  constexpr FixedList() = default;
  consteval FixedList(std::initializer_list<T> items) {  // NOLINT(google-explicit-constructor)
    if (items.size() > N) throw std::length_error("more entries than a row holds in place: name an array");
    for (const T& item : items) items_[size_++] = item;
  }
  template <std::size_t M>
  constexpr FixedList(const T (&items)[M]) : external_{items}, size_{M} {}  // NOLINT(google-explicit-constructor)

  constexpr const T* begin() const { return external_ ? external_ : items_.data(); }
  constexpr const T* end() const { return begin() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  std::array<T, N> items_{};
  const T* external_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace hart::shapes
