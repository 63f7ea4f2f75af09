#include "expr/lexer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/ascii.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "grammar.tab.h"

namespace {

constexpr int kNameLimit = 255;
constexpr int kSystemNameLimit = 9;  // the at sign and eight characters

struct TypeKeyword {
  std::string_view name;
  int token;
  int value;  // a TypeCode for TYPE
};

constexpr std::array<TypeKeyword, 15> kTypeKeywordTable = {{
    {"ARRAY", TOKEN_ARRAY, 0},
    {"CHAR", TOKEN_TYPE, kTypeChar},
    {"COPSIZE", TOKEN_COPSIZE, 0},
    {"DOUBLE", TOKEN_TYPE, kTypeDouble},
    {"FLOAT", TOKEN_TYPE, kTypeFloat},
    {"INT", TOKEN_TYPE, kTypeInt},
    {"LONG", TOKEN_TYPE, kTypeLong},
    {"SHORT", TOKEN_TYPE, kTypeShort},
    {"SIZEOF", TOKEN_SIZEOF, 0},
    {"SLIST", TOKEN_TYPE, kTypeSlist},
    {"STRING", TOKEN_TYPE, kTypeString},
    {"UCHAR", TOKEN_TYPE, kTypeUChar},
    {"UINT", TOKEN_TYPE, kTypeUInt},
    {"ULONG", TOKEN_TYPE, kTypeULong},
    {"USHORT", TOKEN_TYPE, kTypeUShort},
}};
static_assert(IsSortedNoCase(kTypeKeywordTable), "keyword lookup is a binary search");

// The lengths and the lower-case first letters of the keywords, as bit sets: a name outside them is
// no keyword, and most names are told so without a search.
constexpr uint32_t kKeywordLengths = [] {
  uint32_t bits = 0;
  for (const TypeKeyword& keyword : kTypeKeywordTable) bits |= 1u << keyword.name.size();
  return bits;
}();
constexpr uint32_t kKeywordInitials = [] {
  uint32_t bits = 0;
  for (const TypeKeyword& keyword : kTypeKeywordTable)
    bits |= 1u << (LowerAscii(keyword.name[0]) - 'a');
  return bits;
}();

const TypeKeyword* FindTypeKeyword(const char* name, long length) {
  if (length >= 32 || ((kKeywordLengths >> length) & 1) == 0) return nullptr;
  if (!IsAsciiLetter(name[0]) || ((kKeywordInitials >> (LowerAscii(name[0]) - 'a')) & 1) == 0) {
    return nullptr;
  }
  return FindRowNoCase(kTypeKeywordTable, std::string_view(name, static_cast<size_t>(length)));
}

// Pairs of escape letter and the character it stands for.
constexpr std::string_view kEscapeTable = "b\bf\fn\nr\rt\t";

bool StartsName(char c, const char* next) {
  if (IsAsciiLetter(c)) return true;
  if (c == '$') return IsAsciiLetter(next[0]) || (next[0] == '$' && IsAsciiLetter(next[1]));
  if (c == '@') return IsAsciiLetter(next[0]) || IsAsciiDigit(next[0]);
  return false;
}

// The characters that continue a name: letters, digits and the underscore.
constexpr std::array<bool, 256> kNameCharacters = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
  return table;
}();

bool ExtendsName(char c) {
  return kNameCharacters[static_cast<unsigned char>(c)];
}

// `start` holds the name's first character; the input position is just behind it.
int ScanName(Evaluator& e, char* start, SemanticValue& value) {
  char* end = e.input;
  if (*start == '$') ++end;  // the character after the dollar sign, or the second one of "$$"
  while (ExtendsName(*end)) ++end;
  long length = end - start;
  // An overlong name is cut where it stops counting (both limits apply to a system variable's
  // name); the rest of it is skipped and the character behind it is read next.
  long limit = start[0] == '@' ? kSystemNameLimit : kNameLimit;
  if (*end == '\0') {
    e.input = end;
  } else if (length > limit) {
    start[limit] = '\0';
    length = limit;
    e.input = end;
  } else {
    char behind = *end;
    *end = '\0';
    e.input = end + 1;
    if (!IsAsciiBlank(behind)) e.pushed_back = behind;
  }
  if (const TypeKeyword* keyword = FindTypeKeyword(start, length)) {
    value.type = keyword->value;
    return keyword->token;
  }
  value.text = start;
  return TOKEN_NAME;
}

// Integer literals wrap in 32 bits and are taken as signed.
double SignedWord(uint32_t word) {
  return static_cast<int32_t>(word);
}

