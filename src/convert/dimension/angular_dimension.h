// Conversion of ANGDIM: the new dialect's angular dimension takes its arguments in another order,
// so the converted statement is written commented out behind a tip and a copy of the old one.
#pragma once

struct FileState;

void ConvertAngularDimension(FileState& file);
