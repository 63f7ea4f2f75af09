// Fuzz target: the argument collector on the statements of one command. The input's first two
// bytes choose the command table's row; the rest is the text after the keyword, read line after
// line as statements of that command, as the classifier leaves each one. After every collection
// the count, the records, the kind bytes and the argument area are checked: nothing lies outside
// its record or the area, and a collected statement leaves the reader at a line's start.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "expr/evaluator.h"
#include "fuzz_checks.h"
#include "source/collector.h"
#include "source/command_table.h"

namespace {

bool Terminated(const char* text, size_t capacity) {
  return std::memchr(text, '\0', capacity) != nullptr;
}

// A text copy lies wholly between the area's high mark and its high end.
bool CopyInArea(const ArgumentStack& args, const char* copy) {
  const char* low = args.area + args.area_high;
  const char* end = args.area + kArgumentAreaHighEnd;
  return copy >= low && copy < end && std::memchr(copy, '\0', static_cast<size_t>(end - copy));
}

// A real lies wholly below the area's low mark.
bool RealInArea(const ArgumentStack& args, const double* real) {
  const char* at = reinterpret_cast<const char*>(real);
  return at >= args.area && at + sizeof(double) <= args.area + args.area_low;
}

void CheckCollected(const FileState& file, const CommandEntry& command, int count) {
  const ArgumentStack& args = file.args;
  Require(count == kNotCollected || (count >= 0 && count <= kArgumentKindCapacity),
          "the count is a slot count, or none");
  Require(Terminated(file.statement_text.data(), file.statement_text.size()),
          "the statement text is terminated");
  for (const ArgumentRecord& record : args.records) {
    Require(Terminated(record.text.data(), record.text.size()),
            "every record's text is terminated");
  }
  if (count == kNotCollected) return;
  bool repeats =
      command.slot_count > 0 && (command.signature[command.slot_count - 1] & kKindRepeats) != 0;
  Require(repeats ? count >= command.slot_count - 1 : count == command.slot_count,
          "every slot of the signature is processed");
  Require(args.cursor == 0 && args.kind_cursor == 0, "the cursors are back on their first place");
  Require(0 <= args.area_low && args.area_low <= args.area_high &&
              args.area_high <= kArgumentAreaHighEnd,
          "the area's marks stay in order");
  Require(args.gap_start == args.area + args.area_low &&
              args.gap_size == args.area_high - args.area_low,
          "the gap is what lies between the marks");
  for (int i = 0; i < count; ++i) {
    ArgKind kind = args.kinds[static_cast<size_t>(i)];
    ArgKind slot = command.signature[i < command.slot_count ? i : command.slot_count - 1];
    Require((kind & ~(kKindClassMask | kKindOptional)) == 0,
            "a kind byte holds a class and a flag");
    Require(ClassOf(kind) == ClassOf(slot) || (ClassOf(slot) == kItem && ClassOf(kind) == kText),
            "a kind byte keeps its slot's class");
    Require((kind & kKindOptional) == 0 || (slot & kKindOptional) != 0,
            "only an optional slot is omitted");
  }
  for (int r = 1; r < kArgumentRecordCapacity; ++r) {
    const ArgumentRecord& record = args.records[static_cast<size_t>(r)];
    if (record.status == kRecordBlank) break;
    Require(record.status == kRecordArgument, "a record holds an argument or is blank");
    Require(!record.text_copy || CopyInArea(args, record.text_copy),
            "a text copy lies in the area");
    Require(!record.real_value || RealInArea(args, record.real_value), "a real lies in the area");
  }
  const SourceReader& source = file.source;
  size_t unread = UnreadPosition(source);
  Require(unread >= source.data.size() || (unread > 0 && source.data[unread - 1] == '\n'),
          "a collected statement is read to its line's end");
}

// Reads on after a statement that could not be collected, where the statement loop reads on: past
// the line end of the last character read.
void SkipStatement(SourceReader& source) {
  size_t unread = UnreadPosition(source);
  size_t last = unread > source.word_start ? unread - 1 : source.word_start;
  SeekSource(source, static_cast<long>(StatementEnd(source, last)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int row = (data[0] | data[1] << 8) % kCommandCount;
  const CommandEntry& command = CommandAt(row);
  CheckedFile storage(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  FileState& file = *storage.file;
  for (;;) {
    size_t before = UnreadPosition(file.source);
    if (before >= file.source.data.size()) break;
    file.source.word_start = before;
    ResetArguments(file.args);
    std::strncpy(file.args.records[0].text.data(), command.keyword, kArgumentTextCapacity - 1);
    file.args.cursor = 1;
    int count = CollectArguments(file.source, file.args, file.statement_text, file.eval,
                                 command.slot_count, command.signature);
    CheckCollected(file, command, count);
    if (count == kNotCollected) SkipStatement(file.source);
    Require(UnreadPosition(file.source) > before, "every statement moves the reader on");
    PoolCheck(file.pools, nullptr);
  }
  return 0;
}
