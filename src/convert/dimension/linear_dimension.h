// Conversion of LINDIM into a commented-out proposal of the current dialect's LINDIM or CHAMFDIM
// form, which needs a value that the old statement does not have.
#pragma once

#include <string_view>

struct ArgumentStack;
struct Writer;

// The note, the old statement as a comment, and the proposal as a comment followed by an empty
// line.
void ConvertLinearDimension(Writer& out, ArgumentStack& args);

// The integer that `text` begins with: optional blanks, an optional sign and decimal digits; 0
// when it begins with none. Values beyond the 32-bit range are held at its ends.
int LinearDimensionType(std::string_view text);
