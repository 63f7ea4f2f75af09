// The unified diff of a source against its conversion: statement by statement through the line
// map, three lines of context, hunks merged where their contexts meet, and a cost that grows with
// the file, not its square.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "app/review/review_fixture.h"
#include "app/review/review_list.h"

namespace {

std::string Diff(const FileResult& file) {
  return Printed([&](std::FILE* out) { WriteUnifiedDiff(out, file); });
}

FileResult Texts(std::string source_text, std::string output_text, std::vector<int> line_map) {
  FileResult file = HandBuilt("s", "o", FileStatus::kConverted);
  file.source_text = std::move(source_text);
  file.output_text = std::move(output_text);
  file.line_map = std::move(line_map);
  return file;
}

// The text with CR LF line ends; in a diff only the lines from the files get them.
std::string WithCrlf(std::string_view text, bool diff = false) {
  std::string crlf;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    std::string_view line = text.substr(start, lf - start);
    bool header = line.starts_with("diff --git ") || line.starts_with("--- ") ||
                  line.starts_with("+++ ") || line.starts_with("@@ ");
    crlf += line;
    crlf += diff && header ? "\n" : "\r\n";
    start = lf + 1;
  }
  return crlf;
}

// A statement rewritten, one dropped, one that becomes a warning, the rest kept: two hunks, the
// first holding two changes whose contexts overlap.
constexpr char kFixtureSource[] =
    "x = 1\ny = 2\nPOINT 1, 2, 3\nz = 3\niCALC\na = 4\nb = 5\nc = 6\nd = 7\ne = 8\nf = 9\n"
    "g = 10\nREDRAW\nh = 11\n";
constexpr char kFixtureDiff[] =
    "diff --git a/dir/s.tvs b/dir/s.tvs\n"
    "--- a/dir/s.tvs\n"
    "+++ b/dir/s.tvs\n"
    "@@ -1,8 +1,7 @@\n"
    " x = 1\n"
    " y = 2\n"
    "-POINT 1, 2, 3\n"
    "+POINT 1, 2, 3, 0\n"
    " z = 3\n"
    "-iCALC\n"
    " a = 4\n"
    " b = 5\n"
    " c = 6\n"
    "@@ -10,5 +9,6 @@\n"
    " e = 8\n"
    " f = 9\n"
    " g = 10\n"
    "-REDRAW\n"
    "+REM **** WARNING: REDRAW has NOT been implemented\n"
    "+REM REDRAW\n"
    " h = 11\n";

TEST(UnifiedDiff, ShowsWhatTheConversionChanged) {
  EXPECT_EQ(Diff(Converted("dir/s.tvs", "dir/s.tvs_conv", kFixtureSource)), kFixtureDiff);
  // CR LF lines compare without their CR and are shown as the files hold them.
  FileResult crlf = Converted("dir/s.tvs", "dir/s.tvs_conv", WithCrlf(kFixtureSource));
  ASSERT_TRUE(crlf.output_text.ends_with("h = 11\r\n"));
  EXPECT_EQ(Diff(crlf), WithCrlf(kFixtureDiff, true));
}

