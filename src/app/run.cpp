#include "app/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>

#include "app/chooser.h"
#include "app/interrupt.h"
#include "app/output_file.h"
#include "app/paths.h"
#include "app/run_state.h"
#include "base/writer.h"
#include "convert/convert_file.h"

namespace {

// A source that cannot be read; the chooser names an output it cannot create so too.
constexpr char kNotOpened[] = "Unable to open %s\n";
constexpr char kOutputNotCreated[] = "Unable to Open file %s\n";
constexpr char kOutputNotWritten[] = "Unable to write file %s\n";
constexpr char kConversionStopped[] = "%s:%d: conversion stopped: %s\n";

void Report(std::FILE* report, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Report(std::FILE* report, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(report, format, args);
  va_end(args);
  std::fflush(report);
}

void ReportOutputNotCreated(std::FILE* report, ReportStyle style, const std::string& output) {
  // The chooser names the output as its message boxes did.
  if (style == ReportStyle::kChooser)
    Report(report, kNotOpened, output.c_str());
  else
    Report(report, kOutputNotCreated, output.c_str());
}

// An open source file, closed when it goes out of scope.
struct SourceFile {
  int fd = -1;
  SourceFile() = default;
  ~SourceFile() {
    if (fd >= 0) close(fd);
  }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
};

// A first Ctrl-C lets the current file be completed, so a source that is slow to open or read
// (a pipe) is waited for through it.
bool OpenSource(SourceFile& source, const std::string& path) {
  do {
    source.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (source.fd < 0 && errno == EINTR);
  return source.fd >= 0;
}

bool ReadSource(const SourceFile& source, std::string& bytes) {
  char chunk[65536];
  for (;;) {
    ssize_t n = read(source.fd, chunk, sizeof chunk);
    if (n == 0) return true;
    if (n > 0)
      bytes.append(chunk, static_cast<size_t>(n));
    else if (errno != EINTR)
      return false;
  }
}

// Converts one source into the file beside it; false when either could not be opened or the
// output could not be written, in which case an existing output is left as it was.
bool ConvertOne(RunState& run, const std::string& source, ReportStyle style, std::FILE* report) {
  std::string output = OutputPathFor(source);
  SourceFile in;
  if (!OpenSource(in, source)) {
    Report(report, kNotOpened, source.c_str());
    return false;
  }
  // An output that is the source itself (through a link) would destroy the source.
  OutputFile out_file;
  if (SameFile(source, output) || !OpenOutput(out_file, output)) {
    ReportOutputNotCreated(report, style, output);
    return false;
  }
  std::string bytes;
  if (!ReadSource(in, bytes)) {
    Report(report, kNotOpened, source.c_str());
    return false;
  }
  Writer out;
  out.file = out_file.file;
  FileRecord record = ConvertFile(run.converter, run.inputs, bytes, out);
  FlushWriter(out);
  if (record.outcome != FileOutcome::kConverted)
    Report(report, kConversionStopped, source.c_str(), record.stop_line,
           record.stop_reason.c_str());
  if (!CommitOutput(out_file, !out.failed)) {
    Report(report, kOutputNotWritten, output.c_str());
    return false;
  }
  return true;
}

}  // namespace

int ConvertSources(RunState& run, const std::vector<std::string>& sources, ReportStyle style,
                   std::FILE* report) {
  bool all_converted = true;
  for (const std::string& source : sources) {
    if (EscapePending(run)) break;
    if (!ConvertOne(run, source, style, report)) all_converted = false;
  }
  if (EscapePending(run)) return kExitInterrupted;
  return all_converted ? kExitConverted : kExitFileFailed;
}

int RunMain(int argc, char** argv) {
  RunState run;
  run.inputs.interrupt = InstallInterruptHandler();
  if (argc > 1) {
    std::vector<std::string> sources(argv + 1, argv + argc);
    return ConvertSources(run, sources, ReportStyle::kCommandLine, stderr);
  }
  if (argc != 1) return kExitConverted;
  std::vector<std::string> chosen;
  if (ChooseSources(ProgramDirectory(argv[0]), stdin, stdout, chosen) != 0)
    return EscapePending(run) ? kExitInterrupted : kExitConverted;
  return ConvertSources(run, chosen, ReportStyle::kChooser, stderr);
}
