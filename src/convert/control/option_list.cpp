#include "convert/control/option_list.h"

#include <cstddef>
#include <string_view>

#include "base/writer.h"
#include "convert/control/control_output.h"

namespace {

constexpr Format kOptionEcho{",%s"};  // an option in the copy: its comma without a blank
constexpr Format kOpenOptions{", \"%s"};
constexpr Format kNextOption{"|%s"};
constexpr char kEmptyOption[] = "|";
constexpr char kGetMenuAdvice[] = "the menu options became one string: check the converted GETMENU";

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

void CollectOptionSlots(Writer& out, ArgumentStack& args, OptionState& options) {
  options.count = 0;
  for (int taken = 0; taken < kOptionSlotCount; ++taken) {
    const ArgumentRecord& record = PeekRecord(args);
    if (record.status != kRecordArgument) break;
    CopyIntoSlot(options.slots[taken], record.text.data());
    Write<kOptionEcho>(out, record.text.data());
    if (record.text[0] != '\0') ++options.count;
    TakeRecord(args);
  }
}

// The string opens before the first option given; an omitted option between two given ones keeps
// its place as an empty entry, and omitted options at the end leave nothing behind. Every option
// given counts as written, even one whose inner text is empty.
void WriteOptionString(Writer& out, const OptionState& options, const OptionKinds& kinds) {
  bool open = false;
  int written = 0;
  for (int i = 0; i < kOptionSlotCount; ++i) {
    if (ArgumentGiven(kinds[i])) {
      const OptionText inner = InnerText(options.slots[i]);
      if (open) {
        Write<kNextOption>(out, inner.data());
      } else {
        Write<kOpenOptions>(out, inner.data());
      }
      open = true;
      ++written;
    } else if (open && options.count > written) {
      WriteText(out, kEmptyOption);
    }
  }
  if (open) WriteText(out, kQuote);
}

// The copy of the old statement is a REM line, its options and trailing integers echoed; the new
// form ends its own line, so an empty line follows it: users' files have it.
void ConvertGetMenu(Writer& out, ArgumentStack& args, OptionState& options, const char* keyword) {
  const char* title = TakeText(args);
  WriteStatementAsRemark(out, kGetMenuAdvice, keyword, {title});
  CollectOptionSlots(out, args, options);
  const char* second_integer = "";
  for (int i = 0; i < 2 && PeekRecord(args).status == kRecordArgument; ++i) {
    const char* text = TakeText(args);
    Write<kOptionEcho>(out, text);
    if (i == 1) second_integer = text;
  }
  WriteText(out, kLineEnd);
  WriteStatement(out, keyword, {title});
  WriteOptionString(out, options, OptionKindsAt(args, 1));
  // With the second integer given, the new form ends in an empty argument.
  if (second_integer[0] != '\0') WriteNextArgument(out, TakeText(args));
  WriteText(out, kLineEnd);
}
