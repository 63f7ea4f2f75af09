// The review page in a real browser: Debian's headless Chromium opens pages built from golden
// fixtures, the bundled examples and a run of 3,000 generated files. The tests drive it from
// outside through its DevTools pipe: they read where the summary and the first review point lie
// after layout, what the page built (rows, links, counts), what a person's keys and clicks do to
// it, and the screenshot it took. Without Chromium they are skipped.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/review/review_page_rows.h"
#include "app/review/review_page_text.h"
#include "devtools_pipe.h"
#include "review_page_fixture.h"

namespace {

using namespace review_page_test;

constexpr char kInstallChromium[] = "install Debian's chromium: sudo apt-get install chromium";

// The browser on the PATH, or Debian's own place for it; empty when there is none.
std::string FindChromium() {
  std::vector<std::string> places;
  if (const char* path = std::getenv("PATH")) {
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');)
      if (!dir.empty()) places.push_back(dir + "/chromium");
  }
  places.push_back("/usr/bin/chromium");
  for (const std::string& place : places)
    if (access(place.c_str(), X_OK) == 0) return place;
  return {};
}

class ReviewPageBrowser : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    chromium_ = FindChromium();
    if (chromium_.empty()) GTEST_SKIP() << kInstallChromium;
  }

  // The page of `run`, written into the scratch folder.
  std::string WritePage(const RunResult& run) {
    Put("page.html", PageOf(run));
    return Path("page.html");
  }

  // The browser and the arguments of every headless run: a profile of its own, a laptop's
  // window. The sandbox needs a user other than root.
  std::vector<std::string> Browser() {
    std::vector<std::string> argv = {chromium_,
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + Path("profile"),
                                     "--window-size=1280,800"};
    if (geteuid() == 0) argv.push_back("--no-sandbox");
    return argv;
  }

  // One headless run on `url`, its standard output kept in `output`; bounded by a timeout.
  int Run(const std::string& args, const std::string& url, const std::string& output) {
    std::string command = "timeout 90";
    for (const std::string& arg : Browser()) command += " '" + arg + "'";
    command += " " + args + " '" + url + "' > '" + output + "' 2> '" + Path("chromium.log") +
               "' < /dev/null";
    int status = std::system(command.c_str());
    std::error_code ignored;
    fs::remove_all(Path("profile"), ignored);
    return status;
  }

  // The page at `file` opened and loaded; false, with the reason in the test's failures, when
  // the browser did not get that far.
  bool Open(const std::string& file) {
    std::vector<std::string> argv = Browser();
    argv.push_back("about:blank");
    if (!StartDevTools(tools_, argv, Path("chromium.log"), 90)) {
      ADD_FAILURE() << "chromium did not start";
      return false;
    }
    if (!OpenPage(tools_, "file://" + file)) {
      ADD_FAILURE() << "the page did not load: " << Get("chromium.log");
      return false;
    }
    return true;
  }

  void TearDown() override {
    StopDevTools(tools_);
    std::error_code ignored;
    fs::remove_all(Path("profile"), ignored);
    ScratchDir::TearDown();
  }

  // Facts of the open page by name: `expression` yields an object of numbers.
  std::map<std::string, long> Facts(const std::string& expression) {
    std::map<std::string, long> facts;
    nlohmann::json value = Evaluate(tools_, expression);
    if (value.is_object())
      for (const auto& [name, number] : value.items())
        if (number.is_number()) facts[name] = number.get<long>();
    return facts;
  }

  std::string Dom() {
    nlohmann::json dom = Evaluate(tools_, "document.documentElement.outerHTML");
    return dom.is_string() ? dom.get<std::string>() : std::string();
  }

  std::string chromium_;
  DevTools tools_;
};

