#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "expr_fixture.h"

namespace {

using ExprCases = ExprTest;

TEST_F(ExprCases, OperatorsGroupByTheBindingTable) {
  Run({
      {"1 + 2 * 3", kAccepted, 7, ""},
      {"-2^2", kAccepted, 4, ""},  // the prefix operators bind like ^
      {"2^3^2", kAccepted, 64, ""},
      {"1 + 2 != 3", kAccepted, 2, ""},   // != is always taken first
      {"0 <= 0 && 0", kAccepted, 1, ""},  // <= takes everything to its right
      {"1 < 2 && 0.5", kAccepted, 1, ""},
      {"3 >= 1 + 1", kAccepted, 1, ""},
      {"6 | 1 & 3", kAccepted, 3, ""},  // | and & from the left either way round
      {"6 & 3 | 8", kAccepted, 10, ""},
      {"1 || 0 & 2", kAccepted, 1, ""},
      {"1 && 2 & 2", kAccepted, 0, ""},
      {"1 ? 2 : 0 ? 3 : 4", kAccepted, 3, ""},
      {"1 ? 5 : 6 + 1", kAccepted, 5, ""},
      {"1 == 1 == 1", kAccepted, 1, ""},
      {"2 == 1 + 1", kAccepted, 1, ""},
      {"6 & 3 # 1", kAccepted, 3, ""},  // & reduces at the level of #
      {"1 < 2 == 1", kAccepted, 1, ""},
      {"(1 + 2) * 3", kAccepted, 9, ""},
      {"10 - 2 - 3", kAccepted, 5, ""},
      {"12 / 2 / 3", kAccepted, 2, ""},
      {"1 < = 2", kAccepted, 1, ""},  // two-character operators are two tokens
      {"3 > > 1", kAccepted, 1, ""},
      {"1 = = 1", kRejected, 0, "syntax error"},
  });
}

// Each case's value tells its grouping apart from the usual one.
TEST_F(ExprCases, MixedOperatorsGroupByTheirLevels) {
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
  });
}

TEST_F(ExprCases, IntegerOperatorsWorkOnTruncations) {
  Run({
      {"7 % 3", kAccepted, 1, ""},
      {"-7 % 3", kAccepted, -1, ""},
      {"7.9 % 3.9", kAccepted, 1, ""},
      {"-2147483648 % -1", kAccepted, 0, ""},
      {"~0", kAccepted, -1, ""},
      {"~1.9", kAccepted, -2, ""},
      {"1 << 31", kAccepted, -2147483648.0, ""},
      {"1 << 33", kAccepted, 2, ""},  // shift counts are taken modulo 32
      {"1 << -1", kAccepted, -2147483648.0, ""},
      {"-8 >> 1", kAccepted, -4, ""},
      {"6 & 3", kAccepted, 2, ""},
      {"6 # 3", kAccepted, 5, ""},
      {"6 | 3", kAccepted, 7, ""},
      {"1e10 & -1", kAccepted, 2147483647, ""},  // out-of-range truncations saturate
      {"-1e10 | 0", kAccepted, -2147483648.0, ""},
      {"2 && 0.5", kAccepted, 1, ""},
      {"0 || 0", kAccepted, 0, ""},
  });
}

TEST_F(ExprCases, FeetAndInchMarksConvertToInches) {
  Run({
      {"5'", kAccepted, 60, ""},
      {"6\"", kAccepted, 6, ""},
      {"2'", kAccepted, 24, ""},
      {"5' 6\"", kAccepted, 66, ""},
      {"5'6\"", kAccepted, 66, ""},
      {"5' (6)\"", kAccepted, 66, ""},
      {"5' - 1\"", kAccepted, 59, ""},  // a sign makes the binary operator
      {"5' + 6\"", kAccepted, 66, ""},
      {"5' 6\" * 2", kAccepted, 132, ""},  // the inches end the feet-and-inches operand
      {"1 + 5'", kAccepted, 61, ""},       // the marks bind tighter than any operator
      {"2 * 3'", kAccepted, 72, ""},
      {"2 ^ 1'", kAccepted, 4096, ""},
      {"(1 + 1)'", kAccepted, 24, ""},
      {"-5'", kAccepted, -60, ""},
      {"5' 6", kRejected, 0, "syntax error"},
      {"5' ~1\"", kRejected, 0, "syntax error"},  // ~(1"): the mark is taken before the prefix
  });
}

