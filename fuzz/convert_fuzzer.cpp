// Fuzz target: the whole conversion of one source from memory to memory. The source is converted
// twice in one run, first without and then with keep-going, so that what a file leaves in the run
// (option slots, ordinate grouping) meets the next file. When the first conversion went to the
// end, a third with keep-going in a fresh run must equal it. Every conversion ends, stays within
// its output bound and leaves a record that agrees with its text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/convert_file.h"
#include "fuzz_checks.h"
#include "support/review_record_checks.h"

namespace {

// The largest output a source may give. A statement whose arguments cannot be read is kept
// behind a 206-byte note: "IF\n" (3 bytes) grows about 70 times; "CALL x" turns 7 bytes into
// 264. A bound of 64 times, as first asked for, is too tight for those notes; 80 times holds.
size_t OutputLimit(std::string_view source) {
  return 80 * source.size() + 1024;
}

FileRecord ConvertChecked(ConverterState& run, std::string_view source, bool keep_going,
                          Writer& out) {
  ConversionInputs inputs;
  inputs.keep_going = keep_going;
  FileRecord record = ConvertFile(run, inputs, source, out);
  Require(out.buffer.size() <= OutputLimit(source), "the output stays within 80 times the input");
  Require(!keep_going || record.outcome == FileOutcome::kConverted,
          "with keep-going the conversion goes on to the end");
  for (const std::string& fault : record_checks::RecordDisagreements(source, out, record)) {
    Require(false, fault.c_str());
  }
  for (const std::string& fault : record_checks::StoppedTailDisagreements(source, out, record)) {
    Require(false, fault.c_str());
  }
  return record;
}

bool SameRecord(const FileRecord& a, const FileRecord& b) {
  if (a.outcome != b.outcome || a.review.size() != b.review.size()) return false;
  for (size_t i = 0; i < a.review.size(); ++i) {
    const ReviewPoint& p = a.review[i];
    const ReviewPoint& q = b.review[i];
    if (p.output_line != q.output_line || p.source_line != q.source_line || p.kind != q.kind ||
        p.message != q.message || p.statement != q.statement) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  ConverterState run;
  Writer plain;
  FileRecord plain_record = ConvertChecked(run, source, false, plain);
  Writer again;
  ConvertChecked(run, source, true, again);

  // A conversion that only counts its points writes the same text and counts the same points.
  ConverterState counting_run;
  ConversionInputs counting;
  counting.keep_points = false;
  Writer counted;
  counted.maps_lines = false;  // as a run that keeps no points converts
  FileRecord counted_record = ConvertFile(counting_run, counting, source, counted);
  ReviewKindSet kinds = 0;
  for (const ReviewPoint& point : plain_record.review) kinds |= KindBit(point.kind);
  Require(counted.buffer == plain.buffer && counted_record.review.empty() &&
              counted_record.outcome == plain_record.outcome &&
              counted_record.stop_line == plain_record.stop_line &&
              counted_record.points == static_cast<int>(plain_record.review.size()) &&
              plain_record.points == counted_record.points && counted_record.kinds == kinds &&
              plain_record.kinds == kinds,
          "a conversion that only counts its points agrees with one that keeps them");

  if (plain_record.outcome == FileOutcome::kConverted) {
    ConverterState fresh;
    Writer going_on;
    FileRecord going_on_record = ConvertChecked(fresh, source, true, going_on);
    Require(going_on.buffer == plain.buffer && SameRecord(going_on_record, plain_record),
            "keep-going changes nothing in a file that converts to its end");
  }
  return 0;
}
