#include "source/arguments.h"

#include <cstring>

namespace {
const ArgumentRecord kBlankRecord{};

// Makes a record blank, field by field, clearing only the bytes of its text that were written.
void ClearRecord(ArgumentRecord& record, size_t text_used) {
  // The bytes past `text_used` are clear already: most texts are cleared with a fill of a fixed
  // size, which costs less than one counted to the byte.
  if (text_used <= 32)
    std::memset(record.text.data(), 0, 32);
  else if (text_used <= 64)
    std::memset(record.text.data(), 0, 64);
  else
    std::memset(record.text.data(), 0, text_used);
  record.status = kRecordBlank;
  record.text_copy = nullptr;
  record.int_value = 0;
  record.int_value2 = 0;
  record.short_real = 0.0f;
  record.real_value = nullptr;
}
}  // namespace

void ResetArguments(ArgumentStack& args) {
  // The classifier writes the keyword into record 0 without moving `filled`.
  int used = args.filled > 1 ? args.filled : 1;
  if (used > kArgumentRecordCapacity) used = kArgumentRecordCapacity;
  // The keyword's text is a word the classifier copied in with its NUL padding: no byte after
  // its first NUL was written.
  ArgumentRecord& keyword = args.records[0];
  ClearRecord(keyword, strnlen(keyword.text.data(), keyword.text.size()));
  for (int i = 1; i < used; ++i) {
    ClearRecord(args.records[i], args.text_used[i]);
    args.text_used[i] = 0;
  }
  args.filled = 0;
  args.cursor = 0;
  args.kind_cursor = 0;
}

const ArgumentRecord& TakeRecord(ArgumentStack& args) {
  const ArgumentRecord& record = PeekRecord(args);
  if (args.cursor < kArgumentRecordCapacity) ++args.cursor;
  return record;
}

const ArgumentRecord& PeekRecord(const ArgumentStack& args) {
  if (args.cursor < 0 || args.cursor >= kArgumentRecordCapacity) return kBlankRecord;
  return args.records[args.cursor];
}

ArgKind ArgumentKind(const ArgumentStack& args, int position) {
  if (position < 0 || position >= kArgumentKindCapacity) return 0;
  return args.kinds[position];
}
