// The shell of the converter: which sources to convert, the output path beside each, opening the
// files, reporting those that cannot be opened, and the run over all of them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct RunState;

// How reports reach the user: console text without a line end (sources named on the command
// line), or one line per report (sources picked in the chooser, as message boxes would be).
enum class ReportStyle { kConsole, kMessageLine };

// Converts each source in order into the file beside it; stops before the next source once the
// user has interrupted the run.
void ConvertSources(RunState& run, const std::vector<std::string>& sources, ReportStyle style,
                    std::FILE* report);

int RunMain(int argc, char** argv);
