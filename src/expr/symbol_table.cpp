#include "expr/symbol_table.h"

#include <cstring>

#include "base/ascii.h"
#include "expr/symbol_value.h"
#include "expr/value_buffer.h"
#include "pool/pool.h"

namespace {

constexpr size_t kSignificant = kSymbolNameCapacity - 1;
constexpr const char* kVbufTag = "Vbuf";

bool IsSystemName(const char* name) {
  return name[0] == '@';
}

static_assert((kSymbolIndexSlots & (kSymbolIndexSlots - 1)) == 0);
static_assert(kSymbolIndexSlots >= 2 * kSymbolCapacity && kSymbolCapacity < UINT16_MAX);

// The index slot a name's search starts at: a hash of its significant characters.
uint32_t HomeSlot(const char* name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < kSignificant && name[i] != '\0'; ++i) {
    hash ^= static_cast<unsigned char>(name[i]);
    hash *= 16777619u;
  }
  hash ^= hash >> 15;
  return hash & (kSymbolIndexSlots - 1);
}

uint32_t NextSlot(uint32_t slot) {
  return (slot + 1) & (kSymbolIndexSlots - 1);
}

// Enters record `index`, which has just been named, into the name index.
void IndexRecord(SymbolTable& table, int index) {
  uint32_t slot = HomeSlot(table.records[index].name);
  while (table.index[slot] != 0) slot = NextSlot(slot);
  table.index[slot] = static_cast<uint16_t>(index + 1);
}

// Takes record `index` out of the name index before it loses its name. The entries after it move
// back into the gap when their search would otherwise pass it, so that no search meets a hole.
void UnindexRecord(SymbolTable& table, int index) {
  uint32_t gap = HomeSlot(table.records[index].name);
  while (table.index[gap] != index + 1) gap = NextSlot(gap);
  table.index[gap] = 0;
  for (uint32_t slot = NextSlot(gap); table.index[slot] != 0; slot = NextSlot(slot)) {
    uint32_t home = HomeSlot(table.records[table.index[slot] - 1].name);
    // The entry may fill the gap unless its home lies cyclically in (gap, slot].
    bool home_after_gap = gap <= slot ? (home > gap && home <= slot) : (home > gap || home <= slot);
    if (home_after_gap) continue;
    table.index[gap] = table.index[slot];
    table.index[slot] = 0;
    gap = slot;
  }
}

// The record a new variable takes: the one at the count while the table has never been full,
// then the first free one; -1 when none is left. `take` commits the choice.
int FreeRecord(SymbolTable& table, bool take) {
  if (table.count < kSymbolCapacity) {
    if (table.records.size() <= static_cast<size_t>(table.count)) table.records.emplace_back();
    return take ? table.count++ : table.count;
  }
  for (int i = 0; i < table.count; ++i) {
    if (table.records[i].name[0] == '\0') return i;
  }
  return -1;
}

void NameRecord(SymbolTable& table, int index, const char* name, int type, int n) {
  SymbolRecord& record = table.records[index];
  bool unnamed = record.name[0] == '\0';
  if (record.name != name) std::strncpy(record.name, name, kSignificant);
  record.name[kSignificant] = '\0';
  record.type = static_cast<int8_t>(type);
  record.dimension_count = static_cast<int8_t>(n);
  // A record with an empty name counts as free: it is never searched for, so never indexed.
  if (unnamed && record.name[0] != '\0') IndexRecord(table, index);
}

void DeleteRecord(SymbolTable& table, int index) {
  SymbolRecord& record = table.records[index];
  if (record.buffer) PoolFree(record.buffer);
  if (record.name[0] != '\0') UnindexRecord(table, index);
  record = SymbolRecord{};
  if (table.current == index) {
    table.current = -1;
    table.current_buffer = nullptr;
  }
}

int DefineScalar(SymbolTable& table, const char* name, int type) {
  int index = FreeRecord(table, true);
  if (index < 0) return kDefineTableFull;
  SymbolRecord& record = table.records[index];
  NameRecord(table, index, name, type, 0);
  std::memset(record.value, 0, sizeof record.value);
  table.current_value.type = static_cast<int8_t>(type);
  table.current_value.system = 0;
  table.current_value.value = 0.0;
  table.current_value.storage = record.value;
  return 0;
}

// A new array, STRING or SLIST, or new dimensions for an existing one (`index` >= 0). When no
// buffer can be had, an existing variable keeps its old buffer and dimensions.
int DefineArray(SymbolTable& table, int index, const char* name, int type, int n,
                const int32_t* dims, bool keep) {
  table.current = -1;
  table.current_buffer = nullptr;
  // A full table is found before the buffer: a new name gets no record whatever its size.
  bool fresh = index < 0;
  if (fresh) {
    index = FreeRecord(table, false);
    if (index < 0) return kDefineTableFull;
  }
  BufferLayout layout;
  if (!ComputeLayout(type, n, dims, layout)) return kDefineBadDimensions;
  SymbolRecord& record = table.records[index];
  if (fresh) record = SymbolRecord{};
  if (!AllocValueBuffer(table, &record, static_cast<uint32_t>(layout.Total()))) {
    table.current_buffer = nullptr;
    return kDefineBadDimensions;
  }
  if (fresh) FreeRecord(table, true);
  table.current = index;
  NameRecord(table, index, name, type, n);
  table.current_value.type = static_cast<int8_t>(type);
  table.current_value.system = 0;
  table.current_value.storage = nullptr;
  LayOutBuffer(record.buffer, layout, type, n, dims, keep);
  return 0;
}

}  // namespace

std::vector<SymbolRecord> ReservedSymbolRecords() {
  std::vector<SymbolRecord> records;
  records.reserve(kSymbolCapacity);
  return records;
}

