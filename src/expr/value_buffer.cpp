/*
 * Sizes, fills and addresses the single memory block that holds a variable's dimensions, row
 * pointers and data. ComputeLayout comes first and decides whether the definition fits, then
 * LayOutBuffer writes the header, the dimensions and the pointer levels into a block of that size.
 * ElementOffset, SlotOffset and SlotSize later find their way through the words written there.
 * Links inside the block are 32-bit offsets from its start, or from the data for string slots, so
 * they stay valid when the block is copied elsewhere.
 */
#include "expr/value_buffer.h"

#include <cstring>

#include "expr/symbol_table.h"

namespace {

// One byte past the limit stands for every larger size, so a saturated result still fails the
// check in ComputeLayout.
constexpr uint64_t kTooBig = kMaxValueBufferBytes + 1;

// Products and sums that stop growing once they pass the largest buffer.
uint64_t Times(uint64_t a, uint64_t b) {
  if (a == 0 || b == 0) return 0;
  // Dividing first detects the excess before a * b could wrap around 64 bits.
  return a > kTooBig / b ? kTooBig : a * b;
}
uint64_t Plus(uint64_t a, uint64_t b) {
  return a + b > kTooBig ? kTooBig : a + b;
}
uint64_t RoundUp8(uint64_t bytes) {
  return (bytes + 7) / 8 * 8;
}

// Lays out the pointer levels at `at` for the dimensions `dims[0..n)`, pointing the last level at
// rows taken from `cursor` on; clears each row unless `keep`. Returns the end of the pointer
// arrays used.
uint64_t BuildPointerTree(unsigned char* buffer, uint64_t at, uint64_t& cursor, int type, int n,
                          const int32_t* dims, bool keep) {
  // Expects dims[0] entries at this level. `cursor` is shared by the whole recursion, so rows are
  // handed out in row order, and it advances even with `keep`, because the offsets must come out
  // the same.
  uint64_t d0 = static_cast<uint64_t>(dims[0]);
  if (n == 1) {
    uint64_t row = d0 * static_cast<uint64_t>(TypeElementSize(type));
    if (!keep) std::memset(buffer + cursor, 0, row);
    cursor += row;
    return at;
  }
  // The tables of the next level start right behind this level's words.
  uint64_t next = at + 4 * d0;
  for (uint64_t i = 0; i < d0; ++i) {
    if (n == 2) {
      // The second-last level points straight into the data. Its recursive call only clears and
      // skips one row, so `next` does not move.
      PutWord(buffer, at + 4 * i, static_cast<uint32_t>(cursor));
      BuildPointerTree(buffer, next, cursor, type, 1, dims + 1, keep);
    } else {
      PutWord(buffer, at + 4 * i, static_cast<uint32_t>(next));
      next = BuildPointerTree(buffer, next, cursor, type, n - 1, dims + 1, keep);
    }
  }
  return next;
}

}  // namespace

uint32_t GetWord(const unsigned char* buffer, uint64_t offset) {
  uint32_t word;
  std::memcpy(&word, buffer + offset, sizeof word);
  return word;
}

void PutWord(unsigned char* buffer, uint64_t offset, uint32_t word) {
  std::memcpy(buffer + offset, &word, sizeof word);
}

// For a 4-byte type with dims {2,3,4} the pointer levels hold 2 + 6 = 8 words, giving 16 dimension
// bytes, 32 pointer bytes and 96 data bytes. Success also means that every offset in the buffer
// fits in 32 bits.
bool ComputeLayout(int type, int n, const int32_t* dims, BufferLayout& layout) {
  auto d = [&](int i) { return static_cast<uint64_t>(dims[i]); };
  layout = BufferLayout{};
  if (type == kTypeSlist) {
    layout.dimension_bytes = 4;
    layout.pointer_bytes = Times(4, d(0));
    // Each string takes its declared length plus one byte, so {3,10} needs 33 bytes; a declared
    // length of 0 takes none at all.
    layout.data_bytes = d(1) == 0 ? 0 : Times(d(0), Plus(d(1), 1));
  } else if (type == kTypeString) {
    layout.dimension_bytes = 8;
    layout.data_bytes = Plus(d(0), 1);
  } else {
    layout.dimension_bytes = RoundUp8(4 * static_cast<uint64_t>(n));
    uint64_t rows = 1;
    uint64_t pointers = 0;
    for (int i = 0; i + 1 < n; ++i) {
      rows = Times(rows, d(i));
      pointers = Plus(pointers, rows);
    }
    layout.pointer_bytes = RoundUp8(Times(4, pointers));
    layout.data_bytes = Times(Times(rows, d(n - 1)), static_cast<uint64_t>(TypeElementSize(type)));
  }
  return layout.Total() + kBufferHeaderBytes <= kMaxValueBufferBytes;
}

