// Argument readers shared by the converters of the interactive input commands: records taken only
// while they hold an argument, the given ones of a run of optional arguments, and fixed slots that
// keep argument texts across statements.
#pragma once

#include <array>
#include <cstddef>

#include "convert/statement_output.h"
#include "source/arguments.h"

struct Writer;

constexpr char kQuote[] = "\"";  // closes a string literal that the converter opened

// The record under the cursor, taken when it holds an argument of the statement; at the end record
// the cursor stays where it is, so nothing beyond the end record is ever read.
const ArgumentRecord& TakeArgumentRecord(ArgumentStack& args);

// Takes the records of argument positions first..last in turn and writes ", %s" with each one
// whose argument was given; an empty or omitted one is skipped and the later ones keep their
// places.
void WriteGivenArguments(Writer& out, ArgumentStack& args, int first, int last);

// Copies `text` into a fixed slot, cut to the slot's capacity.
template <std::size_t N>
void CopyIntoSlot(std::array<char, N>& slot, const char* text) {
  std::size_t i = 0;
  for (; i + 1 < N && text[i] != '\0'; ++i) slot[i] = text[i];
  slot[i] = '\0';
}
