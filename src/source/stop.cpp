/*
 * Holds the wording of the reasons for which a file's conversion stops. For a refused declaration
 * the sentence has two parts: KeepWrittenStatement must have stored the statement's first line in
 * the Stop, and StopReason then appends the phrase that the DeclarationFault selects. The other
 * causes have a fixed text, or one that names the label.
 */
#include "source/stop.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/ascii.h"
#include "expr/symbol_table.h"

namespace {

// What each cause says after the declaration as written: what is wrong, then what to do.
// clang-format off
// Indexed by DeclarationFault.
constexpr std::array<const char*, 22> kDeclarationFaults = {
    " gives a value in a declaration: assign it in a statement of its own",
    " has text after a declared name that is not a comma: put a comma right after each name",
    " declares no name: name the variables it declares",
    " declares something that is not a name: a name begins with a letter, $ or $$",
    " has a quote, or a bracket without its partner: declare only names and their [dimensions]",
    " has a dimension that is empty or not in [ ]: give each dimension as [size]",
    " gives more dimensions than it may: a LOCAL without a type takes none, others at most 5",
    " has a dimension that cannot be worked out while converting: use numbers, or variables "
    "given values before it",
    " declares a variable again with another type: give it a name of its own",
    " gives a $ or $$ name another type: $ names are STRING, $$ names SLIST",
    " makes a single variable an array, or an array a single variable: give it a name of its "
    "own",
    " declares a name the system keeps for itself: choose another name",
    " has a dimension below 0 or too large: give each dimension a size that fits",
    " declares a variable too many for one file: split the macro",
    " has no length: give the length in [ ] after the name",
    " gives a STRING more than its length: a STRING takes one dimension, its length",
    " does not give an SLIST its two dimensions: give the number of strings and their length",
    " has no dimensions: give them in [ ] after the name",
    " makes an SLIST an ARRAY: declare it with SLIST alone",
    " gives initial values that do not begin with {: enclose them in { }",
    " gives initial values that are never closed: end them with }",
    " has a # line other than #LINE among its initial values: move it out of the { }",
};
// clang-format on
static_assert(static_cast<size_t>(DeclarationFault::kDirectiveInValues) + 1 ==
              kDeclarationFaults.size());
static_assert(kMaxDimensions == 5, "the cause of too many dimensions names the most");

constexpr char kCut[] = "...";

}  // namespace

void KeepWrittenStatement(Stop& stop, std::string_view statement) {
  size_t end = std::min(statement.find('\n'), statement.size());
  while (end > 0 && IsAsciiBlank(statement[end - 1])) --end;
  std::string_view line = statement.substr(0, end);
  // Zeroing everything first gives the text its terminator, since the copies below write none, and
  // clears a longer text kept earlier.
  stop.written.fill('\0');
  const bool cut = line.size() > static_cast<size_t>(kStopTextCapacity);
  // Room is left for the dots: with a capacity of 10, a line of 12 characters would keep 7 and get
  // "..." after them, while one of 10 would be kept whole.
  const size_t kept = cut ? kStopTextCapacity - (sizeof kCut - 1) : line.size();
  // The reason stands on one line of the stop note: control characters become blanks.
  for (size_t i = 0; i < kept; ++i) {
    // Compared as unsigned, so that bytes from 128 up, as in UTF-8 text, do not count as control
    // characters where char is signed.
    const auto c = static_cast<unsigned char>(line[i]);
    stop.written[i] = c < ' ' || c == 127 ? ' ' : line[i];
  }
  if (cut) std::memcpy(stop.written.data() + kept, kCut, sizeof kCut - 1);
}

std::string StopReason(const Stop& stop) {
  switch (stop.cause) {
    case StopCause::kLabelTwice:
      return std::string("the label ") + stop.label.data() + " is defined twice";
    case StopCause::kLabelTableFull:
      return "the table of labels is full";
    case StopCause::kOnWithoutGoto:
      return "an ON statement without GOTO";
    case StopCause::kDeclaration:
      // The fault is the index into the table. The static_assert checks only the number of
      // phrases, so a new fault needs its phrase at the same place as in the enumeration. Each
      // phrase begins with a blank because it follows the written text directly.
      return std::string(stop.written.data()) + kDeclarationFaults[static_cast<size_t>(stop.fault)];
    case StopCause::kInterrupted:
      return "the conversion was interrupted";
    case StopCause::kEndMark:
      return "an end-of-file mark (byte 26) stands before the end of the file";
    case StopCause::kNone:
      // No cause means that the text simply ended, which needs no reason: the answer is empty.
      break;
  }
  return "";
}
