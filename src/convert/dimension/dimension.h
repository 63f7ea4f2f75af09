// Conversion of the dimension commands: the general dimension GENDIM, the angular and ordinate
// dimensions ANGDIM and ORDDIM, and the circular and linear dimensions CIRDIM and LINDIM.
#pragma once

struct FileState;

void ConvertDimensionCommand(FileState& file, int code);
