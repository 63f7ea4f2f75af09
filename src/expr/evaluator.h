// The expression translator's entry: EvaluateText accepts or rejects one piece of statement text,
// computes its value in double precision and declares and assigns variables in the SymbolTable.
// All lexer and parser state lives in the Evaluator, which belongs to one file's conversion.
//
// Failures in this layer: a text the translator rejects answers null, with its messages handed
// to the error hook (never to the output); the SymbolTable answers 0 or one of its named codes
// (negative: nothing to work on; positive: a DefineError code).
#pragma once

#include <array>
#include <cstdint>

#include "expr/semantic_value.h"

struct SymbolTable;

// Receives every message of the translator, formatted; the converter's hook discards them.
using ExprErrorHook = void (*)(void* context, const char* message);

constexpr int kCallSlotCapacity = 100;
constexpr int kExprMessageSize = 512;

// The function arguments and declarators of one evaluation; lists refer to them by slot number.
struct CallSlotArea {
  std::array<SemanticValue, kCallSlotCapacity> slots;
  uint8_t count = 0;  // slots in use
};

// What a division by zero, a built-in function's domain error or a subscript outside an array's
// dimensions does to a text when the operand that faults is a variable's value (or computed from
// one): such a value is only known when the macro runs.
enum class ValueFaults : uint8_t {
  kRejected,          // the text is rejected, as any fault rejects it
  kZeroWhenVariable,  // the operation gives 0 and the evaluation goes on
};

struct Evaluator {
  SymbolTable* symbols = nullptr;
  ExprErrorHook error_hook = nullptr;  // null: messages are discarded
  void* error_context = nullptr;
  double result = 0.0;  // ExprResult: the value of the last accepted expression
  // The evaluation in progress: its rule for value faults, its syntax errors and whether it called
  // a name that is no built-in function.
  ValueFaults value_faults = ValueFaults::kRejected;
  int error_count = 0;
  bool unknown_function = false;
  bool math_error = false;
  // Lexer state of the evaluation in progress.
  char* input = nullptr;
  char pushed_back = 0;  // 0 when empty
  CallSlotArea call_slots;
  std::array<char, kExprMessageSize> message{};  // the message handed to the hook
};

// Evaluates `text`, which it alters (callers that need it afterwards pass a copy). The address of
// the result when the text is accepted, null when it is rejected.
const double* EvaluateText(Evaluator& evaluator, char* text,
                           ValueFaults faults = ValueFaults::kRejected);

// EvaluateText by the parser alone, without the short way it takes for a number or a name alone:
// the reference that is checked against.
const double* ParseText(Evaluator& evaluator, char* text,
                        ValueFaults faults = ValueFaults::kRejected);

// True when the text just rejected is none the grammar reads: a syntax error, or a call of a name
// that is no built-in function.
bool RejectedAsUnreadable(const Evaluator& evaluator);

// Truncates toward zero to a signed 32-bit integer; out-of-range values saturate, NaN gives 0.
int32_t TruncateToInt32(double value);
