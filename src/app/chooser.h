// The terminal chooser that stands in for a multi-select file-open dialog when no sources are
// named: it lists the *.tvs and *.tvp files of a directory, numbered, and takes the user's pick.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Fills `chosen` with the picked paths in the order picked; 0 when files were picked, -1 when
// the user cancelled (an empty answer or the end of input).
int ChooseSources(const char* program_path, std::FILE* in, std::FILE* out,
                  std::vector<std::string>& chosen);
