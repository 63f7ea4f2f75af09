#include "base/review.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, kReviewKindCount> kReviewKindNames = {
    "stopped", "not-converted", "dropped", "warning", "changed", "tip", "commented",
};

}  // namespace

// `kind` must not be kNone, whose value 6 is past the table's end.
const char* ReviewKindName(ReviewKind kind) {
  return kReviewKindNames[static_cast<int>(kind)];
}

void NoteLoss(StatementLosses& losses, LossKind kind, int record, std::string_view detail) {
  int kept = std::min(losses.count, kLossCapacity);
  for (int i = 0; i < kept; ++i) {
    if (losses.items[i].record == record && losses.items[i].kind == kind) return;
  }
  ++losses.count;
  if (kept == kLossCapacity) return;
  Loss& loss = losses.items[kept];
  loss.kind = kind;
  loss.record = static_cast<uint8_t>(std::clamp(record, 0, 255));
  // A detail too long for its place is cut and ends in "...", so that the message never names a
  // shorter value as the one written.
  constexpr std::string_view kCut = "...";
  const size_t room = loss.detail.size() - 1;
  size_t size = detail.size() <= room ? detail.size() : room - kCut.size();
  std::copy_n(detail.data(), size, loss.detail.data());
  if (size < detail.size()) {
    std::copy_n(kCut.data(), kCut.size(), loss.detail.data() + size);
    size += kCut.size();
  }
  loss.detail[size] = '\0';
}
