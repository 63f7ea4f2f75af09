#include "expr/arithmetic.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/ascii.h"
#include "expr/evaluator.h"
#include "expr/expr_actions.h"
#include "expr/lexer.h"

namespace {

// The characters plain arithmetic is written with. A text with any other is the parser's from the
// start: its marks, strings and other operators may change what an operator applies to, so that
// nothing may be evaluated before the parser has seen them.
constexpr std::array<bool, 256> kPlainCharacters = [] {
  std::array<bool, 256> plain{};
  for (int c = 0; c < 256; ++c) {
    plain[c] = IsAsciiLetter(c) || IsAsciiDigit(c) || IsAsciiBlank(c) || c == '_' || c == '.';
  }
  for (unsigned char c : std::string_view("+-*/%^<>=~()[],")) plain[c] = true;
  return plain;
}();

// At most this many tokens: the parser's stack, which holds a state for each symbol read and not
// yet reduced, cannot overflow on fewer.
constexpr int kTokenLimit = 40;
static_assert(kTokenLimit + 2 <= kParserStackDepth);
// Longer names are left to the parser, which cuts them at its own limit.
constexpr int kNameCapacity = 64;

enum class Kind : uint8_t { kNumber, kName, kEq, kMark, kEnd };

struct Token {
  Kind kind = Kind::kEnd;
  char mark = 0;                // kMark: the operator or bracket
  const char* start = nullptr;  // kName
  int length = 0;               // kName
  double number = 0.0;          // kNumber
  const char* end = nullptr;    // where the next token's blanks begin
};

constexpr bool ContinuesName(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
}

// The token at `p` as NextToken cuts it, without writing into the text. Only plain characters
// are read (see kPlainCharacters).
void Cut(const char* p, Token& token) {
  while (IsAsciiBlank(*p)) ++p;
  char c = *p;
  if (c == '\0') {
    token.kind = Kind::kEnd;
    token.end = p;
    return;
  }
  if (IsAsciiLetter(c)) {
    token.kind = Kind::kName;
    token.start = p;
    while (ContinuesName(*++p)) {
    }
    token.length = static_cast<int>(p - token.start);
    token.end = p;
    return;
  }
  ++p;
  if (IsAsciiDigit(c) || c == '.') {
    token.kind = Kind::kNumber;
    token.number = ReadNumber(p, c);
  } else if (c == '=' && *p == '=') {
    ++p;
    token.kind = Kind::kEq;
  } else {
    token.kind = Kind::kMark;
    token.mark = c;
  }
  token.end = p;
}

// The binding level of a binary operator, as the grammar's operator levels order them; 0 for any
// other token. Every level groups from the left.
int LevelOf(const Token& token) {
  if (token.kind == Kind::kEq) return 1;
  if (token.kind != Kind::kMark) return 0;
  switch (token.mark) {
    case '<':
    case '>':
      return 2;
    case '+':
    case '-':
      return 3;
    case '*':
    case '/':
    case '%':
      return 4;
    case '^':
      return 5;
    default:
      return 0;
  }
}

enum class Halt : uint8_t { kNone, kForTheParser, kFailed };

// The reading in progress: the token ahead, cut once, and how the reading ended if it did.
struct Reading {
  Evaluator& e;
  const char* at;  // where the token ahead begins
  Token ahead;
  int taken = 0;
  Halt halt = Halt::kNone;

