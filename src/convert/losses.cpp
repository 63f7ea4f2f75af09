/*
 * Notes what a converted statement loses and later puts the losses into words. The Mark functions
 * find the argument's record and note a kind, a record index and perhaps a detail, but no
 * sentence. ChangedMessage then reads the argument texts back through those indexes and builds one
 * message in the record's store. It therefore has to run while the argument records and the source
 * still hold the same statement.
 */
#include "convert/losses.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/ascii.h"
#include "base/writer.h"
#include "convert/file_record.h"
#include "convert/statement_output.h"

namespace {

// The record index a loss past the last slot is noted with: it comes after every argument.
constexpr int kPastLastRecord = kArgumentRecordCapacity;

// A loss in words: `lead`, the argument's text, `middle`, the detail, `tail`.
struct LossWords {
  std::string_view lead;
  std::string_view middle;
  std::string_view tail;
};

// Indexed by LossKind.
constexpr std::array<LossWords, 6> kLossWords = {{
    /* kFirstAttribute */ {"the first attribute ", " was replaced by 0, the default matrix", ""},
    /* kPastLastSlot   */ {"", ", past the last argument ", " takes, was left out"},
    /* kNotTaken       */ {"", ", an argument ", " does not take, was left out"},
    /* kLeftOut        */ {"", " was left out", ""},
    /* kAsValue        */ {"", " was written as its value ", ", its value while converting"},
    /* kReplacedBy     */ {"", " was replaced by ", ""},
}};
// This catches a kind added without its words, but not rows in the wrong order.
static_assert(static_cast<int>(LossKind::kReplacedBy) + 1 == kLossWords.size());
constexpr std::string_view kLossSeparator = "; ";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
  return text;
}

// True for a number literal whose value is 0 ("0", "0.0", "+0", "0e5", "00").
bool IsZeroLiteral(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  // At least one 0 must be seen, so an empty text, a lone sign or a lone point is not a zero.
  bool digit = false;
  size_t i = 0;
  for (; i < text.size() && (text[i] == '0' || text[i] == '.'); ++i) digit |= text[i] == '0';
  if (!digit) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent = i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i;
    // An exponent needs digits: "0e5" is a zero, "0e" is not.
    if (i == exponent) return false;
  }
  // Any leftover character rules the text out, as the 5 in "0.5" does, and so does a second point,
  // as in "0.0.0".
  return i == text.size() && std::count(text.begin(), text.end(), '.') <= 1;
}

// The value of `text` when it is a decimal number literal and nothing else.
std::optional<double> NumberLiteral(std::string_view text) {
  text = Trimmed(text);
  // At most 63 characters leave room for the final zero byte that strtod needs. The character set
  // keeps out forms that strtod would accept, such as "inf", "nan" and "0x10".
  if (text.empty() || text.size() > 63 ||
      text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
    return std::nullopt;
  }
  std::array<char, 64> copy{};
  text.copy(copy.data(), text.size());
  char* end = nullptr;
  double value = std::strtod(copy.data(), &end);
  // An expression is no literal: for "2+3" strtod stops at the plus sign, so there is no value.
  if (end != copy.data() + text.size()) return std::nullopt;
  return value;
}

// True when `text` is a number literal that reads as the same number as `written`.
bool SameNumber(std::string_view text, std::string_view written) {
  std::optional<double> given = NumberLiteral(text);
  std::optional<double> shown = NumberLiteral(written);
  return given && shown && *given == *shown;
}

// The words of `loss` and the argument's text.
struct LossText {
  const LossWords* words;
  std::string_view text;
  std::string_view detail;
};

LossText TextOf(const Loss& loss, const ArgumentStack& args, std::string_view source) {
  LossText out{&kLossWords[static_cast<size_t>(loss.kind)], {}, loss.detail.data()};
  // These two kinds belong to no single record: their text comes from the source, and the detail
  // is the text of record 0.
  if (loss.kind == LossKind::kPastLastSlot || loss.kind == LossKind::kNotTaken) {
    out.text = TextPastLastSlot(args, source);
    out.detail = args.records[0].text.data();
  } else if (loss.record < kArgumentRecordCapacity) {
    out.text = args.records[loss.record].text.data();
  }
  return out;
}

// Must count the same five pieces that ChangedMessage appends, since the message's room is taken
// from this size.
size_t SizeOf(const LossText& loss) {
  return loss.words->lead.size() + loss.text.size() + loss.words->middle.size() +
         loss.detail.size() + loss.words->tail.size();
}

char* Append(char* to, std::string_view piece) {
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (!piece.empty()) std::memcpy(to, piece.data(), piece.size());
  return to + piece.size();
}

}  // namespace

