// The value the expression parser carries on its value stack and in its lookahead token, and the
// lists that refer to the evaluation's call slots by number.
#pragma once

#include <cstdint>

constexpr int kMaxSubscripts = 5;
constexpr int kMaxArguments = 5;
constexpr int kMaxDeclarators = 23;

// A value the grammar computes, and whether a variable's value went into it: such a value is only
// known when the macro runs (every input is 0 while converting).
struct ExprValue {
  double number;
  bool variable;
};

struct SubscriptList {
  int32_t count;  // 1 to kMaxSubscripts
  int32_t values[kMaxSubscripts];
  uint8_t variable;  // bit i: a variable's value went into subscript i
};

struct ArgumentList {
  int32_t count;  // 1 to kMaxArguments
  uint8_t slots[kMaxArguments];
  bool variable;  // a variable's value went into one of the arguments
};

struct ExprDeclarator {
  const char* name;
  int32_t count;  // 0 to kMaxSubscripts dimensions
  int32_t dims[kMaxSubscripts];
};

struct DeclaratorList {
  uint8_t count;  // 1 to kMaxDeclarators
  uint8_t slots[kMaxDeclarators];
};

union SemanticValue {
  double number;  // a number as written, and a function's argument in its call slot
  ExprValue value;
  const char* text;  // a name or string inside the text being evaluated
  int32_t type;      // a TypeCode; word 0 of a keyword token
  SubscriptList subscripts;
  ArgumentList arguments;
  ExprDeclarator declarator;
  DeclaratorList declarators;
};
