#pragma once
// Text facilities for prompts, titles and lists built at run time.
#include <string>
#include <string_view>
#include <vector>

#include "host/value.hpp"

namespace hart {

// An integer in plain decimal.
std::string text(Int value);
// A real in its plain form: the shortest decimal that reads back exactly.
std::string text(Real value);
// A value as text, by its kind (an identifier as its name).
std::string text(const Value& value);
// A real with a fixed number of decimals ("4.00" for 4 with two).
std::string fixed(Real value, int decimals);
// The pieces between the separators, empty pieces included.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace hart