void MarkTextLoss(Writer& out, const ArgumentStack& args, const char* text, LossKind kind,
                  std::string_view detail) {
  // The argument is found by its address, not its content, so two arguments that both read "5"
  // stay apart. `text` must point into `args`; a copy of the text would match no record and note
  // nothing. Record 0 is passed over.
  for (int i = 1; i < kArgumentRecordCapacity; ++i) {
    if (args.records[i].text.data() == text) {
      MarkLoss(out, kind, i, detail);
      return;
    }
  }
}

void MarkLeftOut(Writer& out, const ArgumentStack& args, const char* text) {
  if (text[0] != '\0') MarkTextLoss(out, args, text, LossKind::kLeftOut);
}

void MarkLeftOutUnlessZero(Writer& out, const ArgumentStack& args, const char* text) {
  if (!IsZeroLiteral(text)) MarkLeftOut(out, args, text);
}

void MarkRestLeftOut(Writer& out, ArgumentStack& args) {
  while (PeekRecord(args).status == kRecordArgument) MarkLeftOut(out, args, TakeText(args));
}

void MarkWrittenAsValue(Writer& out, const ArgumentStack& args, const char* text,
                        std::string_view value) {
  // A loss is noted only when the reader would see a different number: "5.0" written as 5 is none,
  // while "2+3" written as 5 is one, because the expression is gone.
  if (text[0] != '\0' && text != value && !SameNumber(text, value)) {
    MarkTextLoss(out, args, text, LossKind::kAsValue, value);
  }
}

void MarkWrittenAsValue(Writer& out, const ArgumentStack& args, const char* text, int32_t value) {
  // The temporary text lives until the end of this statement, so the view made from it is good
  // during the call.
  MarkWrittenAsValue(out, args, text, IntegerAsText(value).data());
}

void MarkReplaced(Writer& out, const ArgumentStack& args, const char* text, std::string_view by) {
  if (text[0] != '\0' && text != by) MarkTextLoss(out, args, text, LossKind::kReplacedBy, by);
}

void MarkFirstAttribute(Writer& out, const ArgumentStack& args, const char* text) {
  if (text[0] == '\0' || IsZeroLiteral(text)) return;
  MarkTextLoss(out, args, text, LossKind::kFirstAttribute);
}

std::string_view TextPastLastSlot(const ArgumentStack& args, std::string_view source) {
  // An empty or reversed range, or one that ends beyond the source, counts as no excess text.
  if (args.excess_end <= args.excess_begin || args.excess_end > source.size()) return {};
  return Trimmed(source.substr(args.excess_begin, args.excess_end - args.excess_begin));
}

void MarkTextPastLastSlot(Writer& out, const ArgumentStack& args, std::string_view source,
                          int slot_count) {
  if (TextPastLastSlot(args, source).empty()) return;
  MarkLoss(out, slot_count == 0 ? LossKind::kNotTaken : LossKind::kPastLastSlot, kPastLastRecord);
}

std::string_view ChangedMessage(StatementStore& store, const StatementLosses& losses,
                                const ArgumentStack& args, std::string_view source,
                                const char* advice) {
  // The count can exceed the capacity, so only the stored items are read.
  int kept = std::min(losses.count, kLossCapacity);
  // The losses in the order of their arguments; those of one argument in the order noted.
  std::array<uint8_t, kLossCapacity> order{};
  for (int i = 0; i < kept; ++i) {
    int at = i;
    // The strict comparison keeps losses of one argument in the order noted: records 3, 1, 3 give
    // the order 1, 0, 2.
    while (at > 0 && losses.items[order[at - 1]].record > losses.items[i].record) {
      order[at] = order[at - 1];
      --at;
    }
    order[at] = static_cast<uint8_t>(i);
  }
  std::string_view advice_text = advice ? std::string_view(advice) : std::string_view();
  size_t size = advice_text.empty() ? 0 : kLossSeparator.size() + advice_text.size();
  for (int i = 0; i < kept; ++i) {
    size +=
        SizeOf(TextOf(losses.items[order[i]], args, source)) + (i > 0 ? kLossSeparator.size() : 0);
  }
  // The room has exactly the size summed above, so the loop below must append the same pieces and
  // separators that were counted.
  char* const start = StoreRoom(store, size);
  char* to = start;
  for (int i = 0; i < kept; ++i) {
    LossText loss = TextOf(losses.items[order[i]], args, source);
    if (i > 0) to = Append(to, kLossSeparator);
    to = Append(Append(Append(Append(Append(to, loss.words->lead), loss.text), loss.words->middle),
                       loss.detail),
                loss.words->tail);
  }
  if (!advice_text.empty()) to = Append(Append(to, kLossSeparator), advice_text);
  // The message is one line: a line joined by a backslash, or a tab in a literal, reads as a blank.
  for (char* at = start; at < to; ++at) {
    // Without the cast, bytes from 128 up would be negative where char is signed, and letters
    // outside ASCII would turn into blanks.
    if (static_cast<unsigned char>(*at) < ' ') *at = ' ';
  }
  return {start, static_cast<size_t>(to - start)};
}
