// The converters of the command families, one per CommandFamily, and the dispatch of a collected
// statement to the converter its command-table row names.
#pragma once

#include "convert/file_state.h"
#include "source/command_table.h"

// Writes the collected statement of `command` in the current dialect; `count` is the number of
// argument slots the collector processed. A dropped command writes nothing.
void ConvertStatement(FileState& file, const CommandEntry& command, int count);
