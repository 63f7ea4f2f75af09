// The review page without a browser: macro bytes decoded and escaped so that nothing in a macro
// can break or script the page, the rows of the side-by-side views, and the page's summary, file
// table and size.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/review/review_page_files.h"
#include "app/review/review_page_markup.h"
#include "app/review/review_page_rows.h"
#include "app/review/review_page_style.h"
#include "app/review/review_page_text.h"
#include "review_page_fixture.h"

namespace {

using namespace review_page_test;

TEST(ReviewPageText, BytesThatAreNotUtf8ShowAsTheirLatin1Characters) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"PRINT \"x\"\t", "PRINT \"x\"\t"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"caf\xE9", "caf\xC3\xA9"},                    // a lone Latin-1 byte
      {"\xC3", "\xC3\x83"},                          // a sequence cut off by the end
      {"\xC3(", "\xC3\x83("},                        // ... or by a byte that cannot follow
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},              // an overlong form
      {"\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},  // an overlong form of three bytes
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
      {"\xFF\xFE", "\xC3\xBF\xC3\xBE"},
      {std::string("Tarvin\0x", 8), "Tarvin\xE2\x90\x80x"},  // control characters as pictures
      {"a\x1B[2Jb\x7F\r", "a\xE2\x90\x9B[2Jb\xE2\x90\xA1\xE2\x90\x8D"},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
}

TEST(ReviewPageText, LinesLoseTheirLineEnds) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("\n"), Lines{""});
  EXPECT_EQ(SplitLines("a\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\rb\n"), Lines{"a\rb"});  // a lone CR is no line end
}

TEST(ReviewPageText, HtmlAndJsonEscapesLeaveNothingThatEndsABlock) {
  std::string html;
  AppendHtml(html, "<td>\"it's\" & </script>");
  EXPECT_EQ(html, "&lt;td&gt;&quot;it&#39;s&quot; &amp; &lt;/script&gt;");

  std::string json;
  AppendScriptJson(json, "</script><!-- a & b \"q\" \\ \t\x01 \xE2\x80\xA8\xE2\x80\xA9");
  EXPECT_EQ(json,
            "\"\\u003c/script\\u003e\\u003c!-- a \\u0026 b \\\"q\\\" \\\\ \\t\\u0001 "
            "\\u2028\\u2029\"");
  // Whatever the text, in a value or a name, the escaped form reads back as the same data.
  const std::vector<std::string> texts = {"",
                                          "PRINT \"</script><script>alert(1)</script>\"",
                                          "caf\xC3\xA9 \xF0\x9F\x98\x80",
                                          std::string("\0\x1F\x7F", 3),
                                          "\\u003c",
                                          "\xE2\x80\xA8 \xE2\x80\xA9 \xE2\x80\xA7"};
  for (const std::string& text : texts) {
    nlohmann::json value = {{"lines", {text, text}}, {text, 1}};
    std::string escaped;
    AppendScriptJson(escaped, value);
    EXPECT_EQ(escaped.find_first_of("<>&"), std::string::npos) << escaped;
    EXPECT_EQ(nlohmann::json::parse(escaped), value) << escaped;
  }
}

// Rows as "source lines:output lines", "-" for none: "1-2:1-3 3-3:- 4-4:4-4,6-6".
std::string RowsText(const ViewRows& view) {
  std::string text;
  for (const ViewRow& row : view.rows) {
    if (!text.empty()) text += ' ';
    text += row.source_last < row.source_first
                ? std::string("-")
                : std::to_string(row.source_first) + "-" + std::to_string(row.source_last);
    text += ':';
    if (row.output.empty()) text += '-';
    for (size_t i = 0; i < row.output.size(); ++i) {
      if (i) text += ',';
      text += std::to_string(row.output[i].first) + "-" + std::to_string(row.output[i].last);
    }
  }
  return text;
}

