// The shell of the converter: which sources to convert, the output path beside each, opening the
// files, reporting those that cannot be converted, and the run over all of them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct RunState;

// Where the sources came from. Reports stand on lines of their own either way; an output that
// cannot be created is named as the command line always named it, or as the chooser's message
// boxes did.
enum class ReportStyle { kCommandLine, kChooser };

// The exit statuses of the program.
constexpr int kExitConverted = 0;      // every source was converted (tips and stops included)
constexpr int kExitFileFailed = 1;     // a source or its output could not be opened or written
constexpr int kExitInterrupted = 130;  // Ctrl-C; wins over a failed file

// Converts each source in order into the file beside it, writing reports and stop lines to
// `report`; stops before the next source once the user has interrupted the run. Returns the exit
// status the run earned.
int ConvertSources(RunState& run, const std::vector<std::string>& sources, ReportStyle style,
                   std::FILE* report);

int RunMain(int argc, char** argv);
