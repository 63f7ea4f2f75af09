/*
 * Runs the directive handlers one statement at a time over an in-memory source and checks the
 * outcome, the text written, what is left to read and the reason for a stop. Load has to come
 * first; Next and NextLabel then read the statement's first word, so a handler starts right behind
 * it. Source, output and labels carry over from call to call until the next Load, which is how the
 * label tests define one label after another.
 */
#include "source/directives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "base/writer.h"
#include "expr/evaluator.h"
#include "source/directive_table.h"
#include "source/reader.h"

namespace {

constexpr int kWordCapacity = 128;
constexpr StatementOutcome kDealt = StatementOutcome::kDealtWith;
constexpr StatementOutcome kEnded = StatementOutcome::kEnded;

// The parts of a file's conversion that the directives use, reading an in-memory source. The
// handlers evaluate nothing, so the translator has no SymbolTable.
class Directives : public ::testing::Test {
 protected:
  // A fresh source, label table, stop and output, reading `text`.
  void Load(std::string_view text) {
    stop_ = Stop{};
    out_ = Writer{};
    // A new table for each text, so labels from one case do not count as duplicates in the next.
    labels_ = std::make_unique<LabelTable>();
    // Copied before it is viewed: a reader left on the caller's text would dangle once a temporary
    // string is gone.
    bytes_ = text;
    LoadSource(source_, bytes_);
  }

  // Reads the next statement's first word as the classifier does and hands it to `handler`.
  StatementOutcome Next(DirectiveHandler handler) {
    char word[kWordCapacity] = {};
    EXPECT_EQ(ReadStatementWord(source_, out_, word, kWordCapacity), StatementWord::kWord);
    StatementInput in{source_, out_, text_, eval_, stop_};
    return handler(in, word);
  }
  StatementOutcome NextLabel() {
    char word[kWordCapacity] = {};
    EXPECT_EQ(ReadStatementWord(source_, out_, word, kWordCapacity), StatementWord::kWord);
    return DefineLabel(source_, out_, *labels_, stop_, word);
  }

  std::string Rest() {
    std::string rest;
    // The result stays an int until it has been compared with -1; as a char, a byte of 0xff could
    // pass for the end. This uses up the source, so nothing can be read after it.
    for (int c; (c = GetSourceChar(source_)) != -1;) rest.push_back(static_cast<char>(c));
    return rest;
  }

  // Why the conversion stopped, empty when it goes on or the text simply ended.
  std::string Reason() const { return StopReason(stop_); }

  std::string bytes_;  // the source, which the reader views
  SourceReader source_;
  Writer out_;
  StatementText text_{};
  Evaluator eval_;
  std::unique_ptr<LabelTable> labels_;
  Stop stop_;
};

struct HandlerCase {
  DirectiveHandler handler;
  std::string source;
  StatementOutcome result;
  std::string written;
  std::string rest;         // what the next statement reads
  std::string reason = "";  // why the conversion stopped
};

TEST_F(Directives, HandlersOnOneStatement) {
  // Longer than the handlers take in one go, to show where they stop. ON keeps 3900 characters
  // after its keyword: "X GOTO " is 7 of them, which leaves 3893 of the tail, and the remainder is
  // read as the next statement. A line marker skips 80.
  std::string long_tail(4000, 'A');
  const HandlerCase cases[] = {
      {HandleRem, "rem   a remark\nNEXT", kDealt, "rem a remark\n", "NEXT"},
      {HandleRem, "REM\nX", kDealt, "REM \n", "X"},
      {HandleRem, "REM a\\\nb\r\nc", kDealt, "REM ab\n", "c"},
      {HandleRem, "REM tail", kEnded, "REM tail", ""},
      {HandleOnGoto, "ON X GOTO P, Q\nN", kDealt, "ON X GOTO P, Q\n", "N"},
      {HandleOnGoto, "on x goto p\n", kDealt, "on x goto p\n", ""},
      {HandleOnGoto, "ON X\tGOTO P", kDealt, "ON X\tGOTO P", ""},
      {HandleOnGoto, "ON X GOSUB P\nN", kEnded, "", "N", "an ON statement without GOTO"},
      {HandleOnGoto, "on", kEnded, "on", ""},  // the text ends after the keyword: kept as read
      {HandleOnGoto, "ON X GOTO " + long_tail + "\n", kDealt,
       "ON X GOTO " + long_tail.substr(0, 3900 - 7), long_tail.substr(3900 - 7) + "\n"},
      {HandleLineMarker, "#LINE 12 \"a.tvs\"\n   X", kDealt, "", "   X"},
      {HandleLineMarker, "#line " + long_tail, kDealt, "", long_tail.substr(80)},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.source.substr(0, 40));
    Load(c.source);
    EXPECT_EQ(Next(c.handler), c.result);
    EXPECT_EQ(out_.buffer, c.written);
    EXPECT_EQ(Rest(), c.rest);
    EXPECT_EQ(Reason(), c.reason);
  }
}

