// Conversion of the interactive input commands of the GET family (GETKEY to GETENTID), except
// GETMENU's and GETCUR's option helpers, which have modules of their own.
#pragma once

struct ArgumentStack;
struct OptionState;
struct Writer;

// Writes the command's converted text without the final line end; false when `code` is not a GET
// command converted here. The option commands keep their texts in `options`.
bool ConvertGetCommand(Writer& out, ArgumentStack& args, OptionState& options, int code,
                       const char* keyword);
