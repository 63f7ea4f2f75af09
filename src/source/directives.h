// The directives REM, ON ... GOTO and #LINE, and label definitions. Each handler takes the word as
// read and the word buffer's capacity and returns what the classifier passes on: -1 ends the
// conversion of the file, any other negative value means the statement has been dealt with.
#pragma once

struct FileState;

int HandleRem(FileState& file, const char* word, int capacity);
int HandleOnGoto(FileState& file, const char* word, int capacity);
int HandleLineMarker(FileState& file, const char* word, int capacity);
int DefineLabel(FileState& file, const char* word, int capacity);

// Index of the first place where `pattern` occurs in `text`, letter case ignored; -1 when it does
// not occur or the text is empty.
int FindNoCase(const char* text, const char* pattern);
