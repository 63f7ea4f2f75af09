#include "source/declarations.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/ascii.h"
#include "base/writer.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "source/reader.h"

namespace {

constexpr int kDeclarationTextLimit = kStatementTextSize - 1;  // 3900 characters
constexpr int kArrayTextLimit = kStatementTextSize - 2;        // 3899 characters
constexpr int kInitialValueLineLimit = 512;
constexpr int kLineWordLimit = 6;

// The LOCAL statement, its keyword in capitals. Its text keeps its own line end, so an empty line
// follows the statement: deliberate, converted files have it.
constexpr Format kLocalStatement{"LOCAL %s\n"};
// A carriage return inside a type declaration's text is written as backslash and r: deliberate,
// converted files have it.
constexpr char kWrittenCarriageReturn[] = "\\r";

struct DeclarationType {
  const char* name;
  int type;
};

// Sorted by name.
constexpr std::array<DeclarationType, 12> kDeclarationTypes = {{
    {"CHAR", kTypeChar},
    {"DOUBLE", kTypeDouble},
    {"FLOAT", kTypeFloat},
    {"INT", kTypeInt},
    {"LONG", kTypeLong},
    {"SHORT", kTypeShort},
    {"SLIST", kTypeSlist},
    {"STRING", kTypeString},
    {"UCHAR", kTypeUChar},
    {"UINT", kTypeUInt},
    {"ULONG", kTypeULong},
    {"USHORT", kTypeUShort},
}};
static_assert(IsSortedNoCase(kDeclarationTypes));

char* SkipBlanks(char* p) {
  while (IsAsciiBlank(*p)) ++p;
  return p;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return CompareNoCase(a, b) == 0;
}

// The TypeCode of a declaration type name, letter case ignored; 0 for any other word.
int DeclarationTypeOf(std::string_view word) {
  const DeclarationType* row = FindRowNoCase(kDeclarationTypes, word);
  return row ? row->type : 0;
}

// One dimension's text (blanks already removed): digits only are a decimal number, anything else
// an expression for the translator. False when the translator rejects it.
bool DimensionValue(Evaluator& eval, char* text, int32_t& value) {
  bool digits = *text != '\0';
  for (const char* p = text; *p; ++p) digits = digits && IsAsciiDigit(*p);
  if (digits) {
    int64_t n = 0;
    for (const char* p = text; *p && n <= INT32_MAX; ++p) n = n * 10 + (*p - '0');
    value = n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
    return true;
  }
  const double* result = EvaluateText(eval, text);
  if (!result) return false;
  value = TruncateToInt32(*result);
  return true;
}

// The fault of a definition the symbol table refused with `code`; `type` is the declared type
// (the implied one for ARRAY), `count` the dimensions given, `existed` whether the name was known.
DeclarationFault RefusalFault(int code, int type, int count, bool existed) {
  switch (code) {
    case kDefineTableFull:
      return DeclarationFault::kTableFull;
    case kDefineSystemName:
      return DeclarationFault::kSystemName;
    case kDefineAlreadyDefined:
      // A STRING again without its length: the length is what is missing.
      if (type == kTypeString && count == 0) return DeclarationFault::kStringWithoutLength;
      return DeclarationFault::kDeclaredTwice;
    case kDefineWrongDimensionCount:
      if (type == kTypeSlist) return DeclarationFault::kSlistDimensions;
      return count == 0 ? DeclarationFault::kStringWithoutLength
                        : DeclarationFault::kStringDimensions;
    case kDefineTypeConflict:
      return existed ? DeclarationFault::kOtherType : DeclarationFault::kImpliedType;
    default:
      return DeclarationFault::kBadDimensionValue;
  }
}

// Defines `name` and says why not when the symbol table refuses it.
bool Define(SymbolTable& symbols, const char* name, int type, int count, const int32_t* dimensions,
            DeclarationFault& fault) {
  bool existed = FindSymbol(symbols, name) >= 0;
  int code = DefineVariable(symbols, name, type, count, dimensions);
  if (code == 0) return true;
  int declared = type == kTypeImplied ? ImpliedType(name) : type;
  fault = RefusalFault(code, declared, count, existed);
  return false;
}

// Defines a declared variable unless it exists already with the same type and dimensions (a
// new dimension of 0 matches any). False, with the fault, when it cannot be declared.
bool DeclareVariable(SymbolTable& symbols, const char* name, int type, int count,
                     const int32_t* dimensions, DeclarationFault& fault) {
  int existing = LoadVariable(symbols, name, nullptr);
  if (existing < 0 || existing != count) {
    return Define(symbols, name, type, count, dimensions, fault);
  }
  if (symbols.current_value.type != type) {
    fault = DeclarationFault::kOtherType;
    return false;
  }
  if (count == 0) return true;
  const int32_t* current = CurrentDimensions(symbols);
  bool same = current != nullptr;
  for (int i = 0; same && i < count; ++i) {
    same = dimensions[i] == 0 || dimensions[i] == current[i];
  }
  return same || Define(symbols, name, type, count, dimensions, fault);
}

// The text ends right after the keyword: the keyword is kept as it was read, and the conversion
// ends there like at any end of the text.
StatementOutcome EndOfText(StatementInput& in, const char* word) {
  WriteText(in.out, word);
  return StatementOutcome::kEnded;
}

// Ends the conversion for a declaration that could not be read; the stop keeps the declaration
// as its first line stands in the source.
StatementOutcome Fail(StatementInput& in, DeclarationFault fault) {
  in.stop.cause = StopCause::kDeclaration;
  in.stop.fault = fault;
  const std::string_view data = in.source.data;
  KeepWrittenStatement(in.stop, data.substr(std::min(in.source.word_start, data.size())));
  return StatementOutcome::kEnded;
}

// The fault of a declarator followed by other text at `rest`: an initial value, or anything else.
DeclarationFault TextAfterFault(const char* rest) {
  return *rest == '=' ? DeclarationFault::kValueInDeclaration
                      : DeclarationFault::kTextAfterDeclarator;
}

// The fault of a declarator NextDeclarator could not read, by where it gave up: at a quote, a
// closing bracket without its opening one or the end of the text (a bracket never closed), or at
// a first character no name has.
DeclarationFault UnreadableFault(const Declarator& declarator) {
  const char c = *declarator.next;
  const bool unbalanced = c == '\0' || c == '"' || c == '`' || c == '\'' || c == ')' || c == ']';
  return unbalanced ? DeclarationFault::kUnbalanced : DeclarationFault::kMalformedName;
}

// Stores one initial value in the element at `at`, in the width of the array's type; values
// beyond the array's data area are ignored.
void StoreInitialValue(unsigned char*& at, const unsigned char* end, int type, double value) {
  int size = TypeElementSize(type);
  if (!at || size <= 0 || end - at < size) return;
  if (type == kTypeFloat) {
    float real = static_cast<float>(value);
    std::memcpy(at, &real, sizeof real);
  } else if (type == kTypeDouble) {
    std::memcpy(at, &value, sizeof value);
  } else {
    auto bits = static_cast<uint32_t>(TruncateToInt32(value));
    auto byte = static_cast<uint8_t>(bits);
    auto half = static_cast<uint16_t>(bits);
    std::memcpy(at,
                size == 1   ? static_cast<const void*>(&byte)
                : size == 2 ? static_cast<const void*>(&half)
                            : static_cast<const void*>(&bits),
                static_cast<size_t>(size));
  }
  at += size;
}

// A "#" word at the start of an initial-value line: true when it is #LINE.
bool IsLineMarkerWord(const char* p) {
  size_t n = 0;
  while (n < kLineWordLimit && p[n] && !IsAsciiBlank(p[n])) ++n;
  return EqualNoCase(std::string_view(p, n), "#LINE");
}

// The initial values "{ v, v, ... }" of an ARRAY, over as many lines as needed, each line written
// as read, up to the closing brace; a malformed block ends the conversion.
StatementOutcome ReadInitialValues(StatementInput& in, int type) {
  const SymbolTable& symbols = *in.eval.symbols;
  unsigned char* at = CurrentDataStart(symbols);
  // Only the elements take values: a STRING's terminator lies behind its last character.
  const unsigned char* end = at;
  if (at && symbols.current >= 0) {
    int64_t elements = ElementCount(symbols, symbols.records[symbols.current]);
    end = at + elements * TypeElementSize(type);
  }
  bool brace_expected = true;
  char* line = in.text.data();
  for (;;) {
    int length = ReadSourceLine(in.source, line, kInitialValueLineLimit);
    if (length == 0) return Fail(in, DeclarationFault::kValuesNotClosed);
    WriteText(in.out, std::string_view(line, static_cast<size_t>(length)));  // as read, bytes 0 too
    char* p = SkipBlanks(line);
    if (*p == '\0') continue;
    if (*p == '#') {
      if (!IsLineMarkerWord(p)) return Fail(in, DeclarationFault::kDirectiveInValues);
      continue;
    }
    if (brace_expected) {
      if (*p != '{') return Fail(in, DeclarationFault::kValuesWithoutBrace);
      ++p;
      brace_expected = false;
    }
    char* close = std::strchr(p, '}');
    if (close) *close = '\0';
    for (;;) {
      char* after = nullptr;
      double value = std::strtod(p, &after);
      if (after == p) break;
      StoreInitialValue(at, end, type, value);
      char* comma = std::strchr(after, ',');
      if (!comma) break;
      p = comma + 1;
    }
    if (close) return StatementOutcome::kDealtWith;
  }
}

}  // namespace

