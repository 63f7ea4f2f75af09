// Conversion of VIEW, which becomes MATRIX.
#pragma once

struct FileState;

// The old statement as a comment (behind the reserved-number note for view numbers below 9) and
// the MATRIX statement with the view number and the nine matrix elements.
int ConvertView(FileState& file);
