// Runs for the tests of the review outputs, built by hand or by converting small sources, and the
// text a writer prints to a stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/run_result.h"
#include "convert/convert_file.h"

// `message` and `statement` are literals, which outlive the point that views them.
inline ReviewPoint Point(ReviewKind kind, int output_line, int source_line, const char* message,
                         const char* statement = "") {
  return {output_line, source_line, kind, message, statement};
}

inline FileResult HandBuilt(std::string source, std::string output, FileStatus status,
                            std::vector<ReviewPoint> review = {}, std::string backup = "") {
  FileResult file;
  file.source = std::move(source);
  file.output = std::move(output);
  file.status = status;
  // Counted as the conversion counts them.
  file.record.points = static_cast<int>(review.size());
  for (const ReviewPoint& point : review) file.record.kinds |= KindBit(point.kind);
  file.record.review = std::move(review);
  file.backup = std::move(backup);
  return file;
}

// The file as a run would leave it after converting `text`, texts and line map kept.
inline FileResult Converted(std::string source, std::string output, std::string_view text) {
  ConverterState run;
  Writer out;
  FileResult file;
  file.record = ConvertFile(run, {}, text, out);
  file.source = std::move(source);
  file.output = std::move(output);
  file.status = file.record.outcome == FileOutcome::kStopped       ? FileStatus::kStopped
                : file.record.outcome == FileOutcome::kInterrupted ? FileStatus::kInterrupted
                                                                   : FileStatus::kConverted;
  file.source_text = std::string(text);
  file.output_text = out.buffer;
  file.line_map = LineMap(out);
  return file;
}

// Everything `write` prints to the stream it is given.
inline std::string Printed(const std::function<void(std::FILE*)>& write) {
  std::FILE* stream = std::tmpfile();
  EXPECT_NE(stream, nullptr);
  if (!stream) return "";
  write(stream);
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(stream);
  return text;
}
