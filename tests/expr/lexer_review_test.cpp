#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "expr/lexer.h"
#include "grammar.tab.h"
#include "token_text.h"

namespace {

struct ScanCase {
  std::string text;
  std::string tokens;
};

TEST(LexerReview, ScansNumbersInThirtyTwoBitsWhereTheyAreIntegers) {
  for (const ScanCase& c : std::vector<ScanCase>{
           {"037777777777", "-1 END"},
           {"040000000000", "0 END"},  // octal digits wrap
           {"0x80000000", "-2147483648 END"},
           {"0X1f", "31 END"},
           {"00", "0 END"},
           {"4294967296", "4294967296 END"},  // decimal digits go into a double
           {"1.", "1 END"},
           {"1.e2", "100 END"},
           {"1E+2 1d2", "100 100 END"},
           {"1e4294967297", "10 END"},  // the exponent's digits wrap as well
           {"0x1g", "1 name:g END"},
           {"07.5", "7 0.5 END"},
           {"09.5", "9.5 END"},
       }) {
    EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
  }
}

TEST(LexerReview, CutsNamesAtTheirLimits) {
  std::string a255(255, 'a');
  for (const ScanCase& c : std::vector<ScanCase>{
           {a255 + "+1", "name:" + a255 + " '+' 1 END"},  // at the limit: kept whole
           {a255 + "bc+1", "name:" + a255 + " '+' 1 END"},
           {"@abcdefgh+1", "name:@abcdefgh '+' 1 END"},
           // A system variable's name longer than 255 is still one of nine characters.
           {"@" + std::string(299, 'x') + " 1", "name:@xxxxxxxx 1 END"},
       }) {
    EXPECT_EQ(Tokens(c.text), c.tokens) << c.text.substr(0, 20);
  }
}

struct RawCase {
  std::string text;  // behind the opening character
  char delimiter;
  std::string raw;
};

TEST(LexerReview, NeverTakesAnEscapedCharacterForTheDelimiter) {
  for (const RawCase& c : std::vector<RawCase>{
           {"\\042x\"", '"', "\"x"},
           {"\\x22\"", '"', "\""},
           {"\\X41\"", '"', "X41"},  // only a lower-case x starts a hexadecimal escape
           {"a\\)b)", ')', "a)b"},
           {"\\0x41\"", '"', "0x41"},  // fewer than three octal digits: the character itself
       }) {
    std::vector<char> buffer(c.text.begin(), c.text.end());
    buffer.push_back('\0');
    Evaluator e;
    e.input = buffer.data();
    EXPECT_EQ(std::string(ReadRawText(e, c.delimiter)), c.raw) << c.text;
    SemanticValue value{};
    EXPECT_EQ(NextToken(e, value), c.delimiter) << c.text;
    EXPECT_EQ(NextToken(e, value), TOKEN_END) << c.text;
  }
}

}  // namespace
