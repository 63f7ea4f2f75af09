// The statement keywords that are no commands: the directives REM, ON and #LINE and the
// declaration keywords, each with the handler that deals with its statement.
#pragma once

#include <string_view>

#include "source/statement_input.h"

// Takes the word as read; the statement is dealt with, or the file's conversion ends.
using DirectiveHandler = StatementOutcome (*)(StatementInput& in, const char* word);

struct DirectiveEntry {
  const char* keyword;  // at most 11 characters
  DirectiveHandler handler;
};

constexpr int kDirectiveCount = 17;

// The row of `word`, letter case ignored, or null.
const DirectiveEntry* FindDirective(std::string_view word);
