#include "source/collector.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/ascii.h"
#include "expr/evaluator.h"
#include "source/reader.h"

namespace {

constexpr int kGatherLimit = kStatementTextSize - 1;  // 3900 bytes of argument text
constexpr int kRecordTextLimit = kArgumentTextCapacity - 1;

enum class ArgumentEnd { kComma, kLineEnd, kInputEnd, kTextFull, kParenthesis };

// One argument as gathered: the decoded text in the StatementText and, for a string literal, the
// form in which it was written (in double quotes) for the record's text.
struct GatheredArgument {
  int length = 0;
  bool literal = false;
  bool failed = false;
  int depth = 0;
  ArgumentEnd end = ArgumentEnd::kInputEnd;
  std::array<char, kArgumentTextCapacity> written;  // the first `written_length` bytes
  int written_length = 0;
  bool written_too_long = false;
};

// The reading of one statement's arguments: the source, the StatementText each argument is
// gathered in, and the argument in hand.
struct Collection {
  SourceReader& source;
  StatementText& text;
  GatheredArgument arg;  // its `written` bytes are left as they are until an argument needs them
  int last_char = 0;     // the last character the collector read
  // An expression is evaluated where it was gathered, and the translator may cut it: the record
  // that holds it as gathered, from which the text is put back once the collection ends.
  const ArgumentRecord* evaluated = nullptr;

  Collection(SourceReader& reader, StatementText& gathered) : source(reader), text(gathered) {}
  // The StatementText holds the last argument as it was gathered.
  ~Collection() {
    if (evaluated && arg.length <= kRecordTextLimit)
      std::memcpy(text.data(), evaluated->text.data(), static_cast<size_t>(arg.length) + 1);
  }
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;
};

int Next(Collection& co) {
  co.last_char = GetSourceChar(co.source);
  return co.last_char;
}
void Unget(Collection& co, int c) {
  UngetSourceChar(co.source, c);
}

// Letters, digits, punctuation marks and the bytes above 127: the characters an argument keeps.
constexpr bool IsVisible(int c) {
  return c > ' ' && c != 127;
}
// The classes read as expressions, whose values the translator computes.
bool IsNumeric(ArgClass kind_class) {
  return kind_class == kInteger || kind_class == kSecondInteger || kind_class == kShortReal ||
         kind_class == kReal;
}

// Appends to the decoded text; false when the 3900 bytes are used up.
bool Keep(Collection& co, int c) {
  co.text[co.arg.length++] = static_cast<char>(c);
  co.text[co.arg.length] = '\0';
  return co.arg.length < kGatherLimit;
}

void KeepWritten(GatheredArgument& arg, std::string_view text) {
  for (char c : text) {
    if (arg.written_length >= kRecordTextLimit) {
      arg.written_too_long = true;
      return;
    }
    arg.written[arg.written_length++] = c;
  }
}

// The bytes an argument outside a string literal keeps as they come, whatever it counts: visible
// ones and blanks, but not the comma and the parentheses, which may end it, nor the backslash and
// the carriage return, which the reader folds, nor the line feed.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0; c < 256; ++c) {
    plain[c] = (c == ' ' || IsVisible(c)) && c != ',' && c != '(' && c != ')' && c != '\\' &&
               c != '\r' && c != '\n';
  }
  return plain;
}();

