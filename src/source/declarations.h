// The declarations ARRAY, the twelve type keywords and LOCAL: written through unchanged, with
// their variables defined in the SymbolTable. As the directive handlers, each handler deals with
// its statement or ends the file's conversion, with the cause in `stop`.
#pragma once

#include <cstdint>

#include "source/statement_input.h"

// ARRAY name[d]... with optional initial values "= { v, v, ... }" over as many lines as needed.
StatementOutcome HandleArrayDecl(StatementInput& in, const char* word);
// A type keyword or LOCAL (with or without a type keyword) and its declarators.
StatementOutcome HandleTypeDecl(StatementInput& in, const char* word);

enum class DeclaratorEnd {
  kNone,   // no declarator was found
  kComma,  // another declarator follows
  kBlank,  // other text follows after white space
  kEnd,    // the end of the text
};

struct Declarator {
  char* text = nullptr;  // the declarator, compacted in place; null when there is none
  char* next = nullptr;  // where to go on (the error position when `error` is set)
  DeclaratorEnd end = DeclaratorEnd::kNone;
  bool error = false;
};

// The next declarator of a declaration text starting at `position`; its white space is dropped.
Declarator NextDeclarator(char* position);

// ParseDeclarator's answer for a declarator it refuses.
constexpr int kBadDeclarator = -1;

// Checks the name and reads the dimensions of a declarator, which is left holding only the name.
// The number of dimensions (0 for a scalar), or kBadDeclarator when the name or a dimension is
// malformed, a dimension expression is rejected, there are more than `max_count` dimensions or the
// name's type is not `expected_type` (unless that is 0). Dimension expressions go to `eval`, the
// name's type comes from its SymbolTable. `fault`, when given, says which check failed.
int ParseDeclarator(Evaluator& eval, char* declarator, bool at_names, int expected_type,
                    int max_count, int32_t* dimensions, DeclarationFault* fault = nullptr);