Declarator NextDeclarator(char* position) {
  char* p = SkipBlanks(position);
  if (*p == '\0') return {nullptr, p, DeclaratorEnd::kNone, false};
  if (!IsAsciiLetter(*p) && *p != '$' && *p != '@') return {nullptr, p, DeclaratorEnd::kNone, true};
  char* start = p;
  char* kept = p;
  int parentheses = 0;
  int brackets = 0;
  for (;;) {
    char c = *p;
    if (c == '\0') {
      if (parentheses > 0 || brackets > 0) return {nullptr, p, DeclaratorEnd::kNone, true};
      *kept = '\0';
      return {start, p, DeclaratorEnd::kEnd, false};
    }
    if (IsAsciiBlank(c)) {
      ++p;
      if (parentheses != 0 || brackets != 0) continue;
      char* following = SkipBlanks(p);
      if (*following == '[') {
        p = following;
        continue;
      }
      *kept = '\0';
      DeclaratorEnd end = *following ? DeclaratorEnd::kBlank : DeclaratorEnd::kEnd;
      return {start, following, end, false};
    }
    if (c == '"' || c == '`' || c == '\'') return {nullptr, p, DeclaratorEnd::kNone, true};
    if (c == '(') ++parentheses;
    if (c == '[') ++brackets;
    if ((c == ')' && --parentheses < 0) || (c == ']' && --brackets < 0)) {
      return {nullptr, p, DeclaratorEnd::kNone, true};
    }
    if (c == ',' && parentheses == 0 && brackets == 0) {
      *kept = '\0';
      return {start, p + 1, DeclaratorEnd::kComma, false};
    }
    *kept++ = c;
    ++p;
  }
}

