// Tables of statements and their conversions: each statement, written as it stands in a source,
// goes through the whole pipeline on its own (a fresh run), and its converted text is compared
// with the expected one.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/statement_fixture.h"

struct Conversion {
  std::string_view statement;  // one source line, without its line end
  std::string_view expected;   // the converted text
};

// Converts `statement` on its own (a fresh run) and compares the converted text.
inline void ExpectConversion(std::string_view statement, std::string_view expected) {
  StatementFixture f;
  EXPECT_EQ(f.Convert(std::string(statement) + "\n"), expected) << statement;
}

inline void ExpectConversions(std::initializer_list<Conversion> cases) {
  for (const Conversion& c : cases) ExpectConversion(c.statement, c.expected);
}
