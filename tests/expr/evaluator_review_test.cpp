/*
 * Checks how the expression evaluator groups operators, stores variables, reports errors and meets
 * its limits, by evaluating short texts and comparing verdict, value and message. Tables of rows
 * go through Run, while texts built in code go through Evaluate, whose Outcome is checked field by
 * field. Rows of one table are not independent: a variable stored by one row can be read by a
 * later one, so their order is part of the test. Googletest builds a new fixture object for each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr_fixture.h"

namespace {

using ExprReview = ExprTest;

// Each case's value tells its grouping apart from the usual one.
TEST_F(ExprReview, GroupsMixedOperatorsByTheirLevels) {
  // C grouping would give other numbers: 2 * 3 != 6 is 2 * (3 != 6) = 2 here and not 0, and 1 <= 0
  // ? 5 : 6 is 1 <= (0 ? 5 : 6) = 1 and not 6.
  Run({
      {"1 ? 0 : 1 ? 5 : 6", kAccepted, 6, ""},  // (1 ? 0 : 1) ? 5 : 6
      {"1 ? 0 ? 3 : 4 : 5", kAccepted, 4, ""},
      {"1 ? 0 : 0 || 2", kAccepted, 0, ""},  // 1 ? 0 : (0 || 2)
      {"2 ^ -1", kAccepted, 0.5, ""},
      {"2 ^ -1 ^ 2", kAccepted, 0.25, ""},  // (2 ^ (-1)) ^ 2
      {"-2 ^ -2", kAccepted, 0.25, ""},
      {"~1 ^ 2", kAccepted, 4, ""},
      {"2 - 3 + 4", kAccepted, 3, ""},
      {"100 / 10 * 2", kAccepted, 20, ""},
      {"7 % 4 * 2", kAccepted, 6, ""},
      {"3 > 2 > 1", kAccepted, 0, ""},
      {"16 >> 1 >> 1", kAccepted, 4, ""},
      {"1 < 2 << 3", kAccepted, 8, ""},  // (1 < 2) << 3
      {"1 << 2 + 1", kAccepted, 8, ""},
      // <= and >= take everything to their right.
      {"1 <= 0 ? 5 : 6", kAccepted, 1, ""},
      {"3 <= 2 < 1", kAccepted, 0, ""},
      {"2 >= 1 == 0", kAccepted, 1, ""},
      {"1 >= 2 >= 3", kAccepted, 1, ""},
      // != is always taken first, and reduces at the level of ==.
      {"1 == 2 != 2", kAccepted, 0, ""},
      {"2 != 2 == 0", kAccepted, 1, ""},
      {"2 != 2 != 0", kAccepted, 1, ""},
      {"2 * 3 != 6", kAccepted, 2, ""},
      {"-1 != 1", kAccepted, 0, ""},
      // The bitwise and logical levels.
      {"1 | 2 && 0", kAccepted, 0, ""},  // (1 | 2) && 0
      {"4 # 1 & 1", kAccepted, 1, ""},   // (4 # 1) & 1
      {"6 & 2 == 2", kAccepted, 0, ""},  // 6 & (2 == 2)
      {"1 || 0 | 2", kAccepted, 3, ""},  // (1 || 0) | 2
      {"1 | 2 # 3", kAccepted, 1, ""},   // 1 | (2 # 3)
      {"1 && 2 # 2", kAccepted, 0, ""},  // 1 && (2 # 2)
      // The marks bind before any operator.
      {"2 * 3'", kAccepted, 72, ""},
      {"2 ^ 1'", kAccepted, 4096, ""},
      {"(1 + 1)'", kAccepted, 24, ""},
  });
}

// An operand directly behind the feet needs its own inch mark, so 1' 1' fails. The finished pair
// can take a mark again: 5' 6"' is (60 + 6) * 12 = 792. The row x = 6 has to stay ahead of 5' x",
// which reads it.
TEST_F(ExprReview, ReadsFeetAndInchesAsOneOperand) {
  Run({
      {"5' - 1", kAccepted, 59, ""},  // a sign behind the feet is the binary operator
      {"5' + 2 * 3", kAccepted, 66, ""},
      {"5' * 2", kAccepted, 120, ""},
      {"5' 6\" + 1", kAccepted, 67, ""},
      {"5' 6\"'", kAccepted, 792, ""},  // the feet-and-inches operand, then the foot mark
      {"x = 6", kAccepted, 6, ""},
      {"5' x\"", kAccepted, 66, ""},
      {"1' SIZEOF(x)\"", kAccepted, 13, ""},
      {"1' COPSIZE(int)\"", kAccepted, 14, ""},
      {"1' 1'", kRejected, 0, "syntax error"},
  });
}

TEST_F(ExprReview, AssignsAsFarAsTheExpressionGoes) {
  // Rows that read a bare name check what the row before really stored, not just what it returned.
  // After x = y = z = 4 the sum is 12 and -x^y is (-4)^4 = 256. A parenthesised assignment is a
  // value and no target, hence the last rejection.
  Run({
      {"x = 1 + y = 2", kAccepted, 3, ""},  // x = 1 + (y = 2)
      {"x", kAccepted, 3, ""},
      {"y", kAccepted, 2, ""},
      {"x = y = z = 4", kAccepted, 4, ""},
      {"x + y + z", kAccepted, 12, ""},
      {"-x^y", kAccepted, 256, ""},  // (-x)^y
      {"1 + x = 2", kAccepted, 3, ""},
      {"x", kAccepted, 2, ""},
      {"x = 1 ? 2 : 3", kAccepted, 2, ""},
      {"x = 2 != 2", kAccepted, 0, ""},
      {"x = 5'", kAccepted, 60, ""},
      {"1 ? w = 8 : 9", kAccepted, 8, ""},
      {"w", kAccepted, 8, ""},
      {"(x = 2) = 3", kRejected, 0, "syntax error"},
  });
}

TEST_F(ExprReview, AssignsStringsOnlyWhereTheTypesAllowIt) {
  // A string assignment yields the literal's length, and the text ends there as an operand: $s =
  // "ab" + 1 is 2 + 1 = 3, with nothing added to the string itself.
  Run({
      {"$s = \"abc\"", kAccepted, 3, ""},
      {"$s[0] = \"x\"", kRejected, 0, "syntax error"},  // a STRING takes no entry number
      {"$$m = \"x\"", kRejected, 0, "syntax error"},    // a SLIST needs one
      {"k[0] = \"x\"", kRejected, 0, "syntax error"},
      {"@v = \"x\"", kRejected, 0, "syntax error"},
      {"$$l[1][2] = \"xy\"", kAccepted, 2, ""},  // the first subscript is the entry
      {"$$l[1][1]", kAccepted, 'y', ""},
      {"$s = \"ab\" + 1", kAccepted, 3, ""},
  });
}

TEST_F(ExprReview, ReportsWhatAFullTableCannotTake) {
  // The names v0, v1 and so on are distinct, so each takes a record of its own and the loop leaves
  // no room for another name.
  for (int i = 0; i < kSymbolCapacity; ++i) {
    ASSERT_TRUE(Evaluate("v" + std::to_string(i) + " = 1").accepted) << i;
  }
  // Only new names fail on a full table. v999 is one of the loop's names, so storing into it needs
  // no new record and still succeeds.
  Run({
      {"n = 1", kRejected, 0, "can't make n"},
      {"$n = \"ab\"", kRejected, 0, "can't make $n (1)"},
      {"ARRAY b[2]", kRejected, 0, "can't make b (1)"},
      {"v999 = 2", kAccepted, 2, ""},
  });
  // Both declarators are reported, so the first failure does not end the declaration.
  Outcome outcome = Evaluate("INT i, j");
  EXPECT_FALSE(outcome.accepted);
  EXPECT_EQ(outcome.messages,
            (std::vector<std::string>{"can't define i (1)", "can't define j (1)"}));
}

TEST_F(ExprReview, EndsEveryErrorWithOneMessage) {
  // The first failure decides the message: foo(1) + 1 + names the function although the text also
  // ends in a syntax error, and six arguments are refused before foo is found to be unknown.
  Run({
      {"1/0 + 1/0", kRejected, 0, "divide by zero"},
      {"foo(1) + 1 +", kRejected, 0, "foo is not a function"},
      {"foo(1, 2, 3, 4, 5, 6)", kRejected, 0, "Too many functions or arguments"},
      {"sqrt(-0.5) + foo(1)", kRejected, 0, ""},
      {"dms(1, 2)", kRejected, 0, "dms needs 3 arguments"},
      {"sin()", kRejected, 0, "syntax error"},
      {"ARRAY", kRejected, 0, "syntax error"},
      {"ARRAY a", kRejected, 0, "syntax error"},
      {"SIZEOF(1)", kRejected, 0, "syntax error"},
      {"COPSIZE(int))", kRejected, 0, "syntax error"},
      {"\"ab\"", kRejected, 0, "syntax error"},
      {"1 + 1", kAccepted, 2, ""},  // the next evaluation starts afresh
  });
  // A system variable's overlong name is reported as cut to nine characters.
  Outcome outcome = Evaluate("@" + std::string(300, 'q') + " = 1");
  EXPECT_FALSE(outcome.accepted);
  // The nine characters include the @, which leaves eight of the 300 q's.
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"can't make @qqqqqqqq"});
}

TEST_F(ExprReview, CountsStatesOfPrefixOperatorsAsOfParentheses) {
  // The start state, one per sign and the number's: 48 signs fill the 50 entries.
  Outcome full = Evaluate(std::string(48, '-') + "1");
  EXPECT_TRUE(full.accepted);
  // An even number of signs cancels out, so the value stays 1.
  EXPECT_EQ(full.value, 1);
  Outcome over = Evaluate(std::string(49, '-') + "1");
  // With 49 signs the count is 1 + 49 + 1 = 51, one more than the stack holds.
  EXPECT_FALSE(over.accepted);
  EXPECT_EQ(over.messages, std::vector<std::string>{"yacc stack overflow"});
}

TEST_F(ExprReview, CallsTheRemainingFunctionsAndSizes) {
  // The two size rows on q depend on their order: the size is 0 while q is undeclared and 1 once q
  // = 1 has made it a scalar. The expected dms value is 36 seconds, 30 minutes and 1 degree in
  // degrees: 0.01 + 0.5 + 1, about 1.51.
  Run({
      {"SIN(90)", kAccepted, 1, ""},
      {"hypot(3, 4)", kAccepted, 5, ""},
      {"fmod(7, 3)", kAccepted, 1, ""},
      {"exp(0) + log(1)", kAccepted, 1, ""},
      {"log10(1000)", kAccepted, 3, ""},
      {"ceil(1.2) + floor(-1.5)", kAccepted, 0, ""},
      {"dms(1, 30, 36)", kAccepted, 36 * 0.0002777777777777778 + 30 * 0.016666666666666666 + 1, ""},
      {"COPSIZE()", kAccepted, 0, ""},
      {"COPSIZE(uInt) + COPSIZE(USHORT) + COPSIZE(ulong) + COPSIZE(float)", kAccepted, 12, ""},
      {"COPSIZE(uchar) * COPSIZE(short)", kAccepted, 2, ""},
      {"sizeof(q)", kAccepted, 0, ""},
      {"q = 1", kAccepted, 1, ""},
      {"SizeOf(q)", kAccepted, 1, ""},
  });
}

}  // namespace
