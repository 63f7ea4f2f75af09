// Placeholder until statement recognition lands: every line passes through as read.
#include "source/classifier.h"

#include "app/file_state.h"

int ClassifyStatement(FileState& file) {
  if (EscapePending(file.run)) return -1;
  char* text = file.statement_text.data();
  if (!ReadSourceLine(file.source, text, kStatementTextSize - 1)) return -1;
  Write(file.out, "%s", text);
  return -2;
}
