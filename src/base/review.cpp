/*
 * Names review kinds from a table kept in enum order.
 */
#include "base/review.h"

#include <array>

namespace {

constexpr std::array<const char*, kReviewKindCount> kReviewKindNames = {
    "stopped", "not-converted", "dropped", "warning", "tip", "commented",
};

}  // namespace

// `kind` must not be kNone, whose value 6 is past the table's end.
const char* ReviewKindName(ReviewKind kind) {
  return kReviewKindNames[static_cast<int>(kind)];
}
