/*
 * Tallies a file's review points by kind, skipping kinds outside the table.
 */
#include "app/review/review_counts.h"

KindCounts CountByKind(const FileRecord& record) {
  KindCounts counts{};
  for (const ReviewPoint& point : record.review) {
    auto index = static_cast<size_t>(point.kind);
    if (index < counts.size()) ++counts[index];
  }
  return counts;
}
