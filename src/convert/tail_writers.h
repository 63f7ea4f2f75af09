// The five writers of the trailing argument runs of entity, text and dimension commands: echoes
// for the copy of the old statement and the new-dialect forms. Each ends the line it continues.
#pragma once

#include <cstdint>

#include "source/arguments.h"

struct Writer;

// Whether the old attributes stand in a copy of the old statement above the new form.
enum class AttributeCopy { kNone, kShown };

// The eight attribute arguments in the new form: the first is always 0, the others keep their
// places up to the last non-empty one. Takes 8 records. The first attribute is noted as replaced
// unless `copy` shows it.
void WriteAttributeTail(Writer& out, ArgumentStack& args,
                        AttributeCopy copy = AttributeCopy::kNone);

// The eight attribute arguments as they were, up to the last non-empty one; the cursor goes back
// onto the first of them.
void EchoAttributeTail(Writer& out, ArgumentStack& args);

// The six trailing arguments of a polyline with the fill value in third place: every place is
// written, and the form ends in ", 1". Takes 6 records.
void WritePolylineTail(Writer& out, ArgumentStack& args, int32_t fill);

// The fifteen trailing arguments of a text, non-empty ones only; the cursor goes back onto the
// first of them.
void EchoTextTail(Writer& out, ArgumentStack& args);

// The fifteen trailing arguments of a text or dimension in the new order (4th, 1st, 2nd, 3rd, 5th,
// 6th, the text style keyword in place of the 7th, then 8th to 15th), every place written.
// `kind` is the kind byte of the first of them; it governs the reading of the font number.
void WriteTextTail(Writer& out, ArgumentStack& args, ArgKind kind);

// The text style keyword place of font number `font`: ", DEFAULT" for font 0, ", Bold" for fonts
// 1 and 2, ", Slant" for 3 to 6, nothing for a negative font down to -16. A font number outside
// -16..6 counts as 0.
const char* TextStyleKeyword(int32_t font);
