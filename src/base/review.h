// The kinds of places in a converted file that need a human, and the mark a converter leaves on the
// statement it writes. A statement gets the first kind that applies, in this order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class ReviewKind : unsigned char {
  kStopped,       // the conversion stopped at this statement (or would have, with keep-going)
  kNotConverted,  // the arguments could not be read; the statement is kept as a comment
  kDropped,       // removed from the output
  kWarning,       // a "has NOT been implemented" line, or a statement the old dialect does not know
  kChanged,       // text the source gave was left out or replaced, and the output does not show it
  kTip,           // a CONVERSION TIP block
  kCommented,     // the old statement kept only as a comment or REM copy
  kNone,          // nothing to review
};
constexpr int kReviewKindCount = 7;  // the kinds before kNone

// A set of kinds, one bit for each.
using ReviewKindSet = unsigned;
static_assert(kReviewKindCount <= 8 * sizeof(ReviewKindSet), "a bit for each kind");

constexpr ReviewKindSet KindBit(ReviewKind kind) {
  return ReviewKindSet{1} << static_cast<unsigned>(kind);
}
constexpr ReviewKindSet kEveryKind = (ReviewKindSet{1} << kReviewKindCount) - 1;
// A stop, or a statement kept unconverted: the points that make --strict fail.
constexpr ReviewKindSet kUnconvertedKinds =
    KindBit(ReviewKind::kStopped) | KindBit(ReviewKind::kNotConverted);

// The name of a kind as reports and manifests show it ("not-converted").
const char* ReviewKindName(ReviewKind kind);

// How a converter lost text of a statement; each names the words its review message uses.
enum class LossKind : unsigned char {
  kFirstAttribute,  // the first attribute was replaced by 0, the default matrix
  kPastLastSlot,    // the text stood past the last argument the command takes
  kNotTaken,        // the text stood behind a command that takes no arguments
  kLeftOut,         // the argument was left out
  kAsValue,         // the argument was written as its value while converting (the detail)
  kReplacedBy,      // the argument was replaced by the detail
};

// One loss of the statement being written: which argument (its record, 1 the first; past the
// records for the text past the last slot), how, and what took its place.
struct Loss {
  LossKind kind = LossKind::kLeftOut;
  uint8_t record = 0;
  std::array<char, 24> detail{};  // a value or a word, cut to fit
};

// The losses of the statement being written, in the order they were noted. Losses past the
// capacity are not kept; the statement still counts as changed.
constexpr int kLossCapacity = 104;
struct StatementLosses {
  std::array<Loss, kLossCapacity> items{};
  int count = 0;  // noted, kept or not
};

// Notes a loss; a second loss of the same record and kind is not kept twice.
void NoteLoss(StatementLosses& losses, LossKind kind, int record, std::string_view detail);

// The kind a statement's point gets once its losses are known: changed, unless a kind that comes
// first applies.
constexpr ReviewKind KindWithLosses(ReviewKind marked, const StatementLosses& losses) {
  return losses.count > 0 && marked > ReviewKind::kChanged ? ReviewKind::kChanged : marked;
}
