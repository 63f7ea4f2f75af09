/*
 * Writes an ORDDIM inside a group as commented-out baseline statements, and marks one outside a
 * group as dropped. The run's state carries the decision from call to call: collect_state tells
 * whether a group is open, and baseline_count picks BASEDIM at 0 and ADDBASEDIM after that. The
 * BASEDIM branch also writes the declaration of BASE_HENTITY, which the ADDBASEDIM lines refer to,
 * so the statements must be converted in source order.
 */
#include "convert/dimension/ordinate_dimension.h"

#include <array>
#include <cstdint>

#include "base/writer.h"
#include "convert/losses.h"
#include "convert/notes.h"
#include "convert/ordinate_state.h"
#include "convert/statement_output.h"

namespace {

constexpr int kOrdinateArgumentCount = 12;
constexpr char kAddedDimensionAdvice[] =
    "ADDBASEDIM is commented out: complete it and uncomment it";
constexpr char kUngroupedAdvice[] =
    "ORDDIM outside a SET collect group is removed: redo it as BASEDIM";

using OrdinateTexts = std::array<const char*, kOrdinateArgumentCount + 1>;

void WriteBaseDimension(Writer& out, const OrdinateTexts& a) {
  WriteOrdinateDimensionNote(out);
  Write<"// ORDDIM %s, %s, %s, %s, %s, %s, %s">(out, a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  for (int i = 8; i <= 12; ++i) WriteNextArgument(out, a[i]);
  WriteText(out, kLineEnd);
  WriteText(out, "// Entity pointer for the parent Baseline dim\n");
  WriteText(out, "HENTITY BASE_HENTITY\n");
  WriteText(out, kNewSyntaxLine);
  // The arguments change places: 6, 7, 4 and 5 come first, then 1 to 3, then 9 to 12, with empty
  // places between. The eighth stands only in the copy above.
  Write<"// BASEDIM BASE_HENTITY %s, %s">(out, a[6], a[7]);
  WriteNextArgument(out, a[4]);
  WriteEmptyPlaces(out, 1);
  WriteNextArgument(out, a[5]);
  WriteEmptyPlaces(out, 1);
  for (int i = 1; i <= 3; ++i) WriteNextArgument(out, a[i]);
  WriteEmptyPlaces(out, 3);
  for (int i = 9; i <= 12; ++i) WriteNextArgument(out, a[i]);
}

// ADDBASEDIM takes no place for the sixth to eighth arguments, and no copy of the old statement
// shows them.
void WriteAddedDimension(Writer& out, const ArgumentStack& args, const OrdinateTexts& a) {
  MarkReview(out, ReviewKind::kCommented, kAddedDimensionAdvice);
  for (int i = 6; i <= 8; ++i) MarkLeftOut(out, args, a[i]);
  WriteText(out, kNewSyntaxLine);
  WriteText(out, "// ADDBASEDIM BASE_HENTITY");
  WriteEmptyPlaces(out, 1);
  if (a[5][0] != '\0') WriteNextArgument(out, a[5]);
  WriteEmptyPlaces(out, 1);
  for (int i = 1; i <= 4; ++i) WriteNextArgument(out, a[i]);
  WriteEmptyPlaces(out, 1);
  for (int i = 9; i <= 12; ++i) WriteNextArgument(out, a[i]);
}

}  // namespace

void ConvertOrdinateDimension(Writer& out, ArgumentStack& args, OrdinateState& state) {
  if (state.collect_state == 1) {
    // The arguments are taken only in this branch; a dropped statement leaves them on the stack.
    const auto a = TakeStatementTexts<kOrdinateArgumentCount>(args);
    if (state.baseline_count == 0) {
      WriteBaseDimension(out, a);
    } else {
      WriteAddedDimension(out, args, a);
    }
  } else {
    MarkReview(out, ReviewKind::kDropped, kUngroupedAdvice);
  }
  // Neither writer ends its last line, so this line end serves both.
  WriteText(out, kLineEnd);
  // A dropped statement counts too; the count stays positive however long the group runs.
  if (state.baseline_count < INT32_MAX) ++state.baseline_count;
}
