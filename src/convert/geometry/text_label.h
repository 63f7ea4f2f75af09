// Conversion of the text commands NOTE, TEXT, FNOTE and FTEXT, and of LABEL.
#pragma once

struct ArgumentStack;
struct Writer;

// NOTE and TEXT, or FNOTE and FTEXT when `font_note`: the old statement as a comment, then the
// text first, the two reals after it, and the fifteen trailing arguments in the new order.
void ConvertNote(Writer& out, ArgumentStack& args, bool font_note);

// LABEL: the given arguments, the empty optional ones dropped.
void ConvertLabel(Writer& out, ArgumentStack& args);
