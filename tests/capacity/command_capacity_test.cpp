// The capacities of a command's arguments, at their bound and one past it, through source text:
// the 52 slots of the longest signature, the 100 kind bytes of a repeating one, the text copies
// that fill the argument area, the 14 characters of an option slot and the 49 of a saved GETCUR
// text. The collector's own tests (tests/source/collector_test.cpp) check the same bounds on
// signatures written for them, these use the commands of the table; the option list's and
// GETCUR's own tests (tests/convert/control/) take texts well past their slots, these the last
// character that fits and the first that does not.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "capacity_fixture.h"
#include "source/collector.h"
#include "source/command_table.h"
#include "support/memory_file.h"
#include "support/statement_fixture.h"

namespace {

// `count` arguments `text` separated by commas.
std::string Arguments(int count, const std::string& text) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + text;
  return list;
}

// The statement after `keyword` collected with that command's signature, as the classifier leaves
// the stack after the keyword.
struct Collected : MemoryFile {
  int count = 0;
  Collected(const char* keyword, std::string_view arguments) : MemoryFile(arguments) {
    const CommandEntry& command = CommandAt(FindCommand(keyword));
    ResetArguments(file->args);
    file->args.cursor = 1;
    count = CollectArguments(file->source, file->args, file->statement_text, file->eval,
                             command.slot_count, command.signature);
  }
};

}  // namespace

// dMASK has the longest signature, 52 integers: 52 arguments fill it, a 53rd is not read and the
// statement still ends at its line end.
TEST(CommandCapacity, FiftyTwoSlots) {
  ASSERT_EQ(CommandAt(FindCommand("dMASK")).slot_count, 52);
  for (int given : {52, 53}) {
    SCOPED_TRACE(given);
    Collected s("dMASK", Arguments(given, "7") + "\nNEXT");
    EXPECT_EQ(s.count, 52);
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(s.file->args.records[i].int_value, 7) << i;
    EXPECT_EQ(s.file->args.records[53].status, kRecordBlank);
    EXPECT_EQ(s.Rest(), "NEXT");
  }
}

// PRINT repeats its last slot, one kind byte per argument: a hundred arguments are read, a
// statement with more is kept as a comment.
TEST(CommandCapacity, HundredKindBytes) {
  std::string converted = "PRINT \"a\"";
  for (int i = 0; i < 99; ++i) converted += ", x";
  const std::string hundred = "PRINT \"a\"," + Arguments(99, "x");
  CheckedConversion full(hundred + "\n");
  EXPECT_EQ(full.Text(), converted + "\n");
  EXPECT_EQ(full.Kinds(), std::vector<ReviewKind>{});
  const std::string more = hundred + ",x";
  CheckedConversion past(more + "\n");
  EXPECT_EQ(past.Kinds(), std::vector<ReviewKind>{ReviewKind::kNotConverted});
  EXPECT_TRUE(past.Text().ends_with("// " + more + "\n"));
}

// Every word PRINT takes is copied into the argument area, 252 bytes for one of 251 characters:
// eleven fit below its high end of 3001, a twelfth does not.
TEST(CommandCapacity, TextCopiesFillTheArgumentArea) {
  const std::string word(251, 'w');
  CheckedConversion eleven("PRINT " + Arguments(11, word) + "\n");
  EXPECT_EQ(eleven.Kinds(), std::vector<ReviewKind>{});
  EXPECT_TRUE(eleven.Text().ends_with(", " + word + "\n"));
  const std::string twelve = "PRINT " + Arguments(12, word);
  CheckedConversion past(twelve + "\n");
  EXPECT_EQ(past.Kinds(), std::vector<ReviewKind>{ReviewKind::kNotConverted});
  EXPECT_TRUE(past.Text().ends_with("// " + twelve + "\n"));
}

// An option slot keeps 14 characters of the option as written, quotes included; the new form
// writes it without its quotes, so a 15-character option loses its last letter there (the copy
// of the old statement keeps it whole).
TEST(CommandCapacity, OptionSlotOf14Characters) {
  struct Case {
    std::string option;  // as written
    const char* slot;
    const char* in_string;
  } cases[] = {
      {"\"ABCDEFGHIJKL\"", "\"ABCDEFGHIJKL\"", "ABCDEFGHIJKL"},
      {"\"ABCDEFGHIJKLM\"", "\"ABCDEFGHIJKLM", "ABCDEFGHIJKL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    StatementFixture f;
    EXPECT_EQ(
        f.Convert("GETMENU \"T\", " + c.option + ", \"Q\"\n"),
        "REM GETMENU \"T\"," + c.option + ",\"Q\"\nGETMENU \"T\", \"" + c.in_string + "|Q\"\n\n");
    EXPECT_STREQ(f.run.options.slots[0].data(), c.slot);
  }
}

// GETCUR saves 49 characters of each text for the statements that follow; the new form writes
// the saved text, the copy of the old statement the text whole.
TEST(CommandCapacity, SavedCursorTextOf49Characters) {
  for (size_t length : {49, 50}) {
    SCOPED_TRACE(length);
    const std::string text(length, 'a');
    StatementFixture f;
    EXPECT_EQ(
        f.Convert("GETCUR \"p\", 1, 2, " + text + "\n"),
        "// GETCUR \"p\", 1, 2, " + text + "\nGETCUR \"p\", 1, 2, " + std::string(49, 'a') + "\n");
    EXPECT_EQ(std::string(f.run.options.saved_cursor_args[0].data()), std::string(49, 'a'));
  }
}

// SET takes a name, a word and repeating reals: the two copies go down from the area's high end,
// the reals up from its low end, and the hundred kind bytes end the statement long before the two
// meet (98 reals take 784 bytes, two copies of 251 characters 504 of the 3001); where they do
// meet, on signatures no command has, tests/source/collector_test.cpp shows.
TEST(CommandCapacity, RealsAndCopiesShareTheArgumentArea) {
  const std::string head = std::string(251, 'n') + ", " + std::string(251, 'w') + ", ";
  Collected s("SET", head + Arguments(98, "1.5") + "\n");
  ASSERT_EQ(s.count, 100);
  const ArgumentStack& args = s.file->args;
  const char* lowest_copy = args.records[2].text_copy;
  ASSERT_NE(lowest_copy, nullptr);
  EXPECT_EQ(args.records[1].text_copy, args.area + kArgumentAreaHighEnd - 252);
  EXPECT_EQ(lowest_copy, args.area + kArgumentAreaHighEnd - 2 * 252);
  for (int i = 3; i <= 100; ++i) {
    ASSERT_NE(args.records[i].real_value, nullptr) << i;
    EXPECT_EQ(*args.records[i].real_value, 1.5) << i;
    EXPECT_LT(reinterpret_cast<const char*>(args.records[i].real_value + 1), lowest_copy) << i;
  }
  // SET writes 25 values; the others are left out, and the point says so.
  EXPECT_EQ(CheckedConversion("SET " + head + Arguments(98, "1.5") + "\n").Kinds(),
            std::vector<ReviewKind>{ReviewKind::kChanged});
  EXPECT_EQ(CheckedConversion("SET " + head + Arguments(99, "1.5") + "\n").Kinds(),
            std::vector<ReviewKind>{ReviewKind::kNotConverted});
}