int ImpliedType(const char* name) {
  if (name[0] == '$' && name[1] == '$' && IsAsciiLetter(name[2])) return kTypeSlist;
  if (name[0] == '$' && IsAsciiLetter(name[1])) return kTypeString;
  return kTypeDouble;
}

int FindSymbol(const SymbolTable& table, const char* name) {
  if (name[0] == '\0' || IsSystemName(name)) return kSymbolNotFound;
  for (uint32_t slot = HomeSlot(name); table.index[slot] != 0; slot = NextSlot(slot)) {
    int i = table.index[slot] - 1;
    if (std::strncmp(table.records[i].name, name, kSignificant) == 0) return i;
  }
  return kSymbolNotFound;
}

int SymbolTypeOf(const SymbolTable& table, const char* name, int* declared_out) {
  int index = FindSymbol(table, name);
  if (declared_out) *declared_out = index >= 0;
  return index >= 0 ? table.records[index].type : ImpliedType(name);
}

void SelectVariable(SymbolTable& table, int index) {
  if (index < -1 || index >= table.count) return;
  if (table.current < 0 && table.current_buffer) {
    PoolFree(table.current_buffer);  // a buffer that no variable owns
    table.current_buffer = nullptr;
  }
  if (index == table.current) return;
  if (table.current >= 0 && table.records[table.current].dimension_count > 0) {
    table.current_buffer = nullptr;
  }
  if (index >= 0 && table.records[index].dimension_count > 0) {
    table.current_buffer = table.records[index].buffer;
  }
  table.current = index;
}

int ElementCount(const SymbolTable&, const SymbolRecord& record) {
  if (record.dimension_count <= 0 || !record.buffer) return 0;
  const int32_t* dims = Dimensions(record.buffer);
  if (record.type == kTypeSlist || record.type == kTypeString) return dims[0];
  int64_t product = 1;
  for (int i = 0; i < record.dimension_count; ++i) {
    product *= dims[i];
    if (product > INT32_MAX) product = INT32_MAX;
  }
  return static_cast<int>(product);
}

int LoadVariable(SymbolTable& table, const char* name, int* count_out) {
  int index = FindSymbol(table, name);
  if (index == kSymbolNotFound) return kSymbolNotFound;
  SymbolRecord& record = table.records[index];
  CurrentValue& current = table.current_value;
  current.type = record.type;
  current.system = 0;
  if (record.dimension_count == 0) {
    current.value = ReadTypedValue(record.type, record.value);
    current.storage = record.value;
    if (count_out) *count_out = 1;
    return 0;
  }
  SelectVariable(table, index);
  current.value = 0.0;
  current.storage = nullptr;
  if (count_out) *count_out = ElementCount(table, record);
  return record.dimension_count;
}

int DefineVariable(SymbolTable& table, const char* name, int type, int n, const int32_t* dims) {
  if (IsSystemName(name)) return kDefineSystemName;
  bool keep = n < 0;
  int count = n;
  if (n != 0 && n != kDeleteVariable) {
    if (n > kMaxDimensions || n < -kMaxDimensions) return kDefineBadDimensions;
    count = n < 0 ? -n : n;
    for (int i = 0; i < count; ++i) {
      if (dims[i] < 0) return kDefineBadDimensions;
    }
  }
  int index = FindSymbol(table, name);
  if (index >= 0) {
    if (n == kDeleteVariable) {
      DeleteRecord(table, index);
      return 0;
    }
    const SymbolRecord& record = table.records[index];
    if (type != kTypeImplied && type != record.type) return kDefineTypeConflict;
    if (n == 0 || record.dimension_count == 0) return kDefineAlreadyDefined;
    type = record.type;
  } else {
    if (n == kDeleteVariable) return 0;
    int implied = ImpliedType(name);
    if (type == kTypeImplied) type = implied;
    if ((implied == kTypeString || implied == kTypeSlist) && type != implied) {
      return kDefineTypeConflict;
    }
  }
  if ((type == kTypeString && count != 1) || (type == kTypeSlist && count != 2)) {
    return kDefineWrongDimensionCount;
  }
  if (count == 0) return DefineScalar(table, name, type);
  return DefineArray(table, index, name, type, count, dims, keep);
}

bool AllocValueBuffer(SymbolTable& table, SymbolRecord* record, uint32_t size) {
  uint64_t total = uint64_t{size} + kBufferHeaderBytes;
  if (total > kMaxValueBufferBytes) return false;
  unsigned char* old = record ? record->buffer : table.current_buffer;
  void* block = nullptr;
  if (!old) {
    block = PoolAlloc(table.vbuf, kVbufTag, total);
  } else if (PoolPayloadSize(old) == (total + kPoolUnit - 1) / kPoolUnit * kPoolUnit) {
    block = old;  // already the size a new block would have
  } else {
    block = PoolRealloc(old, total);
  }
  if (!block) return false;
  table.current_buffer = static_cast<unsigned char*>(block);
  SetHeaderWord(table.current_buffer, kDimensionWord, kBufferHeaderBytes);
  if (record) {
    record->buffer = table.current_buffer;
    record->buffer_size = size;
  }
  return true;
}

const int32_t* CurrentDimensions(const SymbolTable& table) {
  return table.current_buffer ? Dimensions(table.current_buffer) : nullptr;
}

unsigned char* CurrentDataStart(const SymbolTable& table) {
  if (!table.current_buffer) return nullptr;
  return table.current_buffer + HeaderWord(table.current_buffer, kDataWord);
}

unsigned char* CurrentDataEnd(const SymbolTable& table) {
  if (!table.current_buffer) return nullptr;
  return table.current_buffer + HeaderWord(table.current_buffer, kEndWord);
}
