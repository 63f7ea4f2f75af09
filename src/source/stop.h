// Why a statement ended the conversion of its file: the handlers of labels, ON and declarations
// say so when they give up, the classifier when it meets an end-of-file mark that text follows,
// and the statement loop writes the reason into the output's stop note, the file's record and the
// report.
#pragma once

#include <array>
#include <string>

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
  kTextAfterDeclarator,  // a declarator followed by other text (an initial value, for example)
  kMalformed,            // a malformed name or dimension, or no declarator at all
  kDimensionRejected,    // a dimension expression the translator rejects
  kOtherType,            // a variable that exists with another type
  kRefused,              // every other refusal of the symbol table
  kArrayShape,           // an ARRAY without dimensions, or of a SLIST
  kValuesNotEnclosed,    // initial values without "{", or not closed before the text ends
  kDirectiveInValues,    // a "#" line other than #LINE among the initial values
};

struct Stop {
  StopCause cause = StopCause::kNone;
  DeclarationFault fault = DeclarationFault::kMalformed;  // kDeclaration
  std::array<char, kLabelNameCapacity> label{};           // kLabelTwice: the name as compared
};

// The reason as the stop note and the report give it ("the table of labels is full").
std::string StopReason(const Stop& stop);
