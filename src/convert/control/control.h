// Conversion of the program-control, entity deletion, interactive input, file and device commands
// (WAIT to SETSTRSZ), CALL included.
#pragma once

struct ArgumentStack;
struct OptionState;
struct Writer;

// Writes the statement in the new dialect, ending its line (CODE writes nothing at all); `count`
// is the number of argument slots the collector processed. The input commands keep their option
// texts and GETCUR's saved arguments in the run's `options`.
void ConvertControlCommand(Writer& out, ArgumentStack& args, OptionState& options, int code,
                           int count);
