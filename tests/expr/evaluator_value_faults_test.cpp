// Faults that depend on values only known when the macro runs: a division by zero, a built-in
// function's domain error and a subscript out of range give 0 for their operation where the
// operand that faults involves a variable, and reject the text where it does not.
#include "expr/expr_fixture.h"

namespace {

class ExprValueFaults : public ExprTest {
 protected:
  void SetUp() override {
    ExprTest::SetUp();
    for (const char* declaration : {"ARRAY a[5]", "SLIST $$l[2][4]"}) Evaluate(declaration);
    ASSERT_GE(FindSymbol(symbols, "a"), 0);
    ASSERT_TRUE(Evaluate("a[2] = 3").accepted);
    ASSERT_TRUE(Evaluate("r = 0").accepted);
  }
};

}  // namespace

TEST_F(ExprValueFaults, FaultsOfVariablesGiveZeroAndTheEvaluationGoesOn) {
  faults = ValueFaults::kZeroWhenVariable;
  Run({
      {"1 + r / n", kAccepted, 1, ""},
      {"7 % n + 2", kAccepted, 2, ""},
      {"4 / (r / n)", kAccepted, 0, ""},
      {"1 / undeclared", kAccepted, 0, ""},
      {"4 / (n + 2)", kAccepted, 2, ""},
      {"2 + sqrt(r - 1)", kAccepted, 2, ""},
      {"2 + log(r - 1) + log10(-1 - n)", kAccepted, 2, ""},
      {"asin(r + 2) + acos(2 + a[0])", kAccepted, 0, ""},
      {"fmod(7, n) + 1", kAccepted, 1, ""},
      {"hypot(3, sqrt(-r - 1)) + 1", kAccepted, 4, ""},
      {"sqrt(abs(r) + 4)", kAccepted, 2, ""},
      {"a[n - 1] + 1", kAccepted, 1, ""},
      {"a[r + 7]", kAccepted, 0, ""},
      {"a[a[2] + 4]", kAccepted, 0, ""},
      {"sqrt(a[2] - 4)", kAccepted, 0, ""},
      {"1 / a[0]", kAccepted, 0, ""},
      {"-(1 / n) ^ 2 + 1 ? 5 : 6", kAccepted, 5, ""},
      {"$$l[n - 1][0] + 1", kAccepted, 1, ""},
      {"x = 4 / n + 1", kAccepted, 1, ""},
      {"x", kAccepted, 1, ""},
      {"a[n - 1] = 5", kAccepted, 0, ""},
      {"a[2]", kAccepted, 3, ""},
  });
}

// The same faults where the operand that faults is written as constants; what is no value fault
// is rejected as ever.
TEST_F(ExprValueFaults, FaultsOfConstantsAndOtherFaultsReject) {
  faults = ValueFaults::kZeroWhenVariable;
  Run({
      {"4 / 0", kRejected, 0, "divide by zero"},
      {"r / 0", kRejected, 0, "divide by zero"},
      {"5 % (2 - 2)", kRejected, 0, "divide by zero"},
      {"sqrt(-1)", kRejected, 0, ""},
      {"r + log(-1)", kRejected, 0, ""},
      {"asin(2)", kRejected, 0, ""},
      {"a[7]", kRejected, 0, "syntax error"},
      {"a[7] = r", kRejected, 0, "bad subscript"},
      {"$$l[0][n + 9]", kAccepted, 0, ""},
      {"$$l[5][n]", kRejected, 0, "syntax error"},
      {"a[n][1]", kRejected, 0, "syntax error"},
      {"b[n]", kRejected, 0, "b not declared"},
      {"sqrt(n, 1)", kRejected, 0, "sqrt needs 1 arguments"},
      {"foo(n)", kRejected, 0, "foo is not a function"},
  });
}

// Without the rule, as declarations evaluate dimensions, every fault rejects.
TEST_F(ExprValueFaults, WithoutTheRuleEveryFaultRejects) {
  Run({
      {"1 + r / n", kRejected, 0, "divide by zero"},
      {"sqrt(r - 1)", kRejected, 0, ""},
      {"log(r - 1)", kRejected, 0, ""},
      {"a[n - 1]", kRejected, 0, "syntax error"},
  });
}

// Only a syntax error and an unknown function name make a text one the grammar does not read.
TEST_F(ExprValueFaults, UnreadableTextsAreSyntaxErrorsAndUnknownFunctions) {
  struct Case {
    const char* text;
    bool unreadable;
  } cases[] = {
      {"1 +", true},      {"LNIE 0,0,0,1,1,0", true}, {"// remark", true},
      {"foo(1)", true},   {"x = foo(1) +", true},     {"b[1]", false},
      {"4 / 0", false},   {"sin(1, 2)", false},       {"a[9]", false},
      {"a[1][1]", false},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Evaluate(c.text).accepted) << c.text;
    EXPECT_EQ(RejectedAsUnreadable(eval), c.unreadable) << c.text;
  }
}
