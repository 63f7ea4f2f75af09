// Conversion of the hatch commands XHATCH and NXHATCH, which keep their names.
#pragma once

struct ArgumentStack;
struct Writer;

// The default Matrix note, then the hatch with its first value, its array, three empty places,
// a 0 and the attribute arguments in the new form.
void ConvertHatch(Writer& out, ArgumentStack& args);
