#include "convert/geometry/text_label.h"

#include "convert/file_state.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

constexpr int kNoteLastNumber = 0;      // last number of the fixed part of the new NOTE form
constexpr int kFontNoteLastNumber = 2;  // the same for FNOTE and FTEXT
constexpr int kFirstTailPosition = 3;   // kind position of the first trailing argument

}  // namespace

int ConvertNote(FileState& file, bool font_note) {
  auto s = TakeStatement<3>(file.args);
  WriteOriginalCommandLine(file.out);
  Write(file.out, "// %s %s, %s, %s", s.text[0], s.text[1], s.text[2], s.text[3]);
  EchoTextTail(file.out, file.args);
  Write(file.out, "%s %s, %s %s, 0.0, 0, 0, %d", s.text[0], s.text[3], s.text[1], s.text[2],
        font_note ? kFontNoteLastNumber : kNoteLastNumber);
  return WriteTextTail(file.out, file.args, ArgumentKind(file.args, kFirstTailPosition));
}

int ConvertLabel(FileState& file) {
  auto s = TakeStatement<10>(file.args);
  Write(file.out, "%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s", s.text[0], s.text[1], s.text[2],
        s.text[3], s.text[4], s.text[5], s.text[6], s.text[7], s.text[8], s.text[9], s.text[10]);
  return EchoTextTail(file.out, file.args);
}
