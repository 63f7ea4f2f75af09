/*
 * Computes values and updates the symbol table for the expression rules, carrying beside each
 * operand a flag that tells whether a variable took part. Arguments and declarators are copied
 * into the evaluator's shared call slots and their lists hold slot numbers, which CallFunction and
 * DefineDeclarators read back; subscripts stay in their own list. A load or definition selects the
 * symbol table's current value, and StoreValue, which is given no name, writes there, so nothing
 * may come between the two. Faults in division, functions and subscripts go through
 * FaultGivesZero, which chooses between 0 and rejection.
 */
#include "expr/expr_actions.h"

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "expr/builtins.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"

// Subscript lists serve as dimension lists too, and MakeDeclarator copies their values whole, so
// the two limits have to agree.
static_assert(kMaxSubscripts == kMaxDimensions);

namespace {

constexpr char kNotDeclared[] = "%s not declared";
constexpr char kCantMakeCoded[] = "can't make %s (%d)";
constexpr char kDivideByZero[] = "divide by zero";
constexpr char kTooManySlots[] = "Too many functions or arguments";

// Units per inch, by LengthUnit.
constexpr std::array<double, 6> kLengthUnitTable = {1.0, 25.4, 1.0 / 12, 2.54, 1.0 / 36, 0.0254};
constexpr LengthUnit kCurrentUnit = kUnitInch;

// Copies `member` into the next free call slot and appends its number to `list`; false (reported)
// when the list has `capacity` members already or no slot is free.
template <typename List>
bool AppendToList(Evaluator& e, List& list, int capacity, const SemanticValue& member) {
  // Both limits are tested before anything is written, so a failure leaves the list and the slots
  // as they were. Slots are not given back one by one: the count returns to 0 when the next text
  // begins.
  if (list.count + 1 > capacity || e.call_slots.count >= kCallSlotCapacity) {
    ExprError(e, "%s", kTooManySlots);
    return false;
  }
  uint8_t slot = e.call_slots.count++;
  e.call_slots.slots[slot] = member;
  list.slots[list.count++] = slot;
  return true;
}

}  // namespace

void ExprError(Evaluator& e, const char* format, ...) {
  if (!e.error_hook) return;  // nobody reads the message: it is not even formatted
  va_list args;
  va_start(args, format);
  // A longer message is cut to fit the buffer, which the next message overwrites; a hook that
  // keeps the text has to copy it.
  std::vsnprintf(e.message.data(), e.message.size(), format, args);
  va_end(args);
  e.error_hook(e.error_context, e.message.data());
}

void ReportStackOverflow(Evaluator& e) {
  ExprError(e, "yacc stack overflow");
}

// Divides by the unit's count per inch, then multiplies by the current unit's: 2 feet give 2 /
// (1/12) * 1 = 24. A value already in the current unit comes back untouched, without rounding.
double ConvertLength(double value, LengthUnit unit) {
  if (unit == kCurrentUnit) return value;
  return value / kLengthUnitTable[unit] * kLengthUnitTable[kCurrentUnit];
}

bool DefineArray(Evaluator& e, const char* name, const SubscriptList& dims) {
  int code = DefineVariable(*e.symbols, name, kTypeImplied, dims.count, dims.values);
  if (code == 0) return true;
  ExprError(e, kCantMakeCoded, name, code);
  return false;
}

// A failure does not stop the loop: declarators before and after the failing one are still
// defined.
int DefineDeclarators(Evaluator& e, int type, const DeclaratorList& list) {
  int failures = 0;
  for (int i = 0; i < list.count; ++i) {
    const ExprDeclarator& d = e.call_slots.slots[list.slots[i]].declarator;
    int code = DefineVariable(*e.symbols, d.name, type, d.count, d.dims);
    if (code != 0) {
      ExprError(e, "can't define %s (%d)", d.name, code);
      ++failures;
    }
  }
  return failures;
}

double SizeOfVariable(Evaluator& e, const char* name) {
  int count = 0;
  return LoadVariable(*e.symbols, name, &count) < 0 ? 0 : count;
}

bool FaultGivesZero(const Evaluator& e, bool variable) {
  return variable && e.value_faults == ValueFaults::kZeroWhenVariable;
}

