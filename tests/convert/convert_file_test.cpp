#include "convert/convert_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/statement_fixture.h"

namespace {
std::string Convert(std::string_view source) {
  ConverterState run;
  return ConvertText(run, source);
}
}  // namespace

TEST(ConvertFile, HeaderMarkerIsSkippedOnlyWhenExact) {
  using namespace std::string_literals;
  EXPECT_EQ(Convert("Tarvin\0x = 1\n"s), "x = 1\n");
  EXPECT_EQ(Convert("Tarvin\0"s), "");
  EXPECT_EQ(Convert("tarvin\0x = 1\n"s).substr(0, 6), "tarvin");
  EXPECT_EQ(Convert("Tarvin\nx = 1\n").substr(0, 6), "Tarvin");
  EXPECT_EQ(Convert("x=1\n"), "x=1\n");
  EXPECT_EQ(Convert(""), "");
}

const std::string kNotConverted =
    "// CONVERSION TIP ///////////////////////////////////////////////////\n"
    "// The arguments of this statement could not be read, so it was not\n"
    "// converted.  Please convert it by hand.\n"
    "// Original TVSL command:\n";

std::string StopNote(const std::string& reason) {
  return "// CONVERSION TIP ///////////////////////////////////////////////////\n"
         "// The conversion of this file stopped here: " +
         reason +
         ".\n"
         "// The rest of the source follows unconverted, commented out.  Mend\n"
         "// the source and convert it again, or convert the rest by hand.\n";
}

TEST(ConvertFile, InterruptEndsTheFileBeforeItsNextStatementAndKeepsTheRest) {
  ConverterState run;
  volatile std::sig_atomic_t interrupted = 1;
  ConversionInputs inputs;
  inputs.interrupt = &interrupted;
  Writer out;
  FileRecord record = ConvertFile(run, inputs, "x = 1\n  y = 2\n", out);
  EXPECT_EQ(out.buffer, StopNote("the conversion was interrupted") + "// x = 1\n//   y = 2\n");
  EXPECT_EQ(record.outcome, FileOutcome::kInterrupted);
  EXPECT_EQ(record.stop_line, 1);
  EXPECT_EQ(record.stop_reason, "the conversion was interrupted");
  // Nothing is wrong with the source: the point says to convert it again.
  ASSERT_EQ(record.review.size(), 1u);
  EXPECT_EQ(record.review[0].message,
            "the conversion was interrupted: convert the file again, or convert the rest by hand");
}

// The statement is kept, commented out as it stands in the source, up to the line end of the
// last character the collector read (and the lines a backslash joins to it); reading goes on
// after that line end.
TEST(ConvertFile, StatementWhoseArgumentsCannotBeCollectedIsKeptAsComments) {
  const ConversionCase cases[] = {
      {"LINE 1,2\nx = 1\n", kNotConverted + "// LINE 1,2\nx = 1\n"},
      {"LINE 1,,3\nx = 1\n", kNotConverted + "// LINE 1,,3\nx = 1\n"},
      {"  CIRCLE 1, 2, 3), LINE 1,2,3,4,5,6\nx = 1\n",
       "  " + kNotConverted + "// CIRCLE 1, 2, 3), LINE 1,2,3,4,5,6\nx = 1\n"},
      {"INT n\nLINE 0, 0, 0, w / 0, 1, 0\n",
       "INT n\n" + kNotConverted + "// LINE 0, 0, 0, w / 0, 1, 0\n"},
      // Joined lines stay as they stand, backslashes included.
      {"LINE 1, \\\n2\\\n\nx = 1\n", kNotConverted + "// LINE 1, \\\n// 2\\\n// \nx = 1\n"},
      // The text ends inside the statement: its last line gets a line end.
      {"LINE 1, 2", kNotConverted + "// LINE 1, 2\n"},
      // A menu command whose arguments cannot be read is dropped like the others.
      {"  eCUR 1\nx = 1\n", "  x = 1\n"},
  };
  for (const ConversionCase& c : cases) EXPECT_EQ(Convert(c.source), c.converted) << c.source;
}

