#include <gtest/gtest.h>

#include "convert/control/control_statement.h"
#include "convert/control/option_list.h"

namespace {

using namespace control_test;

// An option cut to its slot must not end in half an escape sequence: the backslash would escape
// the closing quote (or the bar after it) and leave the string literal of the new form open.
TEST(OptionListReview, CutOptionsNeverEndInALoneBackslash) {
  struct Case {
    std::string_view statement;
    std::string_view expected;
  };
  const Case cases[] = {
      // The slot keeps "abcdefghijk\n of the literal; its inner text would end in "\".
      {"M \"abcdefghijk\\nZ\"", ", \"abcdefghijk\""},
      {"M \"abcdefghijk\\nZ\", \"B\"", ", \"abcdefghijk|B\""},
      // A backslash pair is a whole escape and stays.
      {"M \"abcdefghij\\\\Z\"", ", \"abcdefghij\\\\\""},
      {"M \"a\\\\b\"", ", \"a\\\\b\""},
      // Unquoted text whose inner part is a single backslash.
      {"M a\\b", ", \"\""},
  };
  for (const Case& c : cases) {
    ControlStatement s;
    s.Fill(c.statement);
    TakeRecord(s.file.args);
    CollectOptionSlots(s.file);
    s.out.buffer.clear();
    WriteOptionString(s.file, OptionKindsAt(s.file.args, 0));
    EXPECT_EQ(s.out.buffer, c.expected) << c.statement;
  }
}

}  // namespace