int ParseDeclarator(Evaluator& eval, char* declarator, bool at_names, int expected_type,
                    int max_count, int32_t* dimensions, DeclarationFault* fault) {
  DeclarationFault ignored;
  DeclarationFault& why = fault ? *fault : ignored;
  why = DeclarationFault::kMalformedName;
  char* p = SkipBlanks(declarator);
  char* name = p;
  if (p[0] == '$' && IsAsciiLetter(p[1])) {
    p += 1;
  } else if (p[0] == '$' && p[1] == '$' && IsAsciiLetter(p[2])) {
    p += 2;
  } else if (at_names && p[0] == '@' && (IsAsciiLetter(p[1]) || IsAsciiDigit(p[1]))) {
    p += 1;
  } else if (!IsAsciiLetter(p[0])) {
    if (p[0] == '\0') why = DeclarationFault::kNoDeclarator;
    return kBadDeclarator;
  }
  while (IsAsciiLetter(*p) || IsAsciiDigit(*p) || *p == '_') ++p;
  char* name_end = p;
  p = SkipBlanks(p);
  int count = 0;
  why = DeclarationFault::kMalformedDimension;
  while (*p) {
    if (*p != '[') return kBadDeclarator;
    if (count >= max_count) {
      why = DeclarationFault::kTooManyDimensions;
      return kBadDeclarator;
    }
    p = SkipBlanks(p + 1);
    if (*p == ']') return kBadDeclarator;
    StatementText text;
    size_t length = 0;
    for (; *p && *p != ']'; ++p) {
      if (!IsAsciiBlank(*p) && length + 1 < text.size()) text[length++] = *p;
    }
    if (*p != ']') return kBadDeclarator;
    text[length] = '\0';
    if (!DimensionValue(eval, text.data(), dimensions[count++])) {
      why = DeclarationFault::kDimensionRejected;
      return kBadDeclarator;
    }
    p = SkipBlanks(p + 1);
  }
  size_t name_length = static_cast<size_t>(name_end - name);
  std::memmove(declarator, name, name_length);
  declarator[name_length] = '\0';
  if (expected_type != 0 && SymbolTypeOf(*eval.symbols, declarator, nullptr) != expected_type) {
    why = DeclarationFault::kOtherType;
    return kBadDeclarator;
  }
  return count;
}

