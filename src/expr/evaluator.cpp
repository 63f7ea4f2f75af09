#include "expr/evaluator.h"

#include <cmath>
#include <cstring>

#include "base/ascii.h"
#include "expr/expr_actions.h"
#include "expr/lexer.h"
#include "expr/symbol_table.h"
#include "grammar.tab.h"

namespace {

// Texts longer than this always go to the parser.
constexpr size_t kShortText = 160;

// Most texts are short: a number, a name or an element, alone, signed, or two of them joined by
// one of + - * /, or a name assigned one of those. They are read here from the lexer's own tokens
// and, once the whole text is known to be of that shape, evaluated with the calls and the
// arithmetic of the grammar's rules (9, 17, 18, 21, 22, 24, 25, 27, 28, 44) in the order the
// parser makes them. Any other text, and any step whose outcome the parser would report (an
// element out of range, a division by zero), goes to the parser, which reads the text from the
// start as it was given; the loads made before such a step are the ones the parser makes again.
struct Operand {
  enum Kind { kNumber, kName, kElement } kind = kNumber;
  bool negative = false;
  double number = 0;
  const char* name = nullptr;
  int32_t subscript = 0;
};

struct ShortText {
  Evaluator& e;
  int token = 0;
  SemanticValue value{};

  void Next() { token = NextToken(e, value); }

  // The rest of an operand that began with the name `name`, whose next token has been read: an
  // element or the name alone. The token after the operand is read.
  bool NamedOperand(const char* name, Operand& operand) {
    operand.name = name;
    if (token == '(') return false;  // a function call
    if (token != '[') {
      operand.kind = Operand::kName;
      return true;
    }
    Next();
    if (token != TOKEN_NUMBER) return false;
    operand.kind = Operand::kElement;
    operand.subscript = TruncateToInt32(value.number);
    Next();
    if (token != ']') return false;
    Next();
    return true;
  }

  // [sign] (NUMBER | NAME | NAME '[' NUMBER ']') from the current token on; the token after it
  // is read.
  bool ReadOperand(Operand& operand) {
    operand.negative = token == '-';
    if (token == '-' || token == '+') Next();
    if (token == TOKEN_NUMBER) {
      operand.kind = Operand::kNumber;
      operand.number = value.number;
      Next();
      return true;
    }
    if (token != TOKEN_NAME) return false;
    const char* name = value.text;
    Next();
    return NamedOperand(name, operand);
  }

  // The operand's value; false when the parser would report its load.
  bool Load(const Operand& operand, double& result) {
    if (operand.kind == Operand::kNumber) {
      result = operand.number;
    } else if (operand.kind == Operand::kName) {
      result = LoadScalar(e, operand.name);
    } else {
      if (LoadElement(*e.symbols, operand.name, 1, &operand.subscript) != 0) return false;
      result = e.symbols->current_value.value;
    }
    if (operand.negative) result = -result;
    return true;
  }

  // [NAME '='] Operand [op Operand] END. -1: the text is for the parser; 0: rejected, as the
  // parser rejects it; 1: accepted, its value in `e.result`.
  int Statement() {
    const char* target = nullptr;
    Operand first;
    Next();
    if (token == TOKEN_NAME) {
      const char* name = value.text;
      Next();
      if (token == '=') {
        target = name;
        Next();
        if (!ReadOperand(first)) return -1;
      } else if (!NamedOperand(name, first)) {
        return -1;
      }
    } else if (!ReadOperand(first)) {
      return -1;
    }
    int op = 0;
    Operand second;
    if (token != TOKEN_END) {
      op = token;
      if (op != '+' && op != '-' && op != '*' && op != '/') return -1;
      Next();
      if (!ReadOperand(second) || token != TOKEN_END) return -1;
    }
    double result = 0;
    if (!Load(first, result)) return -1;
    if (op != 0) {
      double right = 0;
      if (!Load(second, right)) return -1;
      if (op == '+') {
        result = result + right;
      } else if (op == '-') {
        result = result - right;
      } else if (op == '*') {
        result = result * right;
      } else {
        if (right == 0.0) return -1;
        result = result / right;
      }
    }
    if (target) {
      double stored = 0;
      if (!AssignScalar(e, target, result, stored)) return 0;
      result = stored;
    }
    e.result = result;
    return 1;
  }
};

}  // namespace

const double* EvaluateText(Evaluator& evaluator, char* text) {
  evaluator.call_slots.count = 0;
  evaluator.pushed_back = '\0';
  evaluator.input = text;
  evaluator.error_count = 0;
  size_t length = strnlen(text, kShortText + 1);
  if (length <= kShortText) {
    char original[kShortText + 1];
    std::memcpy(original, text, length + 1);
    ShortText short_text{evaluator};
    int verdict = short_text.Statement();
    if (verdict == 1) return &evaluator.result;
    if (verdict == 0) return nullptr;
    std::memcpy(text, original, length + 1);
    evaluator.pushed_back = '\0';
    evaluator.input = text;
  }
  return expr_parse(evaluator) == 0 ? &evaluator.result : nullptr;
}

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
