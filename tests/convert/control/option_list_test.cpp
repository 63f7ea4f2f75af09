#include "convert/control/option_list.h"

#include <gtest/gtest.h>

#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

// A statement whose arguments are all options: collects the slots and writes the option string.
// Returns the echo and the string, separated by " => ".
std::string Options(ControlStatement& s, std::string_view statement) {
  s.Fill(statement);
  TakeRecord(s.file.args);  // the keyword
  CollectOptionSlots(s.file);
  s.out.buffer += " => ";
  EXPECT_EQ(WriteOptionString(s.file, OptionKindsAt(s.file.args, 0)), 9);
  return s.out.buffer;
}

TEST(OptionList, WrittenAsOneStringWithBarsBetweenPositions) {
  struct Case {
    std::string_view statement;
    std::string_view expected;
  };
  const Case cases[] = {
      {"M", " => "},
      {"M \"Yes\", \"No\"", ",\"Yes\",\"No\" => , \"Yes|No\""},
      {"M \"Yes\", \"No\", , \"Maybe\"", ",\"Yes\",\"No\",,\"Maybe\" => , \"Yes|No||Maybe\""},
      // Trailing empty arguments leave no bars behind.
      {"M \"Yes\", , ", ",\"Yes\",, => , \"Yes\""},
      // An empty literal is an empty entry, and nothing follows it.
      {"M \"\"", ",\"\" => , \"\""},
      {"M \"\", \"B\"", ",\"\",\"B\" => , \"|B\""},
      {"M \"A\", \"\"", ",\"A\",\"\" => , \"A|\""},
      {"M \"A\", , \"\"", ",\"A\",,\"\" => , \"A||\""},
      // Without option 1 the string opens before the first option given.
      {"M , \"A\", \"B\"", ",,\"A\",\"B\" => , \"A|B\""},
      {"M , \"A\", , \"B\"", ",,\"A\",,\"B\" => , \"A||B\""},
      // The inner text drops the first and last character, whatever they are.
      {"M abc, ab", ",abc,ab => , \"b|\""},
  };
  for (const Case& c : cases) {
    ControlStatement s;
    EXPECT_EQ(Options(s, c.statement), c.expected);
  }
}

TEST(OptionList, CollectionCountsNonEmptyTextsAndStopsAtTheEndRecord) {
  ControlStatement s;
  s.Fill("M \"a\", , \"\"");
  TakeRecord(s.file.args);
  EXPECT_EQ(CollectOptionSlots(s.file), 3);
  EXPECT_EQ(s.run.options.count, 2);
  EXPECT_EQ(s.file.args.cursor, 4);
  EXPECT_EQ(PeekRecord(s.file.args).status, kRecordBlank);

  s.Fill("M");
  TakeRecord(s.file.args);
  EXPECT_EQ(CollectOptionSlots(s.file), 0);
  EXPECT_EQ(s.file.args.cursor, 1);
  EXPECT_EQ(s.out.buffer, "");
}

TEST(OptionList, NineOptionsAtMostAndTheCursorRestsAfterThem) {
  ControlStatement s;
  EXPECT_EQ(Options(s, "M \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\", 10"),
            ",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\" => , \"1|2|3|4|5|6|7|8|9\"");
  EXPECT_EQ(s.file.args.cursor, 10);
}

TEST(OptionList, LongTextsAreCutToTheSlotAndEchoedWhole) {
  ControlStatement s;
  EXPECT_EQ(Options(s, "M \"ABCDEFGHIJKLMNOP\", \"Q\""),
            ",\"ABCDEFGHIJKLMNOP\",\"Q\" => , \"ABCDEFGHIJKL|Q\"");
  EXPECT_STREQ(s.run.options.slots[0].data(), "\"ABCDEFGHIJKLM");
  EXPECT_STREQ(s.run.options.slots[1].data(), "\"Q\"");
}

TEST(OptionList, SlotsOfAnEarlierStatementAreNotWritten) {
  ControlStatement s;
  Options(s, "M \"a\", \"b\", \"c\"");
  EXPECT_EQ(Options(s, "M \"x\""), ",\"x\" => , \"x\"");
  EXPECT_STREQ(s.run.options.slots[2].data(), "\"c\"");
}

TEST(GetMenu, TrailingIntegersGoToTheCopy) {
  struct Case {
    std::string_view statement;
    std::string_view expected;
  };
  const Case cases[] = {
      {"GETMENU \"T\", \"a\"", "REM GETMENU \"T\",\"a\"\nGETMENU \"T\", \"a\"\n"},
      {"GETMENU \"T\", \"a\", , , , , , , , , 1",
       "REM GETMENU \"T\",\"a\",,,,,,,,,1\nGETMENU \"T\", \"a\"\n"},
      // With the second integer given, the new form ends in an empty argument.
      {"GETMENU \"T\", \"a\", , , , , , , , , 1, 2",
       "REM GETMENU \"T\",\"a\",,,,,,,,,1,2\nGETMENU \"T\", \"a\", \n"},
  };
  for (const Case& c : cases) {
    ControlStatement s;
    s.Fill(c.statement);
    TakeRecord(s.file.args);
    EXPECT_EQ(ConvertGetMenu(s.file, "GETMENU"), 0);
    EXPECT_EQ(s.out.buffer, c.expected);
  }
}

}  // namespace
