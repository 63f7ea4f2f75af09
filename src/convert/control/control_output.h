// Format texts and argument readers shared by the converters of the program-control, input, file
// and device commands.
#pragma once

#include <array>
#include <cstddef>

#include "convert/statement_output.h"
#include "source/arguments.h"

struct Writer;

constexpr char kOriginalHeader[] = "// Original TVSL command: \n";
constexpr char kQuote[] = "\"";

constexpr char kPlain[] = "%s";
constexpr char kKeywordBlank[] = "%s ";
constexpr char kBlankArgument[] = " %s";
constexpr char kKeywordOne[] = "%s %s";
constexpr char kKeywordTwo[] = "%s %s, %s";
constexpr char kKeywordThree[] = "%s %s, %s, %s";
constexpr char kComment[] = "// %s";
constexpr char kCommentOne[] = "// %s %s";
constexpr char kCommentTwo[] = "// %s %s, %s";
constexpr char kCommentThree[] = "// %s %s, %s, %s";
constexpr char kHeaderCommentTwo[] = "%s// %s %s, %s";
constexpr char kHeaderCommentThree[] = "%s// %s %s, %s, %s";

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
