#include <gtest/gtest.h>

#include <string>

#include "convert/control/conversion_cases.h"

namespace {

TEST(GetCur, OnlyTheRequiredArguments) {
  ExpectConversion("GETCUR \"p\", 1, 2", "// GETCUR \"p\", 1, 2\nGETCUR \"p\", 1, 2\n");
}

// Arguments 4 to 8 are saved in the run while the copy is written, and the given ones are
// written again from there.
TEST(GetCur, GivenOptionalArgumentsAndOptionsKeepTheirPlaces) {
  StatementFixture f;
  EXPECT_EQ(f.Convert("GETCUR \"p\", 1, 2, x, , z, k, w, \"o1\", , \"o3\"\n"),
            "// GETCUR \"p\", 1, 2, x, z, k, w,\"o1\",,\"o3\"\n"
            "GETCUR \"p\", 1, 2, x, z, k, w, \"o1||o3\"\n");
  EXPECT_STREQ(f.run.options.saved_cursor_args[0].data(), "x");
  EXPECT_STREQ(f.run.options.saved_cursor_args[2].data(), "z");
  EXPECT_STREQ(f.run.options.saved_cursor_args[3].data(), "k");
}

// The first trailing integer goes only into the copy; the second is saved and written again when
// its value is not 0.
TEST(GetCur, TrailingIntegers) {
  struct Case {
    std::string_view trailing, copy_end, statement_end;
  };
  // clang-format off
  const Case cases[] = {
      {"3, 5",  ", 3, 5", ", 5"},
      {"3, 0",  ", 3, 0", ""},
      {", 7",   ", , 7",  ", 7"},
      {"-4",    ", -4",   ""},
      {"-4,",   ", -4",   ""},
      {"-4, 5", ", -4, 5", ", 5"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string statement =
        "GETCUR \"p\", 1, 2" + std::string(15, ',') + std::string(c.trailing);
    ExpectConversion(statement, "// GETCUR \"p\", 1, 2,,,,,,,,," + std::string(c.copy_end) +
                                    "\nGETCUR \"p\", 1, 2" + std::string(c.statement_end) + "\n");
  }
}

TEST(GetCur, SavedTextsAreCutToTheirCapacity) {
  StatementFixture f;
  const std::string long_text(60, 'a');
  EXPECT_EQ(f.Convert("GETCUR \"p\", 1, 2, " + long_text + "\n"),
            "// GETCUR \"p\", 1, 2, " + long_text + "\nGETCUR \"p\", 1, 2, " +
                std::string(49, 'a') + "\n");
  EXPECT_EQ(std::string(f.run.options.saved_cursor_args[0].data()), std::string(49, 'a'));
}

}  // namespace
