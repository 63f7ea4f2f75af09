/*
 * Checks how statements create, declare, store and read variables, mostly by running a statement
 * and then reading its effect back with a later one. The rows of a table therefore share their
 * variables and cannot be reordered freely. A declaration is rejected even when it succeeds, so
 * its verdict says nothing and the rows behind it, often a SIZEOF or a store, show what was
 * defined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr_fixture.h"

namespace {

using ExprVariables = ExprTest;

TEST_F(ExprVariables, AssignmentsCreateAndStoreVariables) {
  // A bare undeclared name loads as 0, but an element of one, such as q[1], is an error. In (x =
  // 7) + x the store happens before the right operand is loaded, which gives 7 + 7 = 14.
  Run({
      {"x = 5", kAccepted, 5, ""},
      {"x", kAccepted, 5, ""},
      {"x * 2", kAccepted, 10, ""},
      {"x=1 + 2", kAccepted, 3, ""},  // the right-hand side goes as far as the expression
      {"x = y = 2", kAccepted, 2, ""},
      {"x + y", kAccepted, 4, ""},
      {"(x = 7) + x", kAccepted, 14, ""},
      {"zz", kAccepted, 0, ""},  // an undeclared name is 0, not the last value loaded
      {"x + zz", kAccepted, 7, ""},
      {"@x = 1", kRejected, 0, "can't make @x"},
      {"@x[1] = 1", kRejected, 0, "syntax error"},
      {"$t = 5", kRejected, 0, "can't make $t"},  // a string cannot be a scalar
      {"q[1]", kRejected, 0, "q not declared"},
      {"q[1] = 2", kRejected, 0, "q not declared"},
      {"x[0] = 1", kRejected, 0, "bad subscript"},
  });
}

TEST_F(ExprVariables, AssignmentsReachAsFarAsTheExpressionGoes) {
  // The name directly before = is the target, even inside an operand: 1 + x = 2 stores 2 in x and
  // yields 3. Everything behind = belongs to the stored value, so x = 2 != 2 stores 0.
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

TEST_F(ExprVariables, EveryOperandIsEvaluated) {
  // Nothing short-circuits: 0 && (w = 1) still stores 1, and the branch that ?: does not choose
  // still sets w to 3. The reads of w and v in between prove the stores, since the results alone
  // would not.
  Run({
      {"0 && (w = 1)", kAccepted, 0, ""},
      {"w", kAccepted, 1, ""},
      {"1 || (w = 2)", kAccepted, 1, ""},
      {"1 ? 3 : (w = 3)", kAccepted, 3, ""},
      {"w", kAccepted, 3, ""},
      // Side effects before an error stay.
      {"(v = 3) + 4/0", kRejected, 0, "divide by zero"},
      {"v", kAccepted, 3, ""},
      {"(v = 4) + foo(1)", kRejected, 0, "foo is not a function"},
      {"v", kAccepted, 4, ""},
  });
}

TEST_F(ExprVariables, DeclarationsDefineAndAreRejected) {
  // A store yields the value as converted to the variable's type: 2.7 becomes 2 in an INT, and 300
  // becomes 300 - 256 = 44 in a UCHAR. SIZEOF counts elements, 1 + 3 = 4 for a and b and 3 * 4 =
  // 12 for m. Out of range, b[3] gives a different message when stored to than when read.
  Run({
      {"INT a, b[3]", kRejected, 0, ""},
      {"SIZEOF(a) + SIZEOF(b)", kAccepted, 4, ""},
      {"a = 2.7", kAccepted, 2, ""},  // stored as an INT
      {"b[2] = 300", kAccepted, 300, ""},
      {"b[2] + a", kAccepted, 302, ""},
      {"b[3] = 1", kRejected, 0, "bad subscript"},
      {"b[1][1] = 1", kRejected, 0, "bad subscript"},
      {"b[3]", kRejected, 0, "syntax error"},
      {"b = 1", kRejected, 0, "syntax error"},
      {"ARRAY m[3][4]", kRejected, 0, ""},
      {"SIZEOF(m)", kAccepted, 12, ""},
      {"m[2][3] = 7", kAccepted, 7, ""},
      {"m[2][3] + m[0][0]", kAccepted, 7, ""},
      {"ARRAY m[2]", kRejected, 0, ""},  // re-dimensioned
      {"SIZEOF(m)", kAccepted, 2, ""},
      {"ARRAY n[-1]", kRejected, 0, "can't make n (3)"},
      {"ARRAY p[1][1][1][1][1][1]", kRejected, 0, "Too many dimensions"},
      {"UCHAR u", kRejected, 0, ""},
      {"u = 300", kAccepted, 44, ""},
      {"FLOAT a", kRejected, 0, "can't define a (7)"},
  });
}

TEST_F(ExprVariables, DefinesTheDeclaratorsThatCanBeDefined) {
  Run({
      {"INT c, c, d", kRejected, 0, "can't define c (5)"},
      {"d = 1.5", kAccepted, 1, ""},  // defined although the statement was rejected
  });
  // c already exists from the table above, so this statement has two declarators that fail, with g
  // behind them.
  Outcome outcome = Evaluate("INT @e, c, g");
  EXPECT_FALSE(outcome.accepted);
  EXPECT_EQ(outcome.messages,
            (std::vector<std::string>{"can't define @e (4)", "can't define c (5)"}));
  // g was defined after both failures, and 2.5 coming back as 2 shows that it is an INT.
  Run({{"g = 2.5", kAccepted, 2, ""}});
}

TEST_F(ExprVariables, AssignsStringLiterals) {
  // The value is the number of characters after escapes, so "a\tbc" counts 4. Writing entry 3 of
  // $$l makes its SIZEOF 4, for entries 0 to 3.
  Run({
      {"$s = \"ab\"", kAccepted, 2, ""},
      {"$s[1]", kAccepted, 'b', ""},
      {"$s=\"a\\tbc\"", kAccepted, 4, ""},
      {"$s[1]", kAccepted, '\t', ""},
      {"$s = 5", kRejected, 0, "syntax error"},  // declared with a dimension
      {"$$l[3] = \"hello\"", kAccepted, 5, ""},
      {"SIZEOF($$l)", kAccepted, 4, ""},
      {"$$l[3][4]", kAccepted, 'o', ""},
      {"$$l[-2] = \"x\"", kRejected, 0, "syntax error"},
      {"k = \"ab\"", kRejected, 0, "syntax error"},  // k is a DOUBLE
      {"$u = \"ab", kRejected, 0, "syntax error"},   // unterminated
  });
}

TEST_F(ExprVariables, AssignsStringsOnlyWhereTheTypesAllowIt) {
  // $s exists as a STRING once the first row has run, so the second row tests a subscript on a
  // known string.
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

TEST_F(ExprVariables, ReportsWhatAFullTableCannotTake) {
  for (int i = 0; i < kSymbolCapacity; ++i) {
    // ASSERT stops the test at the first failed store, because the rows below mean nothing unless
    // the table is full.
    ASSERT_TRUE(Evaluate("v" + std::to_string(i) + " = 1").accepted) << i;
  }
  Run({
      {"n = 1", kRejected, 0, "can't make n"},
      {"$n = \"ab\"", kRejected, 0, "can't make $n (1)"},
      {"ARRAY b[2]", kRejected, 0, "can't make b (1)"},
      {"v999 = 2", kAccepted, 2, ""},
  });
  Outcome outcome = Evaluate("INT i, j");
  EXPECT_FALSE(outcome.accepted);
  EXPECT_EQ(outcome.messages,
            (std::vector<std::string>{"can't define i (1)", "can't define j (1)"}));
}

}  // namespace
