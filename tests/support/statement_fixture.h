// Converts statements written as source text through the whole pipeline (reader, classifier,
// collector, dispatch and converter), so a converter that reads the wrong argument position or
// field for its command's real signature fails. The run-wide state carries from one statement to
// the next, as it does from one file to the next in a run. The review mark a statement leaves is
// read from the review point its file's record keeps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/review.h"
#include "base/writer.h"
#include "convert/convert_file.h"

// The review mark a converted statement left: its kind and what the user must do.
struct ReviewMark {
  ReviewKind kind = ReviewKind::kNone;
  std::string message;
  bool operator==(const ReviewMark&) const = default;
};

inline void PrintTo(ReviewKind kind, std::ostream* os) {
  *os << (kind == ReviewKind::kNone ? "none" : ReviewKindName(kind));
}

inline void PrintTo(const ReviewMark& mark, std::ostream* os) {
  PrintTo(mark.kind, os);
  *os << " \"" << mark.message << "\"";
}

// A source's converted text and the mark its last statement left in the writer.
struct ReviewedConversion {
  std::string converted;
  ReviewMark mark;
};

struct StatementFixture {
  ConverterState run;

  // The converted text of `source` (one statement or several, with their line ends).
  std::string Convert(std::string_view source) { return ConvertText(run, source); }

  // The conversion of `source` and the review point of its last statement, as the record keeps
  // it (kind none when the statement has none).
  ReviewedConversion ConvertForReview(std::string_view source) {
    Writer out;
    const FileRecord record = ConvertFile(run, ConversionInputs{}, source, out);
    if (record.review.empty() || record.review.back().source_line != LastStatementLine(source)) {
      return {out.buffer, {}};
    }
    const ReviewPoint& point = record.review.back();
    return {out.buffer, {point.kind, std::string(point.message)}};
  }

  // The line of the last statement of `source` (1 is the first).
  static int LastStatementLine(std::string_view source) {
    std::string_view text = source.substr(0, source.find_last_not_of("\r\n") + 1);
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  // The review mark of the one statement in `source`.
  ReviewMark ReviewOf(std::string_view source) { return ConvertForReview(source).mark; }
};

// One statement (or several) as it stands in a source, with its line ends, and its conversion.
struct ConversionCase {
  std::string_view source;
  std::string converted;
};

// Converts each case's source on its own, in a fresh run, and compares the converted text.
inline void CheckConversions(const std::vector<ConversionCase>& cases) {
  for (const ConversionCase& c : cases) {
    StatementFixture f;
    EXPECT_EQ(f.Convert(c.source), c.converted) << c.source;
  }
}

// One statement, without its line end, and the review mark its conversion leaves; an empty
// `message` checks the kind alone.
struct ReviewCase {
  std::string_view statement;
  ReviewKind kind;
  std::string_view message = {};
};

// Checks a mark against what the converted text holds: a tip block or a warning line needs a mark
// of its kind (or of one that comes first), a mark needs a message the user can read in a list
// (one line of plain ASCII, no trailing period), and no mark has no message.
inline void ExpectMarkFitsOutput(const ReviewedConversion& r, std::string_view statement) {
  const ReviewMark& mark = r.mark;
  if (r.converted.find("// CONVERSION TIP") != std::string::npos) {
    EXPECT_LE(mark.kind, ReviewKind::kTip) << statement;
  }
  if (r.converted.find("has NOT been implemented") != std::string::npos) {
    EXPECT_LE(mark.kind, ReviewKind::kWarning) << statement;
  }
  if (mark.kind == ReviewKind::kNone) {
    EXPECT_EQ(mark.message, "") << statement;
    return;
  }
  ASSERT_FALSE(mark.message.empty()) << statement;
  EXPECT_NE(mark.message.back(), '.') << statement;
  for (char c : mark.message)
    EXPECT_TRUE(c >= ' ' && c <= '~') << statement << ": " << mark.message;
}

// Converts each case's statement on its own, in a fresh run, and compares the mark it leaves.
inline void CheckReviewMarks(std::initializer_list<ReviewCase> cases) {
  for (const ReviewCase& c : cases) {
    StatementFixture f;
    const ReviewedConversion r = f.ConvertForReview(std::string(c.statement) + "\n");
    EXPECT_EQ(r.mark.kind, c.kind) << c.statement << " -> " << testing::PrintToString(r.mark);
    if (!c.message.empty()) {
      EXPECT_EQ(r.mark.message, c.message) << c.statement;
    }
    ExpectMarkFitsOutput(r, c.statement);
  }
}
