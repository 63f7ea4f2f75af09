// Conversion of CIRDIM into the current dialect's form, without its attribute arguments.
#pragma once

struct ArgumentStack;
struct Writer;

// The note, the old statement as a comment and the new CIRDIM statement, each of the last two
// followed by an empty line.
void ConvertCircularDimension(Writer& out, ArgumentStack& args);
