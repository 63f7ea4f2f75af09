#include "app/run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <memory_resource>
#include <set>
#include <string>
#include <utility>

#include "app/chooser.h"
#include "app/interrupt.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/progress.h"
#include "app/report_line.h"
#include "app/review/review_list.h"
#include "app/review/review_page.h"
#include "app/run_state.h"
#include "app/source_bytes.h"
#include "base/writer.h"
#include "convert/convert_file.h"
#include "source/reader.h"

namespace {

// A source that cannot be read; the chooser names an output it cannot create so too.
constexpr char kNotOpened[] = "Unable to open %s\n";
// A source or a folder that cannot be read, and why.
constexpr char kNotOpenedBecause[] = "Unable to open %s: %s\n";
// Why a source is not read at all: no macro is so large.
constexpr char kTooLarge[] = "larger than 1 GiB";
static_assert(kLargestSource == size_t{1} << 30, "kTooLarge names the limit");
// Why a source is not converted: the converter reads 8-bit text.
constexpr char kUtf16Source[] = "UTF-16 text, save it as 8-bit text";
// What was meant for standard output could not be written there: the run ends after the file in
// hand.
constexpr char kConsoleNotWritten[] = "Unable to write standard output\n";
constexpr char kSummary[] = "%s\n";
constexpr char kOutputNotCreated[] = "Unable to Open file %s\n";
constexpr char kOutputNotWritten[] = "Unable to write file %s\n";
constexpr char kConversionStopped[] = "%s:%d: conversion stopped: %s\n";

// Where reports go while the run goes on: the stream, and the progress line shown on it.
struct Reporter {
  std::FILE* stream;
  Progress progress;
};

void Report(Reporter& reporter, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Report(Reporter& reporter, const char* format, ...) {
  EraseProgress(reporter.progress);
  va_list args;
  va_start(args, format);
  WriteReportLineV(reporter.stream, format, args);
  va_end(args);
}

void ReportOutputNotCreated(Reporter& reporter, ReportStyle style, const std::string& output) {
  // The chooser names the output as its message boxes did.
  if (style == ReportStyle::kChooser)
    Report(reporter, kNotOpened, output.c_str());
  else
    Report(reporter, kOutputNotCreated, output.c_str());
}

FileStatus StatusOf(FileOutcome outcome) {
  switch (outcome) {
    case FileOutcome::kConverted:
      return FileStatus::kConverted;
    case FileOutcome::kStopped:
      return FileStatus::kStopped;
    case FileOutcome::kInterrupted:
      break;
  }
  return FileStatus::kInterrupted;
}

bool WriteAll(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// A file whose conversion was not written has nothing to show or to review.
void DropConversion(FileResult& result) {
  result.record = FileRecord{};
  result.source_text = {};
  result.output_text = {};
  result.line_map = {};
}

// An interrupted conversion that left the old output as it was: where and why it stopped, and
// nothing else of it.
void KeepOldOutput(FileResult& result) {
  FileRecord stop;
  stop.outcome = result.record.outcome;
  stop.stop_line = result.record.stop_line;
  stop.stop_reason = std::move(result.record.stop_reason);
  DropConversion(result);
  result.record = std::move(stop);
  result.output_kept = true;
  result.status = FileStatus::kInterrupted;
}

// Opens the output of `file`, creating the folders it goes into; false when it cannot be.
bool OpenFileOutput(OutputFile& out, const KeptFiles& kept, const PlannedFile& file) {
  // An output that is the source itself (through a link) would destroy the source.
  if (SameFile(file.source, file.output) || !MakeDirectories(DirectoryOf(file.output)))
    return false;
  out.keep_intact = &kept;
  return OpenOutput(out, file.output);
}

// Converts one source into its output, filling `result`; an output that could not be written
// leaves an existing one as it was.
void ConvertOne(RunState& run, const PlannedFile& planned, const RunSettings& settings,
                Reporter& reporter, const KeptFiles& kept, FileResult& result) {
  result.status = FileStatus::kFailed;
  SourceFile in;
  if (!OpenSource(in, planned.source)) {
    Report(reporter, kNotOpened, planned.source.c_str());
    return;
  }
  bool to_console = planned.output == kStandardStream;
  OutputFile out_file;
  if (settings.write_outputs && !to_console && !OpenFileOutput(out_file, kept, planned)) {
    ReportOutputNotCreated(reporter, settings.style, planned.output);
    return;
  }
  SourceBytes bytes;
  if (SourceRead read = ReadSourceBytes(in, bytes); read != SourceRead::kRead) {
    if (read == SourceRead::kTooLarge)
      Report(reporter, kNotOpenedBecause, planned.source.c_str(), kTooLarge);
    else
      Report(reporter, kNotOpened, planned.source.c_str());
    return;
  }
  // The converter reads 8-bit text: UTF-16 would convert into garbage.
  if (StartsWithUtf16Mark(BytesOf(bytes))) {
    Report(reporter, kNotOpenedBecause, planned.source.c_str(), kUtf16Source);
    return;
  }
  Writer out;
  // The text goes straight into its file unless the diff or the result needs it.
  bool keep_texts = settings.diff || settings.keep == KeptResults::kTexts;
  std::FILE* destination = !settings.write_outputs ? nullptr
                           : to_console            ? settings.console
                                                   : out_file.file;
  if (!keep_texts) out.file = destination;
  // Standard output may be the terminal that shows the progress line.
  if (destination && to_console) EraseProgress(reporter.progress);
  // A file that is only counted keeps no points on its record either.
  ConversionInputs inputs = run.inputs;
  inputs.keep_points = settings.keep != KeptResults::kCounts;
  // Only the points and the texts kept read the output's lines.
  out.maps_lines = inputs.keep_points || keep_texts;
  result.record = ConvertFile(run.converter, inputs, BytesOf(bytes), out);
  if (result.record.outcome != FileOutcome::kConverted)
    Report(reporter, kConversionStopped, planned.source.c_str(), result.record.stop_line,
           result.record.stop_reason.c_str());
  if (keep_texts) result.source_text = TakeText(bytes);
  // A source shortened while it was converted gave bytes it never held: nothing made of them
  // stands.
  if (SourceChanged(bytes)) {
    DiscardOutput(out_file);
    DropConversion(result);
    Report(reporter, kNotOpened, planned.source.c_str());
    return;
  }
  if (keep_texts) {
    if (destination && !WriteAll(destination, out.buffer)) out.failed = true;
    result.output_text = std::move(out.buffer);
    result.line_map = LineMap(out);
  }
  if (settings.write_outputs) {
    // Half a conversion never replaces an output, which may hold days of work by hand; it stands
    // only where there was none.
    bool interrupted = result.record.outcome == FileOutcome::kInterrupted;
    CommitFailure failure = CommitFailure::kNone;
    bool written = to_console    ? std::fflush(settings.console) == 0 && !out.failed
                   : interrupted ? CommitNewOutput(out_file, !out.failed, &failure)
                                 : CommitOutput(out_file, !out.failed, settings.backup,
                                                &result.backup, &failure);
    if (!written && failure == CommitFailure::kKept) {
      KeepOldOutput(result);
      return;
    }
    if (!written) {
      DropConversion(result);
      // A backup that would replace a source, a folder or a file the user may not write: the
      // output is refused as one that cannot be created. A standard output that fails is
      // reported by the run, which ends with this file.
      if (failure == CommitFailure::kRefused)
        ReportOutputNotCreated(reporter, settings.style, planned.output);
      else if (!to_console)
        Report(reporter, kOutputNotWritten, planned.output.c_str());
      return;
    }
  }
  result.status = StatusOf(result.record.outcome);
  if (settings.diff) {
    EraseProgress(reporter.progress);
    WriteUnifiedDiff(settings.console, result);
    std::fflush(settings.console);
  }
}

// The sources of `plan` as they are now, which no file the run writes may replace.
KeptFiles KeepSources(const std::vector<PlannedFile>& plan) {
  std::vector<std::string> sources;
  sources.reserve(plan.size());
  for (const PlannedFile& file : plan) {
    if (file.source != kStandardStream) sources.push_back(file.source);
  }
  return KeepIntact(sources);
}

// Writes what `write_into` writes into `path`, as the outputs are written (whole or not at all);
// false, with a report, when it cannot be.
template <typename WriteInto>
bool WriteRunFile(const std::string& path, const std::vector<PlannedFile>& plan, std::FILE* report,
                  WriteInto write_into) {
  const KeptFiles kept = KeepSources(plan);
  OutputFile out;
  out.keep_intact = &kept;
  if (!OpenOutput(out, path)) {
    WriteReportLine(report, kOutputNotCreated, path.c_str());
    return false;
  }
  write_into(out.file);
  bool complete = std::fflush(out.file) == 0 && !std::ferror(out.file);
  if (!CommitOutput(out, complete, BackupMode::kNone)) {
    WriteReportLine(report, kOutputNotWritten, path.c_str());
    return false;
  }
  return true;
}

// The review list, the manifest and the page, each where the options ask for it; false when one
// could not be written. The list is not written to a standard output that failed before, and
// the files are written whether standard output takes the list or not.
bool WriteRunFiles(const Options& options, const RunResult& result,
                   const std::vector<PlannedFile>& plan) {
  if (options.report && !result.console_failed) {
    WriteReviewList(stdout, result);
    std::fflush(stdout);
  }
  bool written = true;
  if (!options.report_file.empty()) {
    written &= WriteRunFile(options.report_file, plan, stderr,
                            [&](std::FILE* out) { WriteReviewList(out, result); });
  }
  if (!options.json_file.empty()) {
    written &= WriteRunFile(options.json_file, plan, stderr, [&](std::FILE* out) {
      std::string json = ManifestJson(result);
      WriteAll(out, json);
    });
  }
  if (!options.html_file.empty()) {
    written &= WriteRunFile(options.html_file, plan, stderr,
                            [&](std::FILE* out) { WriteReviewPage(out, result); });
  }
  return written;
}

void WriteSummary(const RunCounts& counts) {
  int files = 0;
  for (int count : counts.by_status) files += count;
  if (files == counts.by_status[static_cast<size_t>(FileStatus::kSkipped)]) return;  // none begun
  std::string summary = SummaryLine(counts);
  if (summary.empty()) return;
  WriteReportLine(stderr, kSummary, summary.c_str());
}

// A closed standard stream would be the number the next file opened gets, and what is meant for
// the stream would go into that file: each closed one is taken by /dev/null, open for reading only,
// so that writing to it fails as writing to the closed stream would have.
void TakeClosedStandardStreams() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

}  // namespace

RunResult ConvertSources(RunState& run, const std::vector<PlannedFile>& plan,
                         const RunSettings& settings) {
  RunResult result;
  if (settings.keep != KeptResults::kCounts) result.files.reserve(plan.size());
  const KeptFiles kept = KeepSources(plan);
  Reporter reporter{settings.report, StartProgress(settings.report, plan.size())};
  // The outputs taken so far, as ComparablePath names them: one for each file, to the end of the
  // run. They come from an arena that grows by large blocks: small blocks that outlive their file,
  // taken from the heap among those each conversion frees, would keep the next conversions from
  // reusing that room, and the run would grow by kilobytes a file.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::set<std::pmr::string> outputs_taken(&arena);
  ResolvedFolders folders;
  for (size_t i = 0; i < plan.size(); ++i) {
    FileResult file;
    file.source = plan[i].source;
    file.output = plan[i].output;
    if (!EscapePending(run) && !result.console_failed) {  // otherwise skipped
      ShowProgress(reporter.progress, i, file.source);
      if (plan[i].output != kStandardStream &&
          !outputs_taken.emplace(ComparablePath(plan[i].output, folders)).second) {
        file.status = FileStatus::kFailed;
        ReportOutputNotCreated(reporter, settings.style, file.output);
      } else {
        ConvertOne(run, plan[i], settings, reporter, kept, file);
      }
      // What this file wrote to standard output did not all arrive: the file is not converted,
      // and the run ends with it.
      bool wrote_console = settings.diff || plan[i].output == kStandardStream;
      if (wrote_console && std::ferror(settings.console)) {
        file.status = FileStatus::kFailed;
        result.console_failed = true;
        Report(reporter, kConsoleNotWritten);
      }
    }
    CountFile(result.counts, file);
    // A file that is only counted takes its points and their statements with it.
    if (settings.keep == KeptResults::kCounts) continue;
    if (settings.keep == KeptResults::kPoints) {
      file.source_text = {};
      file.output_text = {};
      file.line_map = {};
    }
    result.files.push_back(std::move(file));
  }
  EraseProgress(reporter.progress);
  return result;
}

int ExitStatusOf(const RunResult& result, bool interrupted, bool strict) {
  if (interrupted) return kExitInterrupted;
  if (result.counts.by_status[static_cast<size_t>(FileStatus::kFailed)] > 0) return kExitFileFailed;
  return strict && result.counts.needs_review ? kExitStrict : kExitConverted;
}

int RunMain(int argc, char** argv) {
  TakeClosedStandardStreams();
  // A reader of standard output or standard error that went away ends no run: the write fails
  // and the run says so.
  std::signal(SIGPIPE, SIG_IGN);
  RunState run;
  run.inputs.interrupt = InstallInterruptHandler();
  if (argc < 1) return kExitConverted;
  Options options;
  if (int status = ParseCommandLine(argc, argv, options, stdout, stderr); status != kParsed)
    return status;
  run.inputs.keep_going = options.keep_going;

  RunSettings settings;
  std::vector<std::string> names = std::move(options.sources);
  if (names.empty()) {
    if (ChooseSources(ProgramDirectory(argv[0]), stdin, stdout, names) != 0)
      return EscapePending(run) ? kExitInterrupted : kExitConverted;
    settings.style = ReportStyle::kChooser;
  }
  SourceList list = ListSources(std::move(names));
  std::vector<PlannedFile> plan = PlanRun(std::move(list.sources), options.output_dir);
  std::string refused = WriteOverSource(plan,
                                        {{"--report-file", options.report_file},
                                         {"--json", options.json_file},
                                         {"--html", options.html_file}},
                                        !options.diff, options.backup);
  if (!refused.empty()) {
    ReportUsageError(stderr, refused);
    return kExitUsage;
  }
  for (const UnreadableFolder& folder : list.unreadable)
    WriteReportLine(stderr, kNotOpenedBecause, folder.path.c_str(), std::strerror(folder.error));

  settings.backup = options.backup;
  settings.write_outputs = !options.diff;
  settings.diff = options.diff;
  // Only the review files list the points; only the page shows the texts.
  if (!options.html_file.empty())
    settings.keep = KeptResults::kTexts;
  else if (options.report || !options.report_file.empty() || !options.json_file.empty())
    settings.keep = KeptResults::kPoints;
  RunResult result = ConvertSources(run, plan, settings);
  bool written = WriteRunFiles(options, result, plan);
  // The review list, or the chooser's questions, may have found standard output failing too.
  bool console_failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  if (console_failed && !result.console_failed) WriteReportLine(stderr, kConsoleNotWritten);
  if (!options.quiet) WriteSummary(result.counts);
  int status = ExitStatusOf(result, EscapePending(run), options.strict);
  // Reports that standard error did not take never reached the user: the run cannot pass as clean.
  bool failed = !written || !list.unreadable.empty() || console_failed || std::ferror(stderr);
  if (failed && (status == kExitConverted || status == kExitStrict)) return kExitFileFailed;
  return status;
}
