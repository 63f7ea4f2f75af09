/*
 * Carries the later optional arguments of GETCUR through two passes. The first writes them into
 * the commented copy and saves their texts in the options; the second builds the new statement
 * from those texts. The first must run before the second, because it fills the slots and leaves
 * the cursor where the second goes on.
 */
#include "convert/control/cursor_args.h"

#include <cstdint>

#include "convert/control/control_output.h"
#include "convert/control/option_list.h"
#include "convert/int_argument.h"

namespace {

// Argument positions of GETCUR (0 is the prompt).
constexpr int kFirstSaved = 3;
constexpr int kLastSaved = 7;
constexpr int kFirstOption = 8;
constexpr int kFirstTrailing = 17;
constexpr int kSecondTrailing = 18;
constexpr int kTrailingSaved = 5;  // SavedCursorArgs text 6

}  // namespace

void WriteCursorComment(Writer& out, ArgumentStack& args, OptionState& options) {
  for (int position = kFirstSaved; position <= kLastSaved; ++position) {
    const ArgumentRecord& record = TakeArgumentRecord(args);
    if (!ArgumentGiven(ArgumentKind(args, position))) continue;
    // Position 3 goes to slot 0 and position 7 to slot 4; the comment gets the whole text even
    // where the slot cuts it.
    CopyIntoSlot(options.saved_cursor_args[position - kFirstSaved], record.text.data());
    WriteNextArgument(out, record.text.data());
  }
  CollectOptionSlots(out, args, options);

  const ArgKind first_kind = ArgumentKind(args, kFirstTrailing);
  const ArgKind second_kind = ArgumentKind(args, kSecondTrailing);
  const ArgumentRecord& first = PeekRecord(args);
  TakeIntArgument(args, first_kind, 1, INT32_MAX);
  if (ArgumentGiven(first_kind)) {
    WriteNextArgument(out, first.text.data());
  } else {
    TakeArgumentRecord(args);  // an empty place between two commas
    if (ArgumentGiven(second_kind)) WriteEmptyPlaces(out, 1);
  }
  const ArgumentRecord& second = PeekRecord(args);
  if (ArgumentGiven(second_kind)) {
    CopyIntoSlot(options.saved_cursor_args[kTrailingSaved], second.text.data());
    WriteNextArgument(out, second.text.data());
  }
}

void WriteCursorStatement(Writer& out, ArgumentStack& args, const OptionState& options) {
  // The kinds are looked up by position, so a slot this statement did not fill, perhaps holding an
  // earlier text, is not written.
  for (int position = kFirstSaved; position <= kLastSaved; ++position) {
    if (ArgumentGiven(ArgumentKind(args, position)))
      WriteNextArgument(out, options.saved_cursor_args[position - kFirstSaved].data());
  }
  WriteOptionString(out, options, OptionKindsAt(args, kFirstOption));
  if (TakeRecord(args).int_value != 0)
    WriteNextArgument(out, options.saved_cursor_args[kTrailingSaved].data());
}