bool CallFunction(Evaluator& e, const char* name, const ArgumentList& args, ExprValue& value) {
  const MathFunction* function = FindMathFunction(name);
  if (!function) {
    e.unknown_function = true;
    ExprError(e, "%s is not a function", name);
    return false;
  }
  int count = ArgumentCount(*function);
  if (args.count != count) {
    ExprError(e, "%s needs %d arguments", name, count);
    return false;
  }
  double operands[kMaxArguments] = {};
  bool numbers = true;
  for (int i = 0; i < count; ++i) {
    // The angle is converted inside the slot itself (90 becomes about 1.5708), so passing the same
    // list a second time would convert it twice.
    double& slot = e.call_slots.slots[args.slots[i]].number;
    if (IsAngleArgument(*function, i)) slot *= kDegreesToRadians;
    operands[i] = slot;
    // Stays true while no argument is NaN. A NaN result from a NaN argument is then passed on as a
    // value and is not a domain error.
    numbers = numbers && !std::isnan(slot);
  }
  // The flag lives in the evaluator and would otherwise still carry the previous call's error.
  e.math_error = false;
  double result = function->body(operands, e.math_error);
  // Set before the fault test so that a substituted 0 still counts as a variable's value: with x =
  // -4, the 0 given for sqrt(x) may itself be a divisor without rejecting the text.
  value.variable = args.variable;
  if (e.math_error || (numbers && std::isnan(result))) {
    value.number = 0.0;
    return FaultGivesZero(e, args.variable);
  }
  value.number = IsAngleResult(*function) ? result * kRadiansToDegrees : result;
  return true;
}

namespace {

// True when LoadElement's answer `code` is a subscript out of range that FaultGivesZero lets pass.
bool OutsidePasses(const Evaluator& e, int code, int outside, const SubscriptList& subscripts) {
  // Bit n of the mask belongs to subscript n. With mask 2, a fault at index 1 may pass and one at
  // index 0 may not. The test for a negative index has to come before the shift.
  return code == kBadSubscript && outside >= 0 &&
         FaultGivesZero(e, (subscripts.variable >> outside) & 1);
}

}  // namespace

bool LoadSubscripted(Evaluator& e, const char* name, const SubscriptList& subscripts,
                     ExprValue& value) {
  int outside = -1;
  int code = LoadElement(*e.symbols, name, subscripts.count, subscripts.values, &outside);
  // An element counts as variable even when its subscripts are constants. This is also the
  // complete answer for a subscript fault that is let pass.
  value = {0.0, true};
  if (code == 0) {
    value.number = e.symbols->current_value.value;
    return true;
  }
  if (OutsidePasses(e, code, outside, subscripts)) return true;
  if (code == kSymbolNotFound) {
    ExprError(e, kNotDeclared, name);
  } else {
    ExprError(e, "%s", kSyntaxError);
  }
  return false;
}

// An undeclared name is no failure here and reports nothing, unlike in LoadSubscripted.
double LoadScalar(Evaluator& e, const char* name) {
  if (LoadVariable(*e.symbols, name, nullptr) < 0) return 0.0;
  return e.symbols->current_value.value;
}

namespace {

// A division by zero: 0, accepted when FaultGivesZero lets it pass, otherwise reported.
bool DivisionByZero(Evaluator& e, ExprValue divisor, ExprValue& value) {
  value.number = 0.0;
  if (FaultGivesZero(e, divisor.variable)) return true;
  ExprError(e, "%s", kDivideByZero);
  return false;
}

}  // namespace

bool Divide(Evaluator& e, ExprValue left, ExprValue right, ExprValue& value) {
  // The result's flag covers both operands, but the fault test looks at the divisor alone: x / 0
  // is rejected even when x is a variable.
  value = Computed(0.0, left, right);
  if (right.number == 0.0) return DivisionByZero(e, right, value);
  value.number = left.number / right.number;
  return true;
}

bool Remainder(Evaluator& e, ExprValue left, ExprValue right, ExprValue& value) {
  value = Computed(0.0, left, right);
  // The test for zero follows truncation, so a divisor of 0.5 counts as zero, and 7.9 % 2.5 is 7 %
  // 2 = 1.
  int32_t divisor = TruncateToInt32(right.number);
  if (divisor == 0) return DivisionByZero(e, right, value);
  // INT32_MIN % -1 overflows; its remainder is 0.
  value.number = divisor == -1 ? 0 : TruncateToInt32(left.number) % divisor;
  return true;
}

double Add(double left, double right) {
  return left + right;
}

double Multiply(double left, double right) {
  return left * right;
}

double Complement(double operand) {
  return ~TruncateToInt32(operand);
}

double ShiftRight(double left, double right) {
  // The mask keeps the count within 0 to 31, as a shift by 32 or more is undefined: a count of 33
  // shifts by 1. The left operand is signed, so -8 >> 1 gives -4.
  return TruncateToInt32(left) >> (TruncateToInt32(right) & 31);
}

double ShiftLeft(double left, double right) {
  // Shifting an unsigned word lets bits reach or pass the sign bit without signed overflow; 1 <<
  // 31 comes back as -2147483648.
  uint32_t word = static_cast<uint32_t>(TruncateToInt32(left)) << (TruncateToInt32(right) & 31);
  return static_cast<int32_t>(word);
}

double BitwiseAnd(double left, double right) {
  return TruncateToInt32(left) & TruncateToInt32(right);
}

