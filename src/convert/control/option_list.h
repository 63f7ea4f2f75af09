// Option lists of the input commands: the old dialect's run of up to nine option texts is echoed
// for the copy of the old statement and written again as one string literal with "|" between the
// options.
#pragma once

#include <array>

#include "convert/option_state.h"
#include "source/arguments.h"

struct Writer;

using OptionKinds = std::array<ArgKind, kOptionSlotCount>;

// The kinds of the nine option arguments that start at argument `first`.
OptionKinds OptionKindsAt(const ArgumentStack& args, int first);

// Copies up to nine records into the option slots, echoing each as ",%s", and counts the
// non-empty ones in the option count. Stops at the end record without taking it.
void CollectOptionSlots(Writer& out, ArgumentStack& args, OptionState& options);

// Writes the collected options as ", " and one string literal; nothing when no option was given.
void WriteOptionString(Writer& out, const OptionState& options, const OptionKinds& kinds);

// Converts a whole GETMENU statement; the cursor is on the title and `keyword` is the keyword as
// written.
void ConvertGetMenu(Writer& out, ArgumentStack& args, OptionState& options, const char* keyword);
