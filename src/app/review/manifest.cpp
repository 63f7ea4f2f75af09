#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/review/byte_text.h"
#include "app/review/review_counts.h"
#include "app/review/review_list.h"

namespace {

// Keys keep the order they are written in, so the manifest reads in the schema's order.
using Json = nlohmann::ordered_json;

constexpr int kSchemaVersion = 1;

// Every status, in the order of the enumeration and of the totals.
constexpr std::array kStatuses = {FileStatus::kConverted, FileStatus::kStopped,
                                  FileStatus::kInterrupted, FileStatus::kFailed,
                                  FileStatus::kSkipped};

// Paths and macro texts are bytes. A text that is not UTF-8 is stored as its Latin-1 reading,
// and beside it, under the key with "_base64" added, the bytes themselves.
void PutText(Json& object, const std::string& key, std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    object[key] = bytes;
    return;
  }
  object[key] = Latin1ToUtf8(bytes);
  object[key + "_base64"] = Base64(bytes);
}

// Every kind is present, zeros included, in the kinds' order: a reader never has to test for a
// missing key, and two manifests line up key for key.
Json KindCountsJson(const KindCounts& counts) {
  Json object = Json::object();
  for (int i = 0; i < kReviewKindCount; ++i) {
    object[ReviewKindName(KindAt(i))] = counts[static_cast<size_t>(i)];
  }
  return object;
}

Json FileJson(const FileResult& file, const KindCounts& counts) {
  Json object = Json::object();
  PutText(object, "source", file.source);
  if (file.output_kept)
    object["output"] = nullptr;  // nothing was written: the old output stays as it was
  else
    PutText(object, "output", file.output);
  object["status"] = FileStatusName(file.status);
  if (file.status == FileStatus::kFailed)
    PutText(object, "error", file.error);
  else
    object["error"] = nullptr;
  if (file.record.outcome == FileOutcome::kConverted) {
    object["stop"] = nullptr;
  } else {
    Json stop = Json::object();
    stop["line"] = file.record.stop_line;
    PutText(stop, "reason", file.record.stop_reason);
    object["stop"] = std::move(stop);
  }
  if (file.backup.empty())
    object["backup"] = nullptr;
  else
    PutText(object, "backup", file.backup);
  object["counts"] = KindCountsJson(counts);
  Json review = Json::array();
  for (const ReviewPoint& point : file.record.review) {
    Json entry = Json::object();
    entry["line"] = point.output_line;
    entry["source_line"] = point.source_line;
    entry["kind"] = ReviewKindName(point.kind);
    PutText(entry, "message", point.message);
    PutText(entry, "statement", point.statement);
    review.push_back(std::move(entry));
  }
  object["review"] = std::move(review);
  return object;
}

}  // namespace

std::string ManifestJson(const RunResult& run) {
  Json manifest = Json::object();
  manifest["schema_version"] = kSchemaVersion;
  manifest["tool"] = "tvslconv";
  manifest["version"] = TVSLCONV_VERSION;
  Json files = Json::array();
  std::array<int, kStatuses.size()> by_status{};
  int review_points = 0, backups = 0;
  KindCounts by_kind{};
  for (const FileResult& file : run.files) {
    KindCounts counts = CountByKind(file.record);
    files.push_back(FileJson(file, counts));
    ++by_status[static_cast<size_t>(file.status)];
    review_points += static_cast<int>(file.record.review.size());
    if (!file.backup.empty()) ++backups;
    for (size_t i = 0; i < by_kind.size(); ++i) by_kind[i] += counts[i];
  }
  manifest["files"] = std::move(files);
  Json totals = Json::object();
  totals["files"] = run.files.size();
  for (FileStatus status : kStatuses) {
    totals[FileStatusName(status)] = by_status[static_cast<size_t>(status)];
  }
  totals["review_points"] = review_points;
  totals["backups"] = backups;
  totals["by_kind"] = KindCountsJson(by_kind);
  manifest["totals"] = std::move(totals);
  return manifest.dump(2) + "\n";
}
