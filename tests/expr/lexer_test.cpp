#include "expr/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "grammar.tab.h"
#include "token_text.h"

namespace {

struct TokenCase {
  const char* text;
  const char* tokens;
};

class LexerTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(LexerTokens, CutsTheTextAsTheLanguageSays) {
  EXPECT_EQ(Tokens(GetParam().text), GetParam().tokens) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LexerTokens,
    ::testing::Values(
        // Equality is the only two-character token.
        TokenCase{"a==b", "name:a == name:b END"},
        TokenCase{"a = = b", "name:a '=' '=' name:b END"},
        TokenCase{"a<=b", "name:a '<' '=' name:b END"},
        // Numbers: octal, hexadecimal, decimal with exponents; no sign.
        TokenCase{"0x1F", "31 END"}, TokenCase{"017", "15 END"}, TokenCase{"08", "8 END"},
        TokenCase{"0xFFFFFFFF", "-1 END"}, TokenCase{"0x123456789", "591751049 END"},
        TokenCase{"1.5e2 1.5D2", "150 150 END"}, TokenCase{"2e-1", "0.20000000000000001 END"},
        TokenCase{".5", "0.5 END"}, TokenCase{".", "0 END"}, TokenCase{"01.5", "1 0.5 END"},
        TokenCase{"0x", "0 name:x END"}, TokenCase{"-3", "'-' 3 END"},
        // Integers are read in 32 bits, numbers with a point or exponent as doubles.
        TokenCase{"037777777777", "-1 END"}, TokenCase{"040000000000", "0 END"},  // octal wraps
        TokenCase{"0x80000000", "-2147483648 END"}, TokenCase{"0X1f", "31 END"},
        TokenCase{"00", "0 END"},
        TokenCase{"4294967296", "4294967296 END"},  // decimal digits go into a double
        TokenCase{"1.", "1 END"}, TokenCase{"1.e2", "100 END"},
        TokenCase{"1E+2 1d2", "100 100 END"},
        TokenCase{"1e4294967297", "10 END"},  // the exponent's digits wrap as well
        TokenCase{"0x1g", "1 name:g END"}, TokenCase{"07.5", "7 0.5 END"},
        TokenCase{"09.5", "9.5 END"},
        // Keywords in any letter case.
        TokenCase{"int Int INT", "TYPE5 TYPE5 TYPE5 END"}, TokenCase{"array", "ARRAY END"},
        TokenCase{"SizeOf copsize", "SIZEOF COPSIZE END"},
        TokenCase{"char uchar short ushort uint long ulong float double string slist",
                  "TYPE1 TYPE2 TYPE3 TYPE4 TYPE6 TYPE7 TYPE8 TYPE9 TYPE10 TYPE11 TYPE12 END"},
        TokenCase{"integer", "name:integer END"},
        // Names: dollar and at-sign forms, underscores inside only.
        TokenCase{"$$list", "name:$$list END"}, TokenCase{"$1", "'$' 1 END"},
        TokenCase{"_a", "'_' name:a END"}, TokenCase{"a_1b", "name:a_1b END"},
        TokenCase{"$a$$b", "name:$a name:$$b END"}, TokenCase{"@1x", "name:@1x END"},
        TokenCase{"@_", "'@' '_' END"}, TokenCase{"$$1", "'$' '$' 1 END"},
        // The character behind a name is pushed back, a blank is not.
        TokenCase{"x(", "name:x '(' END"}, TokenCase{"x (y)", "name:x '(' name:y ')' END"},
        TokenCase{"sin(90)", "name:sin '(' 90 ')' END"}, TokenCase{"a.5", "name:a 0.5 END"},
        // System variable names are cut to nine characters, the rest of the name skipped.
        TokenCase{"@abcdefghij+", "name:@abcdefgh '+' END"},
        TokenCase{"@abcdefgh+1", "name:@abcdefgh '+' 1 END"},
        TokenCase{"@abcdefghij", "name:@abcdefghij END"},
        // Bytes above 127 and other characters stand for themselves.
        TokenCase{"\t\n\v\f\r 7", "7 END"}, TokenCase{"'\"", "''' '\"' END"}));

TEST(Lexer, CutsNamesAtTheirLimitsAndSkipsTheRest) {
  std::string long_name(300, 'a');
  std::vector<char> buffer(long_name.begin(), long_name.end());
  buffer.push_back(' ');
  buffer.push_back('1');
  buffer.push_back('\0');
  Evaluator e;
  e.input = buffer.data();
  SemanticValue value{};
  ASSERT_EQ(NextToken(e, value), TOKEN_NAME);
  EXPECT_EQ(std::string(value.text), std::string(255, 'a'));
  ASSERT_EQ(NextToken(e, value), TOKEN_NUMBER);
  EXPECT_EQ(value.number, 1);
  EXPECT_EQ(NextToken(e, value), TOKEN_END);
  std::string a255(255, 'a');
  struct Case {
    std::string text;
    std::string tokens;
  };
  for (const Case& c : std::vector<Case>{
           {a255 + "+1", "name:" + a255 + " '+' 1 END"},  // at the limit: kept whole
           {a255 + "bc+1", "name:" + a255 + " '+' 1 END"},
           // A system variable's name longer than 255 is still one of nine characters.
           {"@" + std::string(299, 'x') + " 1", "name:@xxxxxxxx 1 END"},
       }) {
    EXPECT_EQ(Tokens(c.text), c.tokens) << c.text.substr(0, 20);
  }
}

TEST(Lexer, KeepsANameThatRunsToTheEndWhole) {
  std::string text = std::string(300, 'b');
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Evaluator e;
  e.input = buffer.data();
  SemanticValue value{};
  ASSERT_EQ(NextToken(e, value), TOKEN_NAME);
  EXPECT_EQ(std::string(value.text).size(), 300u);
  EXPECT_EQ(NextToken(e, value), TOKEN_END);
  EXPECT_EQ(NextToken(e, value), TOKEN_END);  // never reads past the end
}

struct RawCase {
  const char* text;  // the text behind the opening character
  const char* raw;   // what ReadRawText gives
  const char* then;  // the tokens that follow
  char delimiter = '"';
};

class LexerRawText : public ::testing::TestWithParam<RawCase> {};

TEST_P(LexerRawText, RewritesEscapesUpToTheDelimiter) {
  const RawCase& c = GetParam();
  std::string text = c.text;
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  Evaluator e;
  e.input = buffer.data();
  EXPECT_EQ(std::string(ReadRawText(e, c.delimiter)), c.raw) << c.text;
  // The rest of the tokens, read on from where the raw text left the lexer.
  std::string rest;
  for (int guard = 0; guard < 20; ++guard) {
    SemanticValue value{};
    int token = NextToken(e, value);
    if (token == TOKEN_END) break;
    rest +=
        token == TOKEN_NAME ? std::string(value.text) : std::string(1, static_cast<char>(token));
    rest += ' ';
  }
  EXPECT_EQ(rest, c.then) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LexerRawText,
    ::testing::Values(RawCase{"a\\tb\\\"c\" x", "a\tb\"c", "\" x "},
                      RawCase{"\\101\\x41\\q\\\\\"", "AAq\\", "\" "},
                      RawCase{"\\777\\12x\\x4\"",
                              "\xff"
                              "12xx4",
                              "\" "},
                      RawCase{"\\b\\f\\n\\r\\t\"", "\b\f\n\r\t", "\" "},
                      RawCase{"abc\\\"", "", "abc \" "},  // unterminated: read on from the start
                      RawCase{"ab c\\", "", "ab c \\ "},  // a backslash as the last character
                      RawCase{"\"", "", "\" "},
                      // An escaped character is never taken for the delimiter.
                      RawCase{"\\042x\"", "\"x", "\" "}, RawCase{"\\x22\"", "\"", "\" "},
                      RawCase{"\\X41\"", "X41", "\" "},  // only a lower-case x starts hex
                      RawCase{"a\\)b)", "a)b", ") ", ')'},
                      // Fewer than three octal digits: the character itself.
                      RawCase{"\\0x41\"", "0x41", "\" "}));

TEST(Lexer, ReadsTheTypeTextOfCopsizeUpToTheParenthesis) {
  char text[] = " int )+";
  Evaluator e;
  e.input = text;
  EXPECT_STREQ(ReadRawText(e, ')'), " int ");
  SemanticValue value{};
  EXPECT_EQ(NextToken(e, value), ')');
  EXPECT_EQ(NextToken(e, value), '+');
}

}  // namespace
