#include "source/classifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>

#include "source/collector.h"
#include "source/command_table.h"
#include "source/directive_table.h"
#include "source/memory_source.h"

namespace {

struct Source : MemorySource {
  using MemorySource::MemorySource;
  Classified Classify() {
    StatementInput in = Input();
    return ClassifyStatement(in, file->args, file->labels, file->interrupt);
  }
  StatementOutcome Outcome() { return Classify().outcome; }
  // The row of the command the next statement is, -1 when it is none.
  int Row() {
    Classified statement = Classify();
    return statement.outcome == StatementOutcome::kCommand ? statement.row : -1;
  }
  std::string Keyword() const { return file->args.records[0].text.data(); }
};

}  // namespace

TEST(Classifier, ExpressionStatementsAreWrittenBackAsRead) {
  struct Case {
    const char* source;
    const char* written;
  } cases[] = {
      {"X = 1\nN", "X = 1\n"},
      {"  X    =    1\nN", "  X =    1\n"},  // one blank after the word
      {"X\t[2] = 1\nN", "X [2] = 1\n"},
      {"LINE = 5\nN", "LINE = 5\n"},  // a keyword followed by "=" is no command
      {"A+B\nN", "A+B\n"},
      {"(1)\nN", "(1)\n"},
      {"\"q\" x\nN", "\"q\" x\n"},
      {"\tFOO\nN", "\tFOO \n"},  // a word that names nothing gets one blank
      {"FOO  bar  baz\nN", "FOO bar  baz\n"},
      {"#PRAGMA x\nN", "#PRAGMA x\n"},
  };
  for (const Case& c : cases) {
    Source s(c.source);
    EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith) << c.source;
    EXPECT_EQ(s.out.buffer, c.written) << c.source;
    EXPECT_EQ(s.Rest(), "N") << c.source;
  }
}

// A first word longer than the word buffer is no keyword: nothing of it is lost, and no blank is
// put in where the buffer ended.
TEST(Classifier, WordLongerThanItsBufferIsCopiedWhole) {
  const std::string long_word = "GET" + std::string(124, 'O') + "ENTMSETATTR";
  for (const std::string& line :
       {long_word + " 1, 2, 3.5\n", long_word + "[1] = 2\n", long_word + " = 1\n"}) {
    Source s(line + "N");
    EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith) << line;
    EXPECT_EQ(s.out.buffer, line);
    EXPECT_EQ(s.Rest(), "N") << line;
  }
}

TEST(Classifier, VerdictDecidesOnlyTheLastLineEnd) {
  struct Case {
    const char* source;
    const char* written;
  } cases[] = {
      {"12", "12"},  // accepted: as read
      {"X = 1", "X = 1"},
      {"1+\n", "1+\n"},  // rejected: with one line end
      {"1+", "1+\n"},
  };
  for (const Case& c : cases) {
    Source s(c.source);
    EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith) << c.source;
    EXPECT_EQ(s.out.buffer, c.written) << c.source;
  }
}

// What follows a byte 0 is no text the translator sees, but it is the user's: a statement is
// written back whole, accepted or rejected.
TEST(Classifier, BytesAfterAByte0AreWrittenBack) {
  using namespace std::string_literals;
  for (const std::string& line : {"x = 1\0 tail\n"s, "x = (1\0 tail\n"s, "FOO(\0 tail\n"s}) {
    Source s(line + "N");
    s.Classify();
    EXPECT_EQ(s.out.buffer, line);
    EXPECT_EQ(s.Rest(), "N");
  }
}

TEST(Classifier, AssignmentsServeTheStatementsThatFollow) {
  Source s("n = 3\nINT t[n]\n");
  EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith);
  EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith);
  int count = 0;
  EXPECT_EQ(LoadVariable(s.file->symbols, "t", &count), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(s.out.buffer, "n = 3\nINT t[n]\n");
}

TEST(Classifier, LongStatementEndsAfter3900Characters) {
  std::string line = "1" + std::string(3999, '+') + "\n";
  Source s(line);
  EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith);
  EXPECT_TRUE(s.out.buffer == line.substr(0, 3900) + "\n") << s.out.buffer.size();
  EXPECT_TRUE(s.Rest() == line.substr(3900));
}

TEST(Classifier, CommandKeywordInAnyCase) {
  Source s("   circle 0,0,0,5\n");
  int row = s.Row();
  ASSERT_GE(row, 0);
  EXPECT_STREQ(CommandAt(row).keyword, "CIRCLE");
  EXPECT_EQ(s.Keyword(), "circle");
  EXPECT_EQ(s.file->args.records[0].status, kRecordBlank);
  EXPECT_EQ(s.file->args.cursor, 1);
  EXPECT_EQ(s.out.buffer, "   ");
  EXPECT_EQ(s.Rest(), "0,0,0,5\n");
}

