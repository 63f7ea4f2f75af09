// Every capacity a statement meets on its way through the converter, at its bound and one past
// it, driven through source text: what the output, the record and the symbol table show (the
// statement fails and is kept as a comment, is cut, or the file stops), with the pools checking
// their lists on every operation. The sanitizer run catches any write past a buffer.
//
// The pieces that hold these capacities have their own tests at the same bounds, not repeated
// here: the reader's word buffer (tests/source/reader_test.cpp), records, kind bytes, text copies
// and reals meeting in the argument area (tests/source/collector_test.cpp
// CapacitiesFailTheStatement and the tests after it), 1000 labels
// (tests/source/directives_test.cpp FullLabelTableEndsTheFile, and the golden fixture
// recognition_ends), the translator's 50 parser states, 100 call slots, 23 declarators and 5 call
// arguments (tests/expr/evaluator_test.cpp) and a full symbol table
// (tests/expr/evaluator_variables_test.cpp ReportsWhatAFullTableCannotTake).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "capacity_fixture.h"
#include "support/review_record_checks.h"

namespace {

constexpr char kNotConvertedNote[] =
    "// CONVERSION TIP ///////////////////////////////////////////////////\n"
    "// The arguments of this statement could not be read, so it was not\n"
    "// converted.  Please convert it by hand.\n"
    "// Original TVSL command:\n";

// A statement whose arguments cannot be read, as the output keeps it.
std::string KeptAsComment(const std::string& statement) {
  return kNotConvertedNote + ("// " + statement + "\n");
}

struct BoundCase {
  std::string what;
  std::string source;
  std::optional<std::string> converted;  // the whole text, when the case says it
  std::vector<ReviewKind> kinds = {};    // the record's review points
  std::string stop_reason = {};          // empty: the file converts to its end
};

// Converts each case on its own and checks its text, its record, and that the record agrees with
// the text.
void ExpectBounds(const std::vector<BoundCase>& cases) {
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    CheckedConversion conversion(c.source);
    if (c.converted) {
      EXPECT_EQ(conversion.Text(), *c.converted);
    }
    EXPECT_EQ(conversion.Kinds(), c.kinds) << KindNames(conversion.Kinds());
    EXPECT_EQ(conversion.record.outcome,
              c.stop_reason.empty() ? FileOutcome::kConverted : FileOutcome::kStopped);
    EXPECT_EQ(conversion.record.stop_reason, c.stop_reason);
    for (const std::string& fault :
         record_checks::RecordDisagreements(c.source, conversion.out, conversion.record)) {
      ADD_FAILURE() << fault;
    }
    for (const std::string& fault :
         record_checks::StoppedTailDisagreements(c.source, conversion.out, conversion.record)) {
      ADD_FAILURE() << fault;
    }
  }
}

const std::string kCircle = "CIRCLE 1,2,3,4\n";
const std::string kCircleConverted = "CIRCLE 1, 2, 3, 4, 0\n";

// An expression of exactly `length` characters whose value is 1.
std::string Expression(size_t length) {
  std::string text = "1";
  while (text.size() + 2 <= length) text += "+0";
  if (text.size() < length) text = "0" + text;
  return text;
}

}  // namespace

// The first word of a statement holds 127 characters. A word that fills them has no place left
// for the blank before its "=", and a longer word is copied whole, as an expression.
TEST(StatementCapacity, FirstWordOf127Characters) {
  const std::string a126(126, 'a'), a127(127, 'a'), a128(128, 'a');
  ExpectBounds({
      {"126 characters", a126 + " = 1\n", a126 + " = 1\n"},
      {"127 characters", a127 + " = 1\n", a127 + "= 1\n"},
      {"128 characters", a128 + " = 1\n", a128 + " = 1\n"},
  });
  CheckedConversion whole(a128 + " = 1\n");  // the variable is the one the statement names
  EXPECT_TRUE(whole.Defined(a128.c_str()));
  EXPECT_FALSE(whole.Defined(a127.c_str()));
}

// An expression statement holds 3900 characters; the rest of a longer line is read as the next
// statement. A string literal cut there leaves the statement open, and it is rejected.
TEST(StatementCapacity, ExpressionStatementOf3900Characters) {
  const std::string full = "x = " + Expression(3896);
  const std::string longer = "x = " + Expression(3897);
  const std::string literal = "$s = \"" + std::string(3893, 'q') + "\"";
  const std::string longer_literal = "$s = \"" + std::string(3894, 'q') + "\"";
  ASSERT_EQ(full.size(), 3900u);
  ASSERT_EQ(literal.size(), 3900u);
  ExpectBounds({
      {"3900 characters", full + "\n" + kCircle, full + "\n" + kCircleConverted},
      {"3901 characters",
       longer + "\n" + kCircle,
       longer.substr(0, 3900) + "\n" + longer.substr(3900) + "\n" + kCircleConverted,
       {ReviewKind::kWarning}},
      {"literal in 3900 characters", literal + "\n", literal + "\n"},
      {"literal in 3901 characters",
       longer_literal + "\n",
       longer_literal.substr(0, 3900) + "\n\"\n",
       {ReviewKind::kWarning, ReviewKind::kWarning}},
  });
  EXPECT_EQ(CheckedConversion(literal + "\n").Elements("$s"), 3893 + 1);  // and its terminator
  EXPECT_FALSE(CheckedConversion(longer_literal + "\n").Defined("$s"));
  // The first 3900 characters of the longer statement end in an operator: rejected, nothing
  // assigned.
  EXPECT_TRUE(CheckedConversion(full + "\n").Defined("x"));
  EXPECT_FALSE(CheckedConversion(longer + "\n").Defined("x"));
}