TEST(ReviewPageRows, EachStatementBesideTheOutputStampedWithItsLine) {
  struct Case {
    const char* what;
    int source_lines;
    int output_lines;
    std::vector<int> line_map;
    std::vector<int> point_lines;  // the source lines of the file's review points
    const char* rows;
    std::vector<int> point_rows;
  };
  const std::vector<Case> cases = {
      {"line for line", 3, 3, {1, 2, 3}, {}, "1-1:1-1 2-2:2-2 3-3:3-3", {}},
      {"a statement over two lines behind a tip",
       4,
       5,
       {1, 1, 1, 3, 4},
       {1},
       "1-2:1-3 3-3:4-4 4-4:5-5",
       {0}},
      {"output before the first statement", 3, 3, {0, 0, 2}, {}, "1-1:1-2 2-3:3-3", {}},
      {"a dropped statement writes nothing", 3, 2, {1, 3}, {2}, "1-1:1-1 2-2:- 3-3:2-2", {1}},
      {"a stop: the rest of the source with its copy",
       4,
       5,
       {1, 2, 2, 2, 2},
       {2},
       "1-1:1-1 2-4:2-5",
       {1}},
      {"a last output line without a line end", 2, 3, {1, 2}, {}, "1-1:1-1 2-2:2-3", {}},
      {"a map that goes back", 2, 3, {1, 2, 1}, {}, "1-1:1-1,3-3 2-2:2-2", {}},
      {"nothing mapped", 2, 0, {}, {}, "1-2:-", {}},
      {"output after the source's last line", 1, 2, {1, 2}, {}, "1-1:1-1 -:2-2", {}},
      {"an empty source", 0, 0, {}, {}, "", {}},
  };
  for (const Case& c : cases) {
    std::vector<ReviewPoint> points;
    for (int line : c.point_lines)
      points.push_back({.output_line = 1, .source_line = line, .message = {}, .statement = {}});
    ViewRows view = GroupViewRows(c.source_lines, c.output_lines, c.line_map, points);
    EXPECT_EQ(RowsText(view), c.rows) << c.what;
    EXPECT_EQ(view.point_row, c.point_rows) << c.what;
  }
}

// On every golden fixture the rows split both texts without a gap or an overlap, each review
// point sits in the row of its statement, and a dropped statement's row has no output but its
// empty line.
TEST(ReviewPageRows, SplitEveryGoldenFixtureWithoutGapsOrOverlaps) {
  int files = 0;
  for (const fs::directory_entry& folder :
       fs::directory_iterator(fs::path(TVSL_SOURCE_DIR) / "tests" / "golden")) {
    if (!folder.is_directory()) continue;
    RunResult run;
    AddGoldenFolders(run, {folder.path().filename().string()});
    for (const FileResult& file : run.files) {
      ++files;
      int source_lines = static_cast<int>(SplitLines(file.source_text).size());
      std::vector<std::string_view> output = SplitLines(file.output_text);
      int output_lines = static_cast<int>(output.size());
      ViewRows view = GroupViewRows(source_lines, output_lines, file.line_map, file.record.review);
      int next_source = 1;
      std::vector<int> seen(static_cast<size_t>(output_lines) + 1, 0);
      for (const ViewRow& row : view.rows) {
        if (row.source_last >= row.source_first) {
          EXPECT_EQ(row.source_first, next_source) << file.source;
          next_source = row.source_last + 1;
        }
        for (const OutputLines& lines : row.output)
          for (int line = lines.first; line <= lines.last; ++line) ++seen[line];
      }
      EXPECT_EQ(next_source, source_lines + 1) << file.source;
      for (int line = 1; line <= output_lines; ++line)
        EXPECT_EQ(seen[line], 1) << file.source << " output line " << line;
      ASSERT_EQ(view.point_row.size(), file.record.review.size());
      for (size_t i = 0; i < file.record.review.size(); ++i) {
        const ReviewPoint& point = file.record.review[i];
        const ViewRow& row = view.rows[view.point_row[i]];
        EXPECT_EQ(row.source_first, point.source_line) << file.source;
        if (point.kind != ReviewKind::kDropped) continue;
        for (const OutputLines& lines : row.output)
          for (int line = lines.first; line <= lines.last; ++line)
            EXPECT_EQ(output[line - 1].find_first_not_of(" \t"), std::string_view::npos)
                << file.source << " output line " << line;
      }
    }
  }
  EXPECT_GT(files, 50);
}

