// The directives REM, ON ... GOTO and #LINE, and label definitions. Each handler takes the word as
// read and tells whether the statement has been dealt with or the file's conversion ends (with
// the cause in `stop`, unless the text simply ended).
#pragma once

#include "source/labels.h"
#include "source/statement_input.h"

StatementOutcome HandleRem(StatementInput& in, const char* word);
StatementOutcome HandleOnGoto(StatementInput& in, const char* word);
StatementOutcome HandleLineMarker(StatementInput& in, const char* word);

// A label ":NAME", written back like a remark (so a label alone on its line gets a blank after it:
// deliberate, converted files have it); `word` begins with the colon. A name defined twice
// (alike in its first 12 characters, letter case ignored) or one past the table's capacity ends
// the file, with its cause in `stop`.
StatementOutcome DefineLabel(SourceReader& source, Writer& out, LabelTable& labels, Stop& stop,
                             const char* word);

// Index of the first place where `pattern` occurs in `text`, letter case ignored; -1 when it does
// not occur or the text is empty.
int FindNoCase(const char* text, const char* pattern);
