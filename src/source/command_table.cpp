// Placeholder until the full table lands.
#include "source/command_table.h"

namespace {
constexpr unsigned char kCircle[] = {4, 4, 4, 4, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
const CommandEntry kRows[] = {{"CIRCLE", 256, kCircle, 12}};
}  // namespace

const CommandEntry& CommandAt(int index) {
  return kRows[index < 0 ? 0 : 0];
}
int FindCommand(std::string_view) {
  return -1;
}