TEST(ReviewPageMarkup, PiecesAreFilledSlotBySlot) {
  PageMarkup markup = ReadPageMarkup(
      "<html>{{a}}</html>\n<!-- a piece -->\n<template id=\"one\">[{{x}}|{{y}}]</template>\n"
      "<template id=\"two\">{{x}}{{x}}</template>");
  EXPECT_EQ(markup.page, "<html>{{a}}</html>\n");
  struct Case {
    const char* piece;
    const char* filled;
  };
  const std::vector<Case> cases = {
      {"one", "[<b>|]"},  // a value is written as it is given: markup
      {"two", "<b><b>"},  // a slot may stand more than once
      {"three", "{{missing piece}}"},
  };
  for (const Case& c : cases) {
    std::string page;
    Fill(page, PieceOf(markup, c.piece), {{"x", "<b>"}, {"y", ""}});
    EXPECT_EQ(page, c.filled) << c.piece;
  }
  std::string open;
  Fill(open, "a {{x}} {{y}} {{z", {{"x", "1"}});
  EXPECT_EQ(open, "a 1 {{y}} {{z");  // a slot without a value stays as written
  EXPECT_EQ(SplitAtSlot("ab{{s}}cd{{s}}", "s"),
            std::make_pair(std::string_view("ab"), std::string_view("cd{{s}}")));
  EXPECT_EQ(SplitAtSlot("abcd", "s").first, "abcd");
}

// The kinds and statuses come from their one list in the converter: the page's data names the
// kinds in their order, the style gives each kind and status its colour and each kind the rules
// that hide it, and the web files name none of them.
TEST(ReviewPageMarkup, KindsAndStatusesComeFromTheirList) {
  std::string page = PageOf(GeneratedRun(1));
  const std::string start = "<script type=\"application/json\" id=\"page-data\">";
  std::string data = page.substr(page.find(start) + start.size());
  nlohmann::json kinds = nlohmann::json::parse(data.substr(0, data.find("</script>")))["kinds"];
  ASSERT_EQ(kinds.size(), static_cast<size_t>(kReviewKindCount));
  std::string style = ReviewPageStyle();
  for (int i = 0; i < kReviewKindCount; ++i) {
    std::string kind = ReviewKindName(static_cast<ReviewKind>(i));
    EXPECT_EQ(kinds[i], kind);
    EXPECT_EQ(Occurrences(style, ".k-" + kind + "{--k:#"), 2) << kind;  // light and dark
    EXPECT_NE(style.find(".hide-" + kind + " .pt.k-" + kind), std::string::npos) << kind;
    for (std::string_view file :
         {ReviewPageMarkupFile(), ReviewPageStyleFile(), ReviewPageScriptFile()})
      EXPECT_EQ(file.find("k-" + kind), std::string_view::npos) << kind;
    EXPECT_EQ(ReviewPageScriptFile().find("'" + kind + "'"), std::string_view::npos) << kind;
  }
  for (int i = 0; i < kFileStatusCount; ++i) {
    std::string status = FileStatusName(static_cast<FileStatus>(i));
    EXPECT_EQ(Occurrences(style, ".s-" + status + "{--k:#"), 2) << status;
    for (std::string_view file : {ReviewPageMarkupFile(), ReviewPageStyleFile()})
      EXPECT_EQ(file.find("s-" + status), std::string_view::npos) << status;
  }
}

// A run whose macros try to break out of the page: a string literal that ends a script block and
// a table cell, a file name with markup, bytes that are not UTF-8.
RunResult HostileRun() {
  RunResult result;
  ConverterState run;
  result.files.push_back(ConvertedFile(run, "<b>bold</b>.tvs",
                                       "PRINT \"</script><script>alert(1)</script></td>\"\n"
                                       "NOTE 1,3,\"</script><script>alert(2)</script>\",0.25\n"
                                       "REM caf\xE9 \xFF\x01 \xE2\x80\xA8\n"
                                       "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"));
  FileResult failed;
  failed.source = "gone.tvs";
  failed.output = "gone_conv.tvs";
  failed.status = FileStatus::kFailed;
  result.files.push_back(failed);
  return result;
}

// The text between `start` and the next `end` after it, empty when there is none.
std::string Between(const std::string& text, const std::string& start, const std::string& end) {
  size_t from = text.find(start);
  if (from == std::string::npos) return {};
  from += start.size();
  size_t to = text.find(end, from);
  return to == std::string::npos ? std::string() : text.substr(from, to - from);
}

