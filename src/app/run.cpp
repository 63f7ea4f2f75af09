#include "app/run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory_resource>
#include <string>
#include <utility>

#include "app/chooser.h"
#include "app/interrupt.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/progress.h"
#include "app/report_line.h"
#include "app/review/byte_text.h"
#include "app/review/review_list.h"
#include "app/review/review_page.h"
#include "app/run_state.h"
#include "app/source_bytes.h"
#include "base/writer.h"
#include "convert/convert_file.h"
#include "source/reader.h"

namespace {

// A source or a folder that cannot be read; the chooser names an output it cannot create so too.
// Each report gives the path and why: the system's reason, or the run's own words below. Scripts
// look for the words before the path.
constexpr char kNotOpened[] = "Unable to open %s: %s\n";
// Why a source is not read at all: no macro is so large.
constexpr char kTooLarge[] = "larger than 1 GiB";
static_assert(kLargestSource == size_t{1} << 30, "kTooLarge names the limit");
// Why a source is not converted: the converter reads 8-bit text.
constexpr char kUtf16Source[] = "UTF-16 text, save it as 8-bit text";
// What was meant for standard output could not be written there: the run ends after the file in
// hand.
constexpr char kConsoleNotWritten[] = "Unable to write standard output\n";
constexpr char kConsoleFailure[] = "standard output could not be written";
constexpr char kSummary[] = "%s\n";
constexpr char kOutputNotCreated[] = "Unable to Open file %s: %s\n";
constexpr char kOutputNotWritten[] = "Unable to write file %s: %s\n";
constexpr char kConversionStopped[] = "%s:%d: conversion stopped: %s\n";
constexpr char kOutputIsSource[] = "is the source itself";
constexpr char kAlsoOutputOf[] = "also the output of ";
// A source named by --list, alone on its line.
constexpr char kListedSource[] = "%s\n";

// The system's reason for the call that failed last, or for the error `error`.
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

// Reports a file that failed with `format` (its path, then why) and keeps why on its result.
void ReportFailure(Reporter& reporter, const char* format, const std::string& path,
                   std::string reason, FileResult& result) {
  Report(reporter, format, path.c_str(), reason.c_str());
  result.status = FileStatus::kFailed;
  result.error = std::move(reason);
}

void ReportOutputNotCreated(Reporter& reporter, ReportStyle style, const std::string& output,
                            std::string reason, FileResult& result) {
  // The chooser names the output as its message boxes did.
  ReportFailure(reporter, style == ReportStyle::kChooser ? kNotOpened : kOutputNotCreated, output,
                std::move(reason), result);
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

// Opens the output of `file`, creating the folders it goes into; false, with `out.failure`
// saying why, when it cannot be.
bool OpenFileOutput(OutputFile& out, const KeptFiles& kept, const PlannedFile& file) {
  // An output that is the source itself (through a link) would destroy the source.
  if (SameFile(file.source, file.output)) {
    out.failure = kOutputIsSource;
    return false;
  }
  if (!MakeDirectories(DirectoryOf(file.output))) {
    out.failure = SystemReason();
    return false;
  }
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
    ReportFailure(reporter, kNotOpened, planned.source, SystemReason(), result);
    return;
  }
  bool to_console = planned.output == kStandardStream;
  OutputFile out_file;
  if (settings.write_outputs && !to_console && !OpenFileOutput(out_file, kept, planned)) {
    ReportOutputNotCreated(reporter, settings.style, planned.output, out_file.failure, result);
    return;
  }
  std::string bytes;
  if (SourceRead read = ReadSourceBytes(in, bytes); read != SourceRead::kRead) {
    ReportFailure(reporter, kNotOpened, planned.source,
                  read == SourceRead::kTooLarge ? kTooLarge : SystemReason(), result);
    return;
  }
  // The converter reads 8-bit text: UTF-16 would convert into garbage.
  if (StartsWithUtf16Mark(bytes)) {
    ReportFailure(reporter, kNotOpened, planned.source, kUtf16Source, result);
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
  result.record = ConvertFile(run.converter, inputs, bytes, out);
  if (result.record.outcome != FileOutcome::kConverted)
    Report(reporter, kConversionStopped, planned.source.c_str(), result.record.stop_line,
           result.record.stop_reason.c_str());
  if (keep_texts) result.source_text = std::move(bytes);
  if (keep_texts) {
    if (destination && !WriteAll(destination, out.buffer)) {
      out.failed = true;
      out.error = errno;
    }
    result.output_text = std::move(out.buffer);
    result.line_map = LineMap(out);
  }
  if (settings.write_outputs) {
    // Half a conversion never replaces an output, which may hold days of work by hand; it stands
    // only where there was none.
    bool interrupted = result.record.outcome == FileOutcome::kInterrupted;
    CommitFailure failure = CommitFailure::kNone;
    bool flushed = !to_console || std::fflush(settings.console) == 0;
    if (!flushed && !out.failed) out.error = errno;
    bool written = to_console    ? flushed && !out.failed
                   : interrupted ? CommitNewOutput(out_file, !out.failed, &failure)
                                 : CommitOutput(out_file, !out.failed, settings.backup,
                                                &result.backup, &failure);
    if (!written && failure == CommitFailure::kKept) {
      KeepOldOutput(result);
      return;
    }
    if (!written) {
      DropConversion(result);
      // A text that was not written whole says why it was not; the commit, why it left the
      // output as it was.
      std::string reason =
          out.failed || !flushed ? SystemReason(out.error ? out.error : EIO) : out_file.failure;
      // A backup that would replace a source, a folder or a file the user may not write: the
      // output is refused as one that cannot be created. A standard output that fails is
      // reported by the run, which ends with this file.
      if (failure == CommitFailure::kRefused)
        ReportOutputNotCreated(reporter, settings.style, planned.output, reason, result);
      else if (!to_console)
        ReportFailure(reporter, kOutputNotWritten, planned.output, reason, result);
      else
        result.error = reason;
      return;
    }
  }
  result.status = StatusOf(result.record.outcome);
  if (settings.diff) {
    EraseProgress(reporter.progress);
    WriteUnifiedDiff(settings.console, result);
    std::fflush(settings.console);
  }
  bool listed = settings.listed == 0 ? result.record.points > 0
                                     : (result.record.kinds & settings.listed) != 0;
  if (settings.list && listed) {
    EraseProgress(reporter.progress);
    // A script reads the names as they are; a terminal gets them escaped, as every report.
    bool terminal = isatty(fileno(settings.console)) == 1;
    std::fprintf(settings.console, kListedSource,
                 terminal ? TerminalSafe(planned.source).c_str() : planned.source.c_str());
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
    WriteReportLine(report, kOutputNotCreated, path.c_str(), out.failure.c_str());
    return false;
  }
  write_into(out.file);
  errno = 0;
  bool complete = std::fflush(out.file) == 0 && !std::ferror(out.file);
  std::string reason = complete ? "" : SystemReason(errno ? errno : EIO);
  if (!CommitOutput(out, complete, BackupMode::kNone)) {
    WriteReportLine(report, kOutputNotWritten, path.c_str(),
                    (complete ? out.failure : reason).c_str());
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

void WriteSummary(const RunCounts& counts, SummaryMode mode) {
  int files = 0;
  for (int count : counts.by_status) files += count;
  if (files == counts.by_status[static_cast<size_t>(FileStatus::kSkipped)]) return;  // none begun
  std::string summary = SummaryLine(counts, mode);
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
  Reporter reporter{settings.report,
                    settings.progress ? StartProgress(settings.report, plan.size()) : Progress{}};
  // The outputs taken so far, as ComparablePath names them, each with the plan's index of the
  // source that writes it: one for each file, to the end of the run. They come from an arena that
  // grows by large blocks: small blocks that outlive their file, taken from the heap among those
  // each conversion frees, would keep the next conversions from reusing that room, and the run
  // would grow by kilobytes a file.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::map<std::pmr::string, size_t> outputs_taken(&arena);
  ResolvedFolders folders;
  for (size_t i = 0; i < plan.size(); ++i) {
    FileResult file;
    file.source = plan[i].source;
    file.output = plan[i].output;
    if (!EscapePending(run) && !result.console_failed) {  // otherwise skipped
      ShowProgress(reporter.progress, i, file.source);
      auto [taken, first] =
          plan[i].output == kStandardStream
              ? std::pair{outputs_taken.end(), true}
              : outputs_taken.try_emplace(
                    std::pmr::string(std::string_view(ComparablePath(plan[i].output, folders)),
                                     &arena),
                    i);
      if (!first) {
        ReportOutputNotCreated(reporter, settings.style, file.output,
                               kAlsoOutputOf + plan[taken->second].source, file);
      } else {
        ConvertOne(run, plan[i], settings, reporter, kept, file);
      }
      // What this file wrote to standard output did not all arrive: the file is not converted,
      // and the run ends with it.
      bool wrote_console = settings.diff || settings.list || plan[i].output == kStandardStream;
      if (wrote_console && std::ferror(settings.console)) {
        DropConversion(file);  // it was not shown, so it has nothing to review
        file.status = FileStatus::kFailed;
        file.error = kConsoleFailure;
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

int ExitStatusOf(const RunResult& result, bool interrupted, ReviewKindSet fail_on) {
  if (interrupted) return kExitInterrupted;
  if (result.counts.by_status[static_cast<size_t>(FileStatus::kFailed)] > 0) return kExitFileFailed;
  return (result.counts.kinds & fail_on) != 0 ? kExitStrict : kExitConverted;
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
    if (!ChooseSources(".", stdin, stdout, names, options.suffix))
      return EscapePending(run) ? kExitInterrupted : kExitConverted;
    settings.style = ReportStyle::kChooser;
  }
  const OutputNames outputs{options.output_dir, options.suffix};
  SourceList list = ListSources(std::move(names), outputs);
  std::vector<PlannedFile> plan = PlanRun(std::move(list.sources), outputs);
  bool compare_only = options.diff || options.list;
  std::string refused = WriteOverSource(plan,
                                        {{"--report-file", options.report_file},
                                         {"--json", options.json_file},
                                         {"--html", options.html_file}},
                                        !compare_only, options.backup);
  if (!refused.empty()) {
    ReportUsageError(stderr, refused);
    return kExitUsage;
  }
  for (const UnreadableFolder& folder : list.unreadable)
    WriteReportLine(stderr, kNotOpened, folder.path.c_str(), std::strerror(folder.error));

  settings.backup = options.backup;
  settings.write_outputs = !compare_only;
  settings.diff = options.diff;
  settings.list = options.list;
  settings.listed = options.fail_on;
  settings.progress = !options.quiet;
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
  if (!options.quiet)
    WriteSummary(result.counts, compare_only ? SummaryMode::kCompared : SummaryMode::kConverted);
  int status = ExitStatusOf(result, EscapePending(run), options.fail_on);
  // Reports that standard error did not take never reached the user: the run cannot pass as clean.
  bool failed = !written || !list.unreadable.empty() || console_failed || std::ferror(stderr);
  if (failed && (status == kExitConverted || status == kExitStrict)) return kExitFileFailed;
  return status;
}
