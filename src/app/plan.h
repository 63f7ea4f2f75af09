// The plan of a run: each source with the output it goes to, and the check that no file the run
// writes is one of its sources.
#pragma once

#include <string>
#include <vector>

#include "app/output_file.h"
#include "app/source_list.h"

struct PlannedFile {
  std::string source;  // as named or found; "-" for standard input
  std::string output;  // "-" for standard output
};

// Each of `sources` in order, with its output named as `outputs` says.
std::vector<PlannedFile> PlanRun(std::vector<SourceEntry> sources, const OutputNames& outputs);

// A file the run writes besides the outputs (the review list, the manifest, the page), named by
// the option that asked for it.
struct ExtraFile {
  const char* option;
  std::string path;
};

// What makes the run write over one of its own sources, or write two of its files into one, or an
// extra file over what it must keep: a backup of an output (as `backup` makes them), an existing
// folder or an existing TVSL macro, named in the run or not; empty when nothing does. Outputs and
// their backups count only when `outputs_written`. Files that exist are compared as files (a link
// and what it names are one), the others by their paths.
std::string WriteOverSource(const std::vector<PlannedFile>& plan,
                            const std::vector<ExtraFile>& extra_files, bool outputs_written,
                            BackupMode backup);