// What the page shows once it has loaded: the window's size; where the summary, the first review
// point and the first note of a view lie; how many views, rows, notes and points it built; when
// its script had run and when it first painted something (-1 for what it has not).
constexpr char kLayoutFacts[] = R"js(
new Promise(function (done) {
  var facts = {vw: window.innerWidth, vh: window.innerHeight};
  function place(name, e) {
    var r = e ? e.getBoundingClientRect() : null;
    facts[name + '-top'] = r ? Math.round(r.top) : -1;
    facts[name + '-bottom'] = r ? Math.round(r.bottom) : -1;
  }
  place('summary', document.getElementById('summary'));
  place('first-point', document.getElementById('first'));
  place('first-row', document.querySelector('tr.note'));
  facts['rendered-files'] = document.querySelectorAll('table.sbs').length;
  facts['rows'] = document.querySelectorAll('tr.seg').length;
  facts['notes'] = document.querySelectorAll('tr.note').length;
  facts['points'] = document.querySelectorAll('li.pt').length;
  var load = performance.getEntriesByType('navigation')[0];
  facts['script-ms'] = load ? Math.round(load.domContentLoadedEventEnd) : -1;
  // The first paint may come after the load event; a few seconds are enough.
  var waited = 0;
  (function paint() {
    var entry = performance.getEntriesByName('first-contentful-paint')[0];
    if (entry || waited >= 5000) {
      if (entry) facts['first-contentful-paint'] = Math.round(entry.startTime);
      done(facts);
      return;
    }
    waited += 50;
    setTimeout(paint, 50);
  })();
})
)js";

int TotalPoints(const RunResult& run) {
  int total = 0;
  for (const FileResult& file : run.files) total += static_cast<int>(file.record.review.size());
  return total;
}

size_t ViewRowCount(const FileResult& file) {
  return GroupViewRows(static_cast<int>(SplitLines(file.source_text).size()),
                       static_cast<int>(SplitLines(file.output_text).size()), file.line_map,
                       file.record.review)
      .rows.size();
}

// What a person does once the page is open, and what each step showed: n, n, p, then the tips
// filtered out and n twice more, a click on a file's link, the file table sorted by source, then
// by points (most first) and by points again (fewest first).
constexpr char kDriver[] = R"js(
(function () {
  var facts = [];
  function key(k) { document.dispatchEvent(new KeyboardEvent('keydown', {key: k, bubbles: true})); }
  function current() { var li = document.querySelector('li.pt.current'); return li ? li.id : 'none'; }
  function firstRow() { return document.querySelector('#filetable tbody tr a').getAttribute('href'); }
  key('n'); facts.push('n=' + current());
  key('n'); facts.push('n=' + current());
  key('p'); facts.push('p=' + current());
  document.querySelector('#bar input[data-kind="tip"]').click();
  facts.push('tip-shown=' + getComputedStyle(document.querySelector('li.pt.k-tip')).display);
  key('n'); facts.push('n=' + current());
  key('n'); facts.push('n=' + current());
  var opened = document.querySelectorAll('details.file[open]').length;
  document.querySelector('#filetable a[href="#f5"]').click();
  facts.push('link-opened=' + (document.getElementById('f5').open ? 1 : 0));
  facts.push('opened=' + (document.querySelectorAll('details.file[open]').length - opened));
  facts.push('a-view-per-open-file=' + (document.querySelectorAll('table.sbs').length ===
                                        document.querySelectorAll('details.file[open]').length));
  var heads = document.querySelectorAll('#filetable thead button');
  heads[1].click(); facts.push('by-source=' + firstRow());
  heads[4].click(); facts.push('most-points=' + firstRow());
  heads[4].click(); facts.push('fewest-points=' + firstRow());
  return facts.join(' ');
})()
)js";

