/*
 * Statements, commented copies and REM copies all pass through one argument list writer, so a copy
 * is spaced like the statement itself. No writer here ends its line; the caller does that, often
 * after adding a tail.
 */
#include "convert/statement_output.h"

#include <cstdio>

#include "base/writer.h"

namespace {

constexpr char kDecimal[] = "%d";
constexpr char kTipHeader[] =
    "// CONVERSION TIP ///////////////////////////////////////////////////";

}  // namespace

// Hands out a pointer to the record's text, not a copy, so it holds only as long as that text
// stays in place.
const char* TakeText(ArgumentStack& args) {
  return TakeRecord(args).text.data();
}

IntegerText IntegerAsText(int32_t value) {
  IntegerText text{};
  // The longest value, -2147483648, takes 11 characters and a terminator, which fits the 16.
  std::snprintf(text.data(), text.size(), kDecimal, value);
  return text;
}

void WriteNextArgument(Writer& out, const char* text) {
  Write<kArgumentPlace>(out, text);
}

void WriteEmptyPlaces(Writer& out, int count) {
  // A count of 2 gives ", , "; zero or less writes nothing.
  for (int i = 0; i < count; ++i) WriteText(out, kEmptyPlace);
}

void WriteArgumentList(Writer& out, std::span<const char* const> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The first argument has no comma before it: "1", "" and "3" give " 1, , 3".
    if (i == 0) {
      Write<kFirstArgument>(out, arguments[i]);
    } else {
      WriteNextArgument(out, arguments[i]);
    }
  }
}

void WriteStatement(Writer& out, const char* keyword,
                    std::initializer_list<const char*> arguments) {
  WriteText(out, keyword);
  WriteArgumentList(out, arguments);
}

void WriteTipHeader(Writer& out, const char* advice) {
  MarkReview(out, ReviewKind::kTip, advice);
  WriteText(out, kTipHeader);
}

void WriteStatementAsComment(Writer& out, const char* advice, const char* keyword,
                             std::initializer_list<const char*> arguments) {
  MarkReview(out, ReviewKind::kCommented, advice);
  Write<kComment>(out, keyword);
  WriteArgumentList(out, arguments);
}

void WriteStatementAsRemark(Writer& out, const char* advice, const char* keyword,
                            std::initializer_list<const char*> arguments) {
  MarkReview(out, ReviewKind::kCommented, advice);
  Write<kRemark>(out, keyword);
  WriteArgumentList(out, arguments);
}
