#include "source/arguments.h"

namespace {
const ArgumentRecord kBlankRecord{};
}

void ResetArguments(ArgumentStack& args) {
  for (ArgumentRecord& record : args.records) record = ArgumentRecord{};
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