TEST(ConvertFile, StatementsThatEndTheConversionLeaveTheRestCommentedOut) {
  const ConversionCase cases[] = {
      // Nothing of the ON line but its indentation was written: the rest begins at its keyword.
      {"x = 1\n  ON x GOSUB a, b\ny = 2\n",
       "x = 1\n  " + StopNote("an ON statement without GOTO") + "// ON x GOSUB a, b\n// y = 2\n"},
      // The label line was written: the rest begins after it.
      {":a\r\n:A rem\r\ny = 2",
       ":a \r\n:A rem\r\n" + StopNote("the label A is defined twice") + "// y = 2\n"},
      // ARRAY wrote its keyword, name and "=": the rest begins after the "=", on a line of its own.
      {"ARRAY v = {1, 2}\nz = 3\n",
       "ARRAY v =\n" +
           StopNote("ARRAY v = {1, 2} has no dimensions: give them in [ ] after the name") +
           "//  {1, 2}\n// z = 3\n"},
  };
  for (const ConversionCase& c : cases) {
    std::string expected = c.converted;
    // A CR LF source gets CR LF line ends throughout.
    if (c.source.find("\r\n") != std::string_view::npos) {
      std::string crlf;
      for (char ch : expected) {
        if (ch == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
        crlf += ch;
      }
      expected = crlf;
    }
    EXPECT_EQ(Convert(c.source), expected) << c.source;
  }
}

// Review points are numbered from where their statements stand: source lines from the byte
// position of the keyword, output lines from where the statement's own output starts.
TEST(ConvertFile, ReviewPointsKnowTheirSourceAndOutputLines) {
  using namespace std::string_literals;
  struct Expected {
    int output_line;
    int source_line;
    ReviewKind kind;
    std::string statement;
  };
  const std::vector<Expected> expected = {
      {3, 3, ReviewKind::kNotConverted, "LINE 1,2"},
      {9, 6, ReviewKind::kDropped, "iCALC"},
      {9, 7, ReviewKind::kNotConverted, "SPLINE a, b, \\\n3"},
      {15, 9, ReviewKind::kStopped, "ON x GOSUB a"},
  };
  const std::string lf =
      "Tarvin\0\n\nLINE 1,2\nx = 1 + \\\n 2\niCALC\nSPLINE a, b, \\\n3\nON x GOSUB a\nz = 1\n"s;
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? "\r\n"s : std::string(1, c);
  for (const std::string& source : {lf, crlf}) {
    ConverterState run;
    Writer out;
    FileRecord record = ConvertFile(run, {}, source, out);
    ASSERT_EQ(record.review.size(), expected.size()) << out.buffer;
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(record.review[i].output_line, expected[i].output_line);
      EXPECT_EQ(record.review[i].source_line, expected[i].source_line);
      EXPECT_EQ(record.review[i].kind, expected[i].kind);
      EXPECT_EQ(record.review[i].statement, expected[i].statement);
    }
    EXPECT_EQ(record.outcome, FileOutcome::kStopped);
    EXPECT_EQ(record.stop_line, 9);
    EXPECT_EQ(record.stop_reason, "an ON statement without GOTO");
    EXPECT_EQ(record.review.back().message,
              "an ON statement without GOTO: mend the source and convert again, or convert the "
              "rest by hand");
  }
}

// With keep-going a statement that would end the conversion gets a note, and the conversion goes
// on where reading stopped; the file counts as converted.
TEST(ConvertFile, KeepGoingNotesEachStopAndGoesOn) {
  auto note = [](const std::string& reason) {
    return "// CONVERSION TIP ///////////////////////////////////////////////////\n"
           "// The conversion would have stopped here: " +
           reason +
           ".\n"
           "// It went on with the next statement; check this one by hand.\n";
  };
  ConverterState run;
  ConversionInputs inputs;
  inputs.keep_going = true;
  Writer out;
  FileRecord record = ConvertFile(
      run, inputs,
      "x = 1\n  ON x GOSUB a, b\n:L\n:l rem\nINT a = 5\nARRAY v = {1, 2}\nPOINT 1, 2, 3\n", out);
  EXPECT_EQ(out.buffer,
            "x = 1\n  " + note("an ON statement without GOTO") + "// ON x GOSUB a, b\n" +
                ":L \n:l rem\n" + note("the label l is defined twice") + "INT a = 5\n" +
                note("INT a = 5 gives a value in a declaration: assign it in a statement of its "
                     "own") +
                "ARRAY v =\n" +
                note("ARRAY v = {1, 2} has no dimensions: give them in [ ] after the name") +
                " {1, 2}\nPOINT 1, 2, 3, 0\n");
  EXPECT_EQ(record.outcome, FileOutcome::kConverted);
  // What is left of the ARRAY statement is no statement the translator reads.
  ASSERT_EQ(record.review.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(record.review[i].kind, ReviewKind::kStopped);
  EXPECT_EQ(record.review[4].kind, ReviewKind::kWarning);
  EXPECT_EQ(record.review[0].source_line, 2);
  EXPECT_EQ(record.review[0].output_line, 2);
  EXPECT_EQ(record.review[1].statement, ":l rem");
  EXPECT_EQ(record.review[1].output_line, 8);  // where its note begins
  // Each point says why the conversion would have stopped.
  EXPECT_EQ(record.review[1].message,
            "the label l is defined twice: the conversion would have stopped here, check it by "
            "hand");
}

// A run that keeps no points only counts them: changed statements, and warnings and stops whose
// messages are composed, count as they do when the points are kept.
TEST(ConvertFile, ACountingConversionCountsThePointsAKeepingOneKeeps) {
  const std::string source =
      "POINT 1, 2, 3, 13, 5\nGOTO L, M\nDELENT 5\nREDRAW 1, 2\nCIRCLE 0, 0, 0, 5\n"
      "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n:a\n:a\nINT x = 5\n";
  for (bool keep_going : {false, true}) {
    ConversionInputs inputs;
    inputs.keep_going = keep_going;
    ConverterState kept_run;
    Writer kept_out;
    const FileRecord kept = ConvertFile(kept_run, inputs, source, kept_out);
    inputs.keep_points = false;
    ConverterState counted_run;
    Writer counted_out;
    counted_out.maps_lines = false;
    const FileRecord counted = ConvertFile(counted_run, inputs, source, counted_out);
    EXPECT_EQ(counted_out.buffer, kept_out.buffer);
    EXPECT_TRUE(counted.review.empty());
    EXPECT_EQ(counted.points, static_cast<int>(kept.review.size())) << keep_going;
    EXPECT_EQ(kept.points, counted.points);
    EXPECT_EQ(counted.kinds, kept.kinds);
    EXPECT_EQ(kept.review.size(), keep_going ? 7u : 6u);
  }
}
