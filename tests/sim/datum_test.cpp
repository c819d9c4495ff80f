// Values in their text forms: what a terminal is shown of a value or a line
// never drives it.
#include <gtest/gtest.h>

#include "sim/datum.hpp"

namespace {

using hart::sim::quote_visible;
using hart::sim::visible_line;

TEST(Visible, ControlBytesAndTrailingBlanksAreEscaped) {
  struct Case {
    std::string_view text;
    std::string_view quoted;  // quote_visible
    std::string_view line;    // visible_line
  };
  const Case cases[] = {
      {"plain", "\"plain\"", "plain"},
      {"\x1b[31mred", "\"\\x1B[31mred\"", "\\x1B[31mred"},
      {"bell\a del\x7f", "\"bell\\x07 del\\x7F\"", "bell\\x07 del\\x7F"},
      {"tab\there", "\"tab\\x09here\"", "tab\\x09here"},
      {"return ", "\"return \"", "return\\x20"},
      {"a \t", "\"a \\x09\"", "a\\x20\\x09"},
      {"say \"x\"\n", "\"say \\\"x\\\"\\n\"", "say \"x\"\\x0A"},
      // UTF-8 stays; a C1 control (U+009B, a terminal's CSI) and a broken sequence do not.
      {"配置", "\"配置\"", "配置"},
      {"\xc2\x9b" "2J", "\"\\xC2\\x9B2J\"", "\\xC2\\x9B2J"},
      {"\xe4\xb8", "\"\\xE4\\xB8\"", "\\xE4\\xB8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quote_visible(c.text), c.quoted) << c.text;
    EXPECT_EQ(visible_line(c.text), c.line) << c.text;
  }
  // Not shortened, unlike a message's quote.
  EXPECT_EQ(quote_visible(std::string(100, 'x')), "\"" + std::string(100, 'x') + "\"");
}

}  // namespace
