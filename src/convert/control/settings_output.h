// Texts and argument writers shared by the settings, angular dimension and ordinate dimension
// converters.
#pragma once

#include <array>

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

// The text of the record under the cursor, taken (empty past the end record).
const char* TakeText(ArgumentStack& args);

// The keyword (record 0) and the next `Count` argument texts, taken in order: element i is ai.
template <int Count>
std::array<const char*, Count + 1> TakeStatementTexts(ArgumentStack& args) {
  std::array<const char*, Count + 1> texts{};
  for (const char*& text : texts) text = TakeText(args);
  return texts;
}

// ", %s" with `text`: the argument follows its comma and a blank.
void WriteNextArgument(Writer& out, const char* text);

// `count` empty places ", ", so that the arguments after them keep their positions.
void WriteEmptyPlaces(Writer& out, int count);
