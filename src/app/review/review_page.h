// The review page: one self-contained HTML page for a run, each source statement beside what it
// became, every review point highlighted in place.
#pragma once

#include <cstdio>

#include "app/run_result.h"

// Writes the page for `run`; the files' texts and line maps must be kept.
void WriteReviewPage(std::FILE* out, const RunResult& run);