TEST(ReviewPage, NothingInAMacroBecomesMarkupOrEndsItsScriptBlock) {
  RunResult run = HostileRun();
  std::string page = PageOf(run);
  EXPECT_EQ(Occurrences(page, "<script>alert"), 0);
  EXPECT_EQ(Occurrences(page, "<b>bold"), 0);
  EXPECT_EQ(Occurrences(page, "&lt;b&gt;bold&lt;/b&gt;.tvs"), 2);       // first point, file section
  EXPECT_EQ(Occurrences(page, "&lt;b&gt;bold&lt;/<wbr>b&gt;.tvs"), 1);  // the table breaks at "/"
  EXPECT_GT(Occurrences(page, "&lt;/script&gt;&lt;script&gt;alert(2)"), 0);
  // The page's own scripts only: the early one, the page's data, the views' data and the last.
  EXPECT_EQ(Occurrences(page, "<script"), 4);
  EXPECT_EQ(Occurrences(page, "</script>"), 4);

  // The views' data reads back as the files' lines, decoded for display; the failed file has none.
  std::string data =
      Between(page, "<script type=\"application/json\" id=\"views-data\">", "</script>");
  ASSERT_FALSE(data.empty());
  nlohmann::json views = nlohmann::json::parse(data);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_TRUE(views[1].is_null());
  const nlohmann::json& view = views[0];
  std::vector<std::string_view> source = SplitLines(run.files[0].source_text);
  ASSERT_EQ(view["source"].size(), source.size());
  for (size_t i = 0; i < source.size(); ++i) EXPECT_EQ(view["source"][i], DisplayText(source[i]));
  EXPECT_EQ(view["source"][2], "REM caf\xC3\xA9 \xC3\xBF\xE2\x90\x81 \xE2\x80\xA8");
  EXPECT_EQ(view["output"].size(), SplitLines(run.files[0].output_text).size());
  EXPECT_EQ(view["points"].size(), run.files[0].record.review.size());

  EXPECT_EQ(page.find("{{"), std::string::npos);  // every slot filled, every piece found
  // Every line of the page is valid UTF-8 without control characters.
  for (std::string_view line : SplitLines(page)) ASSERT_EQ(DisplayText(line), line);
}

TEST(ReviewPage, SummaryAndTableCountTheRunsFilesAndPoints) {
  RunResult run;
  ConverterState state;
  run.files.push_back(ConvertedFile(state, "one.tvs", "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"));
  run.files.push_back(ConvertedFile(state, "three.tvs", GeneratedMacro(1)));  // 4 points
  run.files.push_back(ConvertedFile(state, "stop.tvs", "x = 1\nON x GOSUB a, b\ny = 2\n"));
  run.files.push_back(ConvertedFile(state, "clean.tvs", "x = 1\n"));
  run.files[3].backup = "clean_conv.tvs~";
  FileResult skipped;
  skipped.source = "later.tvs";
  skipped.output = "later_conv.tvs";
  run.files.push_back(skipped);
  ASSERT_EQ(run.files[1].record.review.size(), 4u);
  ASSERT_EQ(run.files[2].status, FileStatus::kStopped);
  std::string page = PageOf(run);

  EXPECT_EQ(page.find("{{"), std::string::npos);  // every slot filled, every piece found
  EXPECT_NE(page.find("<title>Review: 5 files, 6 review points</title>"), std::string::npos);
  EXPECT_NE(page.find("The old output was kept as <span class=\"path\">clean_conv.tvs~</span>"),
            std::string::npos);
  const std::vector<std::pair<std::string, int>> counts = {{"stopped", 1}, {"not-converted", 0},
                                                           {"dropped", 1}, {"warning", 1},
                                                           {"tip", 2},     {"commented", 1}};
  for (const auto& [kind, n] : counts)
    EXPECT_NE(page.find("data-count=\"" + kind + "\">" + std::to_string(n) + "<"),
              std::string::npos)
        << kind;

  // Stopped early: the file links to its stop; could not be converted: the skipped one.
  std::string stopped = Between(page, "id=\"stopped\"", "</div>");
  EXPECT_NE(stopped.find("href=\"#f2-p0\" class=\"path\">stop.tvs</a> <span class=\"loc\">line 2"),
            std::string::npos)
      << stopped;
  EXPECT_NE(stopped.find("an ON statement without GOTO"), std::string::npos) << stopped;
  std::string not_converted = Between(page, "id=\"not-converted\"", "</div>");
  EXPECT_NE(not_converted.find("href=\"#f4\""), std::string::npos) << not_converted;
  EXPECT_EQ(not_converted.find("#f0"), std::string::npos);
  EXPECT_NE(Between(page, "id=\"first\"", "</a>").find("href=\"#f0-p0\""), std::string::npos);

  // The table: most points first, equal ones in the run's order.
  std::string table = Between(page, "<tbody>", "</tbody>");
  std::vector<size_t> at;
  for (int file : {1, 0, 2, 3, 4})
    at.push_back(table.find("<a href=\"#f" + std::to_string(file) + "\">"));
  for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(Occurrences(table, "<tr>"), 5);

  // Each point is listed and links to its row; the skipped file has no view.
  for (const char* id : {"f1-l0", "f1-l3", "f0-l0", "f2-l0"})
    EXPECT_NE(page.find("id=\"" + std::string(id) + "\""), std::string::npos) << id;
  EXPECT_NE(page.find("<a href=\"#f1-p3\">"), std::string::npos);
  EXPECT_NE(page.find("<span class=\"why\">Stopped here.</span> <span class=\"msg\">an ON "
                      "statement without GOTO: mend the source"),
            std::string::npos);
  EXPECT_NE(page.find("id=\"f3-view\""), std::string::npos);
  EXPECT_EQ(page.find("id=\"f4-view\""), std::string::npos);
  EXPECT_EQ(Occurrences(page, "<noscript>"), 5);  // the views' heading and each of four views
}

