/*
 * Turns a VIEW into a MATRIX with the same first ten arguments, passed on as text, behind a
 * commented copy of the old statement.
 */
#include "convert/geometry/view_matrix.h"

#include "convert/losses.h"
#include "convert/notes.h"
#include "convert/places.h"

namespace {

constexpr int kFirstFreeMatrix = 9;  // lower numbers are reserved for system views
constexpr char kViewAdvice[] = "VIEW became MATRIX: check the converted MATRIX";

}  // namespace

void ConvertView(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<10>(args);
  // The copy below shows ten arguments, so this one would vanish without a trace if it were not
  // marked.
  MarkLeftOut(out, args, TakeText(args));  // the eleventh argument is not carried over
  // The number is kept either way: 8 is written as 8 behind the note, 9 without it.
  if (s.value[1] < kFirstFreeMatrix) WriteReservedMatrixNote(out);
  MarkReview(out, ReviewKind::kCommented, kViewAdvice);
  Write<"// %s %s, %s, %s, %s, %s, %s, %s, %s, %s, %s">(
      out, s.text[0], s.text[1], s.text[2], s.text[3], s.text[4], s.text[5], s.text[6], s.text[7],
      s.text[8], s.text[9], s.text[10]);
  WriteText(out, kLineEnd);
  Write<"MATRIX %s, %s, %s, %s, %s, %s, %s, %s, %s, %s">(out, s.text[1], s.text[2], s.text[3],
                                                         s.text[4], s.text[5], s.text[6], s.text[7],
                                                         s.text[8], s.text[9], s.text[10]);
  WriteText(out, kLineEnd);
}
