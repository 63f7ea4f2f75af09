#include "convert/geometry/text_label.h"

#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

constexpr int kNoteLastNumber = 0;      // last number of the fixed part of the new NOTE form
constexpr int kFontNoteLastNumber = 2;  // the same for FNOTE and FTEXT
constexpr int kFirstTailPosition = 3;   // kind position of the first trailing argument
constexpr char kNoteAdvice[] = "the text arguments are reordered: check the new form and its style";

}  // namespace

void ConvertNote(Writer& out, ArgumentStack& args, bool font_note) {
  auto s = TakeStatement<3>(args);
  WriteOriginalCommandLine(out, kNoteAdvice);
  Write<"// %s %s, %s, %s">(out, s.text[0], s.text[1], s.text[2], s.text[3]);
  EchoTextTail(out, args);
  // The two reals follow the text with a blank between them, no comma: deliberate, users'
  // converted files have them so.
  Write<"%s %s, %s %s, 0.0, 0, 0, %d">(out, s.text[0], s.text[3], s.text[1], s.text[2],
                                       font_note ? kFontNoteLastNumber : kNoteLastNumber);
  WriteTextTail(out, args, ArgumentKind(args, kFirstTailPosition));
}

void ConvertLabel(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<10>(args);
  // The comma after the keyword is deliberate: users' converted files have "LABEL, 1, ...".
  Write<"%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s">(out, s.text[0], s.text[1], s.text[2],
                                                      s.text[3], s.text[4], s.text[5], s.text[6],
                                                      s.text[7], s.text[8], s.text[9], s.text[10]);
  EchoTextTail(out, args);
}
