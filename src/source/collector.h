// Reads a command's arguments slot by slot, as its signature says, into the ArgumentStack and the
// ArgumentKinds, evaluating the numeric ones. String literals keep their written form in the
// record's text and their decoded value in the text copy.
#pragma once

#include "source/arguments.h"

struct Evaluator;
struct SourceReader;

// CollectArguments' answer for a statement whose arguments cannot be collected.
constexpr int kNotCollected = -1;

// Reads the arguments from `source`, gathering each in `text`, and evaluates the numeric ones with
// `eval`. The number of argument slots processed, or kNotCollected when the arguments cannot be
// collected (`text` then holds the text of the last argument read, and the rest of the line is
// left unread).
// Expects the ArgumentStack cursor on record 1, as the classifier leaves it; `signature` holds
// `slot_count` kind bytes (it may be null for none).
int CollectArguments(SourceReader& source, ArgumentStack& args, StatementText& text,
                     Evaluator& eval, int slot_count, const ArgKind* signature);
