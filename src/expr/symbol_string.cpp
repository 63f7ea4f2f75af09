// StoreString: prepares a STRING, or one entry of a SLIST, to receive a text.
#include <cstring>

#include "expr/symbol_table.h"
#include "expr/value_buffer.h"

namespace {

// Resizes the record's buffer by `delta` bytes of payload; false when no memory can be had.
bool Resize(SymbolTable& table, SymbolRecord& record, int64_t delta) {
  // The sum is taken in 64 bits so that it cannot wrap before the checks. buffer_size leaves out
  // the header bytes, so the limit check adds them.
  int64_t size = int64_t{record.buffer_size} + delta;
  if (size < 0 || uint64_t(size) + kBufferHeaderBytes > kMaxValueBufferBytes) return false;
  // The block may move here, so callers must read record.buffer again afterwards.
  return AllocValueBuffer(table, &record, static_cast<uint32_t>(size));
}

// Redefines the STRING only when its length changes; the negative dimension count makes
// DefineVariable keep the old text. StoreString must have set the type in CurrentValue already.
int PrepareString(SymbolTable& table, const char* name, int index, int32_t length, bool keep) {
  if (Dimensions(table.records[index].buffer)[0] != length) {
    int code = DefineVariable(table, name, kTypeImplied, keep ? -1 : 1, &length);
    if (code != 0) return code;
  }
  unsigned char* buffer = table.records[index].buffer;
  unsigned char* data = buffer + HeaderWord(buffer, kDataWord);
  table.current_value.string_length = length;
  table.current_value.storage = data;
  // Kept text may run past the new length, so it is ended here.
  if (keep) data[length] = '\0';
  return 0;
}

// Adds empty strings at the end of a SLIST until it has string `k`.
bool AddEntries(SymbolTable& table, SymbolRecord& record, int32_t k) {
  int32_t strings = Dimensions(record.buffer)[0];
  // With 2 strings and k = 4, 3 entries are added and the row table grows by 12 bytes.
  uint32_t added = static_cast<uint32_t>(k - strings) + 1;
  if (!Resize(table, record, int64_t{4} * added)) return false;
  unsigned char* buffer = record.buffer;
  uint32_t rows = HeaderWord(buffer, kRowWord);
  uint32_t data = HeaderWord(buffer, kDataWord);
  uint32_t end = HeaderWord(buffer, kEndWord);
  // The row table lies in front of the data, so the text moves up to make room. Row offsets count
  // from the start of the data and stay valid.
  std::memmove(buffer + data + 4 * added, buffer + data, end - data);
  // Each new offset equals the length of the data, which makes the new slots empty.
  for (int32_t i = strings; i <= k; ++i) PutWord(buffer, rows + 4 * uint64_t(i), end - data);
  SetHeaderWord(buffer, kDataWord, data + 4 * added);
  SetHeaderWord(buffer, kEndWord, end + 4 * added);
  Dimensions(buffer)[0] = k + 1;
  return true;
}

// Gives string `k` a slot of `wanted` bytes, moving the strings behind it.
bool ResizeSlot(SymbolTable& table, SymbolRecord& record, int32_t k, uint32_t wanted, bool keep) {
  uint32_t old_size = SlotSize(record.buffer, k);
  if (old_size == wanted) return true;
  int64_t delta = int64_t{wanted} - old_size;
  // Growth gets its memory before anything moves, so a failure leaves the strings intact.
  // Shrinking only lowers buffer_size and keeps the block.
  if (delta > 0 && !Resize(table, record, delta)) return false;
  if (delta < 0) record.buffer_size = static_cast<uint32_t>(record.buffer_size + delta);
  unsigned char* buffer = record.buffer;
  uint32_t rows = HeaderWord(buffer, kRowWord);
  uint32_t end = HeaderWord(buffer, kEndWord);
  uint32_t slot = HeaderWord(buffer, kDataWord) + SlotOffset(buffer, k);
  uint32_t behind = slot + old_size;
  // Growing a slot from 4 to 6 bytes moves the later strings up by 2, adds 2 to their offsets and,
  // with `keep`, zeroes the 2 new bytes.
  std::memmove(buffer + behind + delta, buffer + behind, end - behind);
  int32_t strings = Dimensions(buffer)[0];
  for (int32_t i = k + 1; i < strings; ++i) {
    uint64_t at = rows + 4 * uint64_t(i);
    PutWord(buffer, at, static_cast<uint32_t>(GetWord(buffer, at) + delta));
  }
  SetHeaderWord(buffer, kEndWord, static_cast<uint32_t>(end + delta));
  if (!keep) {
    std::memset(buffer + slot, 0, wanted);
  } else if (delta > 0) {
    std::memset(buffer + behind, 0, static_cast<size_t>(delta));
  }
  return true;
}

int PrepareEntry(SymbolTable& table, int index, int32_t k, int32_t length, bool keep) {
  SymbolRecord& record = table.records[index];
  if (k >= Dimensions(record.buffer)[0] && !AddEntries(table, record, k)) {
    return kDefineBadDimensions;
  }
  // An empty string takes no bytes, not even a NUL; a length of 3 takes 4.
  uint32_t wanted = length == 0 ? 0 : static_cast<uint32_t>(length) + 1;
  if (!ResizeSlot(table, record, k, wanted, keep)) return kDefineBadDimensions;
  CurrentValue& current = table.current_value;
  if (wanted == 0) {
    current.string_length = 0;
    // With null storage a following StoreValue writes nothing.
    current.storage = nullptr;
    return 0;
  }
  unsigned char* buffer = record.buffer;
  current.string_length = static_cast<int32_t>(wanted - 1);
  current.storage = buffer + HeaderWord(buffer, kDataWord) + SlotOffset(buffer, k);
  current.storage[wanted - 1] = '\0';
  return 0;
}

}  // namespace

int StoreString(SymbolTable& table, const char* name, int k, int length) {
  if (name[0] == '@') return kNotAText;
  if (k < -1) return kBadSubscript;
  int index = FindSymbol(table, name);
  int type = 0;
  if (index >= 0) {
    // Sets CurrentValue's type and makes an array variable current; the Prepare functions set only
    // length and storage.
    LoadVariable(table, name, nullptr);
    type = table.records[index].type;
  } else {
    type = ImpliedType(name);
  }
  bool fits = (type == kTypeString && k == -1) || (type == kTypeSlist && k != -1);
  if (!fits) return kNotAText;
  bool keep = length < 0;
  // Negated in 64 bits because the lowest int has no positive counterpart. A length of -5 means 5
  // bytes with the old text kept.
  int64_t size = keep ? -int64_t{length} : length;
  // Neither the text nor the entries fit into the largest buffer.
  if (uint64_t(size) >= kMaxValueBufferBytes ||
      int64_t{k} + 1 >= int64_t{kMaxValueBufferBytes} / 4) {
    return kDefineBadDimensions;
  }
  auto text_length = static_cast<int32_t>(size);
  if (index < 0) {
    // A new SLIST gets k + 1 strings, so k = 2 defines 3 and PrepareEntry need not add any.
    int32_t dims[2] = {k + 1, 0};
    int code = type == kTypeSlist ? DefineVariable(table, name, kTypeImplied, 2, dims)
                                  : DefineVariable(table, name, kTypeImplied, 1, &text_length);
    if (code != 0) return code;
    index = FindSymbol(table, name);
  }
  // A STRING just defined already has this length, so it is not defined twice.
  if (type == kTypeString) return PrepareString(table, name, index, text_length, keep);
  return PrepareEntry(table, index, k, text_length, keep);
}
