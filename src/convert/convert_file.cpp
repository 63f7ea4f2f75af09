#include "convert/convert_file.h"

#include <cstring>
#include <memory>

#include "base/ascii.h"
#include "base/writer.h"
#include "convert/dispatch.h"
#include "convert/file_state.h"
#include "convert/kept_source.h"
#include "convert/losses.h"
#include "convert/statement_output.h"
#include "source/classifier.h"
#include "source/collector.h"
#include "source/command_table.h"
#include "source/statement_storage.h"

namespace {
constexpr char kHeaderMarker[8] = {'T', 'a', 'r', 'v', 'i', 'n', '\0', '\0'};

// In place of a statement whose arguments cannot be read; the statement follows as comments.
constexpr char kNotConvertedNote[] =
    "// The arguments of this statement could not be read, so it was not\n"
    "// converted.  Please convert it by hand.\n";
constexpr char kNotConvertedAdvice[] = "the arguments could not be read: convert it by hand";

// Where a file's conversion stopped; the rest of the source follows as comments.
constexpr Format kStopNote{
    "// The conversion of this file stopped here: %s.\n"
    "// The rest of the source follows unconverted, commented out.  Mend\n"
    "// the source and convert it again, or convert the rest by hand.\n"};
// The messages of the stopped points follow the reason and ": ", or "; " after a reason that
// says what to do itself.
constexpr char kStopAdvice[] = "mend the source and convert again, or convert the rest by hand";
constexpr char kInterruptedAdvice[] = "convert the file again, or convert the rest by hand";
constexpr std::string_view kReasonEnd = ": ";
constexpr std::string_view kAdvisingReasonEnd = "; ";

// With keep-going, where the conversion would have stopped; the statement follows as comments
// when nothing of it but its indentation was written.
constexpr Format kWouldHaveStoppedNote{
    "// The conversion would have stopped here: %s.\n"
    "// It went on with the next statement; check this one by hand.\n"};
constexpr char kWouldHaveStoppedAdvice[] =
    "the conversion would have stopped here, check it by hand";

constexpr char kInterfaceDroppedAdvice[] =
    "menu, dialog, event and interface commands are gone: rebuild this by hand";

std::string_view SourceRange(const SourceReader& source, size_t begin, size_t end) {
  return source.text.substr(begin, end - begin);
}

// The end of the statement whose first word begins at `source.word_start`: past the line end of
// the last character read, and of the lines a backslash joins to it.
size_t CurrentStatementEnd(const SourceReader& source) {
  size_t unread = UnreadPosition(source);
  size_t last = unread > source.word_start ? unread - 1 : source.word_start;
  return StatementEnd(source, last);
}

void AddReviewPoint(FileRecord& record, SourceReader& source, int output_line, ReviewKind kind,
                    std::string_view message, size_t end) {
  ++record.points;
  record.kinds |= KindBit(kind);
  if (!record.keeps_points) return;
  ReviewPoint point;
  point.output_line = output_line;
  point.source_line = LineAt(source, source.word_start);
  point.kind = kind;
  point.message = message;
  point.statement =
      KeepStatementAsWritten(record.statements, SourceRange(source, source.word_start, end));
  record.review.push_back(std::move(point));
}

// The message of a stopped point: `reason`, its end and `advice`, kept in the record's store.
std::string_view StopMessage(FileRecord& record, std::string_view reason, std::string_view advice) {
  if (!record.keeps_points) return {};
  const std::string_view end =
      reason.find(kReasonEnd) == std::string_view::npos ? kReasonEnd : kAdvisingReasonEnd;
  const size_t size = reason.size() + end.size() + advice.size();
  char* kept = StoreRoom(record.statements, size);
  std::memcpy(kept, reason.data(), reason.size());
  std::memcpy(kept + reason.size(), end.data(), end.size());
  std::memcpy(kept + reason.size() + end.size(), advice.data(), advice.size());
  return {kept, size};
}

// A statement whose arguments cannot be collected is kept, commented out behind a tip, and
// reading goes on after it; a dropped command is dropped all the same.
void KeepUncollectedStatement(FileState& file, const CommandEntry& command, FileRecord& record) {
  size_t end = CurrentStatementEnd(file.source);
  if (command.family == CommandFamily::kDropped) {
    MarkReview(file.out, ReviewKind::kDropped, kInterfaceDroppedAdvice);
    AddReviewPoint(record, file.source, file.out.statement_line, ReviewKind::kDropped,
                   kInterfaceDroppedAdvice, end);
  } else {
    MarkReview(file.out, ReviewKind::kNotConverted, kNotConvertedAdvice);
    WriteTipHeader(file.out, kNotConvertedAdvice);
    WriteText(file.out, kLineEnd);
    WriteText(file.out, kNotConvertedNote);
    WriteText(file.out, kOriginalCommandLine);
    WriteSourceAsComments(file.out, SourceRange(file.source, file.source.word_start, end));
    AddReviewPoint(record, file.source, file.out.statement_line, ReviewKind::kNotConverted,
                   kNotConvertedAdvice, end);
  }
  SeekSource(file.source, static_cast<long>(end));
}

// The first byte at or after `from` that is not white space.
size_t NextStatementStart(const SourceReader& source, size_t from) {
  size_t at = from;
  while (at < source.data.size() && IsAsciiBlank(source.data[at])) ++at;
  return at;
}

// Ends the output's current line before a note about the statement that stopped, unless the
// output ends with a line end already or holds nothing of the statement but its indentation.
// True when nothing but the indentation was written.
bool EndLineBeforeStopNote(Writer& out) {
  if (WrittenBytes(out) == out.statement_written) return true;
  if (LastWritten(out) != '\n') WriteText(out, kLineEnd);
  return false;
}

// Ends the output's current line, unless it ends with a line end or holds no text yet (a
// byte-order mark alone is no line).
void EndOutputLine(Writer& out, size_t text_start) {
  if (WrittenBytes(out) > text_start && LastWritten(out) != '\n') WriteText(out, kLineEnd);
}

// An end-of-file mark that text follows is a statement of its own, which starts on a line of its
// own in the output.
void StartAtEndMark(SourceReader& source, Writer& out, size_t text_start) {
  source.word_start = source.data.size();
  EndOutputLine(out, text_start);
  StartStatement(out, out.maps_lines ? LineAt(source, source.word_start) : 0);
}

// A handler gave up, or the user interrupted: the stop note, then the rest of the source as
// comments. The rest begins at the stopping statement's keyword when nothing of it but its
// indentation was written, otherwise where reading stopped.
void WriteStop(FileState& file, FileRecord& record) {
  SourceReader& source = file.source;
  Writer& out = file.out;
  bool interrupted = file.stop.cause == StopCause::kInterrupted;
  size_t rest = UnreadPosition(source);
  size_t statement_end = rest;
  if (file.stop.cause == StopCause::kEndMark) {
    StartAtEndMark(source, out, file.text_start);
    rest = statement_end = AfterEndMark(source);
  } else if (interrupted) {
    source.word_start = NextStatementStart(source, rest);
    statement_end = StatementEnd(source, source.word_start);
    EndOutputLine(out, file.text_start);
  } else {
    statement_end = CurrentStatementEnd(source);
    if (EndLineBeforeStopNote(out)) rest = source.word_start;
  }
  std::string reason = StopReason(file.stop);
  int output_line = FinishedLines(out) + 1;
  MarkReview(out, ReviewKind::kStopped, kStopAdvice);
  WriteTipHeader(out, kStopAdvice);
  WriteText(out, kLineEnd);
  Write<kStopNote>(out, reason.c_str());
  WriteSourceAsComments(out, SourceRange(source, rest, source.text.size()));

  record.outcome = interrupted ? FileOutcome::kInterrupted : FileOutcome::kStopped;
  record.stop_line = LineAt(source, source.word_start);
  record.stop_reason = reason;
  AddReviewPoint(record, source, output_line, ReviewKind::kStopped,
                 StopMessage(record, reason, interrupted ? kInterruptedAdvice : kStopAdvice),
                 statement_end);
}

// Keep-going: the note where the conversion would have stopped, the statement as comments when
// nothing of it but its indentation was written; the conversion goes on where reading stopped,
// after an end-of-file mark.
void WriteWouldHaveStopped(FileState& file, FileRecord& record) {
  SourceReader& source = file.source;
  Writer& out = file.out;
  bool at_mark = file.stop.cause == StopCause::kEndMark;
  if (at_mark) StartAtEndMark(source, out, file.text_start);
  size_t statement_end = at_mark ? AfterEndMark(source) : CurrentStatementEnd(source);
  bool nothing_written = !at_mark && EndLineBeforeStopNote(out);
  int output_line = FinishedLines(out) + 1;
  const std::string reason = StopReason(file.stop);
  MarkReview(out, ReviewKind::kStopped, kWouldHaveStoppedAdvice);
  WriteTipHeader(out, kWouldHaveStoppedAdvice);
  WriteText(out, kLineEnd);
  Write<kWouldHaveStoppedNote>(out, reason.c_str());
  if (nothing_written) {
    WriteSourceAsComments(out, SourceRange(source, source.word_start, statement_end));
  }
  AddReviewPoint(record, source, output_line, ReviewKind::kStopped,
                 StopMessage(record, reason, kWouldHaveStoppedAdvice), statement_end);
  if (at_mark) PassEndMark(source);
  file.stop = Stop{};
}

}  // namespace