TEST_F(ExprCases, ReadsFeetAndInchesAsOneOperand) {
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

TEST_F(ExprCases, RejectsWhatIsNotOneExpression) {
  Run({
      {"", kRejected, 0, ""},
      {"   ", kRejected, 0, ""},
      {"1 +", kRejected, 0, "syntax error"},
      {"1 2", kRejected, 0, "syntax error"},
      {") ) ) 1 + +", kRejected, 0, "syntax error"},  // one message for the whole statement
      {"1 $", kRejected, 0, "syntax error"},
      {"1 \xe9", kRejected, 0, "syntax error"},
      {"4/0", kRejected, 0, "divide by zero"},
      {"4 % 0.5", kRejected, 0, "divide by zero"},
      {"1 + (2", kRejected, 0, "syntax error"},
      {"x[1][2][3][4][5][6]", kRejected, 0, "Too many dimensions"},
      {"INT", kRejected, 0, "syntax error"},
  });
}

TEST_F(ExprCases, EndsEveryErrorWithOneMessage) {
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
}

TEST_F(ExprCases, NumbersAreDigitsTimesAPowerOfTen) {
  // 57 * 10^-2 lies above 0.57 as the library reads it; integer arguments see the difference.
  Outcome outcome = Evaluate("0.57 * 100");
  ASSERT_TRUE(outcome.accepted);
  EXPECT_EQ(outcome.value, 57 * std::pow(10.0, -2) * 100);
  EXPECT_EQ(TruncateToInt32(outcome.value), 57);
  EXPECT_EQ(TruncateToInt32(std::strtod("0.57", nullptr) * 100), 56);
}

TEST_F(ExprCases, CallsBuiltInFunctions) {
  Run({
      {"ABS(-2)", kAccepted, 2, ""},
      {"sin(90)", kAccepted, 1, ""},
      {"sqrt(4)", kAccepted, 2, ""},
      {"dms(10, 30, 0)", kAccepted, 10.5, ""},
      {"pow(2, 10) + floor(2.5)", kAccepted, 1026, ""},
      {"sqrt(-1)", kRejected, 0, ""},
      {"sin(1, 2)", kRejected, 0, "sin needs 1 arguments"},
      {"Atan2(1)", kRejected, 0, "Atan2 needs 2 arguments"},
      {"foo(1)", kRejected, 0, "foo is not a function"},
      {"pow(1, 2, 3, 4, 5, 6)", kRejected, 0, "Too many functions or arguments"},
      {"SIN(90)", kAccepted, 1, ""},
      {"hypot(3, 4)", kAccepted, 5, ""},
      {"fmod(7, 3)", kAccepted, 1, ""},
      {"exp(0) + log(1)", kAccepted, 1, ""},
      {"log10(1000)", kAccepted, 3, ""},
      {"ceil(1.2) + floor(-1.5)", kAccepted, 0, ""},
      {"dms(1, 30, 36)", kAccepted, 36 * 0.0002777777777777778 + 30 * 0.016666666666666666 + 1, ""},
  });
}

TEST_F(ExprCases, GivesTheSizesOfHostTypes) {
  Run({
      {"COPSIZE(int)", kAccepted, 2, ""},
      {"COPSIZE(DOUBLE)", kAccepted, 8, ""},
      {"copsize (Char) + COPSIZE(long)", kAccepted, 5, ""},
      {"COPSIZE( int )", kAccepted, 0, ""},  // the blanks are part of the type text
      {"COPSIZE(unsigned)", kAccepted, 0, ""},
      {"COPSIZE(\\x69nt)", kAccepted, 2, ""},
      {"COPSIZE(int", kRejected, 0, "syntax error"},
      {"COPSIZE()", kAccepted, 0, ""},
      {"COPSIZE(uInt) + COPSIZE(USHORT) + COPSIZE(ulong) + COPSIZE(float)", kAccepted, 12, ""},
      {"COPSIZE(uchar) * COPSIZE(short)", kAccepted, 2, ""},
      {"SIZEOF(a)", kAccepted, 0, ""},
      {"sizeof(q)", kAccepted, 0, ""},
      {"q = 1", kAccepted, 1, ""},
      {"SizeOf(q)", kAccepted, 1, ""},
  });
}

TEST_F(ExprCases, HoldsFiftyStatesOnItsStacks) {
  // The start state, a state per parenthesis, the number's and the closing parenthesis' states.
  auto nested = [](int pairs) { return std::string(pairs, '(') + "7" + std::string(pairs, ')'); };
  Outcome accepted = Evaluate(nested(47));
  EXPECT_TRUE(accepted.accepted);
  EXPECT_EQ(accepted.value, 7);
  EXPECT_TRUE(accepted.messages.empty());
  Outcome rejected = Evaluate(nested(48));
  EXPECT_FALSE(rejected.accepted);
  EXPECT_EQ(rejected.messages, std::vector<std::string>{"yacc stack overflow"});
  Outcome opening = Evaluate(std::string(50, '('));
  EXPECT_EQ(opening.messages, std::vector<std::string>{"yacc stack overflow"});
  // Prefix operators count as parentheses: the start state, one per sign and the number's, so
  // that 48 signs fill the 50 entries.
  Outcome signs = Evaluate(std::string(48, '-') + "1");
  EXPECT_TRUE(signs.accepted);
  EXPECT_EQ(signs.value, 1);
  Outcome more_signs = Evaluate(std::string(49, '-') + "1");
  EXPECT_FALSE(more_signs.accepted);
  EXPECT_EQ(more_signs.messages, std::vector<std::string>{"yacc stack overflow"});
  // Nothing of an abandoned parse is left behind for the next one.
  Outcome after = Evaluate("1 + 2");
  EXPECT_TRUE(after.accepted);
  EXPECT_EQ(after.value, 3);
}

TEST_F(ExprCases, CountsTheCallSlotsOfOneEvaluation) {
  auto calls = [](int count) {
    std::string text = "hypot(0, 1)";
    for (int i = 1; i < count; ++i) text += " + hypot(0, 1)";
    return text;
  };
  // Two slots per call: fifty calls fill the hundred slots, the 51st finds none.
  Outcome full = Evaluate(calls(50));
  EXPECT_TRUE(full.accepted);
  EXPECT_EQ(full.value, 50);
  Outcome over = Evaluate(calls(51));
  EXPECT_FALSE(over.accepted);
  EXPECT_EQ(over.messages, std::vector<std::string>{"Too many functions or arguments"});
  // Every evaluation starts with all slots free.
  EXPECT_TRUE(Evaluate(calls(50)).accepted);
}

TEST_F(ExprCases, TakesTwentyThreeDeclaratorsInOneDeclaration) {
  auto declaration = [](const char* prefix, int count) {
    std::string text = "INT ";
    for (int i = 1; i <= count; ++i) {
      if (i > 1) text += ", ";
      text += prefix;
      text += std::to_string(i);
    }
    return text;
  };
  Outcome full = Evaluate(declaration("v", 23));
  EXPECT_FALSE(full.accepted);
  EXPECT_TRUE(full.messages.empty());
  EXPECT_GE(FindSymbol(symbols, "v23"), 0);
  // The 24th is refused before any of them is defined.
  Outcome over = Evaluate(declaration("w", 24));
  EXPECT_EQ(over.messages, std::vector<std::string>{"Too many functions or arguments"});
  EXPECT_EQ(FindSymbol(symbols, "w1"), kSymbolNotFound);
}

TEST_F(ExprCases, ReportsLongNamesInFullAndSystemVariablesCut) {
  std::string name(255, 'n');
  Outcome outcome = Evaluate(name + "(1)");
  EXPECT_FALSE(outcome.accepted);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0], name + " is not a function");
  // A system variable's overlong name is reported as cut to nine characters.
  Outcome system = Evaluate("@" + std::string(300, 'q') + " = 1");
  EXPECT_FALSE(system.accepted);
  EXPECT_EQ(system.messages, std::vector<std::string>{"can't make @qqqqqqqq"});
}

}  // namespace
