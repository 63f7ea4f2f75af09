// The optional arguments of GETCUR after its first three: the commented copy of the old statement
// saves them in the run's SavedCursorArgs, and the new statement writes them back.
#pragma once

struct ArgumentStack;
struct OptionState;
struct Writer;

// Continues the copy of the old statement: the given optional arguments 4 to 8, the nine options
// and the given trailing integers. The cursor is left on the second trailing integer's record (or
// the end record), which WriteCursorStatement takes.
void WriteCursorComment(Writer& out, ArgumentStack& args, OptionState& options);

// Continues the new statement: the saved arguments 4 to 8 that were given, the option string, and
// the saved second trailing integer when the record it takes has a non-zero value.
void WriteCursorStatement(Writer& out, ArgumentStack& args, const OptionState& options);