// Text outside a string literal: up to a comma (at depth 0 for a class that counts parentheses),
// the line end, the end of input or 3900 bytes. Unquoted arguments lose their tabs and other
// control characters; blanks stay.
void GatherPlain(Collection& co, int c, bool counting) {
  GatheredArgument& arg = co.arg;
  char* text = co.text.data();
  int length = arg.length;
  int depth = arg.depth;
  ArgumentEnd end;
  // The source's position is kept here while plain bytes are read (as GetSourceChar reads them);
  // the reader takes it back for everything else.
  SourceReader& source = co.source;
  const char* data = source.data.data();
  const size_t size = source.data.size();
  size_t pos = source.pos;
  auto next = [&]() -> int {
    if (source.pushback[0] == 0 && pos < size && data[pos] != '\\' && data[pos] != '\r') {
      return static_cast<unsigned char>(data[pos++]);
    }
    source.pos = pos;
    int folded = GetSourceCharFolding(source);
    pos = source.pos;
    return folded;
  };
  for (;; c = next()) {
    if (c == -1) {
      end = ArgumentEnd::kInputEnd;
      break;
    }
    if (c == '\n') {
      end = ArgumentEnd::kLineEnd;
      break;
    }
    if (c == ',' && (!counting || depth == 0)) {
      end = ArgumentEnd::kComma;
      break;
    }
    if (c != ' ' && !IsVisible(c)) continue;
    text[length++] = static_cast<char>(c);
    bool room = length < kGatherLimit;
    if (counting && c == '(') ++depth;
    if (counting && c == ')' && --depth < 0) {
      end = ArgumentEnd::kParenthesis;
      break;
    }
    if (!room) {
      end = ArgumentEnd::kTextFull;
      break;
    }
    // The plain bytes that follow are kept in a row; the one after them is read as above.
    if (source.pushback[0] != 0) continue;
    while (pos < size && kPlainBytes[static_cast<unsigned char>(data[pos])]) {
      c = static_cast<unsigned char>(data[pos++]);
      text[length++] = static_cast<char>(c);
      if (length >= kGatherLimit) break;
    }
    if (length >= kGatherLimit) {
      end = ArgumentEnd::kTextFull;
      break;
    }
  }
  source.pos = pos;
  co.last_char = c;
  text[length] = '\0';
  arg.length = length;
  arg.depth = depth;
  arg.end = end;
}

// The escape after a backslash inside a string literal: keeps the decoded character and the
// escape as written. A backslash before fewer than three octal digits stands for its first
// digit; the digits after it are read again as ordinary characters.
bool GatherEscape(Collection& co) {
  int c = Next(co);
  char escape[5] = {'\\', 0, 0, 0, 0};
  int value = c;
  switch (c) {
    case -1:
      Unget(co, -1);
      KeepWritten(co.arg, "\\");
      return Keep(co, '\\');
    case 'b':
      value = 8;
      break;
    case 'f':
      value = 12;
      break;
    case 'n':
      value = 10;
      break;
    case 'r':
      value = 13;
      break;
    case 't':
      value = 9;
      break;
    default:
      break;
  }
  escape[1] = static_cast<char>(c);
  if (IsOctalDigit(c)) {
    int c2 = Next(co);
    if (IsOctalDigit(c2)) {
      int c3 = Next(co);
      if (IsOctalDigit(c3)) {
        value = ((c - '0') * 64 + (c2 - '0') * 8 + (c3 - '0')) & 0xff;
        escape[2] = static_cast<char>(c2);
        escape[3] = static_cast<char>(c3);
      } else {
        Unget(co, c3);
        Unget(co, c2);
      }
    } else {
      Unget(co, c2);
    }
  }
  KeepWritten(co.arg, escape);
  return Keep(co, value);
}

// A string literal after its opening quote. It ends at its own quote character; after that only
// blanks and control characters may stand before the comma or the line end. A literal that never
// closes ends at the end of input or after 3900 bytes, and the statement fails.
void GatherLiteral(Collection& co, int quote) {
  GatheredArgument& arg = co.arg;
  arg.literal = true;
  KeepWritten(arg, "\"");
  for (;;) {
    int c = Next(co);
    if (c == -1) {
      arg.failed = true;
      return;
    }
    if (c == quote) break;
    bool room;
    if (c == '\\') {
      room = GatherEscape(co);
    } else {
      char ch = static_cast<char>(c);
      KeepWritten(arg, c == '"' ? std::string_view("\\\"") : std::string_view(&ch, 1));
      room = Keep(co, c);
    }
    if (!room) {
      arg.failed = true;
      return;
    }
  }
  KeepWritten(arg, "\"");
  for (;;) {
    int c = Next(co);
    if (c == -1 || c == '\n' || c == ',') {
      arg.end = c == ','  ? ArgumentEnd::kComma
                : c == -1 ? ArgumentEnd::kInputEnd
                          : ArgumentEnd::kLineEnd;
      return;
    }
    if (IsVisible(c)) {
      arg.failed = true;
      return;
    }
  }
}

