// Conversion of the program-control, interactive input, file and device commands (codes 400 to
// 499), CALL included.
#pragma once

struct FileState;

int ConvertControlCommand(FileState& file, int code, int count);
