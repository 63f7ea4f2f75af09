// Conversion of LEADER and WITNESS, which both become LEADERWIT.
#pragma once

struct FileState;

// The old statement as a comment, then the LEADERWIT statement; `leader` selects LEADER's six
// leading arguments, else WITNESS's four.
int ConvertLeaderOrWitness(FileState& file, bool leader);
