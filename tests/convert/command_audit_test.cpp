// The audit of every command the converters take: a statement with a text of its own in every slot
// (optional ones too, a repeating slot three times, and one argument past a last slot that does
// not repeat) is converted, and every text it gave must stand as written in what the statement
// wrote, or be named by the message of its changed point (or of its warning, whose copy of the
// statement may leave it out), or the statement's point is dropped or a warning whose line is all
// it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/review.h"
#include "convert/convert_file.h"
#include "source/command_listing.h"
#include "source/signature_notation.h"

namespace {

// A text of the statement that may be missing from its output without a changed point naming it.
struct AuditException {
  std::string_view keyword;
  std::string_view text;
  std::string_view reason;
};

// None today: every command's texts stand in its output or on record. A row names the command,
// the text (as SlotText writes it, or "(999)" for the one past the last slot) and why.
constexpr std::array<AuditException, 0> kExceptions{};

bool Excepted(std::string_view keyword, std::string_view text) {
  for (const AuditException& e : kExceptions) {
    if (e.keyword == keyword && e.text == text) return true;
  }
  return false;
}

// The text of slot `k` (0 the first) of class `kind_class`: unlike any other slot's and, for a
// numeric slot, unlike its printed value.
std::string SlotText(ArgClass kind_class, int k) {
  const std::string n = std::to_string(101 + k);
  switch (kind_class) {
    case kText:
      return "\"s" + n + "\"";
    case kWord:
      return "w" + n;
    case kName:
      return "n" + n;
    case kVariable:
      return "v" + n;
    case kItem:
      return "(" + n + ")";
    default:
      return k % 2 == 0 ? "(" + n + ")" : n + "*1";
  }
}

// The lines of `text` that are not empty.
int LinesWithText(std::string_view text) {
  int lines = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    lines += end > start;
    start = end + 1;
  }
  return lines;
}

struct AuditStatement {
  std::string source;              // the statement with its line end
  std::vector<std::string> texts;  // what each argument gave, the one past the last slot too
};

AuditStatement StatementOf(const ListedCommand& command) {
  AuditStatement s{command.keyword, {}};
  bool repeats = false;
  ExpandSignature(command.signature, [&](unsigned char kind) {
    const int times = (kind & kKindRepeats) ? 3 : 1;
    repeats = repeats || times > 1;
    for (int i = 0; i < times; ++i) {
      s.texts.push_back(SlotText(ClassOf(kind), static_cast<int>(s.texts.size())));
    }
  });
  if (!repeats) s.texts.push_back("(999)");
  for (size_t i = 0; i < s.texts.size(); ++i) s.source += (i == 0 ? " " : ", ") + s.texts[i];
  s.source += "\n";
  return s;
}

// What the last statement of `source` wrote and the point it got.
struct AuditedConversion {
  std::string written;  // its output lines, each with its line end
  ReviewKind kind = ReviewKind::kNone;
  std::string message;
  int points = 0;
};

AuditedConversion ConvertLast(const std::string& source) {
  ConverterState run;
  Writer out;
  const FileRecord record = ConvertFile(run, ConversionInputs{}, source, out);
  const int last = static_cast<int>(std::count(source.begin(), source.end(), '\n'));
  AuditedConversion c;
  size_t start = 0;
  for (int line = 1; line <= FinishedLines(out); ++line) {
    size_t end = out.buffer.find('\n', start) + 1;
    if (SourceLineOf(out, line) == last) c.written += out.buffer.substr(start, end - start);
    start = end;
  }
  for (const ReviewPoint& point : record.review) {
    if (point.source_line != last) continue;
    ++c.points;
    c.kind = point.kind;
    c.message = std::string(point.message);
  }
  return c;
}

// Each statement is converted alone, in an ordinate dimension group, and once more after itself
// in that group (an ORDDIM opens the group as BASEDIM and goes on as ADDBASEDIM).
constexpr std::string_view kContexts[] = {"", "SET collect, 1\n", "SET collect, 1\n*"};

TEST(CommandAudit, EveryTextOfEveryConvertedCommandIsInTheOutputOrOnRecord) {
  for (const ListedCommand& command : kCommandListing) {
    if (command.family == CommandFamily::kDropped) continue;
    const AuditStatement s = StatementOf(command);
    for (std::string_view context : kContexts) {
      std::string prelude(context);
      if (prelude.ends_with('*')) prelude.replace(prelude.size() - 1, 1, s.source);
      const AuditedConversion c = ConvertLast(prelude + s.source);
      const std::string where = prelude + s.source + "-> " + c.written;
      EXPECT_LE(c.points, 1) << where;
      EXPECT_NE(c.kind, ReviewKind::kNotConverted) << where;
      for (const std::string& text : s.texts) {
        if (c.written.find(text) != std::string::npos || Excepted(command.keyword, text)) continue;
        const bool named = c.message.find(text) != std::string::npos;
        if (c.kind == ReviewKind::kDropped || (c.kind == ReviewKind::kWarning && !named)) {
          // A dropped statement writes no line of its own, a warning only its one line.
          if (LinesWithText(c.written) != (c.kind == ReviewKind::kDropped ? 0 : 1)) {
            ADD_FAILURE() << command.keyword << " lost " << text << " and wrote more than its "
                          << ReviewKindName(c.kind) << " line:\n"
                          << where;
          }
          continue;
        }
        if ((c.kind != ReviewKind::kChanged && c.kind != ReviewKind::kWarning) || !named) {
          ADD_FAILURE() << command.keyword << " lost " << text << " with the point "
                        << (c.kind == ReviewKind::kNone ? "none" : ReviewKindName(c.kind)) << ": "
                        << c.message << "\n"
                        << where;
        }
      }
    }
  }
}

}  // namespace
