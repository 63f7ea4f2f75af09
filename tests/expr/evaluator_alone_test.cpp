// A number, a signed number or a name alone is evaluated without the parser's set-up. Every text
// must come out of EvaluateText exactly as the grammar alone makes it: verdict, value to the bit,
// messages, and what the loads and stores leave in the symbol table.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"

namespace {

struct Translator {
  PoolRegistry pools;
  SymbolTable symbols;
  Evaluator eval;
  std::vector<std::string> messages;

  Translator() {
    symbols.vbuf = PoolCreate(pools, "Vbuf", 4096);
    eval.symbols = &symbols;
    eval.error_hook = [](void* context, const char* message) {
      static_cast<std::vector<std::string>*>(context)->push_back(message);
    };
    eval.error_context = &messages;
  }
};

struct Outcome {
  bool accepted = false;
  double value = 0;
  std::vector<std::string> messages;
  int current = 0;
  CurrentValue current_value;
  std::string text_after;  // the text as the evaluation left it
};

Outcome Take(Translator& t, const double* result, const std::vector<char>& buffer) {
  Outcome outcome;
  outcome.accepted = result != nullptr;
  outcome.value = result ? *result : 0;
  outcome.messages = t.messages;
  outcome.current = t.symbols.current;
  outcome.current_value = t.symbols.current_value;
  outcome.text_after.assign(buffer.begin(), buffer.end());
  return outcome;
}

std::vector<char> Copy(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  return buffer;
}

// Through EvaluateText.
Outcome Evaluated(Translator& t, const std::string& text) {
  t.messages.clear();
  std::vector<char> buffer = Copy(text);
  const double* result = EvaluateText(t.eval, buffer.data());
  return Take(t, result, buffer);
}

// Through the grammar alone.
Outcome Parsed(Translator& t, const std::string& text) {
  t.messages.clear();
  std::vector<char> buffer = Copy(text);
  const double* result = ParseText(t.eval, buffer.data());
  return Take(t, result, buffer);
}

void ExpectSame(const Outcome& a, const Outcome& b, const std::string& text) {
  EXPECT_EQ(a.accepted, b.accepted) << '"' << text << '"';
  EXPECT_EQ(std::memcmp(&a.value, &b.value, sizeof a.value), 0)
      << '"' << text << "\": " << a.value << " and " << b.value;
  EXPECT_EQ(a.messages, b.messages) << '"' << text << '"';
  EXPECT_EQ(a.current, b.current) << '"' << text << '"';
  EXPECT_EQ(a.current_value.type, b.current_value.type) << '"' << text << '"';
  EXPECT_EQ(a.current_value.system, b.current_value.system) << '"' << text << '"';
  EXPECT_EQ(std::memcmp(&a.current_value.value, &b.current_value.value, sizeof(double)), 0)
      << '"' << text << '"';
  // The storage of the two tables differ; whether there is one does not.
  EXPECT_EQ(a.current_value.storage == nullptr, b.current_value.storage == nullptr)
      << '"' << text << '"';
}

// The variables of both tables, record by record: names, types, dimensions and scalar values.
void ExpectSameTables(const SymbolTable& a, const SymbolTable& b, const std::string& after) {
  ASSERT_EQ(a.count, b.count) << "after \"" << after << '"';
  for (int i = 0; i < a.count; ++i) {
    const SymbolRecord& x = a.records[i];
    const SymbolRecord& y = b.records[i];
    EXPECT_STREQ(x.name, y.name) << "after \"" << after << '"';
    EXPECT_EQ(x.type, y.type) << x.name << " after \"" << after << '"';
    EXPECT_EQ(x.dimension_count, y.dimension_count) << x.name << " after \"" << after << '"';
    EXPECT_EQ(std::memcmp(x.value, y.value, sizeof x.value), 0)
        << x.name << " after \"" << after << '"';
  }
}

// Makes the same declarations on both translators, each the way it evaluates.
void DeclareOnBoth(Translator& fast, Translator& grammar,
                   std::initializer_list<const char*> declarations) {
  for (const char* text : declarations) {
    Evaluated(fast, text);
    Parsed(grammar, text);
  }
}

TEST(EvaluatorAlone, NumbersAndNamesAloneAsTheGrammarTakesThem) {
  Translator fast;
  Translator grammar;
  // (A declaration is rejected once it is made.)
  DeclareOnBoth(fast, grammar,
                {"x = 2.5", "INT n[3]", "$s = \"ab\"", "y = -0.0", "STRING $t[4]", "k_2 = 7"});
  ASSERT_GE(FindSymbol(fast.symbols, "n"), 0);
  ASSERT_GE(FindSymbol(fast.symbols, "$t"), 0);
  const std::string long_name(300, 'q');
  const std::vector<std::string> texts = {
      "0", "7", "  12  ", "1.5", ".5", ".", "-3", "+ 4", "- 0", "-0.0", "\t-\t2\t", "1e5", "1.5d-3",
      "2E+2", "017", "08", "0x1F", "0x", "12345678901234567890", "1e400", "1.5.3", "2x", "2 3",
      "-x", "--1", "+-1", "-", "", "   ", "5'", "5\"", "1 ", "x", "  x ", "x\t", "X", "n", "k_2",
      "undeclared", "$s", "$t", "@x", "INT", "int  ", "ARRAY", "sizeof", "COPSIZE ", "x y", "x=1",
      "x[1]", "n", "n[1]", "sin", "_x", "x_", long_name, long_name + "  ", "\n7\n", "-\n7", "x\n",
      "y", "-y",
      // two operands, elements and assignments
      "x + 2", "2 * x", "-x - -3", "n[1] * 2", "n[9] + 1", "n[-1]", "x / 0", "x / y", "x/2",
      "x = 4", "x = n[2] + 1", "x = -x", "k_2 = k_2 / 2", "@x = 1", "fresh = 3", "fresh", "$t = 5",
      "$s = 1", "x = ", "x = y = 2", "x + y + 1", "x[1]", "x = x[1]", "n[1] = 3", "x ^ 2", "x % 2",
      "2 x", "x = sin", "= 1", "x == 1", "x =1", "(x) + 1", "x + (1)",
      // plain arithmetic beside what only the parser reads: a failing operation whose right
      // operand a later mark or operator changes, an assignment inside an operand, a syntax error
      // behind a statement's last action
      "5 % 0 != 1", "1 / 0 ' + 1", "1 / 2 '", "1 / 0 INT", "1 / 0 <= 2", "1 + x = 2",
      "1 + n[1] = 2", "(x = 1)", "x = 1 )", "n[1] = 2 )", "sin(90) 2", "-2 ^ 2", "2 ^ -3 ^ 2",
      "pow(1, 2, 3, 4, 5, 6)", "n[1][1][1][1][1][1]", "x = n[9]", "n[9] = 1", "foo(1) )",
      "1 + (2 * (3 - (4 / (5 % 3))))", "~x + -x * +x", "x == 2.5 == 1", "fmod(x, 0) + 1",
      // remarks
      "// the outline", "/", "  /x = 1", "/ 2", "\t//"};
  for (const std::string& text : texts) {
    ExpectSame(Evaluated(fast, text), Parsed(grammar, text), text);
  }
  ExpectSameTables(fast.symbols, grammar.symbols, "the cases");
}

// Random short texts of numbers, names, elements, operators and blanks, in sequence on two
// translators: one through EvaluateText, one through the grammar alone.
TEST(EvaluatorAlone, RandomShortTextsAsTheGrammarTakesThem) {
  Translator fast;
  Translator grammar;
  DeclareOnBoth(fast, grammar,
                {"x = 2.5", "INT n[3]", "ARRAY v[4] = {1}", "w = 0", "STRING $t[4]", "k_2 = 7",
                 "SHORT h", "UCHAR u"});
  const char* const pieces[] = {
      "0",    "2", "2.5", "7.25", ".5",  "1e3", "0x1F", "017", "3000000000", "x", "n",   "v",
      "k_2",  "w", "h",   "u",    "new", "$t",  "@x",   "INT", "sin",        "+", "-",   "*",
      "/",    "%", "^",   "=",    "==",  "<",   "(",    ")",   "[",          "]", "[1]", "[9]",
      "[-1]", ",", "'",   "\"",   "!",   "&",   "|",    "?",   ":",          "~"};
  const char* const blanks[] = {"", "", " ", "  ", "\t"};
  uint64_t state = 7;
  auto next = [&](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<size_t>((state >> 33) % n);
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = blanks[next(std::size(blanks))];
    size_t count = 1 + next(6);
    for (size_t k = 0; k < count; ++k) {
      text += pieces[next(std::size(pieces))];
      text += blanks[next(std::size(blanks))];
    }
    ExpectSame(Evaluated(fast, text), Parsed(grammar, text), text);
    if (i % 500 == 0) ExpectSameTables(fast.symbols, grammar.symbols, text);
    if (::testing::Test::HasFailure()) return;
  }
  ExpectSameTables(fast.symbols, grammar.symbols, "the last text");
}

}  // namespace
