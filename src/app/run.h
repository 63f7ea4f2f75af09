// The shell of the converter: the run over the planned sources (opening the files, converting
// each into its output, reporting those that cannot be converted), the run's exit status, and the
// program entry that turns the command line into a run and writes its summary and review files.
//
// Failures in this layer: a call that can fail answers false, or a named value (CommitFailure's
// causes, ParseCommandLine's exit statuses); the run reports a file it cannot read, create or write
// on standard error, goes on with the next, and says so in its exit status.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/output_file.h"
#include "app/plan.h"
#include "app/run_result.h"

struct RunState;

// Where the sources came from. Reports stand on lines of their own either way; an output that
// cannot be created is named as the command line always named it, or as the chooser's message
// boxes did.
enum class ReportStyle { kCommandLine, kChooser };

// The exit statuses of the program; when several apply, the first in this order wins: 130, 2, 1, 3.
constexpr int kExitConverted = 0;      // every source was converted (tips and stops included)
constexpr int kExitFileFailed = 1;     // a source or its output could not be opened or written
constexpr int kExitStrict = 3;         // --fail-on, --strict: a file has points of the kinds named
constexpr int kExitInterrupted = 130;  // Ctrl-C

// How much of a file's result the run's result keeps once the file is done. A run over thousands
// of files that keeps only the counts holds no file's review points past its conversion.
enum class KeptResults {
  kCounts,  // only what the file adds to the run's counts (the summary line, the exit status)
  kPoints,  // the file's result with its review points (the review list, the manifest)
  kTexts,   // and its texts and line map (the review page)
};

// What the run does with each source.
struct RunSettings {
  ReportStyle style = ReportStyle::kCommandLine;
  BackupMode backup = BackupMode::kSimple;
  bool write_outputs = true;                // false: nothing is written but the diffs
  KeptResults keep = KeptResults::kCounts;  // what stays of each file's result
  bool diff = false;  // each file's diff goes to `console` once it is converted
  // Each source whose conversion has points of `listed` (of any kind when none) is named on
  // `console` once it is converted.
  bool list = false;
  ReviewKindSet listed = 0;
  bool progress = true;         // a long run shows its progress when `report` is a terminal
  std::FILE* console = stdout;  // standard output: standard input's conversion and the diffs
  std::FILE* report = stderr;   // reports, stop lines and the progress line
};

// Converts each planned source in order into its output, writing reports and stop lines to
// `settings.report`; once the user has interrupted the run, the sources not yet begun are skipped.
// A source whose output an earlier source of the run writes is reported and not converted.
// Returns the counts of every file and, as `settings.keep` asks, every file's result in the plan's
// order.
RunResult ConvertSources(RunState& run, const std::vector<PlannedFile>& plan,
                         const RunSettings& settings);

// The exit status a run earned; points of the kinds `fail_on` end it with kExitStrict, and so
// does a file that stopped early when it holds the stopped kind.
int ExitStatusOf(const RunResult& result, bool interrupted, ReviewKindSet fail_on);

int RunMain(int argc, char** argv);
