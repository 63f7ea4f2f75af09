// The terminal chooser that stands in for a multi-select file-open dialog when no sources are
// named: it lists the *.tvs and *.tvp files of a directory, numbered, and takes the user's pick
// (numbers, ranges, "all", file paths), or another directory to list instead.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/paths.h"

// The *.tvs and *.tvp regular files of `directory` (or links to one), sorted by name, without the
// outputs of earlier runs (base names ending in "_conv" or in `suffix`).
std::vector<std::string> ListSourceFiles(const std::string& directory,
                                         std::string_view suffix = kConvertedSuffix);

// Lists `directory` (the run starts it in the current folder, "."), asks on `out` and reads answers
// from `in`. Fills `chosen` with the picked paths in the order picked; false when the user cancels
// (an empty answer or the end of input), with nothing chosen. A relative answer is taken from the
// folder listed, and the paths chosen are named from where `directory` is named: "a.tvs",
// "sub/b.tvs" from ".".
bool ChooseSources(std::string directory, std::FILE* in, std::FILE* out,
                   std::vector<std::string>& chosen, std::string_view suffix = kConvertedSuffix);
