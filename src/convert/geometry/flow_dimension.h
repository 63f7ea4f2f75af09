// Conversion of the flow-control commands and the linear and circular dimensions (codes 500 and
// above outside 1000 to 1999).
#pragma once

struct FileState;

int ConvertFlowOrDimensionCommand(FileState& file, int code, int count);