TEST_F(ReviewPageBrowser, GoldenFixturesShowRowsLinksAndCountsAndRunNothingFromAMacro) {
  RunResult run;
  ConverterState state;
  // First, so that its view is the one built at load: a macro that tries to end the page's blocks.
  run.files.push_back(ConvertedFile(state, "<b>bold</b>.tvs",
                                    "PRINT \"</script><script>alert(1)</script></td>\"\n"
                                    "NOTE 1,3,\"</script><script>alert(2)</script>\",0.25\n"
                                    "REM caf\xE9 \xFF\n"
                                    "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, 1\n"));
  AddGoldenFolders(run, {"geometry_view", "declarations_ends", "recognition_mixed"});
  FileResult failed;
  failed.source = "gone.tvs";
  failed.output = "gone_conv.tvs";
  failed.status = FileStatus::kFailed;
  run.files.push_back(failed);
  ASSERT_GT(run.files.size(), 20u);

  ASSERT_TRUE(Open(WritePage(run)));
  std::map<std::string, long> facts = Facts(kLayoutFacts);
  std::string dom = Dom();
  ASSERT_FALSE(facts.empty()) << dom.substr(0, 2000);

  // The first screen holds the summary and the first review point.
  EXPECT_EQ(facts["vw"], 1280);
  ASSERT_GT(facts["vh"], 400);
  EXPECT_GE(facts["summary-top"], 0);
  EXPECT_LE(facts["summary-bottom"], facts["vh"]);
  EXPECT_GE(facts["first-point-top"], 0);
  EXPECT_LE(facts["first-point-bottom"], facts["vh"]);

  // Only the first file's view was built, a row for each statement and a note for each point.
  const FileResult& first = run.files[0];
  EXPECT_EQ(facts["rendered-files"], 1);
  EXPECT_EQ(facts["rows"], static_cast<long>(ViewRowCount(first)));
  std::string first_view = dom.substr(dom.find("id=\"f0-view\""));
  first_view = first_view.substr(0, first_view.find("<details"));
  EXPECT_EQ(Occurrences(first_view, "<tr class=\"seg"), static_cast<int>(ViewRowCount(first)));
  EXPECT_EQ(facts["notes"], static_cast<long>(first.record.review.size()));
  EXPECT_EQ(facts["points"], TotalPoints(run));
  for (size_t j = 0; j < first.record.review.size(); ++j)
    EXPECT_NE(
        dom.find("<tr class=\"note k-" + std::string(ReviewKindName(first.record.review[j].kind)) +
                 "\" id=\"f0-p" + std::to_string(j) + "\""),
        std::string::npos)
        << j;

  // The table has a row per file; every point is listed and links to its row.
  EXPECT_EQ(Occurrences(dom, "<tr><td class=\"num\" data-v=\""),
            static_cast<int>(run.files.size()));
  for (size_t i = 0; i < run.files.size(); ++i) {
    std::string f = "f" + std::to_string(i);
    EXPECT_NE(dom.find("<a href=\"#" + f + "\">"), std::string::npos) << f;
    for (size_t j = 0; j < run.files[i].record.review.size(); ++j) {
      std::string p = std::to_string(j);
      EXPECT_NE(dom.find("id=\"" + f + "-l" + p + "\"><a href=\"#" + f + "-p" + p + "\">"),
                std::string::npos)
          << f << " point " << p;
    }
  }
  int stopped = 0;
  for (const FileResult& file : run.files) stopped += file.status == FileStatus::kStopped;
  EXPECT_GT(stopped, 5);
  EXPECT_NE(dom.find("<h2>Stopped early <span class=\"count\">" + std::to_string(stopped) + "<"),
            std::string::npos);
  EXPECT_NE(dom.find("<h2>Could not be converted <span class=\"count\">1<"), std::string::npos);

  // The macro's text is text: no element came of it, and the view shows it as written.
  EXPECT_EQ(Occurrences(dom, "<script"),
            4);  // the early one, the page's data, the views', the page's
  EXPECT_EQ(Occurrences(dom, "<script>alert"), 0);
  EXPECT_EQ(Occurrences(dom, "<b>bold"), 0);
  EXPECT_NE(dom.find("<div class=\"l\" data-n=\"1\">PRINT \"&lt;/script&gt;&lt;script&gt;alert(1)"
                     "&lt;/script&gt;&lt;/td&gt;\"</div>"),
            std::string::npos);
  EXPECT_NE(dom.find("data-n=\"3\">REM caf\xC3\xA9 \xC3\xBF</div>"), std::string::npos);

  // n and p walk the points in order, skipping the kinds filtered out; a link opens its file and
  // builds its view; the table sorts by the header clicked.
  std::string next_shown = "f1-l0";  // the first point after file 0's that is not a tip
  for (size_t i = 1; i < run.files.size() && next_shown == "f1-l0"; ++i) {
    const std::vector<ReviewPoint>& review = run.files[i].record.review;
    for (size_t j = 0; j < review.size(); ++j) {
      if (review[j].kind == ReviewKind::kTip) continue;
      next_shown = "f" + std::to_string(i) + "-l" + std::to_string(j);
      break;
    }
  }
  ASSERT_EQ(first.record.review.size(), 2u);
  ASSERT_EQ(first.record.review[1].kind, ReviewKind::kTip);
  nlohmann::json driven_value = Evaluate(tools_, kDriver);
  ASSERT_TRUE(driven_value.is_string()) << driven_value.dump();
  std::string driven = driven_value.get<std::string>();
  EXPECT_EQ(driven.find("n=f0-l0 n=f0-l1 p=f0-l0 tip-shown=none n=" + next_shown + " n="), 0u)
      << driven;
  EXPECT_NE(
      driven.find(" link-opened=1 opened=1 a-view-per-open-file=true by-source=#f0 most-points=#f"),
      std::string::npos)
      << driven;
  ASSERT_NE(driven.find("fewest-points=#f"), std::string::npos) << driven;
  size_t most = std::stoul(driven.substr(driven.find("most-points=#f") + 14));
  size_t fewest = std::stoul(driven.substr(driven.find("fewest-points=#f") + 16));
  ASSERT_LT(most, run.files.size());
  ASSERT_LT(fewest, run.files.size());
  for (const FileResult& file : run.files)
    EXPECT_LE(file.record.review.size(), run.files[most].record.review.size());
  EXPECT_TRUE(run.files[fewest].record.review.empty());
}

