// Conversion of VIEW, which becomes MATRIX.
#pragma once

struct ArgumentStack;
struct Writer;

// The old statement as a comment (behind the reserved-number note for view numbers below 9) and
// the MATRIX statement with the view number and the nine matrix elements.
void ConvertView(Writer& out, ArgumentStack& args);
