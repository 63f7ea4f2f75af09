// Texts and argument readers that the converters of every command family share: the tip header
// and the lines that announce an old statement or its new form, the taking of argument texts off
// the ArgumentStack, and the writing of argument places.
#pragma once

#include <array>
#include <cstddef>

#include "source/arguments.h"

struct Writer;

constexpr char kLineEnd[] = "\n";
constexpr char kTipHeader[] =
    "// CONVERSION TIP ///////////////////////////////////////////////////";
constexpr char kDimensionsChanged[] =
    "// The dimension commands have change significantly from the previous";
constexpr char kDimensionsDiffer[] =
    "// version of TVSL.  Parameter order, quantity, and array definitions";
constexpr char kOriginalCommandLine[] = "// Original TVSL command:\n";
constexpr char kNewSyntaxLine[] = "// new TVSL command syntax:\n";

constexpr const char* kArgumentPlace = ", %s";  // an empty text gives an empty place
constexpr const char* kEmptyPlace = ", ";

// The text of the record under the cursor, taken (empty past the end record).
const char* TakeText(ArgumentStack& args);

// The next `Count` argument texts, taken in order, first taken first.
template <std::size_t Count>
std::array<const char*, Count> TakeTexts(ArgumentStack& args) {
  std::array<const char*, Count> texts{};
  for (const char*& text : texts) text = TakeText(args);
  return texts;
}

// The keyword (record 0) and the next `Count` argument texts, taken in order: element i is ai.
template <std::size_t Count>
std::array<const char*, Count + 1> TakeStatementTexts(ArgumentStack& args) {
  return TakeTexts<Count + 1>(args);
}

// ", %s" with `text`: the argument follows its comma and a blank.
void WriteNextArgument(Writer& out, const char* text);

// `count` empty places ", ", so that the arguments after them keep their positions.
void WriteEmptyPlaces(Writer& out, int count);
