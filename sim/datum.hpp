#pragma once
// Values as the reference host's variable store holds them, and their text
// forms in run scripts, transcripts and configuration files.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/value.hpp"

namespace hart::sim {

// A stored value: an integer, a real or a text. A variable's kind is the
// alternative of its first value.
using Datum = std::variant<Int, Real, std::string>;

// A text in double quotes, with \" \\ and \n escaped.
std::string quote(std::string_view text);

// A text for a message: quoted like `quote`, at most a short prefix of a long
// text (then `..." (N bytes)`), and every byte that is not printable (a control
// character, a C1 control, or a byte of no valid UTF-8 sequence) as \xHH.
std::string quote_short(std::string_view text);

// A whole text for a terminal: quoted like quote_short, not shortened.
std::string quote_visible(std::string_view text);
// A line for a terminal as it is but that every byte that is not printable is
// \xHH, and so are the blanks at its end, so that they show.
std::string visible_line(std::string_view line);

// The transcript form: an integer in decimal, a real in the shortest form that
// reads back exactly, a text quoted.
std::string display(const Datum& value);
// The same, a text as quote_visible writes it (the value of a `show` line).
std::string display_visible(const Datum& value);

// A number written as decimal text (blanks around it allowed): an integer when
// it is one, else a real. Empty when the text is no number.
std::optional<Number> parse_number(std::string_view text);

// A real's integer part; throws Error when it has none that fits 64 bits.
Int integer_part(Real value);

}  // namespace hart::sim
