#include "convert/geometry/leader_witness.h"

#include "convert/file_state.h"
#include "convert/notes.h"
#include "convert/places.h"
#include "convert/tail_writers.h"

namespace {

int ConvertLeader(FileState& file) {
  auto s = TakeStatement<6>(file.args);
  WriteOriginalCommandLine(file.out);
  Write(file.out, "// %s, %s, %s, %s, %s, %s, %s", s.text[0], s.text[1], s.text[2], s.text[3],
        s.text[4], s.text[5], s.text[6]);
  EchoAttributeTail(file.out, file.args);
  Write(file.out, "LEADERWIT %s, %s, %s, %s, %s, %s", s.text[1], s.text[2], s.text[3], s.text[4],
        s.text[5], s.text[6]);
  return WriteAttributeTail(file.out, file.args);
}

int ConvertWitness(FileState& file) {
  auto s = TakeStatement<4>(file.args);
  WriteOriginalCommandLine(file.out);
  Write(file.out, "// %s %s, %s, %s, %s", s.text[0], s.text[1], s.text[2], s.text[3], s.text[4]);
  EchoAttributeTail(file.out, file.args);
  Write(file.out, "LEADERWIT %s, %s, %s, %s", s.text[1], s.text[2], s.text[3], s.text[4]);
  return WriteAttributeTail(file.out, file.args);
}

}  // namespace

int ConvertLeaderOrWitness(FileState& file, bool leader) {
  return leader ? ConvertLeader(file) : ConvertWitness(file);
}