  const Token& Peek() const { return ahead; }
  bool PeekMark(char mark) const { return ahead.kind == Kind::kMark && ahead.mark == mark; }
  // Takes the token ahead and cuts the next one; false past the token limit.
  bool Take() {
    at = ahead.end;
    Cut(at, ahead);
    if (++taken < kTokenLimit) return true;
    halt = Halt::kForTheParser;
    return false;
  }
  bool ForTheParser() {
    halt = Halt::kForTheParser;
    return false;
  }
  // An action failed: the parser would have reported it and stopped there too.
  bool Failed() {
    halt = Halt::kFailed;
    return false;
  }
};

// The name of the token ahead, NUL-terminated in `name`; false (for the parser) for a keyword or
// a name too long to copy.
bool TakeName(Reading& r, char (&name)[kNameCapacity]) {
  const Token& token = r.Peek();
  int length = token.length;
  if (length >= kNameCapacity) return r.ForTheParser();
  if (length >= 3 && length <= 7 && IsTypeKeyword(token.start, length)) return r.ForTheParser();
  for (int i = 0; i < length; ++i) name[i] = token.start[i];
  name[length] = '\0';
  return r.Take();
}

bool Expression(Reading& r, int lowest, double& value);

// "[ expr ]" once or more, each subscript added to the list when its ']' has been read, as the
// parser reduces them.
bool Subscripts(Reading& r, SubscriptList& list) {
  for (int n = 0; r.PeekMark('['); ++n) {
    if (!r.Take()) return false;
    double subscript;
    if (!Expression(r, 1, subscript)) return false;
    if (!r.PeekMark(']')) return r.ForTheParser();
    if (!r.Take()) return false;
    if (n == 0) {
      list = FirstSubscript(subscript);
    } else if (!AppendSubscript(r.e, list, subscript)) {
      return r.Failed();
    }
  }
  return true;
}

// What follows a name in an operand: a call, subscripts or nothing. A name or its subscripts
// followed by '=' are assigned to: that is for the parser.
bool AfterName(Reading& r, const char* name, double& value) {
  if (r.PeekMark('(')) {
    if (!r.Take()) return false;
    ArgumentList arguments{};
    for (int n = 0;; ++n) {
      double argument;
      if (!Expression(r, 1, argument)) return false;
      if (!(n == 0 ? FirstArgument(r.e, arguments, argument)
                   : AppendArgument(r.e, arguments, argument))) {
        return r.Failed();
      }
      if (r.PeekMark(')')) break;
      if (!r.PeekMark(',')) return r.ForTheParser();
      if (!r.Take()) return false;
    }
    if (!r.Take()) return false;
    return CallFunction(r.e, name, arguments, value) || r.Failed();
  }
  if (r.PeekMark('[')) {
    SubscriptList subscripts{};
    if (!Subscripts(r, subscripts)) return false;
    if (r.PeekMark('=')) return r.ForTheParser();
    return LoadSubscripted(r.e, name, subscripts, value) || r.Failed();
  }
  if (r.PeekMark('=')) return r.ForTheParser();
  value = LoadScalar(r.e, name);
  return true;
}

// A number, a name (loaded, subscripted or called) or an expression in parentheses, behind any
// number of prefix operators, which bind their operand alone: "-a ^ b" raises -a.
bool Operand(Reading& r, double& value) {
  const Token& token = r.Peek();
  switch (token.kind) {
    case Kind::kNumber:
      value = token.number;
      return r.Take();
    case Kind::kName: {
      char name[kNameCapacity];
      return TakeName(r, name) && AfterName(r, name, value);
    }
    case Kind::kMark:
      break;
    default:
      return r.ForTheParser();
  }
  char mark = token.mark;
  if (mark == '(') {
    if (!r.Take() || !Expression(r, 1, value)) return false;
    if (!r.PeekMark(')')) return r.ForTheParser();
    return r.Take();
  }
  if (mark != '-' && mark != '+' && mark != '~') return r.ForTheParser();
  if (!r.Take() || !Operand(r, value)) return false;
  if (mark == '-') value = -value;
  if (mark == '~') value = Complement(value);
  return true;
}

bool Apply(Reading& r, const Token& op, double left, double right, double& value) {
  if (op.kind == Kind::kEq) {
    value = left == right;
    return true;
  }
  switch (op.mark) {
    case '^':
      value = std::pow(left, right);
      return true;
    case '*':
      value = Multiply(left, right);
      return true;
    case '/':
      return Divide(r.e, left, right, value) || r.Failed();
    case '%':
      return Remainder(r.e, left, right, value) || r.Failed();
    case '+':
      value = Add(left, right);
      return true;
    case '-':
      value = left - right;
      return true;
    case '<':
      value = left < right;
      return true;
    default:  // '>'
      value = left > right;
      return true;
  }
}

// The operators of level `lowest` and above behind the operand already in `value`. An operation
// is applied when the token behind its right operand binds less, as the parser reduces it.
bool Operators(Reading& r, int lowest, double& value) {
  for (;;) {
    const Token op = r.Peek();
    int level = LevelOf(op);
    if (level == 0 || level < lowest) return true;
    if (!r.Take()) return false;
    double right;
    if (!Expression(r, level + 1, right) || !Apply(r, op, value, right, value)) return false;
  }
}

bool Expression(Reading& r, int lowest, double& value) {
  return Operand(r, value) && Operators(r, lowest, value);
}

// The whole text: an expression, or a name (maybe subscripted), '=' and an expression.
bool Statement(Reading& r, double& value) {
  if (r.Peek().kind != Kind::kName) {
    if (!Expression(r, 1, value)) return false;
  } else {
    char name[kNameCapacity];
    if (!TakeName(r, name)) return false;
    SubscriptList subscripts{};
    bool element = r.PeekMark('[');
    if (element && !Subscripts(r, subscripts)) return false;
    if (r.PeekMark('=')) {
      double assigned;
      if (!r.Take() || !Expression(r, 1, assigned)) return false;
      if (r.Peek().kind != Kind::kEnd) return r.ForTheParser();
      bool stored = element ? AssignElement(r.e, name, subscripts, assigned, value)
                            : AssignScalar(r.e, name, assigned, value);
      return stored || r.Failed();
    }
    if (element) {
      if (!LoadSubscripted(r.e, name, subscripts, value)) return r.Failed();
    } else if (!AfterName(r, name, value)) {
      return false;
    }
    if (!Operators(r, 1, value)) return false;
  }
  return r.Peek().kind == Kind::kEnd || r.ForTheParser();
}

}  // namespace

ArithmeticVerdict EvaluateArithmetic(Evaluator& evaluator, const char* text) {
  const char* p = text;
  while (kPlainCharacters[static_cast<unsigned char>(*p)]) ++p;
  if (*p != '\0') return ArithmeticVerdict::kForTheParser;
  Reading r{evaluator, text, {}};
  Cut(text, r.ahead);
  double value = 0.0;
  if (Statement(r, value)) {
    evaluator.result = value;
    return ArithmeticVerdict::kAccepted;
  }
  if (r.halt == Halt::kFailed) return ArithmeticVerdict::kRejected;
  // The parser evaluates from the start; the call slots the reading took are free again.
  evaluator.call_slots.count = 0;
  return ArithmeticVerdict::kForTheParser;
}
