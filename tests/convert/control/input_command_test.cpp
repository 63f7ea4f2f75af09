#include <gtest/gtest.h>

#include <string>

#include "convert/control/conversion_cases.h"

namespace {

// clang-format off
TEST(Input, OneVariableForEachAssigningConversion) {
  ExpectConversions({
      {"INPUT \"n=%d\", n",            "INPUT \"n=%d\", n\n"},
      {"INPUT \"Go on\", n",           "INPUT \"Go on\"\n"},
      {"INPUT \"%d %d\", n",           "INPUT \"%d %d\", n\n"},
      {"INPUT \"%s and %c\", s, c",    "INPUT \"%s and %c\", s, c\n"},
      {"INPUT \"100%% %*d %5ld %[a-z] %hx %G\", a, b, c, d",
       "INPUT \"100%% %*d %5ld %[a-z] %hx %G\", a, b, c, d\n"},
      {"INPUT \"%q %[abc\", a",        "INPUT \"%q %[abc\"\n"},
      {"INPUT \"\"",                   "INPUT \"\"\n"},
      // Plain text is a prompt as well.
      {"INPUT Go",                     "INPUT \"Go\"\n"},
  });
}
// clang-format on

// The prompt is written from its value, escaped so that it reads back as the same characters.
TEST(Input, PromptIsWrittenAsALiteralThatParses) {
  ExpectConversion("INPUT \"a\\nb\\rc\\td\\\"e\\\\f\\001g\\177h\"",
                   "INPUT \"a\\nb\\rc\\td\\\"e\\\\f\\001g\\177h\"\n");
}

// The longest prompt a literal can hold (251 characters as written) is kept whole.
TEST(Input, LongestPromptIsKeptWhole) {
  const std::string prompt = std::string(247, 'a') + "%d";
  ExpectConversion("INPUT \"" + prompt + "\", n", "INPUT \"" + prompt + "\", n\n");
}

}  // namespace
