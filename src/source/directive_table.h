// The statement keywords that are no commands: the directives REM, ON and #LINE and the
// declaration keywords, each with the handler that deals with its statement.
#pragma once

#include <string_view>

struct FileState;

// Takes the word as read and the word buffer's capacity; returns what the classifier passes on.
using DirectiveHandler = int (*)(FileState& file, const char* word, int capacity);

struct DirectiveEntry {
  const char* keyword;  // at most 11 characters
  DirectiveHandler handler;
};

constexpr int kDirectiveCount = 17;

// The row of `word`, letter case ignored, or null.
const DirectiveEntry* FindDirective(std::string_view word);
