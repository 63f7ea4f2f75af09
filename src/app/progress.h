// The progress line of a long run: files done of the total and the file being converted, on a
// terminal only, rewritten in place and erased when the run ends or a report is to be printed.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Runs over more files than this show the line.
constexpr size_t kProgressAfterFiles = 200;

struct Progress {
  std::FILE* stream = nullptr;  // null: no progress is shown
  size_t total = 0;
  size_t width = 0;    // the terminal's columns; the line stays shorter
  bool shown = false;  // a line stands on the terminal now
};

// Shows progress on `stream` when the run has more than kProgressAfterFiles files and `stream`
// is a terminal.
Progress StartProgress(std::FILE* stream, size_t total);
// "converting 12/340: NAME" in place of the line shown before.
void ShowProgress(Progress& progress, size_t done, const std::string& name);
// Erases the line, so a report or the summary starts at the beginning of an empty line.
void EraseProgress(Progress& progress);