// std::pow(10, exponent): most numbers have none or a few decimals, whose powers come from a table
// that std::pow itself filled, so that every value is the one it gives.
double PowerOfTen(int32_t exponent) {
  constexpr int32_t kTabled = 24;
  static const std::array<double, 2 * kTabled + 1> kPowers = [] {
    std::array<double, 2 * kTabled + 1> powers{};
    for (int32_t i = -kTabled; i <= kTabled; ++i) powers[i + kTabled] = std::pow(10.0, i);
    return powers;
  }();
  if (exponent >= -kTabled && exponent <= kTabled) return kPowers[exponent + kTabled];
  return std::pow(10.0, exponent);
}

// `c` is the number's first character; the rest is read from `at`, which is left on the character
// that ends the number.
double ScanNumber(const char*& at, char c) {
  const char* p = at;
  uint32_t word = 0;
  if (c == '0' && IsOctalDigit(*p)) {
    while (IsOctalDigit(*p)) word = word * 8 + static_cast<uint32_t>(*p++ - '0');
    at = p;
    return SignedWord(word);
  }
  if (c == '0' && (*p == 'x' || *p == 'X') && IsHexDigit(p[1])) {
    ++p;
    while (IsHexDigit(*p)) word = word * 16 + static_cast<uint32_t>(HexDigitValue(*p++));
    at = p;
    return SignedWord(word);
  }
  double mantissa = 0.0;
  uint32_t exponent = 0;  // the decimal exponent, wrapping like the rest of the integer arithmetic
  bool fraction = c == '.';
  if (!fraction) {
    mantissa = c - '0';
    while (IsAsciiDigit(*p)) mantissa = mantissa * 10 + (*p++ - '0');
    if (*p == '.') {
      fraction = true;
      ++p;
    }
  }
  if (fraction) {
    while (IsAsciiDigit(*p)) {
      mantissa = mantissa * 10 + (*p++ - '0');
      --exponent;
    }
  }
  if (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D') {
    ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    uint32_t digits = 0;
    while (IsAsciiDigit(*p)) digits = digits * 10 + static_cast<uint32_t>(*p++ - '0');
    exponent = negative ? exponent - digits : exponent + digits;
  }
  at = p;
  return mantissa * PowerOfTen(static_cast<int32_t>(exponent));
}

char TranslateEscape(char c) {
  for (size_t i = 0; i < kEscapeTable.size(); i += 2) {
    if (kEscapeTable[i] == c) return kEscapeTable[i + 1];
  }
  return c;
}

}  // namespace

int NextToken(Evaluator& e, SemanticValue& value) {
  char c;
  char* at;  // where c stands in the text
  char* input = e.input;
  if (e.pushed_back != '\0') {
    c = e.pushed_back;
    e.pushed_back = '\0';
    at = input - 1;  // the NUL that was written over it
  } else {
    at = input;
    c = *input;
    if (c != '\0') ++input;  // the position never moves past the text's NUL
  }
  while (IsAsciiBlank(c)) {
    at = input;
    c = *input;
    if (c != '\0') ++input;
  }
  e.input = input;
  if (StartsName(c, e.input)) {
    *at = c;  // a pushed-back character goes back in front of the rest of its name
    return ScanName(e, at, value);
  }
  if (IsAsciiDigit(c) || c == '.') {
    const char* end = e.input;
    value.number = ScanNumber(end, c);
    e.input = const_cast<char*>(end);  // the number's end, inside the text
    return TOKEN_NUMBER;
  }
  if (c == '\0') return TOKEN_END;
  if (c == '=' && *e.input == '=') {
    ++e.input;
    return TOKEN_EQ;
  }
  return static_cast<unsigned char>(c);
}

const char* ReadRawText(Evaluator& e, char delimiter) {
  // Escapes shrink the text: `to` writes what `from` has read.
  char* start = e.input;
  char* from = start;
  char* to = start;
  for (;;) {
    char c = *from;
    if (c == delimiter) break;
    if (c == '\0' || (c == '\\' && from[1] == '\0')) {
      // Unterminated: the lexer reads on from the start, over the text as rewritten so far.
      if (to != from) std::memmove(to, from, std::strlen(from) + 1);
      return "";
    }
    if (c != '\\') {
      *to++ = c;
      ++from;
    } else if (IsOctalDigit(from[1]) && IsOctalDigit(from[2]) && IsOctalDigit(from[3])) {
      int code = (from[1] - '0') * 64 + (from[2] - '0') * 8 + (from[3] - '0');
      *to++ = static_cast<char>(code & 0xFF);
      from += 4;
    } else if (from[1] == 'x' && IsHexDigit(from[2]) && IsHexDigit(from[3])) {
      *to++ = static_cast<char>(HexDigitValue(from[2]) * 16 + HexDigitValue(from[3]));
      from += 4;
    } else {
      *to++ = TranslateEscape(from[1]);
      from += 2;
    }
  }
  *to = '\0';
  e.input = from + 1;
  e.pushed_back = delimiter;
  return start;
}
