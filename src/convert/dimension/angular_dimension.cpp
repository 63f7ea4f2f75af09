/*
 * Writes an ANGDIM statement twice, both times as a comment: first as it stood, then with its
 * arguments rearranged for the new dialect.
 */
#include "convert/dimension/angular_dimension.h"

#include "convert/notes.h"
#include "convert/places.h"

namespace {

constexpr int kAngularArgumentCount = 11;

}  // namespace

void ConvertAngularDimension(Writer& out, ArgumentStack& args) {
  const auto a = TakeStatementTexts<kAngularArgumentCount>(args);
  WriteAngularDimensionNote(out);

  Write<"// %s %s, %s, %s, %s, %s, %s">(out, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  for (int i = 7; i <= 11; ++i) WriteNextArgument(out, a[i]);
  WriteText(out, kLineEnd);

  WriteText(out, kNewSyntaxLine);
  // The comma after the keyword is deliberate: users' converted files have "// ANGDIM, 0, ...".
  Write<"// %s, 0, %s">(out, a[0], a[6]);
  // After argument 6 the order is 4, an empty place, 1 to 3, three empty places, 5, four empty
  // places and 8 to 11. Argument 7 appears only in the old copy above.
  WriteNextArgument(out, a[4]);
  WriteEmptyPlaces(out, 1);
  for (int i = 1; i <= 3; ++i) WriteNextArgument(out, a[i]);
  WriteEmptyPlaces(out, 3);
  WriteNextArgument(out, a[5]);
  WriteEmptyPlaces(out, 4);
  for (int i = 8; i <= 11; ++i) WriteNextArgument(out, a[i]);
  WriteText(out, kEndWithEmptyLine);
}
