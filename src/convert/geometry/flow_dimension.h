// Conversion of the flow-control commands CHAIN, DOSUB, GOTO and IF, which pass unchanged, and
// the dispatch of the circular and linear dimensions (codes 500 and above outside 1000 to 1999).
#pragma once

struct FileState;

// Writes the statement in the current dialect; `count` (the collector's result) is not used.
// Always 0.
int ConvertFlowOrDimensionCommand(FileState& file, int code, int count);