StatementOutcome HandleTypeDecl(StatementInput& in, const char* word) {
  StatementText text;
  int type = 0;
  int max_count = kMaxDimensions;
  Declarator declarator;
  if (EqualNoCase(word, "LOCAL")) {
    if (!ReadSourceLine(in.source, text.data(), kDeclarationTextLimit)) return EndOfText(in, word);
    Write<kLocalStatement>(in.out, text.data());
    declarator = NextDeclarator(text.data());
    if (!declarator.text) {
      return Fail(in,
                  declarator.error ? UnreadableFault(declarator) : DeclarationFault::kNoDeclarator);
    }
    type = DeclarationTypeOf(declarator.text);
    bool more = declarator.end == DeclaratorEnd::kBlank;
    if (type != 0) {
      if (!more) return Fail(in, DeclarationFault::kNoDeclarator);
      declarator = NextDeclarator(declarator.next);
    } else {
      if (more) return Fail(in, TextAfterFault(declarator.next));
      max_count = 0;
    }
  } else {
    type = DeclarationTypeOf(word);
    if (type == 0) return Fail(in, DeclarationFault::kMalformedName);
    int length = ReadSourceLine(in.source, text.data(), kDeclarationTextLimit);
    if (length == 0) return EndOfText(in, word);
    Write<kKeywordWrittenBack>(in.out, word);
    // Written as read, bytes 0 too: the declarators end at a byte 0, the line does not.
    for (const char* c = text.data(); c < text.data() + length; ++c) {
      if (*c == '\r') {
        WriteText(in.out, kWrittenCarriageReturn);
      } else {
        WriteSourceChar(in.out, *c);
      }
    }
    declarator = NextDeclarator(text.data());
  }
  SymbolTable& symbols = *in.eval.symbols;
  int counted = 0;
  for (; declarator.text; declarator = NextDeclarator(declarator.next)) {
    if (declarator.end == DeclaratorEnd::kBlank) return Fail(in, TextAfterFault(declarator.next));
    int32_t dimensions[kMaxDimensions] = {};
    DeclarationFault fault;
    int count = ParseDeclarator(in.eval, declarator.text, false, 0, max_count, dimensions, &fault);
    if (count == kBadDeclarator) return Fail(in, fault);
    if (type != 0 && !DeclareVariable(symbols, declarator.text, type, count, dimensions, fault)) {
      return Fail(in, fault);
    }
    ++counted;
  }
  if (declarator.error) return Fail(in, UnreadableFault(declarator));
  if (counted == 0) return Fail(in, DeclarationFault::kNoDeclarator);
  return StatementOutcome::kDealtWith;
}

StatementOutcome HandleArrayDecl(StatementInput& in, const char* word) {
  SkipSourceBlanks(in.source);
  char* text = in.text.data();
  int length = 0;
  int depth = 0;
  bool initial_values = false;
  while (length < kArrayTextLimit) {
    int c = GetSourceChar(in.source);
    if (c == -1 || c == '\n') break;
    if (c == '=' && depth == 0) {
      initial_values = true;
      break;
    }
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    text[length++] = static_cast<char>(c);
  }
  text[length] = '\0';
  Write<kKeywordWrittenBack>(in.out, word);
  WriteText(in.out, text);
  if (initial_values) WriteText(in.out, "=");
  int32_t dimensions[kMaxDimensions] = {};
  DeclarationFault fault;
  int count = ParseDeclarator(in.eval, text, false, 0, kMaxDimensions, dimensions, &fault);
  if (count == kBadDeclarator) return Fail(in, fault);
  if (count == 0) return Fail(in, DeclarationFault::kArrayWithoutDimensions);
  SymbolTable& symbols = *in.eval.symbols;
  if (!Define(symbols, text, kTypeImplied, count, dimensions, fault)) return Fail(in, fault);
  int type = SymbolTypeOf(symbols, text, nullptr);
  if (type == kTypeSlist) return Fail(in, DeclarationFault::kArrayOfSlist);
  if (!initial_values) {
    WriteText(in.out, kLineEnd);
    return StatementOutcome::kDealtWith;
  }
  return ReadInitialValues(in, type);
}
