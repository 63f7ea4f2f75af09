#include "source/directives.h"

#include <cstdio>
#include <cstring>

#include "convert/file_state.h"
#include "base/ascii.h"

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

}  // namespace

int HandleRem(FileState& file, const char* word, int) {
  Write(file.out, "%s ", word);
  for (;;) {
    int c = GetSourceChar(file.source);
    if (c == -1) return -1;
    if (c == '\n') break;
    Write(file.out, "%c", c);
  }
  Write(file.out, "\n");
  return -4;
}

int HandleOnGoto(FileState& file, const char* word, int) {
  char* text = file.statement_text.data();
  if (!ReadSourceLineCrlf(file.source, text, kOnTextLength)) return -1;
  if (FindNoCase(text, " GOTO") < 0 && FindNoCase(text, "\tGOTO") < 0) return -1;
  Write(file.out, "%s %s", word, text);
  return -4;
}

int HandleLineMarker(FileState& file, const char*, int) {
  char marker[kLineMarkerLength + 1];
  ReadSourceLine(file.source, marker, kLineMarkerLength);
  return -2;
}

int DefineLabel(FileState& file, const char* word, int capacity) {
  char name[kLabelNameCapacity] = {};
  if (word[0] != '\0') {
    size_t length = strnlen(word + 1, kLabelNameLength);
    std::memcpy(name, word + 1, length);
  }
  HandleRem(file, word, capacity);
  if (name[0] == '\0') return -3;
  LabelTable& labels = file.labels;
  if (LabelDefined(labels, name) || labels.count >= kLabelCapacity) {
    std::fprintf(file.inputs.console, "%s", name);
    return -1;
  }
  std::memcpy(labels.names[labels.count].data(), name, sizeof name);
  ++labels.count;
  return -4;
}

int FindNoCase(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr) return -1;
  for (int start = 0; text[start] != '\0'; ++start) {
    int i = 0;
    while (pattern[i] != '\0' && LowerAscii(text[start + i]) == LowerAscii(pattern[i])) ++i;
    if (pattern[i] == '\0') return start;
  }
  return -1;
}
