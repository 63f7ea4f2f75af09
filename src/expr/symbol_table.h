// The declared variables of the program being converted: names, TypeCodes, dimensions and values.
// Scalars live in their record; arrays, strings and string lists in value buffers from the file's
// Vbuf pool. The CurrentValue register carries the last load and the address of the next store.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct PoolHeap;

enum TypeCode : int8_t {
  kTypeImplied = 0,  // in requests: the type the name implies
  kTypeChar = 1,
  kTypeUChar = 2,
  kTypeShort = 3,
  kTypeUShort = 4,
  kTypeInt = 5,
  kTypeUInt = 6,
  kTypeLong = 7,
  kTypeULong = 8,
  kTypeFloat = 9,
  kTypeDouble = 10,
  kTypeString = 11,
  kTypeSlist = 12,
};

constexpr int kSymbolCapacity = 1000;
constexpr int kSymbolNameCapacity = 256;  // 255 significant characters and the terminator
constexpr int kMaxDimensions = 5;
constexpr int kDeleteVariable = 99;  // dimension count that deletes a variable

// The table's answers: 0 when it did what was asked, a negative code when it found no variable to
// work on, a positive DefineError code when it refused a definition.
constexpr int kSymbolNotFound = -1;  // no variable of that name
constexpr int kBadSubscript = -2;    // a wrong subscript count, or a subscript out of range
constexpr int kNotAText = -3;        // StoreString: the name is no STRING or SLIST (as asked)

// DefineError codes.
constexpr int kDefineTableFull = 1;
constexpr int kDefineBadDimensions = 3;  // too many, negative, or no memory for the buffer
constexpr int kDefineSystemName = 4;
constexpr int kDefineAlreadyDefined = 5;
constexpr int kDefineWrongDimensionCount = 6;
constexpr int kDefineTypeConflict = 7;

struct SymbolRecord {
  char name[kSymbolNameCapacity] = {};  // empty: a free record
  int8_t type = 0;
  int8_t dimension_count = 0;
  unsigned char value[8] = {};      // a scalar's value in the width of its type
  unsigned char* buffer = nullptr;  // arrays, STRING, SLIST: the ValueBuffer payload
  uint32_t buffer_size = 0;         // its payload size in bytes
};

struct CurrentValue {
  int8_t type = 0;
  int8_t system = 0;  // 1 when the value came from a system variable
  int32_t string_length = 0;
  double value = 0.0;
  unsigned char* storage = nullptr;  // where the next StoreValue writes; null for none
};

// Slots of the name index: a power of two, at least twice the records, so that searches stay short.
constexpr int kSymbolIndexSlots = 2048;

// Room for every record the table can hold, none made yet: records are made as the table grows
// and never move, so the addresses in CurrentValue stay good.
std::vector<SymbolRecord> ReservedSymbolRecords();

struct SymbolTable {
  // The records below `count`, and a blank one at `count` once a definition has looked for room.
  std::vector<SymbolRecord> records = ReservedSymbolRecords();
  int count = 0;  // records below this are in use or free
  // The named records by a hash of their names, beside the records and kept in step with them: a
  // slot holds a record's index plus one, 0 when empty (open addressing, linear probing).
  std::array<uint16_t, kSymbolIndexSlots> index{};
  int current = -1;                         // the current variable, -1 for none
  unsigned char* current_buffer = nullptr;  // the current variable's ValueBuffer payload
  CurrentValue current_value;
  PoolHeap* vbuf = nullptr;  // the file's pool of value buffers
};

// Index of the record named `name` (case-sensitive, 255 significant characters), or
// kSymbolNotFound.
int FindSymbol(const SymbolTable& table, const char* name);
// Dimension count (0 for a scalar) and `count_out` the element count, or kSymbolNotFound.
int LoadVariable(SymbolTable& table, const char* name, int* count_out);
// 0, kSymbolNotFound or kBadSubscript. With kBadSubscript, `outside` (when given) is the index of
// the first subscript out of range, -1 for a wrong count.
int LoadElement(SymbolTable& table, const char* name, int count, const int32_t* subscripts,
                int* outside = nullptr);
// 0 or a DefineError code. type 0: implied; n kDeleteVariable deletes; negative n keeps the
// existing data.
int DefineVariable(SymbolTable& table, const char* name, int type, int n, const int32_t* dims);
// Stores into CurrentValue's storage in its type's representation; returns the value read back.
double StoreValue(SymbolTable& table, double value);
// Prepares a STRING (k = -1) or entry k of a SLIST for a text of |length| bytes with its NUL.
// 0, kNotAText (also for a register name), kBadSubscript or a DefineError code; afterwards
// CurrentValue holds the storage address.
int StoreString(SymbolTable& table, const char* name, int k, int length);
// The declared type of `name` (`declared_out` 1), else its implied type (`declared_out` 0).
int SymbolTypeOf(const SymbolTable& table, const char* name, int* declared_out);
// The type a name implies: STRING for "$x", SLIST for "$$x", else DOUBLE.
int ImpliedType(const char* name);
// Makes `index` the current variable (-1: none) and its ValueBuffer the current buffer.
void SelectVariable(SymbolTable& table, int index);
// 0 for a scalar, the number of strings of a SLIST, the length of a STRING, else the product of
// the dimensions.
int ElementCount(const SymbolTable& table, const SymbolRecord& record);
// Gives the record's buffer (the current buffer when `record` is null) `size` payload bytes after
// the header words, growing it with its old contents or taking a new "Vbuf" block; the block
// becomes the current buffer. False when no block could be had (the old one is kept).
bool AllocValueBuffer(SymbolTable& table, SymbolRecord* record, uint32_t size);

// The current buffer's dimension words (the number of strings for a SLIST, the length for a
// STRING), and its data area; null when there is no current buffer.
const int32_t* CurrentDimensions(const SymbolTable& table);
unsigned char* CurrentDataStart(const SymbolTable& table);
unsigned char* CurrentDataEnd(const SymbolTable& table);

// Element size in bytes of a TypeCode (1 for STRING and SLIST characters), 0 for others.
int TypeElementSize(int type);
