// The current statement as the argument collector leaves it for the converters: the records of
// the ArgumentStack (keyword, arguments, end record), the per-slot ArgumentKinds bytes and the
// file's ArgumentArea that holds text copies and 64-bit reals.
#pragma once

#include <array>
#include <cstdint>

constexpr int kArgumentTextCapacity = 252;  // 251 characters and the terminator
constexpr int kArgumentKindCapacity = 100;
// The keyword, one record per slot the kind bytes can describe, and the end record.
constexpr int kArgumentRecordCapacity = kArgumentKindCapacity + 2;
constexpr int kArgumentAreaSize = 3008;
constexpr int kArgumentAreaHighEnd = 3001;  // text copies are placed downward from here
constexpr int kStatementTextSize = 3901;    // 3900 characters and the terminator

constexpr int kRecordArgument = 0;  // status of a record that holds an argument (maybe empty)
constexpr int kRecordBlank = 999;   // status of the end record and every record after it

constexpr unsigned char kKindClassMask = 0x0f;
constexpr unsigned char kKindOptional = 0x10;  // in ArgumentKinds: the argument was omitted
constexpr unsigned char kKindRepeats = 0x20;

struct ArgumentRecord {
  std::array<char, kArgumentTextCapacity> text{};  // as written; string literals in double quotes
  int32_t status = kRecordBlank;
  const char* text_copy = nullptr;     // classes 0, 5, 6, 7, 8: the value text in the area
  int32_t int_value = 0;               // class 1
  int32_t int_value2 = 0;              // class 2
  float short_real = 0.0f;             // class 3
  const double* real_value = nullptr;  // class 4: a 64-bit real in the area
};

struct ArgumentStack {
  std::array<ArgumentRecord, kArgumentRecordCapacity> records{};
  int cursor = 0;
  std::array<unsigned char, kArgumentKindCapacity> kinds{};
  int kind_cursor = 0;
  char* area = nullptr;  // the file's 3008-byte block, taken under the pool tag "cl_setup"
  int area_low = 0;      // reals are placed upward from offset 0
  int area_high = kArgumentAreaHighEnd;
  char* gap_start = nullptr;  // the free gap published after a statement has been collected
  int gap_size = 0;
};

// Makes every record blank and puts both cursors on their first place (the classifier's
// preparation of a statement).
void ResetArguments(ArgumentStack& args);

// Reads the record under the cursor and moves the cursor one record on. Past the capacity of the
// stack a blank record is read.
const ArgumentRecord& TakeRecord(ArgumentStack& args);

// The record under the cursor without moving it (a blank record past the capacity).
const ArgumentRecord& PeekRecord(const ArgumentStack& args);

// The kind byte of argument `position` (0 is the first argument), 0 outside the kind bytes.
unsigned char ArgumentKind(const ArgumentStack& args, int position);

inline bool ArgumentGiven(unsigned char kind) {
  return (kind & kKindOptional) == 0;
}
