#pragma once
// The method table of one served device: global name to method or constant.
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/method.hpp"

namespace hart {

class MethodTable {
 public:
  using Entry = std::variant<Method, Value>;

  // A definition under an existing name replaces it.
  void define(std::string_view name, Method method);
  void constant(std::string_view name, Value value);

  // Null when nothing, or a constant, stands under the name.
  const Method* method(std::string_view name) const;
  const Value* constant(std::string_view name) const;
  // Names of the methods (not the constants), sorted by bytes.
  std::vector<std::string> method_names() const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace hart