// Ctrl-C in a file whose old output stayed as it was: the page says where it stopped, and shows
// no view of a text that was never written.
TEST(ReviewPage, InterruptedFileThatKeptItsOldOutputHasNoView) {
  RunResult run;
  FileResult kept;
  kept.source = "i.tvs";
  kept.output = "i_conv.tvs";
  kept.status = FileStatus::kInterrupted;
  kept.record.outcome = FileOutcome::kInterrupted;
  kept.record.stop_line = 3;
  kept.record.stop_reason = "the conversion was interrupted";
  kept.source_text = "x = 1\ny = 2\nz = 3\n";
  kept.output_kept = true;
  run.files.push_back(kept);
  std::string page = PageOf(run);
  EXPECT_NE(page.find("the conversion was interrupted. The old output was left as it was."),
            std::string::npos);
  EXPECT_EQ(page.find("follows commented out"), std::string::npos);
  EXPECT_EQ(page.find("id=\"f0-view\""), std::string::npos);
}

// A file that was not converted says why: its error, or what ended the run before it.
TEST(ReviewPage, FilesNotConvertedSayWhy) {
  RunResult run;
  FileResult failed;
  failed.source = "u.tvs";
  failed.status = FileStatus::kFailed;
  failed.error = "UTF-16 text, save it as 8-bit text";
  FileResult skipped;
  skipped.source = "s.tvs";
  skipped.status = FileStatus::kSkipped;
  run.files = {failed, skipped};
  std::string page = PageOf(run);
  EXPECT_NE(page.find("(UTF-16 text, save it as 8-bit text)."), std::string::npos);
  EXPECT_NE(page.find("the run was interrupted before this file"), std::string::npos);
  run.console_failed = true;
  page = PageOf(run);
  EXPECT_NE(page.find("standard output could not be written, and the run ended before this file"),
            std::string::npos);
  EXPECT_EQ(page.find("the run was interrupted before this file"), std::string::npos);
}

TEST(ReviewPage, FetchesNothingAndGrowsLinearlyWithTheRun) {
  std::vector<size_t> sizes;
  for (int files : {100, 200, 400}) sizes.push_back(PageOf(GeneratedRun(files)).size());
  std::string page = PageOf(GeneratedRun(3));
  for (const char* fetch : {"http:", "https:", "//cdn", "<link", "@import", " src=", "url("})
    EXPECT_EQ(page.find(fetch), std::string::npos) << fetch;
  // Doubling the files doubles what the files add to the page.
  double first = static_cast<double>(sizes[1] - sizes[0]);
  double second = static_cast<double>(sizes[2] - sizes[1]);
  EXPECT_NEAR(second / first, 2.0, 0.05) << sizes[0] << " " << sizes[1] << " " << sizes[2];
  EXPECT_LT((sizes[2] - sizes[1]) / 200, 5000u);  // bytes a file of about 40 lines adds
}

}  // namespace
