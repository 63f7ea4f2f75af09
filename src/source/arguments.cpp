#include "source/arguments.h"

#include <cstring>

namespace {
const ArgumentRecord kBlankRecord{};

// Makes a record blank, field by field (without a blank record built and copied).
void ClearRecord(ArgumentRecord& record) {
  std::memset(record.text.data(), 0, record.text.size());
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
  for (int i = 0; i < used; ++i) ClearRecord(args.records[i]);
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
