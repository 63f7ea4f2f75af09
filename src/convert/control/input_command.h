// Conversion of INPUT: the prompt is written back as a string literal, followed by one variable for
// each conversion in it that assigns a value.
#pragma once

struct ArgumentStack;
struct Writer;

// The cursor is on the prompt; `count` is the number of arguments collected, the prompt included.
void ConvertInputCommand(Writer& out, ArgumentStack& args, const char* keyword, int count);
