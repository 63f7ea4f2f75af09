// Conversion of the entity-creation commands and VIEW (codes below 300): POINT, LINE, ARC, CONIC
// and CIRCLE here, the other families in their own files.
#pragma once

struct FileState;

// Writes the statement in the current dialect; 0, or -1 when a family converter fails.
int ConvertEntityCommand(FileState& file, int code);
