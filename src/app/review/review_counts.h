// How many review points of each kind a file has, for the review list, the summary and the
// manifest.
#pragma once

#include <array>

#include "base/review.h"
#include "convert/file_record.h"

// Indexed by kind, in the kinds' order (stopped first).
using KindCounts = std::array<int, kReviewKindCount>;

KindCounts CountByKind(const FileRecord& record);

// The kind at index `index` of KindCounts.
constexpr ReviewKind KindAt(int index) {
  return static_cast<ReviewKind>(index);
}
