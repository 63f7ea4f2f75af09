// The semantic actions of the expression grammar: arithmetic on doubles and on their 32-bit
// truncations, loads, assignments and declarations through the SymbolTable, built-in function
// calls, the length units of the foot and inch marks, and the lists kept in the call slots.
// A bool result false means the action failed (its message reported) and the parse errs or stops.
#pragma once

#include <cstdint>

#include "expr/semantic_value.h"

struct Evaluator;

// The message of a text the grammar cannot read, the parser's own and the actions'.
constexpr char kSyntaxError[] = "syntax error";

// The parser's stacks hold this many states, the start state included.
constexpr int kParserStackDepth = 50;

// Formats a message and hands it to the evaluator's error hook.
void ExprError(Evaluator& evaluator, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ReportStackOverflow(Evaluator& evaluator);

enum LengthUnit { kUnitInch, kUnitMillimetre, kUnitFoot, kUnitCentimetre, kUnitYard, kUnitMetre };
// `value` in `unit` expressed in the current unit (the inch).
double ConvertLength(double value, LengthUnit unit);

bool DefineArray(Evaluator& evaluator, const char* name, const SubscriptList& dims);
// Defines every declarator in order; the number of those that could not be defined.
int DefineDeclarators(Evaluator& evaluator, int type, const DeclaratorList& list);
double SizeOfVariable(Evaluator& evaluator, const char* name);

// A value the text itself gives (a number, a size); and one computed from operands, which involves
// a variable when one of them does.
constexpr ExprValue Constant(double number) {
  return {number, false};
}
constexpr ExprValue Computed(double number, ExprValue a, ExprValue b) {
  return {number, a.variable || b.variable};
}

// A division by zero, a function's domain error or a subscript out of range gives 0 in place of a
// rejection when `variable` (the operand that faults involves a variable) and the evaluation's
// rule says so.
bool FaultGivesZero(const Evaluator& evaluator, bool variable);

// A domain error of a function (a root or logarithm of a negative number, asin(2), ...) is a
// fault: a result that is no number from arguments that are numbers, or sqrt's own check.
bool CallFunction(Evaluator& evaluator, const char* name, const ArgumentList& args,
                  ExprValue& value);
bool LoadSubscripted(Evaluator& evaluator, const char* name, const SubscriptList& subscripts,
                     ExprValue& value);
// The value of a variable, 0 for a name that is not declared.
double LoadScalar(Evaluator& evaluator, const char* name);

bool Divide(Evaluator& evaluator, ExprValue left, ExprValue right, ExprValue& value);
bool Remainder(Evaluator& evaluator, ExprValue left, ExprValue right, ExprValue& value);
// The sum and the product of two operands that are both no number keep the sign of one of them,
// and which one depends on the operand order the compiler picks for the instruction: every sum
// and product goes through these, so that it is always the same.
[[gnu::noinline]] double Add(double left, double right);
[[gnu::noinline]] double Multiply(double left, double right);
double Complement(double operand);
double ShiftRight(double left, double right);
double ShiftLeft(double left, double right);
double BitwiseAnd(double left, double right);
double BitwiseXor(double left, double right);
double BitwiseOr(double left, double right);

// A subscript out of range that FaultGivesZero lets pass stores nothing and gives 0.
bool AssignElement(Evaluator& evaluator, const char* name, const SubscriptList& subscripts,
                   double value, double& stored);
bool AssignScalar(Evaluator& evaluator, const char* name, double value, double& stored);
// Stores `text` into a STRING (entry -1) or entry `entry` of a SLIST; `length` the text's length.
bool AssignString(Evaluator& evaluator, const char* name, int32_t entry, const char* text,
                  double& length);

ExprDeclarator MakeDeclarator(const char* name, const SubscriptList* dims);
bool FirstDeclarator(Evaluator& evaluator, DeclaratorList& list, const ExprDeclarator& declarator);
bool AppendDeclarator(Evaluator& evaluator, DeclaratorList& list, const ExprDeclarator& declarator);
bool FirstArgument(Evaluator& evaluator, ArgumentList& list, ExprValue value);
bool AppendArgument(Evaluator& evaluator, ArgumentList& list, ExprValue value);
SubscriptList FirstSubscript(ExprValue value);
bool AppendSubscript(Evaluator& evaluator, SubscriptList& list, ExprValue value);