TEST(UnifiedDiff, HunksRangesAndLineEnds) {
  struct Case {
    const char* what;
    FileResult file;
    const char* diff;
  };
  const Case cases[] = {
      {"identical texts", Texts("a\nb\n", "a\nb\n", {1, 2}), ""},
      {"no texts", Texts("", "", {}), ""},
      {"one line each", Texts("a\n", "b\n", {1}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1 +1 @@\n-a\n+b\n"},
      {"an empty source", Texts("", "a\nb\n", {0, 0}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -0,0 +1,2 @@\n+a\n+b\n"},
      {"everything dropped", Texts("a\nb\n", "", {}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,2 +0,0 @@\n-a\n-b\n"},
      {"only the source lacks the last line end", Texts("a\nb", "a\nb\n", {1, 2}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of "
       "file\n+b\n"},
      {"both lack it, the last line changed", Texts("a\nb", "a\nc", {1}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of "
       "file\n+c\n"
       "\\ No newline at end of file\n"},
      {"both lack it, the last line is context", Texts("a\nb", "x\nb", {1}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,2 +1,2 @@\n-a\n+x\n b\n\\ No newline at end of "
       "file\n"},
      // Six common lines between two changes: the contexts meet and the hunks merge.
      {"contexts that meet",
       Texts("a\n1\n2\n3\n4\n5\n6\nb\n", "A\n1\n2\n3\n4\n5\n6\nB\n", {1, 2, 3, 4, 5, 6, 7, 8}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,8 +1,8 @@\n-a\n+A\n 1\n 2\n 3\n 4\n 5\n "
       "6\n-b\n+B\n"},
      {"contexts apart",
       Texts("a\n1\n2\n3\n4\n5\n6\n7\nb\n9\n", "A\n1\n2\n3\n4\n5\n6\n7\nB\n9\n",
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,4 +1,4 @@\n-a\n+A\n 1\n 2\n 3\n@@ -6,5 +6,5 "
       "@@\n 5\n 6\n 7\n-b\n+B\n"
       " 9\n"},
      // Each statement's lines are compared with its own output only: the two swapped lines are
      // two changes, not a line moved; with no common line between them they are one run, its
      // removed lines first.
      {"paired through the map", Texts("a\nb\n", "b\na\n", {1, 2}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,2 +1,2 @@\n-a\n-b\n+b\n+a\n"},
      {"neighbouring changes of one line and of two",
       Texts("a\nb\nc\n", "A\nB1\nB2\nc\n", {1, 2, 2, 3}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,3 +1,4 @@\n-a\n-b\n+A\n+B1\n+B2\n c\n"},
      {"a map that goes back: one segment", Texts("a\nb\n", "b\na\n", {2, 1}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,2 +1,2 @@\n-a\n b\n+a\n"},
      // Output before the first statement goes with the top of the source; a statement over two
      // source lines (joined by a backslash) pairs both with its one output line.
      {"leading output and a joined statement",
       Texts("\n\nP 1,\\\n 2\nq\n", "\n\nP 1, 2\nq\n", {0, 0, 3, 5}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1,5 +1,4 @@\n \n \n-P 1,\\\n- 2\n+P 1, 2\n q\n"},
      {"a stamp past the end of the source", Texts("a\n", "a\nb\n", {1, 7}),
       "diff --git a/s b/s\n--- a/s\n+++ b/s\n@@ -1 +1,2 @@\n a\n+b\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Diff(c.file), c.diff) << c.what;
}

// The headers name the source on both sides, as the run names it without "./" parts, so that
// git apply and patch -p1 change the source in place; names that would end early or move a
// terminal's cursor are quoted as git quotes them.
TEST(UnifiedDiff, HeadersNameTheSourceOnBothSides) {
  struct Case {
    const char* source;
    const char* headers;
  } cases[] = {
      {"x.tvs", "diff --git a/x.tvs b/x.tvs\n--- a/x.tvs\n+++ b/x.tvs\n"},
      {"./x.tvs", "diff --git a/x.tvs b/x.tvs\n--- a/x.tvs\n+++ b/x.tvs\n"},
      {"./d/./e//x.tvs", "diff --git a/d/e/x.tvs b/d/e/x.tvs\n--- a/d/e/x.tvs\n+++ b/d/e/x.tvs\n"},
      {"../up/x.tvs",
       "diff --git a/../up/x.tvs b/../up/x.tvs\n--- a/../up/x.tvs\n+++ b/../up/x.tvs\n"},
      // An absolute path is named below "/", as git names it.
      {"/abs/x.tvs", "diff --git a/abs/x.tvs b/abs/x.tvs\n--- a/abs/x.tvs\n+++ b/abs/x.tvs\n"},
      {"my part.tvs",
       "diff --git a/my part.tvs b/my part.tvs\n--- a/my part.tvs\t\n+++ b/my part.tvs\t\n"},
      {"q\"t\\.tvs",
       "diff --git \"a/q\\\"t\\\\.tvs\" \"b/q\\\"t\\\\.tvs\"\n--- \"a/q\\\"t\\\\.tvs\"\n"
       "+++ \"b/q\\\"t\\\\.tvs\"\n"},
      {"s\x1b]0;x\a\n+++ y",
       "diff --git \"a/s\\033]0;x\\a\\n+++ y\" \"b/s\\033]0;x\\a\\n+++ y\"\n"
       "--- \"a/s\\033]0;x\\a\\n+++ y\"\t\n+++ \"b/s\\033]0;x\\a\\n+++ y\"\t\n"},
      {"pi\xc3\xa8"
       "ce.tvs",
       "diff --git \"a/pi\\303\\250ce.tvs\" \"b/pi\\303\\250ce.tvs\"\n"
       "--- \"a/pi\\303\\250ce.tvs\"\n+++ \"b/pi\\303\\250ce.tvs\"\n"},
  };
  for (const Case& c : cases) {
    FileResult file = Texts("a\n", "b\n", {1});
    file.source = c.source;
    file.output = "ignored_conv.tvs";
    EXPECT_EQ(Diff(file), std::string(c.headers) + "@@ -1 +1 @@\n-a\n+b\n") << c.source;
  }
}

// A large file costs about as much to diff as to convert; a diff that grew with the square of the
// file would take minutes here.
TEST(UnifiedDiff, LargeFileTakesTimeInProportionToItsSize) {
  // Seven common lines between the changes of one block and the next: a hunk per block, with
  // statements that become one line, two lines, none and six.
  constexpr char kBlock[] =
      "x = 1\nPOINT 1, 2, 3\niCALC\nREDRAW\nSPLINE a, b, \\\n3\nz = 1\na = 1\nb = 1\nc = 1\n"
      "d = 1\ne = 1\n";
  constexpr int kBlockLines = 12, kBlockOutputLines = 16, kBlocks = 17000;  // 204,000 lines
  std::string source;
  for (int i = 0; i < kBlocks; ++i) source += kBlock;
  auto start = std::chrono::steady_clock::now();
  FileResult file = Converted("big.tvs", "big.tvs_conv", source);
  auto converted = std::chrono::steady_clock::now();
  std::chrono::duration<double> diff_time{};
  std::string diff = Printed([&](std::FILE* out) {
    auto diff_start = std::chrono::steady_clock::now();
    WriteUnifiedDiff(out, file);
    std::fflush(out);
    diff_time = std::chrono::steady_clock::now() - diff_start;
  });
  std::chrono::duration<double> conversion_time = converted - start;
  std::printf("conversion %.2f s, diff %.2f s\n", conversion_time.count(), diff_time.count());
  // Generous, for slow machines and sanitizers, which slow both alike.
  EXPECT_LT(diff_time.count(), std::max(5.0, 2 * conversion_time.count()));
  // The pairing holds to the far end: the last hunk starts two lines before the last block.
  size_t last_hunk = diff.rfind("\n@@ ");
  ASSERT_NE(last_hunk, std::string::npos);
  EXPECT_EQ(diff.substr(last_hunk + 1, diff.find('\n', last_hunk + 1) - last_hunk),
            "@@ -" + std::to_string(kBlockLines * (kBlocks - 1) - 1) + ",11 +" +
                std::to_string(kBlockOutputLines * (kBlocks - 1) - 1) + ",15 @@\n");
  EXPECT_TRUE(diff.ends_with("\n z = 1\n a = 1\n b = 1\n")) << diff.substr(diff.size() - 200);
}

}  // namespace
