#include "expr/evaluator.h"

#include <cmath>

#include "base/ascii.h"
#include "expr/expr_actions.h"
#include "expr/lexer.h"
#include "grammar.tab.h"

namespace {

// True when nothing but white space is left at `at`.
bool OnlyBlanksFrom(const char* at) {
  while (IsAsciiBlank(*at)) ++at;
  return *at == '\0';
}

constexpr int kForTheParser = -1;
constexpr int kRejected = 0;
constexpr int kAccepted = 1;

// Most arguments are a number, a sign and a number, or a variable's name alone. Their values are
// taken here the way the grammar's rules would take them (rule 9 with 21 or 22, rule 18), from the
// lexer's own tokens, without the parser's set-up; so is a text that begins with a slash.
// kForTheParser, with nothing read, for any other text: the parser then reads it from the start.
int EvaluateAlone(Evaluator& e, char* text) {
  const char* p = text;
  while (IsAsciiBlank(*p)) ++p;
  if (*p == '/') {
    // A slash begins no statement (a remark written "// ..."): the parser's one syntax error,
    // after which it skips every token to the end and rejects the text.
    ++e.error_count;
    ExprError(e, "%s", kSyntaxError);
    return kRejected;
  }
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') {
    ++p;
    while (IsAsciiBlank(*p)) ++p;
    if (!IsAsciiDigit(*p) && *p != '.') return kForTheParser;
  }
  if (IsAsciiDigit(*p) || *p == '.') {
    // A number alone: NUMBER END.
    e.input = const_cast<char*>(p);
    SemanticValue value;
    if (NextToken(e, value) != TOKEN_NUMBER || !OnlyBlanksFrom(e.input)) {
      e.input = text;
      return kForTheParser;
    }
    e.result = negative ? -value.number : value.number;
    return kAccepted;
  }
  if (!IsAsciiLetter(*p)) return kForTheParser;
  // A name alone: NAME END. The name runs over letters, digits and underscores, and only blanks may
  // follow it; then the lexer takes it (cut to its length, keywords told apart).
  const char* end = p;
  while (IsAsciiLetter(*end) || IsAsciiDigit(*end) || *end == '_') ++end;
  if (!OnlyBlanksFrom(end)) return kForTheParser;
  e.input = text;
  SemanticValue value;
  if (NextToken(e, value) != TOKEN_NAME) {
    // A keyword: the lexer ended it with a NUL over the blank behind it, which the parser reads as
    // the end of the text just as it would the blanks.
    e.input = text;
    e.pushed_back = '\0';
    return kForTheParser;
  }
  e.result = LoadScalar(e, value.text);
  return kAccepted;
}

// Readies the evaluator for a new text.
void Begin(Evaluator& e, char* text, ValueFaults faults) {
  e.call_slots.count = 0;
  e.pushed_back = '\0';
  e.input = text;
  e.value_faults = faults;
  e.error_count = 0;
  e.unknown_function = false;
}

}  // namespace

const double* EvaluateText(Evaluator& evaluator, char* text, ValueFaults faults) {
  Begin(evaluator, text, faults);
  int verdict = EvaluateAlone(evaluator, text);
  if (verdict == kAccepted) return &evaluator.result;
  if (verdict == kRejected) return nullptr;
  return expr_parse(evaluator) == 0 ? &evaluator.result : nullptr;
}

const double* ParseText(Evaluator& evaluator, char* text, ValueFaults faults) {
  Begin(evaluator, text, faults);
  return expr_parse(evaluator) == 0 ? &evaluator.result : nullptr;
}

bool RejectedAsUnreadable(const Evaluator& evaluator) {
  return evaluator.error_count > 0 || evaluator.unknown_function;
}

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