// Skips the blanks and tabs in front of the argument and gathers it; the class it is stored by:
// `kind_class`, or kText when a kItem slot receives a string literal.
ArgClass GatherArgument(Collection& co, ArgClass kind_class) {
  // A fresh argument; the bytes of `written` past its length are never read.
  GatheredArgument& arg = co.arg;
  arg.length = 0;
  arg.literal = false;
  arg.failed = false;
  arg.depth = 0;
  arg.end = ArgumentEnd::kInputEnd;
  arg.written_length = 0;
  arg.written_too_long = false;
  co.evaluated = nullptr;
  co.text[0] = '\0';
  // Both tests are made before reading: the class's byte is not read back, as a wider load, while
  // its store is still on its way.
  const bool counting = IsNumeric(kind_class) || kind_class == kItem;
  const bool literal_allowed = kind_class == kText || kind_class == kItem;
  int c = Next(co);
  while (c == ' ' || c == '\t') c = Next(co);
  if ((c == '"' || c == '`') && literal_allowed) {
    GatherLiteral(co, c);
    return kText;
  }
  GatherPlain(co, c, counting);
  return kind_class;
}

// The record's text, and how many of its bytes the statement's preparation must clear.
void SetText(ArgumentStack& args, int index, const char* text, int length) {
  ArgumentRecord& record = args.records[index];
  std::memcpy(record.text.data(), text, static_cast<size_t>(length));
  record.text[length] = '\0';
  args.text_used[index] = static_cast<uint8_t>(length + 1);
}

// Copies the decoded text below the area's high end; false when it does not fit.
bool CopyIntoArea(ArgumentStack& args, const char* text, int length, ArgumentRecord& record) {
  if (!args.area || args.area_high - (length + 1) < args.area_low) return false;
  args.area_high -= length + 1;
  char* copy = args.area + args.area_high;
  std::memcpy(copy, text, static_cast<size_t>(length));
  copy[length] = '\0';
  record.text_copy = copy;
  return true;
}

// Places a 64-bit real at the area's low end (at an address fit for a double).
bool PutRealIntoArea(ArgumentStack& args, double value, ArgumentRecord& record) {
  if (!args.area) return false;
  auto address = reinterpret_cast<uintptr_t>(args.area + args.area_low);
  int pad = static_cast<int>((alignof(double) - address % alignof(double)) % alignof(double));
  if (args.area_high - args.area_low - pad < 9) return false;
  args.area_low += pad;
  auto* real = reinterpret_cast<double*>(args.area + args.area_low);
  *real = value;
  args.area_low += static_cast<int>(sizeof(double));
  record.real_value = real;
  return true;
}

bool FitsInt32(double value) {
  return value > -2147483649.0 && value < 2147483648.0;
}

enum class Stored { kArgument, kEmpty, kFailed };

// Stores the gathered argument in `record` by its class, text copies and reals in the area of
// `args`, expressions evaluated by `eval`.
Stored StoreArgument(Collection& co, ArgumentStack& args, Evaluator& eval, ArgClass kind_class,
                     int index) {
  ArgumentRecord& record = args.records[index];
  const GatheredArgument& arg = co.arg;
  const char* text = co.text.data();
  if (arg.depth != 0) return Stored::kFailed;
  if (arg.literal) {
    if (arg.written_too_long) return Stored::kFailed;
    SetText(args, index, arg.written.data(), arg.written_length);
  } else {
    if (arg.length > kRecordTextLimit) return Stored::kFailed;
    SetText(args, index, text, arg.length);
  }
  record.status = kRecordArgument;
  if (arg.length == 0 && !arg.literal) return Stored::kEmpty;
  switch (kind_class) {
    case kText:
    case kWord:
    case kName:
    case kVariable:
    case kItem:
      if (!CopyIntoArea(args, text, arg.length, record)) return Stored::kFailed;
      return Stored::kArgument;
    case kInteger:
    case kSecondInteger:
    case kShortReal:
    case kReal: {
      co.evaluated = &record;
      // A value only known when the macro runs that faults while converting (a division by a
      // variable that is 0) gives 0 for its operation.
      const double* value = EvaluateText(eval, co.text.data(), ValueFaults::kZeroWhenVariable);
      if (!value) return Stored::kFailed;
      bool integer = kind_class == kInteger || kind_class == kSecondInteger;
      // A value that is no number ((r - 1) ^ 0.5 with r 0 while converting) is 0, as the
      // translator's own truncation makes it; values outside 32 bits fail.
      if (integer && !std::isnan(*value) && !FitsInt32(*value)) return Stored::kFailed;
      if (kind_class == kInteger) record.int_value = TruncateToInt32(*value);
      if (kind_class == kSecondInteger) record.int_value2 = TruncateToInt32(*value);
      if (kind_class == kShortReal) record.short_real = static_cast<float>(*value);
      if (kind_class == kReal && !PutRealIntoArea(args, *value, record)) return Stored::kFailed;
      return Stored::kArgument;
    }
  }
  return Stored::kFailed;  // a class the signatures do not use
}

