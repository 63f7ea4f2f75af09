#include "app/review/review_list.h"

// Placeholders until the review workflow lands.
std::string SummaryLine(const RunResult&) {
  return "";
}
void WriteReviewList(std::FILE*, const RunResult&) {}
std::string ManifestJson(const RunResult&) {
  return "{}";
}
void WriteUnifiedDiff(std::FILE*, const FileResult&) {}
