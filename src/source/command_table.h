// The command vocabulary of the old dialect: 472 keywords with their command codes and argument
// signatures (one ArgKind byte per slot), sorted for a case-insensitive binary search.
#pragma once

#include <string_view>

struct CommandEntry {
  const char* keyword;             // letter case as listed; at most 11 characters
  int code;                        // several keywords may share a code
  const unsigned char* signature;  // one ArgKind byte per slot; may be null for 0 slots
  int slot_count;                  // 0 to 52
};

constexpr int kCommandCount = 472;

// Row `index` (0 to kCommandCount - 1); outside that range an empty row of 0 slots.
const CommandEntry& CommandAt(int index);
// Row index of `word`, letter case ignored, or -1.
int FindCommand(std::string_view word);
