#include "convert/control/cursor_args.h"

#include <gtest/gtest.h>

#include "convert/control/control.h"
#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

constexpr FakeArgument kLeftOut{"", kText | kOmit};
constexpr FakeArgument kNoReal{"", kReal | kOmit};

std::string ConvertGetCur(ControlStatement& s, std::initializer_list<FakeArgument> arguments) {
  s.Fill("GETCUR", arguments);
  EXPECT_EQ(ConvertControlCommand(s.file, 434, 19), 0);
  // Nothing beyond the end record is read.
  EXPECT_LE(s.file.args.cursor, int(arguments.size()) + 2);
  return s.out.buffer;
}

TEST(GetCur, OnlyTheRequiredArguments) {
  ControlStatement s;
  EXPECT_EQ(ConvertGetCur(s, {{"\"p\""}, {"1", kInt, 1}, {"2", kInt, 2}}),
            "// GETCUR \"p\", 1, 2\nGETCUR \"p\", 1, 2\n");
}

TEST(GetCur, GivenOptionalArgumentsAndOptionsKeepTheirPlaces) {
  ControlStatement s;
  EXPECT_EQ(ConvertGetCur(s, {{"\"p\""},
                              {"1", kInt, 1},
                              {"2", kInt, 2},
                              {"x", kReal},
                              kNoReal,
                              {"z", kReal},
                              {"k", kWord},
                              {"w", kReal},
                              {"\"o1\""},
                              kLeftOut,
                              {"\"o3\""}}),
            "// GETCUR \"p\", 1, 2, x, z, k, w,\"o1\",,\"o3\"\n"
            "GETCUR \"p\", 1, 2, x, z, k, w, \"o1||o3\"\n");
  EXPECT_STREQ(s.run.options.saved_cursor_args[0].data(), "x");
  EXPECT_STREQ(s.run.options.saved_cursor_args[3].data(), "k");
}

TEST(GetCur, TrailingIntegers) {
  struct Case {
    FakeArgument first, second;
    std::string_view copy_end, statement_end;
  };
  const Case cases[] = {
      {{"3", kInt, 3}, {"5", kInt, 5}, ", 3, 5", ", 5"},
      {{"3", kInt, 3}, {"0", kInt, 0}, ", 3, 0", ""},
      {{"", kInt | kOmit}, {"n", kInt, 7}, ", , n", ", n"},
      {{"-4", kInt, -4}, {"", kInt | kOmit}, ", -4", ""},
  };
  for (const Case& c : cases) {
    ControlStatement s;
    std::string out = ConvertGetCur(s, {{"\"p\""},
                                        {"1", kInt, 1},
                                        {"2", kInt, 2},
                                        kNoReal,
                                        kNoReal,
                                        kNoReal,
                                        kLeftOut,
                                        kNoReal,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        kLeftOut,
                                        c.first,
                                        c.second});
    EXPECT_EQ(out, "// GETCUR \"p\", 1, 2,,,,,,,,," + std::string(c.copy_end) +
                       "\nGETCUR \"p\", 1, 2" + std::string(c.statement_end) + "\n");
  }
}

TEST(GetCur, SavedTextsAreCutToTheirCapacity) {
  ControlStatement s;
  std::string long_text(60, 'a');
  ConvertGetCur(s, {{"\"p\""}, {"1", kInt, 1}, {"2", kInt, 2}, {long_text, kReal}});
  EXPECT_EQ(std::string(s.run.options.saved_cursor_args[0].data()), std::string(49, 'a'));
  EXPECT_EQ(s.out.buffer, "// GETCUR \"p\", 1, 2, " + long_text + "\nGETCUR \"p\", 1, 2, " +
                              std::string(49, 'a') + "\n");
}

}  // namespace
