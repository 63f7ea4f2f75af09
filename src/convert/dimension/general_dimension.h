// Conversion of GENDIM, the general dimension, which keeps its name and loses its first argument.
#pragma once

struct ArgumentStack;
struct Writer;

// The whole old statement as a REM line, then the new statement with the fifteen trailing
// arguments in the new order.
void ConvertGeneralDimension(Writer& out, ArgumentStack& args);
