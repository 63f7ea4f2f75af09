// Texts and argument readers that the converters of every command family share: the tip header
// and the lines that announce an old statement or its new form, the taking of argument texts off
// the ArgumentStack, and the writing of a statement, of its copy kept as a comment or REM line,
// and of argument places. The tip header and the copies mark the statement for review.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "base/writer.h"
#include "source/arguments.h"

struct Writer;

constexpr char kDimensionsChanged[] =
    "// The dimension commands have change significantly from the previous";
constexpr char kDimensionsDiffer[] =
    "// version of TVSL.  Parameter order, quantity, and array definitions";
constexpr char kNewSyntaxLine[] = "// new TVSL command syntax:\n";

// The line that announces the commented copy of an old statement. The dimension, geometry and CALL
// conversions write it with the colon at the line end; the program-control and input commands
// have always written a blank after the colon. Users' files hold both forms, so both stay as they
// are (and DRAWENT's tip has a third one, without the colon).
constexpr char kOriginalCommandLine[] = "// Original TVSL command:\n";
constexpr char kOriginalControlCommandLine[] = "// Original TVSL command: \n";

constexpr Format kFirstArgument{" %s"};   // the first argument, behind the keyword's blank
constexpr Format kArgumentPlace{", %s"};  // a later argument; an empty text gives an empty place
constexpr char kEmptyPlace[] = ", ";
constexpr Format kIntegerPlace{", %d"};  // a later argument written as its integer value
constexpr Format kComment{"// %s"};      // a comment holding the text
constexpr Format kRemark{"REM %s"};      // a REM line holding the text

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

// An integer as decimal text, for a place in a longer line.
using IntegerText = std::array<char, 16>;
IntegerText IntegerAsText(int32_t value);

// ", %s" with `text`: the argument follows its comma and a blank.
void WriteNextArgument(Writer& out, const char* text);

// `count` empty places ", ", so that the arguments after them keep their positions.
void WriteEmptyPlaces(Writer& out, int count);

// " a1, a2, ...": the arguments behind the keyword, the first after a blank, the others after
// ", "; an empty text leaves its place empty. Nothing for no arguments.
void WriteArgumentList(Writer& out, std::span<const char* const> arguments);

// "KEYWORD a1, a2, ...": a statement as the new dialect reads it, without its line end.
void WriteStatement(Writer& out, const char* keyword, std::initializer_list<const char*> arguments);

// The line "// CONVERSION TIP ////...", without its line end, that opens every conversion note;
// marks the statement as a tip with `advice`, what the note tells the user to do.
void WriteTipHeader(Writer& out, const char* advice);

// "// KEYWORD a1, a2, ...": the old statement kept as a comment, without its line end; marks the
// statement as commented with `advice` (behind a tip, the tip's mark stays).
void WriteStatementAsComment(Writer& out, const char* advice, const char* keyword,
                             std::initializer_list<const char*> arguments);

// "REM KEYWORD a1, a2, ...": the old statement kept as a REM line, without its line end; marks the
// statement as commented with `advice`.
void WriteStatementAsRemark(Writer& out, const char* advice, const char* keyword,
                            std::initializer_list<const char*> arguments);
