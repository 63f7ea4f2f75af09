#include <gtest/gtest.h>

#include <string>

#include "support/statement_fixture.h"

namespace {

TEST(FlowControl, FlowCommandsPassUnchanged) {
  struct FlowCase {
    std::string_view source;
    std::string_view converted;
  };
  const FlowCase cases[] = {
      {"goto :done\n", "goto :done\n"},
      {"GOTO \"\"\n", "GOTO \"\"\n"},
      {"CHAIN next.tvs\n", "CHAIN next.tvs\n"},
      {"DOSUB :sub\n", "DOSUB :sub\n"},
      {"IF x > 1\n", "IF x > 1\n"},
      {"GOTO :a, :b\n", "GOTO :a\n"},  // only the one argument is carried over
      // Without its label the statement is not collected: it is kept as a comment behind a note.
      {"GOTO\n",
       "// CONVERSION TIP ///////////////////////////////////////////////////\n"
       "// The arguments of this statement could not be read, so it was not\n"
       "// converted.  Please convert it by hand.\n"
       "// Original TVSL command:\n"
       "// GOTO\n"},
  };
  for (const FlowCase& c : cases) {
    StatementFixture f;
    EXPECT_EQ(f.Convert(c.source), c.converted) << c.source;
  }
}

}  // namespace
