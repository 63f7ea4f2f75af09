// Conversion of CALL: the old dialect's library functions are now part of the language, so the
// call is commented out behind a tip, and dotprod gets its replacement statements.
#pragma once

struct ArgumentStack;
struct Writer;

// The cursor is on the function name; `keyword` is CALL as written. dotprod, in any letter case,
// gets its replacement statements; every other function (atan3 and tvsv2sysv among them) is only
// commented out.
void ConvertCallCommand(Writer& out, ArgumentStack& args, const char* keyword);
