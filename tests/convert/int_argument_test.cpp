#include <gtest/gtest.h>

#include <string>

#include "convert/control/conversion_cases.h"

namespace {

// GETCUR's first trailing integer is read with TakeIntArgument: its record is taken when the
// argument was given, whatever its value (1 and up is the range it checks), and none is taken when
// it was left out, so the second trailing integer is found in its own record either way.
TEST(TakeIntArgument, TakesTheRecordOfAGivenArgumentOnly) {
  struct Case {
    std::string_view trailing, copy_end, statement_end;
  };
  // clang-format off
  const Case cases[] = {
      {"3, 5",    ", 3, 5",   ", 5"},   // within the range
      {"0, 5",    ", 0, 5",   ", 5"},   // below it
      {"-4, 6",   ", -4, 6",  ", 6"},
      {", 7",     ", , 7",    ", 7"},   // left out
      {"2",       ", 2",      ""},      // the second left out: the end record is read
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string statement =
        "GETCUR \"p\", 1, 2" + std::string(15, ',') + std::string(c.trailing);
    ExpectConversion(statement, "// GETCUR \"p\", 1, 2,,,,,,,,," + std::string(c.copy_end) +
                                    "\nGETCUR \"p\", 1, 2" + std::string(c.statement_end) + "\n");
  }
}

}  // namespace
