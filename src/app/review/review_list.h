// The run's review workflow outputs: the one-line summary, the list of review points in the form
// editors jump to, the JSON manifest and the unified diff of each source against its conversion.
#pragma once

#include <cstdio>
#include <string>

#include "app/run_result.h"

// "converted 12 files: 3 with review points, 1 stopped early, 0 not converted; 17 places to
// review (--report lists them)", without a line end.
std::string SummaryLine(const RunResult& run);

// One line per review point, "OUTPUT:LINE: KIND: MESSAGE [SOURCE:LINE]", in file order then line
// order; then per file with points "OUTPUT: N review points (K1 KIND1, ...)"; last
// "total: N review points in M files".
void WriteReviewList(std::FILE* out, const RunResult& run);

// The manifest of the run (schema version 1); every string valid UTF-8.
std::string ManifestJson(const RunResult& run);

// A unified diff of the file's source against its converted text, paired statement by statement
// through the line map; nothing for a file without texts.
void WriteUnifiedDiff(std::FILE* out, const FileResult& file);
