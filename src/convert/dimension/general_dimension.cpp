/*
 * Writes the whole old GENDIM as a REM line and then the statement again without its first
 * argument. The trailing arguments are used twice, echoed for the REM line and then written in
 * their new form.
 */
#include "convert/dimension/general_dimension.h"

#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

// Kind positions count from 0, so the tenth argument is at 9.
constexpr int kFirstTailPosition = 9;  // kind position of the tenth argument
constexpr char kGeneralDimensionAdvice[] =
    "GENDIM lost its first argument: check the converted GENDIM";

}  // namespace

void ConvertGeneralDimension(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<9>(args);
  MarkReview(out, ReviewKind::kCommented, kGeneralDimensionAdvice);
  Write<"REM %s %s, %s, %s, %s, %s, %s, %s, %s, %s">(out, s.text[0], s.text[1], s.text[2],
                                                     s.text[3], s.text[4], s.text[5], s.text[6],
                                                     s.text[7], s.text[8], s.text[9]);
  EchoTextTail(out, args);
  // text[1] is skipped, so old argument 2 becomes the new argument 1.
  Write<"%s %s, %s, %s, %s, %s, %s, %s, %s">(out, s.text[0], s.text[2], s.text[3], s.text[4],
                                             s.text[5], s.text[6], s.text[7], s.text[8], s.text[9]);
  WriteTextTail(out, args, ArgumentKind(args, kFirstTailPosition));
}
