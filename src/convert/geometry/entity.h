// Conversion of the entity-creation commands and VIEW (codes below 300): POINT, LINE, ARC, CONIC
// and CIRCLE here, the other families in their own files.
#pragma once

struct ArgumentStack;
struct Writer;

// Writes the statement of command `code` in the current dialect; another code writes nothing.
void ConvertEntityCommand(Writer& out, ArgumentStack& args, int code);