double BitwiseXor(double left, double right) {
  return TruncateToInt32(left) ^ TruncateToInt32(right);
}

double BitwiseOr(double left, double right) {
  return TruncateToInt32(left) | TruncateToInt32(right);
}

bool AssignElement(Evaluator& e, const char* name, const SubscriptList& subscripts, double value,
                   double& stored) {
  if (name[0] == '@') {
    ExprError(e, "%s", kSyntaxError);
    return false;
  }
  int outside = -1;
  // Loaded for its effect on the current value: it selects the element that StoreValue writes
  // below.
  int code = LoadElement(*e.symbols, name, subscripts.count, subscripts.values, &outside);
  if (code == kSymbolNotFound) {
    ExprError(e, kNotDeclared, name);
    return false;
  }
  if (OutsidePasses(e, code, outside, subscripts)) {
    stored = 0.0;
    return true;
  }
  if (code != 0) {
    ExprError(e, "bad subscript");
    return false;
  }
  stored = StoreValue(*e.symbols, value);
  return true;
}

bool AssignScalar(Evaluator& e, const char* name, double value, double& stored) {
  int dimensions = LoadVariable(*e.symbols, name, nullptr);
  // An undeclared name is created as a scalar of implied type. `dimensions` stays negative then,
  // so the array test below does not catch it.
  if (dimensions < 0 && DefineVariable(*e.symbols, name, kTypeImplied, 0, nullptr) != 0) {
    ExprError(e, "can't make %s", name);
    return false;
  }
  if (dimensions > 0) {
    ExprError(e, "%s", kSyntaxError);
    return false;
  }
  stored = StoreValue(*e.symbols, value);
  return true;
}

bool AssignString(Evaluator& e, const char* name, int32_t entry, const char* text, double& length) {
  size_t size = std::strlen(text);
  // The size passed includes the closing NUL.
  int code = StoreString(*e.symbols, name, entry, static_cast<int>(size) + 1);
  if (code > 0) {
    ExprError(e, kCantMakeCoded, name, code);
    return false;
  }
  if (code < 0) {
    ExprError(e, "%s", kSyntaxError);
    return false;
  }
  const CurrentValue& target = e.symbols->current_value;
  if (target.storage) {
    // Never more than the storage was prepared for.
    size_t room = target.string_length < 0 ? 0 : static_cast<size_t>(target.string_length);
    // The text is cut to the room, but `length` still reports all of it: "ABCDE" with room for 3
    // stores "ABC" and gives 5. The storage needs one byte beyond the room for the NUL.
    size_t copied = size < room ? size : room;
    std::memcpy(target.storage, text, copied);
    target.storage[copied] = '\0';
  }
  length = static_cast<double>(size);
  return true;
}

// Keeps the name's pointer without copying the characters, so they must stay in place until the
// declarator is defined. Null `dims` leaves the count at 0, a scalar.
ExprDeclarator MakeDeclarator(const char* name, const SubscriptList* dims) {
  ExprDeclarator declarator{};
  declarator.name = name;
  if (dims) {
    declarator.count = dims->count;
    std::memcpy(declarator.dims, dims->values, sizeof declarator.dims);
  }
  return declarator;
}

bool FirstDeclarator(Evaluator& e, DeclaratorList& list, const ExprDeclarator& declarator) {
  list.count = 0;
  return AppendToList(e, list, kMaxDeclarators, SemanticValue{.declarator = declarator});
}

bool AppendDeclarator(Evaluator& e, DeclaratorList& list, const ExprDeclarator& declarator) {
  return AppendToList(e, list, kMaxDeclarators, SemanticValue{.declarator = declarator});
}

bool FirstArgument(Evaluator& e, ArgumentList& list, ExprValue value) {
  list.count = 0;
  // Cleared first because AppendArgument only ever adds to the flag.
  list.variable = false;
  return AppendArgument(e, list, value);
}

bool AppendArgument(Evaluator& e, ArgumentList& list, ExprValue value) {
  // One flag serves the whole argument list, whereas subscripts keep a bit each.
  list.variable = list.variable || value.variable;
  return AppendToList(e, list, kMaxArguments, SemanticValue{.number = value.number});
}

SubscriptList FirstSubscript(ExprValue value) {
  SubscriptList list{};
  list.count = 1;
  list.values[0] = TruncateToInt32(value.number);
  list.variable = value.variable ? 1 : 0;
  return list;
}

bool AppendSubscript(Evaluator& e, SubscriptList& list, ExprValue value) {
  if (list.count + 1 > kMaxSubscripts) {
    ExprError(e, "Too many dimensions");
    return false;
  }
  // Uses the count before it grows, which is the new subscript's index: the third subscript sets
  // bit 2, value 4.
  if (value.variable) list.variable |= static_cast<uint8_t>(1u << list.count);
  list.values[list.count++] = TruncateToInt32(value.number);
  return true;
}
