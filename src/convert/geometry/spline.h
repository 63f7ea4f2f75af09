// Conversion of SPLINE and SPLINE3, which keep their names and lose their fourth argument.
#pragma once

struct ArgumentStack;
struct Writer;

// The default Matrix note, the whole old statement as a REM line, then the new statement.
void ConvertSpline(Writer& out, ArgumentStack& args);
