// Conversion of INPUT: the prompt is written back as a string literal, followed by one variable for
// each conversion in it that assigns a value.
#pragma once

struct FileState;

// The cursor is on the prompt; `count` is the number of arguments collected, the prompt included.
int ConvertInputCommand(FileState& file, const char* keyword, int count);