// The buffer must hold layout.Total() plus the header, with `layout` computed from the same type
// and dimensions.
void LayOutBuffer(unsigned char* buffer, const BufferLayout& layout, int type, int n,
                  const int32_t* dims, bool keep) {
  uint64_t rows = kBufferHeaderBytes + layout.dimension_bytes;
  uint64_t data = rows + layout.pointer_bytes;
  SetHeaderWord(buffer, kDimensionWord, kBufferHeaderBytes);
  SetHeaderWord(buffer, kRowWord, static_cast<uint32_t>(rows));
  SetHeaderWord(buffer, kDataWord, static_cast<uint32_t>(data));
  SetHeaderWord(buffer, kEndWord, static_cast<uint32_t>(data + layout.data_bytes));
  if (type == kTypeSlist) {
    // Only the number of strings is stored; the declared length can be recovered from the slot
    // offsets.
    PutWord(buffer, kBufferHeaderBytes, static_cast<uint32_t>(dims[0]));
    // Strings of declared length 0 have empty slots, all starting at the data.
    uint32_t slot = dims[1] == 0 ? 0 : static_cast<uint32_t>(dims[1]) + 1;
    for (uint32_t i = 0; i < static_cast<uint32_t>(dims[0]); ++i) {
      PutWord(buffer, rows + 4 * uint64_t{i}, i * slot);
    }
    std::memset(buffer + data, 0, layout.data_bytes);
    return;
  }
  for (int i = 0; i < n; ++i) PutWord(buffer, kBufferHeaderBytes + 4 * uint64_t(i), dims[i]);
  uint64_t cursor = data;
  if (type == kTypeString) {
    if (!keep) std::memset(buffer + data, 0, layout.data_bytes);
  } else {
    BuildPointerTree(buffer, rows, cursor, type, n, dims, keep);
  }
}

// Follows one pointer word per subscript except the last, which is scaled by the element size.
// With dims {2,3,4} of 4 bytes, {1,2,3} goes from 32 through the word at 36 to 52, through the
// word at 60 to row 144, and ends at 156. With one dimension there are no pointers, and the row
// word already equals the data offset.
uint32_t ElementOffset(const unsigned char* buffer, int type, int n, const int32_t* subscripts) {
  uint32_t at = HeaderWord(buffer, kRowWord);
  for (int i = 0; i + 1 < n; ++i) at = GetWord(buffer, at + 4 * uint64_t(subscripts[i]));
  return at + static_cast<uint32_t>(subscripts[n - 1]) * TypeElementSize(type);
}

uint32_t SlotOffset(const unsigned char* buffer, int32_t k) {
  return GetWord(buffer, HeaderWord(buffer, kRowWord) + 4 * uint64_t(k));
}

// A slot ends where the next one starts, and the last ends with the data: three slots in 33 bytes
// start at 0, 11 and 22, so the last has 33 - 22 = 11 bytes.
uint32_t SlotSize(const unsigned char* buffer, int32_t k) {
  int32_t strings = Dimensions(buffer)[0];
  uint32_t end = k + 1 < strings ? SlotOffset(buffer, k + 1)
                                 : HeaderWord(buffer, kEndWord) - HeaderWord(buffer, kDataWord);
  return end - SlotOffset(buffer, k);
}