// The page of the bundled examples at the window size of a laptop: a PNG with something on it (a
// blank page of that size compresses to about 5 KB).
TEST_F(ReviewPageBrowser, ScreenshotOfTheExamplesIsNotBlank) {
  RunResult run;
  ConverterState state;
  for (const char* name : {"bracket.tvs", "prompts.tvp"}) {
    fs::path source = fs::path(TVSL_SOURCE_DIR) / "examples" / name;
    run.files.push_back(ConvertedFile(state, std::string("examples/") + name, ReadBytes(source)));
  }
  std::string page = WritePage(run);
  std::string shot = Path("shot.png");
  EXPECT_EQ(Run("--hide-scrollbars --screenshot='" + shot + "'", "file://" + page, Path("out")), 0)
      << Get("chromium.log");
  std::string png = Get("shot.png");
  ASSERT_GT(png.size(), 24u) << Get("chromium.log");
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto big_endian = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(big_endian(16), 1280u);
  EXPECT_EQ(big_endian(20), 800u);
  EXPECT_GT(png.size(), 30000u);
}

// 3,000 generated files: the page's size grows with the run, and it paints at once because a
// file's view is built only when the file is opened.
TEST_F(ReviewPageBrowser, ThreeThousandFilesPaintAtOnce) {
  constexpr int kFiles = 3000;
  RunResult run = GeneratedRun(kFiles);
  std::string file = WritePage(run);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  ASSERT_TRUE(Open(file));
  std::map<std::string, long> facts = Facts(kLayoutFacts);
  ASSERT_FALSE(facts.empty()) << Get("chromium.log");
  EXPECT_EQ(facts["rendered-files"], 1);
  EXPECT_EQ(facts["rows"], static_cast<long>(ViewRowCount(run.files[0])));
  EXPECT_EQ(facts["points"], TotalPoints(run));
  EXPECT_LE(facts["first-point-bottom"], facts["vh"]);
  ASSERT_TRUE(facts.count("first-contentful-paint")) << Get("chromium.log");
  EXPECT_LT(facts["first-contentful-paint"], 3000);
  std::printf(
      "%d files: page %lld bytes (%lld a file), first contentful paint %ld ms, "
      "page parsed and its script run at %ld ms\n",
      kFiles, static_cast<long long>(info.st_size), static_cast<long long>(info.st_size) / kFiles,
      facts["first-contentful-paint"], facts["script-ms"]);
}

}  // namespace
