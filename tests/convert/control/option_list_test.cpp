#include <gtest/gtest.h>

#include <string>

#include "convert/control/conversion_cases.h"

namespace {

struct OptionCase {
  std::string_view options;  // the GETMENU arguments after the title
  std::string_view echo;     // as the copy of the old statement echoes them
  std::string_view string;   // the option string of the new form
};

// GETMENU "T" with `options`: the copy echoes them, the new form writes them as one string.
std::string Menu(std::string_view options) {
  return "GETMENU \"T\"" + std::string(options.empty() ? "" : ", ") + std::string(options);
}
std::string MenuConversion(std::string_view echo, std::string_view string) {
  return "REM GETMENU \"T\"" + std::string(echo) + "\nGETMENU \"T\"" + std::string(string) + "\n\n";
}

void ExpectOptions(std::initializer_list<OptionCase> cases) {
  for (const OptionCase& c : cases)
    ExpectConversion(Menu(c.options), MenuConversion(c.echo, c.string));
}

// clang-format off
TEST(OptionList, WrittenAsOneStringWithBarsBetweenPositions) {
  ExpectOptions({
      {"",                               "",                          ""},
      {"\"Yes\", \"No\"",                ",\"Yes\",\"No\"",           ", \"Yes|No\""},
      {"\"Yes\", \"No\", , \"Maybe\"",   ",\"Yes\",\"No\",,\"Maybe\"", ", \"Yes|No||Maybe\""},
      // Trailing empty arguments leave no bars behind.
      {"\"Yes\", , ",                    ",\"Yes\",,",                ", \"Yes\""},
      // An empty literal is an empty entry, and nothing follows it.
      {"\"\"",                           ",\"\"",                     ", \"\""},
      {"\"\", \"B\"",                    ",\"\",\"B\"",               ", \"|B\""},
      {"\"A\", \"\"",                    ",\"A\",\"\"",               ", \"A|\""},
      {"\"A\", , \"\"",                  ",\"A\",,\"\"",              ", \"A||\""},
      // Without option 1 the string opens before the first option given.
      {", \"A\", \"B\"",                 ",,\"A\",\"B\"",             ", \"A|B\""},
      {", \"A\", , \"B\"",               ",,\"A\",,\"B\"",            ", \"A||B\""},
      // The inner text drops the first and last character, whatever they are.
      {"abc, ab",                        ",abc,ab",                   ", \"b|\""},
  });
}

// Nine options at most: a tenth argument is GETMENU's first trailing integer, which only the copy
// echoes.
TEST(OptionList, NineOptionsAtMost) {
  ExpectOptions({
      {"\"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\", 10",
       ",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",10",
       ", \"1|2|3|4|5|6|7|8|9\""},
  });
}

// A slot keeps 14 characters of the option as written; the copy echoes it whole.
TEST(OptionList, LongTextsAreCutToTheSlotAndEchoedWhole) {
  StatementFixture f;
  EXPECT_EQ(f.Convert(Menu("\"ABCDEFGHIJKLMNOP\", \"Q\"") + "\n"),
            MenuConversion(",\"ABCDEFGHIJKLMNOP\",\"Q\"", ", \"ABCDEFGHIJKL|Q\""));
  EXPECT_STREQ(f.run.options.slots[0].data(), "\"ABCDEFGHIJKLM");
  EXPECT_STREQ(f.run.options.slots[1].data(), "\"Q\"");
}

// An option cut to its slot must not end in half an escape sequence: the backslash would escape
// the closing quote (or the bar after it) and leave the string literal of the new form open.
TEST(OptionList, CutOptionsNeverEndInALoneBackslash) {
  ExpectOptions({
      // The slot keeps "abcdefghijk\n of the literal; its inner text would end in "\".
      {"\"abcdefghijk\\nZ\"",          ",\"abcdefghijk\\nZ\"",         ", \"abcdefghijk\""},
      {"\"abcdefghijk\\nZ\", \"B\"",   ",\"abcdefghijk\\nZ\",\"B\"",   ", \"abcdefghijk|B\""},
      // A backslash pair is a whole escape and stays.
      {"\"abcdefghij\\\\Z\"",          ",\"abcdefghij\\\\Z\"",         ", \"abcdefghij\\\\\""},
      {"\"a\\\\b\"",                   ",\"a\\\\b\"",                  ", \"a\\\\b\""},
      // Unquoted text whose inner part is a single backslash.
      {"a\\b",                         ",a\\b",                        ", \"\""},
  });
}
// clang-format on

// The option count is that of the non-empty texts of the last statement; the slots past its
// options keep the texts of an earlier statement, which are not written again.
TEST(OptionList, CountAndSlotsAreThoseOfTheLastStatement) {
  StatementFixture f;
  f.Convert(Menu("\"a\", , \"\"") + "\n");
  EXPECT_EQ(f.run.options.count, 2);
  f.Convert(Menu("\"a\", \"b\", \"c\"") + "\n");
  EXPECT_EQ(f.run.options.count, 3);
  EXPECT_EQ(f.Convert(Menu("\"x\"") + "\n"), MenuConversion(",\"x\"", ", \"x\""));
  EXPECT_EQ(f.run.options.count, 1);
  EXPECT_STREQ(f.run.options.slots[2].data(), "\"c\"");
  EXPECT_EQ(f.Convert(Menu("") + "\n"), MenuConversion("", ""));
  EXPECT_EQ(f.run.options.count, 0);
}

// The options of GETINT, GETFLT and GETSTR follow their third argument, GETCUR's its eighth.
TEST(OptionList, OtherInputCommandsFindTheirOptionsInTheirPlaces) {
  ExpectConversions({
      {"GETSTR \"N\", \"x\", s, , \"a\"",
       "// GETSTR \"N\", \"x\", , s,,\"a\"\nGETSTR \"N\", \"x\", , s, \"a\"\n"},
      {"GETCUR \"p\", 1, 2, , , , , , \"a\"",
       "// GETCUR \"p\", 1, 2,\"a\"\nGETCUR \"p\", 1, 2, \"a\"\n"},
  });
}

TEST(GetMenu, TrailingIntegersGoToTheCopy) {
  ExpectOptions({
      {"\"a\"", ",\"a\"", ", \"a\""},
      {"\"a\", , , , , , , , , 1", ",\"a\",,,,,,,,,1", ", \"a\""},
      // With the second integer given, the new form ends in an empty argument.
      {"\"a\", , , , , , , , , 1, 2", ",\"a\",,,,,,,,,1,2", ", \"a\", "},
  });
}

}  // namespace
