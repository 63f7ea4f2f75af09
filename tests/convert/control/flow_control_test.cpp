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
      {"GOTO\n", ""},  // without its label the statement is not collected, so nothing is written
  };
  for (const FlowCase& c : cases) {
    StatementFixture f;
    EXPECT_EQ(f.Convert(c.source), c.converted) << c.source;
  }
}

}  // namespace
