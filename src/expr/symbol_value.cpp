// Loading and storing values in the representation of their TypeCode.
#include "expr/symbol_value.h"

#include <cstring>

#include "expr/evaluator.h"
#include "expr/symbol_table.h"
#include "expr/value_buffer.h"

namespace {

// Indexed by TypeCode, so the order must follow the enum. Both long types take 4 bytes.
constexpr int kElementSizes[] = {0, 1, 1, 2, 2, 4, 4, 4, 4, 4, 8, 1, 1};

// Copying the bytes avoids any demand on the alignment of `at`.
template <typename T>
T Read(const unsigned char* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <typename T>
void Put(unsigned char* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

}  // namespace

int TypeElementSize(int type) {
  return type >= 1 && type <= kTypeSlist ? kElementSizes[type] : 0;
}

// Characters of a STRING or SLIST are read as signed, so the byte 0xE9 gives -23.
double ReadTypedValue(int type, const unsigned char* at) {
  switch (type) {
    case kTypeChar:
    case kTypeString:
    case kTypeSlist:
      return Read<int8_t>(at);
    case kTypeUChar:
      return Read<uint8_t>(at);
    case kTypeShort:
      return Read<int16_t>(at);
    case kTypeUShort:
      return Read<uint16_t>(at);
    case kTypeInt:
    case kTypeLong:
      return Read<int32_t>(at);
    case kTypeUInt:
    case kTypeULong:
      return Read<uint32_t>(at);
    case kTypeFloat:
      return Read<float>(at);
    case kTypeDouble:
      return Read<double>(at);
    default:
      return 0.0;
  }
}

double StoreValue(SymbolTable& table, double value) {
  CurrentValue& current = table.current_value;
  unsigned char* at = current.storage;
  // Without storage or a valid type nothing is written and the value comes back unchanged.
  if (!at || current.type < kTypeChar || current.type > kTypeSlist) return value;
  if (current.type == kTypeDouble) {
    Put(at, value);
  } else if (current.type == kTypeFloat) {
    Put(at, static_cast<float>(value));
  } else {
    // Narrow types keep the low bits: 300 stored as an unsigned char leaves 44, which is also what
    // the caller gets back.
    auto bits = static_cast<uint32_t>(TruncateToInt32(value));
    switch (TypeElementSize(current.type)) {
      case 1:
        Put(at, static_cast<uint8_t>(bits));
        break;
      case 2:
        Put(at, static_cast<uint16_t>(bits));
        break;
      default:
        Put(at, bits);
    }
  }
  return ReadTypedValue(current.type, at);
}

int LoadElement(SymbolTable& table, const char* name, int count, const int32_t* subscripts,
                int* outside) {
  int ignored = 0;
  int& outside_at = outside ? *outside : ignored;
  // `outside_at` is set before each check, so an early return already names the failing subscript.
  outside_at = -1;
  int n = LoadVariable(table, name, nullptr);
  if (n == kSymbolNotFound) return kSymbolNotFound;
  if (count != n) return kBadSubscript;
  // A scalar must leave here: LoadVariable has set its value and storage but has not made it
  // current, so table.current may be another variable.
  if (n == 0) return 0;
  const SymbolRecord& record = table.records[table.current];
  unsigned char* buffer = record.buffer;
  const int32_t* dims = Dimensions(buffer);
  int type = record.type;
  uint64_t at = 0;
  if (type == kTypeSlist) {
    int32_t k = subscripts[0];
    outside_at = 0;
    if (k < 0 || k >= dims[0]) return kBadSubscript;
    int32_t c = subscripts[1];
    outside_at = 1;
    // The last byte of a slot is its NUL and cannot be addressed: "abc" fills 4 bytes and allows 0
    // to 2. The signed 64-bit subtraction gives -1 for an empty slot, which rejects every
    // subscript.
    if (c < 0 || int64_t{c} >= int64_t{SlotSize(buffer, k)} - 1) return kBadSubscript;
    outside_at = -1;
    at = uint64_t{HeaderWord(buffer, kDataWord)} + SlotOffset(buffer, k) + c;
  } else {
    for (int i = 0; i < n; ++i) {
      outside_at = i;
      if (subscripts[i] < 0 || subscripts[i] >= dims[i]) return kBadSubscript;
    }
    outside_at = -1;
    at = ElementOffset(buffer, type, n, subscripts);
  }
  // The next StoreValue writes to this element. After a subscript out of range, storage stays null
  // as LoadVariable left it.
  table.current_value.storage = buffer + at;
  table.current_value.value = ReadTypedValue(type, buffer + at);
  return 0;
}