void SetUpFileState(FileState& file) {
  SetUpStatementStorage(file.pools, file.symbols, file.eval, file.args);
}

void CheckSourceHeader(SourceReader& source) {
  char buffer[8];
  for (int i = 0; i < 7; ++i) buffer[i] = static_cast<char>(GetRawSourceChar(source));
  buffer[7] = '\0';
  if (std::memcmp(buffer, kHeaderMarker, 7) != 0) SeekSource(source, 0);
}

void StatementLoop(FileState& file, FileRecord& record) {
  StatementInput in = StatementInputOf(file);
  for (;;) {
    Classified statement = ClassifyStatement(in, file.args, file.labels, file.inputs.interrupt);
    if (statement.outcome == StatementOutcome::kEnded) {
      if (file.stop.cause == StopCause::kNone) return;
      if (file.inputs.keep_going && file.stop.cause != StopCause::kInterrupted) {
        WriteWouldHaveStopped(file, record);
        continue;
      }
      WriteStop(file, record);
      return;
    }
    if (statement.outcome == StatementOutcome::kDealtWith) {
      // A statement the classifier dealt with is marked only when it is unknown.
      if (file.out.review_kind != ReviewKind::kNone) {
        AddReviewPoint(record, file.source, file.out.statement_line, file.out.review_kind,
                       file.out.review_message, CurrentStatementEnd(file.source));
      }
      continue;
    }
    const CommandEntry& entry = CommandAt(statement.row);
    int count = CollectArguments(file.source, file.args, file.statement_text, file.eval,
                                 entry.slot_count, entry.signature);
    if (count == kNotCollected) {
      KeepUncollectedStatement(file, entry, record);
      continue;
    }
    if (entry.family == CommandFamily::kDropped) {
      MarkReview(file.out, ReviewKind::kDropped, kInterfaceDroppedAdvice);
    }
    int output_line = file.out.statement_line;
    ConvertStatement(file, entry, count);
    if (file.args.excess_end != file.args.excess_begin) {
      MarkTextPastLastSlot(file.out, file.args, file.source.data, entry.slot_count);
    }
    ReviewKind kind = KindWithLosses(file.out.review_kind, file.out.losses);
    if (kind != ReviewKind::kNone) {
      // Only a point that is kept needs its statement's end and a message of its own.
      size_t end = 0;
      std::string_view message;
      if (record.keeps_points) {
        end = CurrentStatementEnd(file.source);
        // A warning names the losses too: its copy of the statement may not show them.
        const bool names_losses = kind == ReviewKind::kChanged ||
                                  (kind == ReviewKind::kWarning && file.out.losses.count > 0);
        message = names_losses ? ChangedMessage(record.statements, file.out.losses, file.args,
                                                file.source.data, file.out.review_message)
                               : std::string_view(file.out.review_message);
      }
      AddReviewPoint(record, file.source, output_line, kind, message, end);
    }
  }
}

FileRecord ConvertFile(ConverterState& run, const ConversionInputs& inputs,
                       std::string_view source_bytes, Writer& out) {
  auto file = std::make_unique<FileState>(run, inputs, out);
  // A UTF-8 byte-order mark goes first into the output; the source is read after it.
  if (source_bytes.starts_with(kUtf8Mark)) {
    WriteText(out, kUtf8Mark);
    source_bytes.remove_prefix(kUtf8Mark.size());
    file->text_start = WrittenBytes(out);
  }
  LoadSource(file->source, source_bytes);
  out.crlf = UsesCrlf(file->source.data);
  SetUpFileState(*file);
  CheckSourceHeader(file->source);
  FileRecord record;
  record.keeps_points = inputs.keep_points;
  StatementLoop(*file, record);
  FlushWriter(out);  // a writer to a file holds its last block until now
  return record;
}

std::string ConvertText(ConverterState& run, std::string_view source_bytes,
                        const ConversionInputs& inputs) {
  Writer out;
  ConvertFile(run, inputs, source_bytes, out);
  return out.buffer;
}
