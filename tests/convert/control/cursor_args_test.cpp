#include "convert/control/cursor_args.h"

#include <gtest/gtest.h>

#include "convert/control/control.h"
#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

std::string ConvertGetCur(ControlStatement& s, const std::string& statement) {
  s.Fill(statement);
  EXPECT_EQ(ConvertControlCommand(s.file, 434, 19), 0);
  // Nothing beyond the end record is read.
  EXPECT_LE(s.file.args.cursor, s.count + 2) << statement;
  return s.out.buffer;
}

TEST(GetCur, OnlyTheRequiredArguments) {
  ControlStatement s;
  EXPECT_EQ(ConvertGetCur(s, "GETCUR \"p\", 1, 2"), "// GETCUR \"p\", 1, 2\nGETCUR \"p\", 1, 2\n");
}

TEST(GetCur, GivenOptionalArgumentsAndOptionsKeepTheirPlaces) {
  ControlStatement s;
  EXPECT_EQ(ConvertGetCur(s, "GETCUR \"p\", 1, 2, x, , z, k, w, \"o1\", , \"o3\""),
            "// GETCUR \"p\", 1, 2, x, z, k, w,\"o1\",,\"o3\"\n"
            "GETCUR \"p\", 1, 2, x, z, k, w, \"o1||o3\"\n");
  EXPECT_STREQ(s.run.options.saved_cursor_args[0].data(), "x");
  EXPECT_STREQ(s.run.options.saved_cursor_args[3].data(), "k");
}

TEST(GetCur, TrailingIntegers) {
  struct Case {
    std::string_view trailing, copy_end, statement_end;
  };
  const Case cases[] = {
      {"3, 5", ", 3, 5", ", 5"}, {"3, 0", ", 3, 0", ""}, {", 7", ", , 7", ", 7"},
      {"-4", ", -4", ""},        {"-4,", ", -4", ""},
  };
  for (const Case& c : cases) {
    ControlStatement s;
    std::string out =
        ConvertGetCur(s, "GETCUR \"p\", 1, 2" + std::string(15, ',') + std::string(c.trailing));
    EXPECT_EQ(out, "// GETCUR \"p\", 1, 2,,,,,,,,," + std::string(c.copy_end) +
                       "\nGETCUR \"p\", 1, 2" + std::string(c.statement_end) + "\n");
  }
}

TEST(GetCur, SavedTextsAreCutToTheirCapacity) {
  ControlStatement s;
  std::string long_text(60, 'a');
  ConvertGetCur(s, "GETCUR \"p\", 1, 2, " + long_text);
  EXPECT_EQ(std::string(s.run.options.saved_cursor_args[0].data()), std::string(49, 'a'));
  EXPECT_EQ(s.out.buffer, "// GETCUR \"p\", 1, 2, " + long_text + "\nGETCUR \"p\", 1, 2, " +
                              std::string(49, 'a') + "\n");
}

}  // namespace
