// Conversion of SPLINE and SPLINE3, which keep their names and lose their fourth argument.
#pragma once

struct FileState;

// The default Matrix note, the whole old statement as a REM line, then the new statement.
int ConvertSpline(FileState& file);
