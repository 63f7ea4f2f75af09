// Why a statement ended the conversion of its file: the handlers of labels, ON and declarations
// say so when they give up, the classifier when it meets an end-of-file mark that text follows,
// and the statement loop writes the reason into the output's stop note, the file's record and the
// report.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "source/labels.h"

enum class StopCause : unsigned char {
  kNone,            // the conversion goes on, or the text simply ended
  kLabelTwice,      // a label defined a second time
  kLabelTableFull,  // a label past the table's capacity
  kOnWithoutGoto,   // ON x GOSUB and every other ON without GOTO
  kDeclaration,     // a declaration that could not be read
  kInterrupted,     // Ctrl-C
  kEndMark,         // a byte 26 with text after it
};

// Which check of a declaration failed (the handlers stop at the first).
enum class DeclarationFault : unsigned char {
  kValueInDeclaration,      // "=" and a value after a declared name
  kTextAfterDeclarator,     // other text after a declared name
  kNoDeclarator,            // a declaration keyword with no name after it
  kMalformedName,           // a declarator that does not begin with a name
  kUnbalanced,              // a quote, or a bracket without its partner
  kMalformedDimension,      // a dimension that is empty or not in [ ]
  kTooManyDimensions,       // more dimensions than the declaration may give
  kDimensionRejected,       // a dimension expression the translator rejects
  kOtherType,               // a variable that exists with another type
  kImpliedType,             // a $ or $$ name declared with another type than its own
  kDeclaredTwice,           // a single variable declared as an array, or an array as one
  kSystemName,              // a name the system keeps for itself
  kBadDimensionValue,       // a dimension below 0, or too large
  kTableFull,               // no room for another variable
  kStringWithoutLength,     // a STRING without its dimension
  kStringDimensions,        // a STRING with more than one dimension
  kSlistDimensions,         // an SLIST without its two dimensions
  kArrayWithoutDimensions,  // an ARRAY without dimensions
  kArrayOfSlist,            // an ARRAY of an SLIST
  kValuesWithoutBrace,      // initial values that do not begin with "{"
  kValuesNotClosed,         // initial values not closed before the text ends
  kDirectiveInValues,       // a "#" line other than #LINE among the initial values
};

// The declaration as its first line stands in the source, cut to this many characters.
constexpr int kStopTextCapacity = 64;

struct Stop {
  StopCause cause = StopCause::kNone;
  DeclarationFault fault = DeclarationFault::kMalformedName;  // kDeclaration
  std::array<char, kLabelNameCapacity> label{};               // kLabelTwice: the name as compared
  // kDeclaration: what the author wrote, as in the source (a longer text is cut and ends in ...).
  std::array<char, kStopTextCapacity + 1> written{};
};

// Keeps the first line of `statement` in `stop.written`, without its line end and trailing blanks.
void KeepWrittenStatement(Stop& stop, std::string_view statement);

// The reason as the stop note and the report give it ("the table of labels is full").
std::string StopReason(const Stop& stop);
