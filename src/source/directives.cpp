/*
 * Deals with the statements that are copied through or dropped whole: remarks, ON lines, line
 * markers and label definitions. Each handler starts with the source just past its word, so the
 * word comes in as a parameter and the source supplies the rest of the line. Of these, only
 * DefineLabel keeps something from one statement to the next, in the LabelTable its caller passes.
 */
#include "source/directives.h"

#include <cstring>

#include "base/ascii.h"
#include "base/writer.h"
#include "source/reader.h"

namespace {

constexpr int kOnTextLength = kStatementTextSize - 1;
constexpr int kLineMarkerLength = 80;
constexpr int kLabelNameLength = kLabelNameCapacity - 1;

bool LabelDefined(const LabelTable& labels, const char* name) {
  for (int i = 0; i < labels.count; ++i) {
    if (CompareNoCase(labels.names[i].data(), name) == 0) return true;
  }
  return false;
}

// The keyword and the rest of its line as read; the conversion ends when the source ends before
// the line end.
StatementOutcome WriteRemark(SourceReader& source, Writer& out, const char* word) {
  Write<kKeywordWrittenBack>(out, word);
  for (;;) {
    int c = GetSourceChar(source);
    // What was read up to here has already been written, so a last line without a line feed keeps
    // its text but gets no line end.
    if (c == -1) return StatementOutcome::kEnded;
    if (c == '\n') break;
    WriteSourceChar(out, c);
  }
  WriteText(out, kLineEnd);
  return StatementOutcome::kDealtWith;
}

}  // namespace

StatementOutcome HandleRem(StatementInput& in, const char* word) {
  return WriteRemark(in.source, in.out, word);
}

StatementOutcome HandleOnGoto(StatementInput& in, const char* word) {
  char* text = in.text.data();
  int length = ReadSourceLineCrlf(in.source, text, kOnTextLength);
  if (length == 0) {
    WriteText(in.out, word);  // the text ends after the keyword: it is kept as it was read
    return StatementOutcome::kEnded;
  }
  // The blank or tab in front keeps a name that merely ends in GOTO from counting: in "x GOTO a"
  // the match is at index 1, in "NOGOTO a" there is none.
  if (FindNoCase(text, " GOTO") < 0 && FindNoCase(text, "\tGOTO") < 0) {
    in.stop.cause = StopCause::kOnWithoutGoto;
    return StatementOutcome::kEnded;
  }
  Write<kKeywordWrittenBack>(in.out, word);
  WriteText(in.out, std::string_view(text, static_cast<size_t>(length)));  // as read, bytes 0 too
  return StatementOutcome::kDealtWith;
}

StatementOutcome HandleLineMarker(StatementInput& in, const char*) {
  char marker[kLineMarkerLength + 1];
  ReadSourceLine(in.source, marker, kLineMarkerLength);
  return StatementOutcome::kDealtWith;
}

StatementOutcome DefineLabel(SourceReader& source, Writer& out, LabelTable& labels, Stop& stop,
                             const char* word) {
  char name[kLabelNameCapacity] = {};
  // The colon is skipped and at most 12 characters are copied into the zeroed array, so the name
  // is always terminated.
  std::memcpy(name, word + 1, strnlen(word + 1, kLabelNameLength));
  WriteRemark(source, out, word);  // a source that ends here ends at the next statement
  if (name[0] == '\0') return StatementOutcome::kDealtWith;
  if (LabelDefined(labels, name)) {
    stop.cause = StopCause::kLabelTwice;
    std::memcpy(stop.label.data(), name, sizeof name);
    return StatementOutcome::kEnded;
  }
  if (labels.count >= kLabelCapacity) {
    stop.cause = StopCause::kLabelTableFull;
    return StatementOutcome::kEnded;
  }
  std::memcpy(labels.names[labels.count].data(), name, sizeof name);
  ++labels.count;
  return StatementOutcome::kDealtWith;
}

// Tries each start in turn; the text's terminator equals no pattern character, so a comparison
// never runs past it.
int FindNoCase(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr) return -1;
  for (int start = 0; text[start] != '\0'; ++start) {
    int i = 0;
    while (pattern[i] != '\0' && LowerAscii(text[start + i]) == LowerAscii(pattern[i])) ++i;
    if (pattern[i] == '\0') return start;
  }
  return -1;
}
