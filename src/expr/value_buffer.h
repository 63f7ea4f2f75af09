// The layout of a variable's ValueBuffer: four header words (offsets from the payload's start to
// the dimension area, the row-pointer or string-offset area, the data and the end of the data),
// the dimensions, the pointer levels of a multi-dimensional array, and the data in row order.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kBufferHeaderBytes = 16;
// No variable gets a buffer larger than this; a bigger definition finds no memory.
constexpr uint64_t kMaxValueBufferBytes = uint64_t{256} << 20;

enum BufferWord { kDimensionWord = 0, kRowWord = 1, kDataWord = 2, kEndWord = 3 };

uint32_t GetWord(const unsigned char* buffer, uint64_t offset);
void PutWord(unsigned char* buffer, uint64_t offset, uint32_t word);
inline uint32_t HeaderWord(const unsigned char* buffer, BufferWord word) {
  return GetWord(buffer, uint64_t{4} * word);
}
inline void SetHeaderWord(unsigned char* buffer, BufferWord word, uint32_t value) {
  PutWord(buffer, uint64_t{4} * word, value);
}

// The payload sizes of a definition, without the header words.
struct BufferLayout {
  uint64_t dimension_bytes = 0;
  uint64_t pointer_bytes = 0;
  uint64_t data_bytes = 0;
  uint64_t Total() const { return dimension_bytes + pointer_bytes + data_bytes; }
};

// False when the buffer would exceed kMaxValueBufferBytes with its header (or overflow).
bool ComputeLayout(int type, int n, const int32_t* dims, BufferLayout& layout);
// Fills the header words and the dimensions, lays out the pointer levels and clears the data
// (unless `keep`); a SLIST gets its string offsets and cleared data.
void LayOutBuffer(unsigned char* buffer, const BufferLayout& layout, int type, int n,
                  const int32_t* dims, bool keep);
// The offset of the element of `subscripts` (already checked against the dimensions).
uint32_t ElementOffset(const unsigned char* buffer, int type, int n, const int32_t* subscripts);
// The slot of string `k` of a SLIST: its offset from the start of the data and its size.
uint32_t SlotOffset(const unsigned char* buffer, int32_t k);
uint32_t SlotSize(const unsigned char* buffer, int32_t k);
inline int32_t* Dimensions(unsigned char* buffer) {
  return reinterpret_cast<int32_t*>(buffer + HeaderWord(buffer, kDimensionWord));
}
inline const int32_t* Dimensions(const unsigned char* buffer) {
  return reinterpret_cast<const int32_t*>(buffer + HeaderWord(buffer, kDimensionWord));
}
