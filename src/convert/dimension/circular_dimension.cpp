/*
 * Keeps the old CIRDIM as a comment and writes the new one as a live statement, with its arguments
 * reordered and empty places between them.
 */
#include "convert/dimension/circular_dimension.h"

#include "convert/notes.h"
#include "convert/places.h"

namespace {

constexpr int kArgumentCount = 12;

}  // namespace

void ConvertCircularDimension(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<kArgumentCount>(args);
  auto a = [&s](int k) { return s.text[k]; };  // argument k
  WriteCircularDimensionNote(out);
  Write<"// CIRDIM %s, %s, %s, %s, %s">(out, a(1), a(2), a(3), a(4), a(5));
  for (int k = 6; k <= kArgumentCount; ++k) Write<kArgumentPlace>(out, a(k));
  WriteText(out, kEndWithEmptyLine);

  // The optional integers after the seventh argument (the old attributes) are not carried over.
  Write<"CIRDIM %s">(out, a(7));
  // Argument 7 leads, followed by 4, an empty place, 1 to 3, an empty place, 5, an empty place and
  // 6. Leaving out an empty place would shift the arguments after it.
  Write<kArgumentPlace>(out, a(4));
  WriteText(out, kEmptyPlace);
  for (int k = 1; k <= 3; ++k) Write<kArgumentPlace>(out, a(k));
  WriteText(out, kEmptyPlace);
  Write<kArgumentPlace>(out, a(5));
  WriteText(out, kEmptyPlace);
  Write<kArgumentPlace>(out, a(6));
  WriteText(out, kEndWithEmptyLine);
}
