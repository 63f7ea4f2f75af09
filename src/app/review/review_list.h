// The run's review workflow outputs: the one-line summary, the list of review points in the form
// editors jump to, the JSON manifest and the unified diff of each source against its conversion.
#pragma once

#include <cstdio>
#include <string>

#include "app/run_result.h"

// What the run did with its sources: converted them, or only compared each with its conversion
// (--diff, --list), writing none.
enum class SummaryMode { kConverted, kCompared };

// "tvslconv: 12 files: 11 converted, 1 stopped early, 0 not converted; 3 with review points, 17
// places to review (--report lists them)", without a line end. Interrupted and skipped files and
// the backups written are named when there are any; "; nothing to review" when there is nothing to
// list.
std::string SummaryLine(const RunCounts& counts, SummaryMode mode = SummaryMode::kConverted);

// One line per review point, "OUTPUT:LINE: KIND: MESSAGE [SOURCE:LINE]", in file order then line
// order, and for a file that could not be converted "SOURCE: failed: REASON" in its place; then per
// file "OUTPUT: N review points (K1 KIND1, ...)" when it has points and "OUTPUT: the old output was
// kept as BACKUP" when a backup was made; last "total: N review points in M files". Paths and
// messages are shown through TerminalSafe.
void WriteReviewList(std::FILE* out, const RunResult& run);

// The manifest of the run (schema version 1); every string valid UTF-8.
std::string ManifestJson(const RunResult& run);

// A unified diff of the file's source against its converted text, paired statement by statement
// through the line map, with the headers git writes for the source's path (without "./" parts),
// so that git apply and patch -p1 turn the source into its conversion; nothing for a file whose
// texts do not differ (or were not kept).
void WriteUnifiedDiff(std::FILE* out, const FileResult& file);
