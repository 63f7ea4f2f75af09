// The current statement as the argument collector leaves it for the converters: the records of
// the ArgumentStack (keyword, arguments, end record), the per-slot ArgumentKinds bytes and the
// file's ArgumentArea that holds text copies and 64-bit reals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kArgumentTextCapacity = 252;  // 251 characters and the terminator
constexpr int kArgumentKindCapacity = 100;
// The keyword, one record per slot the kind bytes can describe, and the end record.
constexpr int kArgumentRecordCapacity = kArgumentKindCapacity + 2;
constexpr int kArgumentAreaSize = 3008;
constexpr int kArgumentAreaHighEnd = 3001;  // text copies are placed downward from here
constexpr int kStatementTextSize = 3901;    // 3900 characters and the terminator

// A statement's text, 3900 characters at most. The file's own (the StatementText) is where each
// argument's text is gathered and where the classifier and the handlers read the statements they
// write back.
using StatementText = std::array<char, kStatementTextSize>;

constexpr int kRecordArgument = 0;  // status of a record that holds an argument (maybe empty)
constexpr int kRecordBlank = 999;   // status of the end record and every record after it

// One byte per argument slot, in a command's signature and in the ArgumentKinds of a collected
// statement: the argument class in the low four bits, the flags above them.
using ArgKind = unsigned char;

// How the collector reads an argument, and what the record then holds.
enum ArgClass : ArgKind {
  kText = 0,           // a string literal, or plain text up to the next comma
  kInteger = 1,        // an expression; its value truncated to 32 bits, in int_value
  kSecondInteger = 2,  // an expression; its value truncated to 32 bits, in int_value2
  kShortReal = 3,      // an expression; its value as a 32-bit real, in short_real
  kReal = 4,           // an expression; its value as a 64-bit real in the area, real_value
  kWord = 5,           // a word as written: a channel, a file or text name, a font
  kName = 6,           // a word as written: a label, a program or an option name
  kVariable = 7,       // a word as written: a variable that receives a value, an array name
  kItem = 8,           // a string literal (then read as kText), or an expression as written
};

constexpr ArgKind kKindClassMask = 0x0f;
constexpr ArgKind kKindOptional = 0x10;  // in a signature: may be omitted; in ArgumentKinds: was
constexpr ArgKind kKindRepeats = 0x20;   // in a signature: the last slot repeats

constexpr ArgClass ClassOf(ArgKind kind) {
  return static_cast<ArgClass>(kind & kKindClassMask);
}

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
  // Every record from here on is blank, but for record 0, which the classifier fills without
  // moving this: the collector moves it past every record it writes, so a statement's preparation
  // clears only record 0 and the records below it.
  int filled = 0;
  // For each record the collector wrote, how many bytes of its text it wrote (with the NUL).
  std::array<uint8_t, kArgumentRecordCapacity> text_used{};
  int cursor = 0;
  std::array<ArgKind, kArgumentKindCapacity> kinds{};
  int kind_cursor = 0;
  char* area = nullptr;  // the file's 3008-byte block, taken under the pool tag "cl_setup"
  int area_low = 0;      // reals are placed upward from offset 0
  int area_high = kArgumentAreaHighEnd;
  char* gap_start = nullptr;  // the free gap published after a statement has been collected
  int gap_size = 0;
  // What stood past the last slot of a statement whose last slot does not repeat, as positions
  // in the source from the byte after the comma to the line end (equal: nothing stood there).
  size_t excess_begin = 0;
  size_t excess_end = 0;
};

// Makes every record blank and puts both cursors on their first place (the classifier's
// preparation of a statement). Only the keyword record and the records below `filled` are
// cleared: the others are blank already.
void ResetArguments(ArgumentStack& args);

// Reads the record under the cursor and moves the cursor one record on. Past the capacity of the
// stack a blank record is read.
const ArgumentRecord& TakeRecord(ArgumentStack& args);

// The record under the cursor without moving it (a blank record past the capacity).
const ArgumentRecord& PeekRecord(const ArgumentStack& args);

// The kind byte of argument `position` (0 is the first argument), 0 outside the kind bytes.
ArgKind ArgumentKind(const ArgumentStack& args, int position);

// Record `index` is about to be written: `filled` moves past it.
inline void MarkRecordFilled(ArgumentStack& args, int index) {
  if (index >= args.filled) args.filled = index + 1;
}

inline bool ArgumentGiven(ArgKind kind) {
  return (kind & kKindOptional) == 0;
}
