// The command line: options in the GNU style (short and long forms, "--" ending the options),
// the help and version texts, and the refusal of unknown options, bad values and contradictions.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/output_file.h"
#include "app/paths.h"
#include "base/review.h"

struct Options {
  std::vector<std::string> sources;      // files, folders and "-", in the order named
  std::string output_dir;                // empty: each output beside its source
  std::string report_file;               // the review list into this file; empty: none
  std::string json_file;                 // the manifest into this file; empty: none
  std::string html_file;                 // the review page into this file; empty: none
  bool report = false;                   // the review list on standard output
  std::string suffix{kConvertedSuffix};  // what the base name of each output gains
  bool diff = false;                     // no outputs written, a diff of each on standard output
  // No outputs written, the sources with points to review named on standard output.
  bool list = false;
  bool keep_going = false;
  // The kinds whose points end the run with status 3 (--fail-on, and --strict's); none: no such
  // status.
  ReviewKindSet fail_on = 0;
  bool quiet = false;
  BackupMode backup = BackupMode::kSimple;
};

// The status that ends a run refused before it began: a wrong command line.
constexpr int kExitUsage = 2;
// What ParseCommandLine returns when the run is to go on.
constexpr int kParsed = -1;

// Reads the command line into `options` and returns kParsed; or prints the help or the version
// on `out` and returns 0; or prints one line about what is wrong and a hint on `err` and returns
// kExitUsage.
int ParseCommandLine(int argc, char** argv, Options& options, std::FILE* out, std::FILE* err);

// The one-line error of a refused command line, followed by the hint to the help.
void ReportUsageError(std::FILE* err, const std::string& message);
