// Conversion of ANGDIM: the new dialect's angular dimension takes its arguments in another order,
// so the converted statement is written commented out behind a tip and a copy of the old one.
#pragma once

struct ArgumentStack;
struct Writer;

// The tip, the old statement as a comment and the converted statement commented out, followed
// by an empty line.
void ConvertAngularDimension(Writer& out, ArgumentStack& args);
