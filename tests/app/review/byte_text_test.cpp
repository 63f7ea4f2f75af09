// Byte strings from macros and paths: terminal escapes, the UTF-8 check, the Latin-1 reading and
// base64.
#include "app/review/byte_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(ByteText, TerminalSafeEscapesControlBytesOnly) {
  EXPECT_EQ(TerminalSafe("dir/a b.tvs"), "dir/a b.tvs");
  EXPECT_EQ(TerminalSafe("a\x1b[2J\nb\tc\x7f\r"), "a\\x1B[2J\\x0Ab\\x09c\\x7F\\x0D");
  EXPECT_EQ(TerminalSafe("\0z"s), "\\x00z");
  // Bytes above 0x7f are left to the terminal's character set.
  EXPECT_EQ(TerminalSafe("caf\xe9 \xc3\xa9"), "caf\xe9 \xc3\xa9");
}

// The C1 controls, in their UTF-8 form or as stray bytes, and backslashes: nothing shown can be
// taken for a control or for an escape.
TEST(ByteText, TerminalSafeEscapesC1ControlsAndBackslashes) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\\x1B", "a\\\\x1B"},
      {"\xc2\x80 \xc2\x9f", "\\xC2\\x80 \\xC2\\x9F"},  // U+0080, U+009F
      {"\xc2\xa0\xc2\xbf", "\xc2\xa0\xc2\xbf"},        // U+00A0 and on are characters
      {"\x9b[2J", "\\x9B[2J"},                         // CSI as a stray byte
      {"\x80\x9f\xa0\xff", "\\x80\\x9F\xa0\xff"},
      {"\xe2\x82\xac\x85", "\xe2\x82\xac\\x85"},  // after a whole character
      {"\xe2\x82"
       "a",
       "\xe2\\x82a"},  // a sequence cut short
      {"\xc2", "\xc2"},
  };
  for (const auto& [bytes, shown] : cases)
    EXPECT_EQ(TerminalSafe(bytes), shown) << testing::PrintToString(bytes);
}

TEST(ByteText, Utf8IsCheckedStrictly) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ASCII\n", true},
      {"\xc3\xa9", true},          // U+00E9
      {"\xe2\x82\xac", true},      // U+20AC
      {"\xf0\x9f\x98\x80", true},  // U+1F600
      {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF, the last code point
      {"\xed\x9f\xbf", true},      // U+D7FF, just below the surrogates
      {"caf\xe9", false},          // Latin-1
      {"\xc3", false},             // cut short
      {"\xe2\x82", false},
      {"\xc3\x28", false},          // a lead byte without its continuation
      {"\x80", false},              // a stray continuation byte
      {"\xc0\xaf", false},          // overlong "/"
      {"\xc1\xbf", false},          // overlong
      {"\xe0\x9f\xbf", false},      // overlong three-byte form
      {"\xf0\x8f\xbf\xbf", false},  // overlong four-byte form
      {"\xed\xa0\x80", false},      // U+D800, a surrogate
      {"\xf4\x90\x80\x80", false},  // above U+10FFFF
      {"\xf5\x80\x80\x80", false},
      {"\xff", false},
      {"a\xc3\xa9\xe9", false},  // valid up to the last byte
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(ByteText, Latin1ReadingIsUtf8OfEachByte) {
  EXPECT_EQ(Latin1ToUtf8("caf\xe9"), "caf\xc3\xa9");
  EXPECT_EQ(Latin1ToUtf8("\x7f\x80\xff"), "\x7f\xc2\x80\xc3\xbf");
  EXPECT_TRUE(IsValidUtf8(Latin1ToUtf8("\xc3\x28\xff\xfe")));
}

TEST(ByteText, Base64OfTheStandardVectorsAndOfHighBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe\xfd\0"s, "//79AA=="},
      {"caf\xe9", "Y2Fm6Q=="},
  };
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(Base64(bytes), encoded) << bytes;
}

}  // namespace
