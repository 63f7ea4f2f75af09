#include "source/classifier.h"

#include <cstring>

#include "convert/file_state.h"
#include "source/command_table.h"
#include "source/directive_table.h"
#include "source/directives.h"

namespace {

constexpr int kWordCapacity = 128;
constexpr int kStatementLimit = kStatementTextSize - 1;  // 3900 characters
constexpr int kSplineCode = 5;
constexpr const char* kAcceptedFormat = "%s";
constexpr const char* kRejectedFormat = "%s\n";

// Completes the StatementText, which holds `length` characters, with the rest of the line; lets
// the translator judge a copy of it and writes it back: accepted with its own line end, rejected
// with exactly one. True when accepted.
bool EvaluateAndWrite(FileState& file, size_t length) {
  char* text = file.statement_text.data();
  ReadSourceLine(file.source, text + length, kStatementLimit - static_cast<int>(length));
  std::array<char, kStatementTextSize> copy;
  std::memcpy(copy.data(), text, kStatementTextSize);
  bool accepted = EvaluateText(file.eval, copy.data()) != nullptr;
  if (accepted) {
    Write(file.out, kAcceptedFormat, text);
  } else {
    size_t end = std::strlen(text);
    if (end > 0 && text[end - 1] == '\n') text[end - 1] = '\0';
    Write(file.out, kRejectedFormat, text);
  }
  return accepted;
}

// Starts the StatementText with `word` and, when asked, one blank after it; the length so far.
size_t StartStatementText(FileState& file, const char* word, bool blank) {
  size_t length = std::strlen(word);
  std::memcpy(file.statement_text.data(), word, length);
  if (blank) file.statement_text[length++] = ' ';
  file.statement_text[length] = '\0';
  return length;
}

// SPLINE followed by a token whose second character is "3" is the command SPLINE3, the row after
// SPLINE. The source is read again from where the look-ahead began.
int ResolveSpline(FileState& file, int row, char* word) {
  long position = TellSource(file.source);
  ReadSourceToken(file.source, word, kWordCapacity);
  if (word[1] == '3') ++row;
  SeekSource(file.source, position, SEEK_SET);
  return row;
}

}  // namespace

int ClassifyStatement(FileState& file) {
  char word[kWordCapacity] = {};
  if (EscapePending(file.inputs)) return -1;
  int w = ReadStatementWord(file.source, file.out, word, kWordCapacity);
  if (w == -1) return -1;
  ResetArguments(file.args);
  if (w == 1) {
    return EvaluateAndWrite(file, StartStatementText(file, word, false)) ? -2 : -4;
  }
  if (word[0] == ':') return DefineLabel(file, word, kWordCapacity);
  int row = FindCommand(word);
  if (row >= 0) {
    ArgumentRecord& keyword = file.args.records[0];
    std::strncpy(keyword.text.data(), word, keyword.text.size() - 1);
    file.args.cursor = 1;
    if (CommandAt(row).code == kSplineCode) row = ResolveSpline(file, row, word);
    return row;
  }
  if (const DirectiveEntry* directive = FindDirective(word)) {
    return directive->handler(file, word, kWordCapacity);
  }
  EvaluateAndWrite(file, StartStatementText(file, word, true));
  return -2;
}