// Moves the stack cursor to the next record and makes it blank (the records from `filled` on are
// blank already); false at the stack's end.
bool NextRecord(ArgumentStack& args) {
  if (args.cursor + 1 >= kArgumentRecordCapacity) return false;
  ++args.cursor;
  if (args.cursor < args.filled) args.records[args.cursor] = ArgumentRecord{};
  return true;
}

// Reads to the end of the line and readies the stack for the converter. `past_last`: what is read
// stands past the last slot, and its place is noted.
void Finish(Collection& co, ArgumentStack& args, bool past_last) {
  if (past_last) args.excess_begin = UnreadPosition(co.source);
  if (co.last_char != '\n') {
    for (int c = Next(co); c != '\n' && c != -1;) c = Next(co);
  }
  if (past_last) args.excess_end = UnreadPosition(co.source);
  args.gap_start = args.area ? args.area + args.area_low : nullptr;
  args.gap_size = args.area_high - args.area_low;
  args.cursor = 0;
  args.kind_cursor = 0;
}

}  // namespace

int CollectArguments(SourceReader& source, ArgumentStack& args, StatementText& text,
                     Evaluator& eval, int slot_count, const ArgKind* signature) {
  args.area_low = 0;
  args.area_high = kArgumentAreaHighEnd;
  text[0] = '\0';
  Collection co(source, text);
  args.excess_begin = args.excess_end = 0;
  bool reading = slot_count > 0;
  bool past_last = slot_count == 0;  // a command without slots takes nothing behind it
  int count = 0;
  for (int i = 0;; ++i) {
    if (i >= slot_count) {
      if (!reading) break;
      i = slot_count - 1;
    }
    ArgKind slot = signature[i];
    ArgClass kind_class = ClassOf(slot);
    bool optional = (slot & kKindOptional) != 0;
    bool repeating = (slot & kKindRepeats) != 0;
    if (args.kind_cursor < 0 || args.kind_cursor >= kArgumentKindCapacity) return kNotCollected;
    if (args.cursor < 1 || args.cursor >= kArgumentRecordCapacity) return kNotCollected;
    ArgKind& kind = args.kinds[args.kind_cursor];
    bool empty = true;
    if (reading) {
      kind_class = GatherArgument(co, kind_class);
      if (co.arg.failed) return kNotCollected;
      MarkRecordFilled(args, args.cursor);
      Stored stored = StoreArgument(co, args, eval, kind_class, args.cursor);
      if (stored == Stored::kFailed) return kNotCollected;
      empty = stored == Stored::kEmpty;
      if (co.arg.end != ArgumentEnd::kComma || (i == slot_count - 1 && !repeating)) {
        past_last = co.arg.end == ArgumentEnd::kComma;
        reading = false;
      }
      if (!empty) {
        kind = kind_class;
        if (!NextRecord(args)) return kNotCollected;
      } else if (repeating && !reading) {
        break;  // the empty record stays under the cursor
      } else if (!NextRecord(args)) {
        return kNotCollected;
      }
    } else if (repeating) {
      break;
    }
    if (empty) {
      if (!optional) return kNotCollected;
      kind = static_cast<ArgKind>(kind_class | kKindOptional);
    }
    ++count;
    ++args.kind_cursor;
    if (!reading) {
      // The slots left receive nothing: each is noted as omitted, up to a repeating one.
      for (int k = i + 1; k < slot_count; ++k) {
        ArgKind rest = signature[k];
        if (args.kind_cursor >= kArgumentKindCapacity) return kNotCollected;
        if ((rest & kKindRepeats) != 0) break;
        if ((rest & kKindOptional) == 0) return kNotCollected;
        args.kinds[args.kind_cursor++] = static_cast<ArgKind>(ClassOf(rest) | kKindOptional);
        ++count;
      }
      break;
    }
  }
  Finish(co, args, past_last);
  return count;
}
