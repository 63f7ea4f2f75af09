// The command table: the listing sorted at compile time, its rows checked, and the hash index its
// keywords are found through.
#include "source/command_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/ascii.h"
#include "source/command_listing.h"
#include "source/signature_notation.h"

namespace {

constexpr int kKeywordMaxLength = 11;

static_assert(std::size(kCommandListing) == kCommandCount);

// The first listing row whose keyword is too long or whose signature does not give its slot
// count, or -1.
constexpr int FirstMalformedRow() {
  for (int i = 0; i < kCommandCount; ++i) {
    const ListedCommand& row = kCommandListing[i];
    size_t length = std::string_view(row.keyword).size();
    if (length == 0 || length > kKeywordMaxLength) return i;
    if (row.slot_count > kArgumentKindCapacity) return i;
    if (SignatureSlotCount(row.signature) != row.slot_count) return i;
  }
  return -1;
}

// Instantiated with a row number, so that the compiler names the malformed row.
template <int Row>
struct MalformedListingRow {
  static_assert(Row < 0, "a listing row has a bad keyword, slot count or signature");
};
static_assert(sizeof(MalformedListingRow<FirstMalformedRow()>) > 0);

constexpr int TotalSlotCount() {
  int total = 0;
  for (const ListedCommand& row : kCommandListing) total += row.slot_count;
  return total;
}

// The ArgKind bytes of all rows, one row after the other in listing order.
constexpr std::array<unsigned char, TotalSlotCount()> kKindBytes = [] {
  std::array<unsigned char, TotalSlotCount()> bytes{};
  size_t at = 0;
  for (const ListedCommand& row : kCommandListing) {
    ExpandSignature(row.signature, [&](unsigned char kind) { bytes[at++] = kind; });
  }
  return bytes;
}();

constexpr bool KeywordBefore(const CommandEntry& a, const CommandEntry& b) {
  return CompareNoCase(a.keyword, b.keyword) < 0;
}

constexpr std::array<CommandEntry, kCommandCount> kRows = [] {
  std::array<CommandEntry, kCommandCount> rows{};
  int offset = 0;
  for (int i = 0; i < kCommandCount; ++i) {
    const ListedCommand& row = kCommandListing[i];
    const unsigned char* signature = row.slot_count > 0 ? kKindBytes.data() + offset : nullptr;
    rows[i] = {row.keyword, row.code, row.family, signature, row.slot_count};
    offset += row.slot_count;
  }
  std::sort(rows.begin(), rows.end(), KeywordBefore);
  return rows;
}();

// Strictly ascending: the binary search works and no keyword is listed twice in any case.
constexpr bool RowsStrictlyAscending() {
  for (int i = 1; i < kCommandCount; ++i) {
    if (!KeywordBefore(kRows[i - 1], kRows[i])) return false;
  }
  return true;
}
static_assert(RowsStrictlyAscending());

constexpr int RowOf(std::string_view keyword) {
  for (int i = 0; i < kCommandCount; ++i) {
    if (CompareNoCase(kRows[i].keyword, keyword) == 0) return i;
  }
  return -1;
}
// The classifier takes the row after SPLINE when the look-ahead finds SPLINE3.
static_assert(RowOf("SPLINE") >= 0 && RowOf("SPLINE3") == RowOf("SPLINE") + 1);

constexpr CommandEntry kNoCommand = {"", 0, CommandFamily::kDropped, nullptr, 0};

// The keywords are found through a hash of their lower-case letters: an open-addressing index,
// built at compile time, of about four slots per row, each holding a row and its keyword's hash.
constexpr uint32_t KeywordHash(std::string_view word) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : word) {
    hash ^= static_cast<unsigned char>(LowerAscii(c));
    hash *= 16777619u;
  }
  hash ^= hash >> 15;  // the low bits pick the slot: mix the high ones in
  hash *= 0x2c1b3c6du;
  return hash ^ (hash >> 12);
}

constexpr uint32_t kIndexSlots = 2048;
static_assert((kIndexSlots & (kIndexSlots - 1)) == 0 && kIndexSlots >= 4 * kCommandCount);

struct IndexSlot {
  uint32_t hash = 0;
  int16_t row = -1;    // -1: an empty slot, which ends a search
  uint8_t length = 0;  // the keyword's
};

constexpr std::array<IndexSlot, kIndexSlots> kIndex = [] {
  std::array<IndexSlot, kIndexSlots> index{};
  for (int i = 0; i < kCommandCount; ++i) {
    uint32_t hash = KeywordHash(kRows[i].keyword);
    uint32_t slot = hash & (kIndexSlots - 1);
    while (index[slot].row >= 0) slot = (slot + 1) & (kIndexSlots - 1);
    index[slot] = {hash, static_cast<int16_t>(i),
                   static_cast<uint8_t>(std::string_view(kRows[i].keyword).size())};
  }
  return index;
}();

// The longest search any keyword needs, in slots.
constexpr int LongestProbe() {
  int longest = 0;
  for (int i = 0; i < kCommandCount; ++i) {
    uint32_t slot = KeywordHash(kRows[i].keyword) & (kIndexSlots - 1);
    int probes = 1;
    while (kIndex[slot].row != i) {
      slot = (slot + 1) & (kIndexSlots - 1);
      ++probes;
    }
    longest = std::max(longest, probes);
  }
  return longest;
}
static_assert(LongestProbe() <= 4, "the keyword hash clusters: choose another");

}  // namespace

const CommandEntry& CommandAt(int index) {
  if (index < 0 || index >= kCommandCount) return kNoCommand;
  return kRows[index];
}

int FindCommand(std::string_view word) {
  if (word.empty() || word.size() > kKeywordMaxLength) return -1;
  uint32_t hash = KeywordHash(word);
  for (uint32_t slot = hash & (kIndexSlots - 1);; slot = (slot + 1) & (kIndexSlots - 1)) {
    const IndexSlot& entry = kIndex[slot];
    if (entry.row < 0) return -1;
    if (entry.hash == hash && entry.length == word.size() &&
        CompareNoCase(std::string_view(kRows[entry.row].keyword, entry.length), word) == 0) {
      return entry.row;
    }
  }
}
