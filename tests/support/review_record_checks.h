// What a file's record must agree with in its converted text: every note in the output belongs to
// a statement with a review point of its kind, every point's lines hold what its kind says, and a
// file whose conversion stopped ends with the stop note and the rest of its source commented out,
// line for line. The checks name each disagreement in a sentence; the tests report them, the fuzz
// targets abort on the first. No test framework is needed.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/writer.h"
#include "convert/file_record.h"
#include "source/classifier.h"
#include "source/reader.h"

namespace record_checks {

constexpr char kTip[] = "// CONVERSION TIP";
constexpr char kNotImplemented[] = "has NOT been implemented";
constexpr char kStopNoteStart[] = "// The conversion of this file stopped here: ";
constexpr int kStopNoteLines = 3;  // below the tip header

// The lines of `text` without their line feeds; when `crlf`, the carriage return the writer put
// in front of each line feed goes too. A last line without a line feed counts.
inline std::vector<std::string> Lines(std::string_view text, bool crlf) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && crlf && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The lines of a source as the commented-out rest writes them: the carriage return before a line
// feed left out.
inline std::vector<std::string> SourceLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

inline bool Contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

// True when the source could spell `text` itself, in any letter case: once the converters have
// dropped what unquoted arguments and joined lines lose (control characters and backslashes).
inline bool SourceSpells(std::string_view source, std::string_view text) {
  std::string kept;
  for (char c : source) {
    if (static_cast<unsigned char>(c) < ' ' || c == '\\' || c == 127) continue;
    kept += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  std::string wanted(text);
  for (char& c : wanted) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return Contains(kept, wanted);
}

inline std::string At(int output_line) {
  return "output line " + std::to_string(output_line) + ": ";
}

// What the lines a statement wrote hold, gathered over every line its source line wrote.
struct StatementLines {
  ReviewKind first_kind = ReviewKind::kNone;  // the kind that comes first among its points
  bool tip = false;
  bool warning = false;
  bool copy = false;  // a line that is a comment or a REM
};

// The disagreements between a converted file's text (`out`) and its record. `source` is the
// source as converted: a source that could spell the note texts itself may have them copied into
// the output without a review point, so the notes are then not traced back to points.
inline std::vector<std::string> RecordDisagreements(std::string_view source, const Writer& out,
                                                    const FileRecord& record) {
  std::vector<std::string> faults;
  const std::vector<std::string> lines = Lines(out.buffer, out.crlf);
  const size_t finished = std::min(lines.size(), static_cast<size_t>(FinishedLines(out)));
  std::map<int, StatementLines> statements;  // by the statement's source line
  for (const ReviewPoint& point : record.review) {
    ReviewKind& kind = statements[point.source_line].first_kind;
    kind = std::min(kind, point.kind);
  }
  std::vector<std::string> unmarked;  // notes without a point of their statement
  for (size_t i = 0; i < finished; ++i) {
    int line = static_cast<int>(i) + 1;
    StatementLines& statement = statements[SourceLineOf(out, line)];
    bool tip = Contains(lines[i], kTip);
    bool warning = Contains(lines[i], kNotImplemented);
    // The statement's indentation is copied as read: any white space but the line feed.
    size_t start = lines[i].find_first_not_of(" \t\v\f\r");
    statement.tip = statement.tip || tip;
    statement.warning = statement.warning || warning;
    statement.copy =
        statement.copy || (start != std::string::npos && (lines[i].compare(start, 2, "//") == 0 ||
                                                          lines[i].compare(start, 3, "REM") == 0));
    if (tip && statement.first_kind > ReviewKind::kTip) {
      unmarked.push_back(At(line) + "a tip without a review point of its statement");
    }
    if (warning && statement.first_kind > ReviewKind::kWarning) {
      unmarked.push_back(At(line) + "a warning without a review point of its statement");
    }
  }
  if (!unmarked.empty() && !SourceSpells(source, "CONVERSION TIP") &&
      !SourceSpells(source, "been implemented")) {
    faults = unmarked;
  }
  int previous = 1;
  for (const ReviewPoint& point : record.review) {
    const std::string at = At(point.output_line);
    if (point.output_line < previous || point.output_line > FinishedLines(out) + 1) {
      faults.push_back(at + "a review point out of order or past the output");
    }
    previous = std::max(previous, point.output_line);
    if (point.output_line < 1) continue;
    if (point.message.empty()) faults.push_back(at + "a review point without a message");
    if (point.kind == ReviewKind::kStopped || point.kind == ReviewKind::kNotConverted) {
      if (static_cast<size_t>(point.output_line) > lines.size() ||
          !Contains(lines[point.output_line - 1], kTip)) {
        faults.push_back(at + "a stopped or not-converted point whose line holds no tip");
      }
      continue;
    }
    if (point.message == kUnknownStatementAdvice) {
      // An unknown statement is copied as it was (a backslash that joins lines left out): its line
      // holds its first word.
      constexpr std::string_view kWordEnds(" \t\n\v\f\r\0\\", 8);
      std::string_view word = point.statement.substr(0, point.statement.find_first_of(kWordEnds));
      if (static_cast<size_t>(point.output_line) > lines.size() ||
          !Contains(lines[point.output_line - 1], word)) {
        faults.push_back(at + "an unknown statement whose line does not hold it");
      }
      continue;
    }
    const StatementLines& statement = statements[point.source_line];
    if ((point.kind == ReviewKind::kTip && !statement.tip) ||
        (point.kind == ReviewKind::kWarning && !statement.warning) ||
        (point.kind == ReviewKind::kCommented && !statement.copy)) {
      faults.push_back(at + "the statement's lines do not hold what its point's kind says");
    }
  }
  if (record.outcome != FileOutcome::kConverted &&
      (record.review.empty() || record.review.back().kind != ReviewKind::kStopped)) {
    faults.push_back("a file that did not convert to its end has no stopped point last");
  }
  return faults;
}

// A file whose conversion stopped: its last point's line holds the tip header, the stop note
// follows with the record's reason, and every line after the note is "// " and a line of the
// source's rest, to its last line (the first of them may start inside its source line).
// `source` is the source as converted.
inline std::vector<std::string> StoppedTailDisagreements(std::string_view source, const Writer& out,
                                                         const FileRecord& record) {
  std::vector<std::string> faults;
  if (record.outcome == FileOutcome::kConverted || record.review.empty()) return faults;
  const std::vector<std::string> lines = Lines(out.buffer, out.crlf);
  const int tip_line = record.review.back().output_line;
  const std::string note = kStopNoteStart + record.stop_reason + ".";
  const int reason_lines =
      static_cast<int>(std::count(record.stop_reason.begin(), record.stop_reason.end(), '\n'));
  const size_t rest_start = static_cast<size_t>(tip_line + reason_lines + kStopNoteLines);
  if (tip_line < 1 || lines.size() < rest_start ||
      !Contains(lines[static_cast<size_t>(tip_line - 1)], kTip)) {
    faults.push_back("the stop note is missing");
    return faults;
  }
  if (Lines(note, false).front() != lines[static_cast<size_t>(tip_line)]) {
    faults.push_back(At(tip_line + 1) + "the stop note does not give the record's reason");
  }
  if (rest_start < lines.size() && !out.buffer.ends_with('\n')) {
    faults.push_back("the commented-out rest does not end with a line end");
  }
  const std::vector<std::string> source_lines = SourceLines(source.substr(0, TextEnd(source)));
  const size_t rest = lines.size() - rest_start;
  if (rest > source_lines.size()) {
    faults.push_back("more lines after the stop note than the source has");
    return faults;
  }
  for (size_t k = 0; k < rest; ++k) {
    const std::string& line = lines[rest_start + k];
    const std::string& expected = source_lines[source_lines.size() - rest + k];
    const int at = static_cast<int>(rest_start + k) + 1;
    if (!line.starts_with("// ")) {
      faults.push_back(At(at) + "a line after the stop note is no comment");
    } else if (k == 0 ? !expected.ends_with(std::string_view(line).substr(3))
                      : line.compare(3, std::string::npos, expected) != 0) {
      faults.push_back(At(at) + "a line after the stop note is not its source line");
    }
  }
  return faults;
}

}  // namespace record_checks
