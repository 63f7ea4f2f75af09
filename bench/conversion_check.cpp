/*
 * Runs one conversion with its output sent to /dev/null, then draws the verdict from the record:
 * the outcome comes first, then the kind of each review point, and the first bad one is reported.
 */
#include "conversion_check.h"

#include <cstdio>

#include "base/writer.h"
#include "convert/convert_file.h"

ConversionCheck CheckConversion(std::string_view source) {
  ConversionCheck check;
  std::FILE* sink = std::fopen("/dev/null", "wb");
  if (!sink) {
    check.problem = "cannot open /dev/null";
    return check;
  }
  ConverterState run;
  Writer out;
  out.file = sink;
  FileRecord record = ConvertFile(run, ConversionInputs{}, source, out);
  FlushWriter(out);
  std::fclose(sink);
  check.review_points = record.review.size();
  if (record.outcome != FileOutcome::kConverted) {
    check.problem = "line " + std::to_string(record.stop_line) + ": " + record.stop_reason;
    return check;
  }
  // A converted outcome is not enough: a stopped or unconverted statement fails the check too.
  for (const ReviewPoint& point : record.review) {
    if (point.kind == ReviewKind::kStopped || point.kind == ReviewKind::kNotConverted) {
      check.problem = "line " + std::to_string(point.source_line) + ": " +
                      ReviewKindName(point.kind) + ": " + std::string(point.statement);
      return check;
    }
  }
  check.complete = true;
  return check;
}
