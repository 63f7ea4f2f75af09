// The command vocabulary of the old dialect: 472 keywords with their command codes and argument
// signatures (one ArgKind byte per slot), sorted case-insensitively and found through a hash.
#pragma once

#include <string_view>

#include "source/arguments.h"

// The family of converters that takes a command; the statement loop's dispatch table names the
// converter of each.
enum class CommandFamily : unsigned char {
  kEntity,     // entity creation and VIEW
  kSettings,   // display, view, level, group and attribute settings
  kControl,    // program control, entity deletion, interactive input, files and devices
  kFlow,       // CHAIN, DOSUB, GOTO and IF
  kDimension,  // general, angular, ordinate, circular and linear dimensions
  kDropped,    // the old menu, dialog, event and interface commands: collected and dropped
};
constexpr int kCommandFamilyCount = 6;

struct CommandEntry {
  const char* keyword;       // letter case as listed; at most 11 characters
  int code;                  // several keywords may share a code
  CommandFamily family;      // the converters that take it
  const ArgKind* signature;  // one ArgKind byte per slot; may be null for 0 slots
  int slot_count;            // 0 to 52
};

constexpr int kCommandCount = 472;

// Row `index` (0 to kCommandCount - 1); outside that range an empty row of 0 slots.
const CommandEntry& CommandAt(int index);
// Row index of `word`, letter case ignored, or -1.
int FindCommand(std::string_view word);
