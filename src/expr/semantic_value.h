// The value the expression parser carries on its value stack and in its lookahead token, and the
// lists that refer to the evaluation's call slots by number.
#pragma once

#include <cstdint>

constexpr int kMaxSubscripts = 5;
constexpr int kMaxArguments = 5;
constexpr int kMaxDeclarators = 23;

struct SubscriptList {
  int32_t count;  // 1 to kMaxSubscripts
  int32_t values[kMaxSubscripts];
};

struct ArgumentList {
  int32_t count;  // 1 to kMaxArguments
  uint8_t slots[kMaxArguments];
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
  double number;
  const char* text;  // a name or string inside the text being evaluated
  int32_t type;      // a TypeCode; word 0 of a keyword token
  SubscriptList subscripts;
  ArgumentList arguments;
  ExprDeclarator declarator;
  DeclaratorList declarators;
};