// A record holds 251 characters of an argument as written, a string literal with its quotes; a
// longer argument cannot be read and the statement is kept as a comment.
TEST(StatementCapacity, ArgumentTextOf251Characters) {
  const std::string number = Expression(251);
  const std::string longer_number = Expression(252);
  const std::string text = "\"" + std::string(249, 't') + "\"";
  const std::string longer_text = "\"" + std::string(250, 't') + "\"";
  const std::string spaces(9, ' ');
  ExpectBounds({
      {"251-character number", "CIRCLE " + number + ",2,3,4\n",
       "CIRCLE " + number + ", 2, 3, 4, 0\n"},
      {"252-character number",
       "CIRCLE " + longer_number + ",2,3,4\n",
       KeptAsComment("CIRCLE " + longer_number + ",2,3,4"),
       {ReviewKind::kNotConverted}},
      {"251-character literal", "TEXT 1,2," + text + "\n", std::nullopt, {ReviewKind::kCommented}},
      {"252-character literal",
       "TEXT 1,2," + longer_text + "\n",
       KeptAsComment("TEXT 1,2," + longer_text),
       {ReviewKind::kNotConverted}},
  });
}

// A parenthesis takes a state of the translator's stacks: 47 nested pairs in an argument are
// read, 48 are not.
TEST(StatementCapacity, ArgumentNestedInParentheses) {
  auto nested = [](int pairs) { return std::string(pairs, '(') + "7" + std::string(pairs, ')'); };
  ExpectBounds({
      {"47 pairs", "CIRCLE " + nested(47) + ",2,3,4\n", "CIRCLE " + nested(47) + ", 2, 3, 4, 0\n"},
      {"48 pairs",
       "CIRCLE " + nested(48) + ",2,3,4\n",
       KeptAsComment("CIRCLE " + nested(48) + ",2,3,4"),
       {ReviewKind::kNotConverted}},
  });
}

// An evaluation has 100 call slots, two for each call of a two-argument function: an assignment
// with 51 such calls is rejected and assigns nothing, which the dimension that uses it shows.
TEST(StatementCapacity, CallSlotsOfOneStatement) {
  auto calls = [](int count) {
    std::string text = "x = hypot(0, 1)";
    for (int i = 1; i < count; ++i) text += " + hypot(0, 1)";
    return text + "\nINT t[x - 50]\n";
  };
  ExpectBounds({
      {"50 calls", calls(50), calls(50)},
      {"51 calls",
       calls(51),
       std::nullopt,
       {ReviewKind::kStopped},
       "INT t[x - 50] has a dimension below 0 or too large: give each dimension a size that fits"},
  });
}

// A variable has at most five dimensions; a declaration of six ends the file. A declaration
// statement takes any number of declarators (the translator's 23 bind only its own declarations).
TEST(StatementCapacity, DimensionsAndDeclarators) {
  std::string declarators = "INT v1";
  for (int i = 2; i <= 24; ++i) declarators += ", v" + std::to_string(i);
  ExpectBounds({
      {"5 dimensions", "INT a[1][1][1][1][2]\n", "INT a[1][1][1][1][2]\n"},
      {"6 dimensions",
       "INT a[1][1][1][1][1][2]\n" + kCircle,
       std::nullopt,
       {ReviewKind::kStopped},
       "INT a[1][1][1][1][1][2] gives more dimensions than it may: a LOCAL without a type takes "
       "none, others at most 5"},
      {"24 declarators", declarators + "\n", declarators + "\n"},
  });
  EXPECT_TRUE(CheckedConversion(declarators + "\n").Defined("v24"));
}

// The symbol table holds 1000 variables; a declaration that needs the 1001st ends the file.
TEST(StatementCapacity, ThousandSymbols) {
  auto assignments = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "v" + std::to_string(i) + " = 1\n";
    return text;
  };
  ExpectBounds({
      {"1000th symbol", assignments(999) + "INT n\n" + kCircle,
       assignments(999) + "INT n\n" + kCircleConverted},
      {"1001st symbol",
       assignments(1000) + "INT n\n" + kCircle,
       std::nullopt,
       {ReviewKind::kStopped},
       "INT n declares a variable too many for one file: split the macro"},
  });
}

// A #LINE marker is read with its line end in 80 characters and disappears; what lies beyond is
// read as the next statement: the line end alone makes an empty line.
TEST(StatementCapacity, LineMarkerOf80Characters) {
  const std::string rest(79, 'a');
  ExpectBounds({
      {"79 characters and the line end", "#LINE " + rest + "\n" + kCircle, kCircleConverted},
      {"80 characters and the line end", "#LINE " + rest + "a\n" + kCircle,
       "\n" + kCircleConverted},
      // The rest is a word alone that names nothing.
      {"81 characters and the line end",
       "#LINE " + rest + "aZ\n" + kCircle,
       "Z \n" + kCircleConverted,
       {ReviewKind::kWarning}},
  });
}

// The initial values of an ARRAY are read in lines of 512 characters, each written as read. A
// longer line is read in parts; a value whose comma begins the next part is not read.
TEST(StatementCapacity, ArrayValueLinesOf512Characters) {
  auto values = [](size_t comma) {
    std::string line = "{1,2" + std::string(comma - 4, ' ') + ",3}";
    return "ARRAY a[3] =\n" + line + "\n";
  };
  struct Case {
    size_t comma;  // where the comma before the last value stands in its line
    double last;   // the value the last element gets
  } cases[] = {{511, 3}, {512, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comma);
    const std::string source = values(c.comma);
    ExpectBounds({{"values", source, source}});
    CheckedConversion conversion(source);
    int32_t last = 2;
    ASSERT_EQ(LoadElement(conversion.file->symbols, "a", 1, &last), 0);
    EXPECT_EQ(conversion.file->symbols.current_value.value, c.last);
  }
}
