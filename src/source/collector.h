// Reads a command's arguments slot by slot, as its signature says, into the ArgumentStack and the
// ArgumentKinds, evaluating the numeric ones.
#pragma once

struct FileState;

// The number of argument slots processed, or -1 when the arguments cannot be collected (the
// StatementText then holds the text of the last argument read).
int CollectArguments(FileState& file, int slot_count, const unsigned char* signature);
