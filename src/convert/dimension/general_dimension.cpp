#include "convert/dimension/general_dimension.h"

#include "convert/file_state.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

constexpr int kFirstTailPosition = 9;  // kind position of the tenth argument

}  // namespace

int ConvertGeneralDimension(FileState& file) {
  auto s = TakeStatement<9>(file.args);
  Write(file.out, "REM %s %s, %s, %s, %s, %s, %s, %s, %s, %s", s.text[0], s.text[1], s.text[2],
        s.text[3], s.text[4], s.text[5], s.text[6], s.text[7], s.text[8], s.text[9]);
  EchoTextTail(file.out, file.args);
  Write(file.out, "%s %s, %s, %s, %s, %s, %s, %s, %s", s.text[0], s.text[2], s.text[3], s.text[4],
        s.text[5], s.text[6], s.text[7], s.text[8], s.text[9]);
  return WriteTextTail(file.out, file.args, ArgumentKind(file.args, kFirstTailPosition));
}
