#include "source/classifier.h"

#include <cstring>
#include <string_view>

#include "base/ascii.h"
#include "base/writer.h"
#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "source/command_listing.h"
#include "source/command_table.h"
#include "source/directive_table.h"
#include "source/directives.h"
#include "source/reader.h"

namespace {

constexpr int kWordCapacity = 128;
constexpr int kStatementLimit = kStatementTextSize - 1;  // 3900 characters
constexpr int kSplineCode = CommandCode("SPLINE");
constexpr Format kRejectedStatement{"%s\n"};

// True when the statement `text` is a remark written "// ...".
bool IsSlashRemark(const char* text) {
  return text[0] == '/' && text[1] == '/';
}

// True when `text` (a word, one blank, the rest of its line) holds nothing after the word.
bool OnlyBlanksFrom(const char* text) {
  while (IsAsciiBlank(*text)) ++text;
  return *text == '\0';
}

// Completes the StatementText, which holds `length` characters, with the rest of the line; lets
// the translator judge a copy of it and writes it back as read, every byte 0 (which ends the text
// the translator sees) included: accepted with its own line end, rejected with exactly one. A value
// only known when the macro runs that faults while converting gives 0 for its operation. A text
// the translator does not read is marked as an unknown statement, unless it is a "//" remark.
// True when accepted.
bool EvaluateAndWrite(StatementInput& in, size_t length) {
  char* text = in.text.data();
  length += ReadSourceLine(in.source, text + length, kStatementLimit - static_cast<int>(length));
  // Only the text read so far is copied: the translator reads no further than its NUL.
  std::array<char, kStatementTextSize> copy;
  std::memcpy(copy.data(), text, length + 1);
  bool accepted = EvaluateText(in.eval, copy.data(), ValueFaults::kZeroWhenVariable) != nullptr;
  if (!accepted && RejectedAsUnreadable(in.eval) && !IsSlashRemark(text)) {
    MarkReview(in.out, ReviewKind::kWarning, kUnknownStatementAdvice);
  }
  if (accepted) {
    WriteText(in.out, std::string_view(text, length));
  } else {
    // Every byte read is written back, bytes 0 and what follows them too.
    size_t end = length;
    if (end > 0 && text[end - 1] == '\n') text[--end] = '\0';
    Write<kRejectedStatement>(in.out, std::string_view(text, end));
  }
  return accepted;
}

// Starts the StatementText with `word` and, when asked, one blank after it; the length so far.
size_t StartStatementText(StatementText& text, const char* word, bool blank) {
  size_t length = std::strlen(word);
  std::memcpy(text.data(), word, length);
  if (blank) text[length++] = ' ';
  text[length] = '\0';
  return length;
}

// SPLINE followed by a token whose second character is "3" is the command SPLINE3, the row after
// SPLINE. The source is read again from where the look-ahead began.
int ResolveSpline(SourceReader& source, int row, char* word) {
  long position = TellSource(source);
  ReadSourceToken(source, word, kWordCapacity);
  if (word[1] == '3') ++row;
  SeekSource(source, position);
  return row;
}

}  // namespace

Classified ClassifyStatement(StatementInput& in, ArgumentStack& args, LabelTable& labels,
                             const volatile std::sig_atomic_t* interrupt) {
  char word[kWordCapacity] = {};
  if (EscapePending(interrupt)) {
    in.stop.cause = StopCause::kInterrupted;
    return {StatementOutcome::kEnded};
  }
  StatementWord w = ReadStatementWord(in.source, in.out, word, kWordCapacity);
  if (w == StatementWord::kEnd) {
    if (AtEndMark(in.source)) in.stop.cause = StopCause::kEndMark;
    return {StatementOutcome::kEnded};
  }
  ResetArguments(args);
  if (w == StatementWord::kExpression) {
    EvaluateAndWrite(in, StartStatementText(in.text, word, false));
    return {StatementOutcome::kDealtWith};
  }
  if (word[0] == ':') return {DefineLabel(in.source, in.out, labels, in.stop, word)};
  int row = FindCommand(word);
  if (row >= 0) {
    ArgumentRecord& keyword = args.records[0];
    // Every byte of the record after the keyword's NUL is clear already.
    std::memcpy(keyword.text.data(), word, std::strlen(word) + 1);
    args.cursor = 1;
    if (CommandAt(row).code == kSplineCode) row = ResolveSpline(in.source, row, word);
    return {StatementOutcome::kCommand, row};
  }
  if (const DirectiveEntry* directive = FindDirective(word)) return {directive->handler(in, word)};
  size_t length = StartStatementText(in.text, word, true);
  // A word alone that names no variable (EXIT misspelt) reads as an undeclared variable's 0.
  if (EvaluateAndWrite(in, length) && OnlyBlanksFrom(in.text.data() + length) &&
      FindSymbol(*in.eval.symbols, word) == kSymbolNotFound) {
    MarkReview(in.out, ReviewKind::kWarning, kUnknownStatementAdvice);
  }
  return {StatementOutcome::kDealtWith};
}
