/*
 * Checks the results of the angle functions, the case-blind lookup of functions and type names,
 * and the shape of the generated grammar. The first goes through the fixture's Evaluate and the
 * second calls the lookup functions directly. The third reads the parser generator's report as
 * text, so it depends on that report's exact layout.
 */
#include "expr/builtins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "expr_fixture.h"

namespace {

using BuiltinCalls = ExprTest;

// The values the language gives with its own degree conversion factors, which differ from exact
// degree arithmetic in the tenth significant digit, written to twelve digits.
TEST_F(BuiltinCalls, ConvertAnglesWithTheLanguagesFactors) {
  struct Angle {
    const char* text;
    double value;
  };
  for (const Angle& c : {Angle{"sin(30)", 0.500000000024}, Angle{"acos(0)", 89.9999999952},
                         Angle{"atan2(1, 1)", 44.9999999976}, Angle{"cosh(60)", 1.60028685777},
                         Angle{"Cos(60)", 0.499999999951}, Angle{"atan(1)", 44.9999999976}}) {
    Outcome outcome = Evaluate(c.text);
    ASSERT_TRUE(outcome.accepted) << c.text;
    // Half a unit in the twelfth significant digit. For 44.9999999976 the floor of the logarithm
    // is 1, so the tolerance is 0.5 * 10^-10; the formula needs values above zero.
    double half_unit = 0.5 * std::pow(10.0, std::floor(std::log10(c.value)) - 11);
    EXPECT_NEAR(outcome.value, c.value, half_unit) << c.text;
  }
}

TEST(Builtins, FindsFunctionsInAnyLetterCase) {
  ASSERT_NE(FindMathFunction("ABS"), nullptr);
  EXPECT_EQ(FindMathFunction("ABS")->name, "abs");
  EXPECT_EQ(FindMathFunction("Log10")->name, "log10");
  EXPECT_EQ(FindMathFunction("tanh")->name, "tanh");
  EXPECT_EQ(FindMathFunction("abs2"), nullptr);
  EXPECT_EQ(FindMathFunction(""), nullptr);
  EXPECT_EQ(ArgumentCount(*FindMathFunction("dms")), 3);
  EXPECT_TRUE(IsAngleResult(*FindMathFunction("atan2")));
  // The two flags are independent: atan2 returns an angle but takes plain numbers, while sinh
  // takes an angle.
  EXPECT_FALSE(IsAngleArgument(*FindMathFunction("atan2"), 0));
  EXPECT_TRUE(IsAngleArgument(*FindMathFunction("sinh"), 0));
}

TEST(Builtins, HashesTypeNamesWithoutRegardToCase) {
  struct Hash {
    const char* name;
    uint16_t hash;
    int size;
  };
  // The sizes are the language's own, not the host's: int has 2 bytes and long has 4.
  for (const Hash& c : {Hash{"char", 6774, 1}, Hash{"uchar", 52079, 1}, Hash{"short", 9660, 2},
                        Hash{"ushort", 49263, 2}, Hash{"int", 4619, 2}, Hash{"INT", 4619, 2},
                        Hash{"uint", 62358, 2}, Hash{"long", 6028, 4}, Hash{"ulong", 51333, 4},
                        Hash{"float", 1184, 4}, Hash{"double", 38985, 8}}) {
    EXPECT_EQ(NameHash(c.name), c.hash) << c.name;
    EXPECT_EQ(TypeSizeByName(c.name), c.size) << c.name;
  }
  // Unknown names give size 0, and a leading space is enough to make a name unknown.
  EXPECT_EQ(TypeSizeByName("unsigned"), 0);
  EXPECT_EQ(TypeSizeByName(" int"), 0);
  EXPECT_EQ(TypeSizeByName(""), 0);
}

// The parser report that the build writes beside the generated parser.
std::vector<std::string> ParserReport() {
  std::ifstream report(TVSL_GRAMMAR_REPORT);
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);) lines.push_back(line);
  return lines;
}

TEST(Grammar, KeepsTheRuleNumbersAndOnlyTheFeetAndInchesConflicts) {
  std::vector<std::string> report = ParserReport();
  // A report that cannot be opened reads as no lines at all, so stop here and show its path.
  ASSERT_FALSE(report.empty()) << TVSL_GRAMMAR_REPORT;
  std::vector<std::string> summary;
  int unresolved = 0;
  int rule12 = 0;
  for (const std::string& line : report) {
    // The state number is cut off, so renumbered states do no harm, but a conflict in a second
    // state adds an entry and fails the comparison.
    if (line.rfind("State ", 0) == 0 && line.find(" conflicts: ") != std::string::npos) {
      summary.push_back(line.substr(line.find(" conflicts: ")));
    }
    // Square brackets mark actions disabled by a conflict; the equal totals of 16 below mean that
    // all of them reduce by rule 12.
    if (line.find("    [") != std::string::npos || line.find("  [") != std::string::npos) {
      ++unresolved;
      if (line.find("[reduce using rule 12 (expr)]") != std::string::npos) ++rule12;
    }
  }
  // Between rule 10 and rule 12, on the operator tokens and the inch mark; rule 10 wins.
  EXPECT_EQ(summary, std::vector<std::string>{" conflicts: 16 reduce/reduce"});
  EXPECT_EQ(rule12, 16);
  EXPECT_EQ(unresolved, 16);
  auto has = [&](const std::string& rule) {
    return std::find(report.begin(), report.end(), rule) != report.end();
  };
  // Whole lines are compared, padding included, so a rule inserted or removed earlier in the
  // grammar shows up as a shifted number.
  EXPECT_TRUE(has("    1 statement: expr \"end of text\""));
  EXPECT_TRUE(has("   14 raw_type_text: \xce\xb5"));
  EXPECT_TRUE(has("   43 assignment: \"name\" subscripts '=' expr"));
  EXPECT_TRUE(has("   47 raw_string: \xce\xb5"));
  EXPECT_TRUE(has("   58           | '[' expr ']'"));
  EXPECT_FALSE(has("   59"));
}

}  // namespace