TEST_F(Directives, LabelLinesAreWrittenLikeRemarks) {
  Load(":START   a remark\n:\n:Other\n");
  EXPECT_EQ(NextLabel(), kDealt);
  EXPECT_EQ(NextLabel(), kDealt);  // a lone colon defines nothing
  EXPECT_EQ(NextLabel(), kDealt);
  EXPECT_EQ(out_.buffer, ":START a remark\n: \n:Other \n");
  // Three lines but two labels, as the lone colon is written without being entered.
  EXPECT_EQ(labels_->count, 2);
  EXPECT_EQ(Reason(), "");
}

TEST_F(Directives, DuplicateLabelEndsTheFileWithItsName) {
  struct Case {
    const char* source;
    const char* written;
    const char* reported;
  } cases[] = {
      {":START\n:START\nREM\n", ":START \n:START \n", "the label START is defined twice"},
      {":Start\n:START x\nREM\n", ":Start \n:START x\n", "the label START is defined twice"},
      // Alike in their first 12 characters.
      {":ABCDEFGHIJKLMN\n:abcdefghijklXY\n", ":ABCDEFGHIJKLMN \n:abcdefghijklXY \n",
       "the label abcdefghijkl is defined twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Load(c.source);
    EXPECT_EQ(NextLabel(), kDealt);
    EXPECT_EQ(NextLabel(), kEnded);
    EXPECT_EQ(out_.buffer, c.written);
    // The name is reported as spelled the second time and cut to 12 characters.
    EXPECT_EQ(Reason(), c.reported);
    // The duplicate is not entered, though its line has been written.
    EXPECT_EQ(labels_->count, 1);
  }
}

TEST_F(Directives, FullLabelTableEndsTheFile) {
  std::string source;
  // One label more than fits, so the last one has to be refused.
  for (int i = 0; i <= kLabelCapacity; ++i) source += ":L" + std::to_string(i) + "\n";
  Load(source);
  for (int i = 0; i < kLabelCapacity; ++i) ASSERT_EQ(NextLabel(), kDealt) << i;
  EXPECT_EQ(NextLabel(), kEnded);
  EXPECT_EQ(Reason(), "the table of labels is full");
  EXPECT_EQ(labels_->count, kLabelCapacity);
  // L0 to L999 fill the table; the line of the refused L1000 is written as well.
  EXPECT_TRUE(out_.buffer.ends_with(":L999 \n:L1000 \n"));
}

TEST(FindNoCase, FirstPlaceIgnoringCase) {
  // In "aaab" the match fails at 0 and has to be tried again from 1. An empty pattern is found at
  // 0 in "abc", but nothing is found in an empty text, not even an empty pattern.
  struct Case {
    const char* text;
    const char* pattern;
    int place;
  } cases[] = {
      {"X GOTO P", " GOTO", 1},
      {"x goto p", " GOTO", 1},
      {"aaab", "AAB", 1},
      {"GOT", "GOTO", -1},
      {"", "x", -1},
      {"", "", -1},
      {"abc", "", 0},
      {"xGoTo", "gOtO", 1},
      {"a GOTO b GOTO", " goto", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindNoCase(c.text, c.pattern), c.place) << c.text;
}

}  // namespace
