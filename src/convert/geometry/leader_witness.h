// Conversion of LEADER and WITNESS, which both become LEADERWIT.
#pragma once

struct ArgumentStack;
struct Writer;

// The old statement as a comment, then the LEADERWIT statement; `leader` selects LEADER's six
// leading arguments, else WITNESS's four.
void ConvertLeaderOrWitness(Writer& out, ArgumentStack& args, bool leader);
