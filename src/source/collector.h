// Reads a command's arguments slot by slot, as its signature says, into the ArgumentStack and the
// ArgumentKinds, evaluating the numeric ones. String literals keep their written form in the
// record's text and their decoded value in the text copy.
#pragma once

struct FileState;

// The number of argument slots processed, or -1 when the arguments cannot be collected (the
// StatementText then holds the text of the last argument read, and the rest of the line is left
// unread). Expects the ArgumentStack cursor on record 1, as the classifier leaves it.
int CollectArguments(FileState& file, int slot_count, const unsigned char* signature);
