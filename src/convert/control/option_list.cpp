#include "convert/control/option_list.h"

#include <cstddef>
#include <string_view>

#include "convert/file_state.h"
#include "convert/control/control_output.h"

namespace {

constexpr char kOptionEcho[] = ",%s";
constexpr char kOpenOptions[] = ", \"%s";
constexpr char kNextOption[] = "|%s";
constexpr char kEmptyOption[] = "|";
constexpr char kMenuCopy[] = "REM %s %s";

using OptionText = std::array<char, kOptionSlotCapacity>;

// An option's text without its first and last character (the quotes of its literal). A text cut
// to its slot may end inside an escape sequence; a backslash left without its partner is dropped,
// so that it cannot escape the quote or bar written after it.
OptionText InnerText(const OptionText& slot) {
  std::string_view text(slot.data());
  OptionText inner{};
  if (text.size() <= 2) return inner;
  std::string_view kept = text.substr(1, text.size() - 2);
  std::size_t backslashes = 0;
  while (backslashes < kept.size() && kept[kept.size() - 1 - backslashes] == '\\') ++backslashes;
  if (backslashes % 2 != 0) kept.remove_suffix(1);
  kept.copy(inner.data(), inner.size() - 1);
  return inner;
}

}  // namespace

OptionKinds OptionKindsAt(const ArgumentStack& args, int first) {
  OptionKinds kinds{};
  for (int i = 0; i < kOptionSlotCount; ++i) kinds[i] = ArgumentKind(args, first + i);
  return kinds;
}

int CollectOptionSlots(FileState& file) {
  OptionState& options = file.run.options;
  options.count = 0;
  int taken = 0;
  for (; taken < kOptionSlotCount; ++taken) {
    const ArgumentRecord& record = PeekRecord(file.args);
    if (record.status != kRecordArgument) break;
    CopyIntoSlot(options.slots[taken], record.text.data());
    Write(file.out, kOptionEcho, record.text.data());
    if (record.text[0] != '\0') ++options.count;
    TakeRecord(file.args);
  }
  return taken;
}

// The string opens before the first option given; an omitted option between two given ones keeps
// its place as an empty entry, and omitted options at the end leave nothing behind. Every option
// given counts as written, even one whose inner text is empty.
int WriteOptionString(FileState& file, const OptionKinds& kinds) {
  const OptionState& options = file.run.options;
  bool open = false;
  int written = 0;
  for (int i = 0; i < kOptionSlotCount; ++i) {
    if (ArgumentGiven(kinds[i])) {
      Write(file.out, open ? kNextOption : kOpenOptions, InnerText(options.slots[i]).data());
      open = true;
      ++written;
    } else if (open && options.count > written) {
      WriteText(file.out, kEmptyOption);
    }
  }
  if (open) WriteText(file.out, kQuote);
  return kOptionSlotCount;
}

int ConvertGetMenu(FileState& file, const char* keyword) {
  const char* title = TakeText(file.args);
  Write(file.out, kMenuCopy, keyword, title);
  CollectOptionSlots(file);
  const char* second_integer = "";
  for (int i = 0; i < 2 && PeekRecord(file.args).status == kRecordArgument; ++i) {
    const char* text = TakeText(file.args);
    Write(file.out, kOptionEcho, text);
    if (i == 1) second_integer = text;
  }
  WriteText(file.out, kLineEnd);
  Write(file.out, kKeywordOne, keyword, title);
  WriteOptionString(file, OptionKindsAt(file.args, 1));
  // With the second integer given, the new form ends in an empty argument.
  if (second_integer[0] != '\0') WriteNextArgument(file.out, TakeText(file.args));
  WriteText(file.out, kLineEnd);
  return 0;
}