// Whatever the statement before left in the records (arguments, text copies, a collection that
// failed half-way), the next command finds every record after its keyword blank.
TEST(Classifier, PreparesAFreshArgumentState) {
  const std::string earlier[] = {
      "LINE 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13\n",
      "NOTE 1, 2, \"text\", 0.5, , , 3\n",
      "LINE 1, 2, (3\n",
      std::string("GETPOS \"a\0b\", 1\n", 16),  // a zero byte inside a text, kept as written
      "SET many, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20\n",
  };
  for (const std::string& first : earlier) {
    Source s(first + "EXIT\n");
    int row = s.Row();
    ASSERT_GE(row, 0) << first;
    const CommandEntry& entry = CommandAt(row);
    CollectArguments(s.file->source, s.file->args, s.file->statement_text, s.file->eval,
                     entry.slot_count, entry.signature);
    SeekSource(s.file->source, static_cast<long>(first.size()));
    ASSERT_GE(s.Row(), 0) << first;
    EXPECT_EQ(s.Keyword(), "EXIT");
    EXPECT_EQ(s.file->args.cursor, 1);
    EXPECT_EQ(s.file->args.kind_cursor, 0);
    for (int i = 0; i < kArgumentRecordCapacity; ++i) {
      const ArgumentRecord& record = s.file->args.records[i];
      EXPECT_EQ(record.status, kRecordBlank) << first << " record " << i;
      // Every byte of the text is zero, after the keyword in record 0.
      size_t kept = i == 0 ? std::strlen(record.text.data()) : 0;
      EXPECT_TRUE(std::all_of(record.text.begin() + kept, record.text.end(),
                              [](char c) { return c == '\0'; }))
          << first << " record " << i;
      EXPECT_EQ(record.text_copy, nullptr) << first << " record " << i;
      EXPECT_EQ(record.real_value, nullptr) << first << " record " << i;
      EXPECT_EQ(record.int_value | record.int_value2, 0) << first << " record " << i;
      EXPECT_EQ(record.short_real, 0.0f) << first << " record " << i;
    }
  }
}

TEST(Classifier, SplineLooksAheadForSpline3) {
  struct Case {
    const char* source;
    const char* keyword;  // the row chosen
    const char* rest;     // where the collector goes on
  } cases[] = {
      {"Spline A3, B, 2\n", "SPLINE3", "A3, B, 2\n"},
      {"SPLINE  AB, B, 2\n", "SPLINE", "AB, B, 2\n"},
      {"SPLINE\nX3 = 1\n", "SPLINE3", "\nX3 = 1\n"},  // the look-ahead reads into the next line
      {"SPLINE", "SPLINE", ""},
  };
  for (const Case& c : cases) {
    Source s(c.source);
    int row = s.Row();
    ASSERT_GE(row, 0) << c.source;
    EXPECT_STREQ(CommandAt(row).keyword, c.keyword) << c.source;
    EXPECT_EQ(s.Keyword(), std::string(c.source).substr(0, 6)) << c.source;
    EXPECT_EQ(s.Rest(), c.rest) << c.source;
  }
}

TEST(Classifier, EndOfSourceAndEscape) {
  Source empty("  \n");
  EXPECT_EQ(empty.Outcome(), StatementOutcome::kEnded);
  EXPECT_EQ(empty.out.buffer, "  \n");

  Source stopped("  X = 1\n");
  volatile std::sig_atomic_t pressed = 1;
  stopped.file->interrupt = &pressed;
  EXPECT_EQ(stopped.Outcome(), StatementOutcome::kEnded);
  EXPECT_EQ(stopped.out.buffer, "");
  EXPECT_EQ(stopped.Rest(), "  X = 1\n");
}

TEST(DirectiveTable, FindsEveryKeywordInAnyCase) {
  for (const char* word :
       {"#LINE", "#line", "array", "Char", "DOUBLE", "float", "INT", "local", "LONG", "on", "Rem",
        "SHORT", "slist", "STRING", "uchar", "UINT", "ULONG", "ushort"}) {
    EXPECT_NE(FindDirective(word), nullptr) << word;
  }
  // Only whole words match: RE is a prefix of a keyword, while REMS and INTEGER merely begin with
  // one.
  for (const char* word : {"RE", "REMS", "INTEGER", "#LIN", "", "ZZZ", "#"}) {
    EXPECT_EQ(FindDirective(word), nullptr) << word;
  }
}

TEST(Classifier, WordNamingNothingEndsAfter3900Characters) {
  std::string tail(4000, 'a');
  Source s("FOO  " + tail + "\n");
  EXPECT_EQ(s.Outcome(), StatementOutcome::kDealtWith);
  // The word, one blank and as much of the line as fills the 3900 characters; then one line end.
  EXPECT_TRUE(s.out.buffer == "FOO " + tail.substr(0, 3896) + "\n") << s.out.buffer.size();
  EXPECT_TRUE(s.Rest() == tail.substr(3896) + "\n");
}

TEST(Classifier, SplineLooksAtTheSecondCharacterOfTheNextToken) {
  struct Case {
    const char* source;
    const char* row;
  } cases[] = {
      {"SPLINE 3, B, 2\n", "SPLINE"},  // a one-character token has no second character
      {"SPLINE 33, B, 2\n", "SPLINE3"},
      {"spline\t\t`3, B\n", "SPLINE3"},
      {"SPLINE\n\n  x3\n", "SPLINE3"},
  };
  for (const Case& c : cases) {
    Source s(c.source);
    int row = s.Row();
    ASSERT_GE(row, 0) << c.source;
    EXPECT_STREQ(CommandAt(row).keyword, c.row) << c.source;
    EXPECT_EQ(s.file->args.records[0].text.data(), std::string(c.source).substr(0, 6));
  }
}
