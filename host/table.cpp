#include "host/table.hpp"

#include <algorithm>

namespace hart {

void MethodTable::define(std::string_view name, Method method) {
  entries_.insert_or_assign(std::string(name), Entry{std::move(method)});
}

void MethodTable::constant(std::string_view name, Value value) {
  entries_.insert_or_assign(std::string(name), Entry{value});
}

// The pointer survives later insertions of other names, since the map never moves its elements,
// but not a redefinition of this name or the end of the table.
const Method* MethodTable::method(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : std::get_if<Method>(&it->second);
}

const Value* MethodTable::constant(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : std::get_if<Value>(&it->second);
}

std::vector<std::string> MethodTable::method_names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_)
    if (std::holds_alternative<Method>(entry)) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace hart
