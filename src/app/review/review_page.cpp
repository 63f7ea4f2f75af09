#include "app/review/review_page.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/review/review_page_assets.h"
#include "app/review/review_page_rows.h"
#include "app/review/review_page_text.h"

namespace {

// The page is written in pieces of about this size, so that a run over many files never holds
// its whole page in memory.
constexpr size_t kFlushSize = 1 << 16;

using KindCounts = std::array<int, kReviewKindCount>;

struct FileFacts {
  KindCounts counts{};
  int total = 0;
  int stop_point = -1;  // the review point where the conversion stopped, -1 when none
};

// The kind of a review point as an index of the kinds' tables (a point always has a kind; one
// without would count as the last).
int KindOf(const ReviewPoint& point) {
  return std::min(static_cast<int>(point.kind), kReviewKindCount - 1);
}

FileFacts FactsOf(const FileResult& file) {
  FileFacts facts;
  const std::vector<ReviewPoint>& review = file.record.review;
  for (size_t i = 0; i < review.size(); ++i) {
    ++facts.counts[KindOf(review[i])];
    ++facts.total;
    if (facts.stop_point < 0 && review[i].kind == ReviewKind::kStopped &&
        file.record.outcome != FileOutcome::kConverted &&
        review[i].source_line == file.record.stop_line)
      facts.stop_point = static_cast<int>(i);
  }
  return facts;
}

bool StoppedEarly(const FileResult& file) {
  return file.status == FileStatus::kStopped || file.status == FileStatus::kInterrupted;
}

bool NotConverted(const FileResult& file) {
  return file.status == FileStatus::kFailed || file.status == FileStatus::kSkipped;
}

// A file with a view: its texts were kept and it was converted, to its end or not, into its
// output.
bool HasView(const FileResult& file) {
  return !NotConverted(file) && !file.output_kept;
}

const char* KindName(int kind) {
  return ReviewKindName(static_cast<ReviewKind>(kind));
}

void Flush(std::FILE* out, std::string& page) {
  if (!page.empty()) std::fwrite(page.data(), 1, page.size(), out);
  page.clear();
}

void AppendNumber(std::string& page, long long n) {
  page += std::to_string(n);
}

// Macro text (a path, a statement, a reason) as HTML.
void AppendText(std::string& page, std::string_view bytes) {
  AppendHtml(page, DisplayText(bytes));
}

// A path in a narrow column: it may break after each slash.
void AppendPath(std::string& page, std::string_view bytes) {
  std::string escaped;
  AppendText(escaped, bytes);
  for (char c : escaped) {
    page.push_back(c);
    if (c == '/') page += "<wbr>";
  }
}

void AppendFileId(std::string& page, size_t file) {
  page += 'f';
  AppendNumber(page, static_cast<long long>(file));
}

void AppendPointLink(std::string& page, size_t file, int point) {
  page += "#";
  AppendFileId(page, file);
  page += "-p";
  AppendNumber(page, point);
}

void AppendBadge(std::string& page, int kind) {
  page += "<span class=\"badge k-";
  page += KindName(kind);
  page += "\">";
  page += KindName(kind);
  page += "</span>";
}

void AppendStatus(std::string& page, FileStatus status) {
  page += "<span class=\"status s-";
  page += FileStatusName(status);
  page += "\">";
  page += FileStatusName(status);
  page += "</span>";
}

void AppendPlural(std::string& page, long long n, const char* one, const char* many) {
  AppendNumber(page, n);
  page += ' ';
  page += n == 1 ? one : many;
}

void AppendHead(std::string& page, const RunResult& run, int total_points) {
  page +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n"
      "<meta name=\"generator\" content=\"tvslconv " TVSLCONV_VERSION "\">\n<title>Review: ";
  AppendPlural(page, static_cast<long long>(run.files.size()), "file", "files");
  page += ", ";
  AppendPlural(page, total_points, "review point", "review points");
  page += "</title>\n<style>";
  page += ReviewPageStyle();
  page += KindStyleRules();
  // The page knows from its first paint whether its script runs.
  page +=
      "</style>\n<script>document.documentElement.classList.add(\"js\")</script>\n</head>\n"
      "<body data-kinds=\"";
  page += KindNames();
  page += "\">\n";
}

// The bar at the top: the review points by kind, each kind a filter, and the moves between points.
void AppendBar(std::string& page, const KindCounts& counts) {
  page +=
      "<nav id=\"bar\" aria-label=\"Review points\">\n<span class=\"brand\">Conversion "
      "review</span>\n"
      "<span class=\"kinds\" role=\"group\" aria-label=\"Review points by kind\">\n";
  for (int kind = 0; kind < kReviewKindCount; ++kind) {
    page += "<label class=\"k-";
    page += KindName(kind);
    if (counts[kind] == 0) page += " zero";
    page += "\"><input type=\"checkbox\" class=\"js-only\" checked data-kind=\"";
    page += KindName(kind);
    page += "\" title=\"Show the points of this kind\">";
    AppendBadge(page, kind);
    page += "<span class=\"n\" data-count=\"";
    page += KindName(kind);
    page += "\">";
    AppendNumber(page, counts[kind]);
    page += "</span></label>\n";
  }
  page +=
      "</span>\n<span class=\"nav js-only\"><button type=\"button\" id=\"prev\" "
      "title=\"Previous review point (p)\">&#9664;</button><span id=\"where\"></span>"
      "<button type=\"button\" id=\"next\" title=\"Next review point (n)\">&#9654;</button>"
      "<span class=\"muted\"><kbd>n</kbd> <kbd>p</kbd></span></span>\n</nav>\n";
}

void AppendSummary(std::string& page, const RunResult& run, const std::vector<FileFacts>& facts,
                   int total_points) {
  constexpr std::array<FileStatus, 5> kStatuses = {FileStatus::kConverted, FileStatus::kStopped,
                                                   FileStatus::kInterrupted, FileStatus::kFailed,
                                                   FileStatus::kSkipped};
  std::array<int, kStatuses.size()> by_status{};
  for (const FileResult& file : run.files) ++by_status[static_cast<size_t>(file.status)];
  page += "<main>\n<section id=\"summary\">\n<h1>Review of ";
  AppendPlural(page, static_cast<long long>(run.files.size()), "file", "files");
  page += "</h1>\n<p class=\"lead\"><b>";
  AppendNumber(page, static_cast<long long>(run.files.size()));
  page += "</b> ";
  page += run.files.size() == 1 ? "file" : "files";
  page += ":";
  bool first_status = true;
  for (FileStatus status : kStatuses) {
    int n = by_status[static_cast<size_t>(status)];
    if (n == 0) continue;
    page += first_status ? " " : ", ";
    first_status = false;
    AppendNumber(page, n);
    page += ' ';
    AppendStatus(page, status);
  }
  page += " &middot; <b>";
  AppendNumber(page, total_points);
  page += "</b> ";
  page += total_points == 1 ? "review point" : "review points";
  page += "</p>\n";

  std::vector<size_t> stopped;
  std::vector<size_t> not_converted;
  for (size_t i = 0; i < run.files.size(); ++i) {
    if (StoppedEarly(run.files[i])) stopped.push_back(i);
    if (NotConverted(run.files[i])) not_converted.push_back(i);
  }
  if (stopped.empty() && not_converted.empty()) {
    page += "<p class=\"ok\">Every file was converted to its end.</p>\n";
  } else {
    page += "<div class=\"attention\">\n";
    if (!stopped.empty()) {
      page +=
          "<div class=\"box s-stopped\" id=\"stopped\"><h2>Stopped early <span class=\"count\">";
      AppendNumber(page, static_cast<long long>(stopped.size()));
      page += "</span></h2>\n<ul>\n";
      for (size_t i : stopped) {
        const FileResult& file = run.files[i];
        page += "<li><a href=\"";
        if (facts[i].stop_point >= 0) {
          AppendPointLink(page, i, facts[i].stop_point);
        } else {
          page += '#';
          AppendFileId(page, i);
        }
        page += "\" class=\"path\">";
        AppendText(page, file.source);
        page += "</a> <span class=\"loc\">line ";
        AppendNumber(page, file.record.stop_line);
        page += "</span> ";
        AppendText(page, file.record.stop_reason);
        page += "</li>\n";
      }
      page += "</ul></div>\n";
    }
    if (!not_converted.empty()) {
      page +=
          "<div class=\"box s-failed\" id=\"not-converted\"><h2>Could not be converted <span "
          "class=\"count\">";
      AppendNumber(page, static_cast<long long>(not_converted.size()));
      page += "</span></h2>\n<ul>\n";
      for (size_t i : not_converted) {
        page += "<li><a href=\"#";
        AppendFileId(page, i);
        page += "\" class=\"path\">";
        AppendText(page, run.files[i].source);
        page += "</a> ";
        AppendStatus(page, run.files[i].status);
        page += "</li>\n";
      }
      page += "</ul></div>\n";
    }
    page += "</div>\n";
  }

  // Where to start: the run's first review point.
  for (size_t i = 0; i < run.files.size(); ++i) {
    const std::vector<ReviewPoint>& review = run.files[i].record.review;
    if (review.empty() || !HasView(run.files[i])) continue;
    const ReviewPoint& point = review.front();
    int kind = KindOf(point);
    page += "<p class=\"first k-";
    page += KindName(kind);
    page += "\">First review point: <a id=\"first\" href=\"";
    AppendPointLink(page, i, 0);
    page += "\">";
    AppendBadge(page, kind);
    page += " <span class=\"path\">";
    AppendText(page, run.files[i].source);
    page += "</span> <span class=\"loc\">line ";
    AppendNumber(page, point.source_line);
    page += "</span></a> <span class=\"msg\">";
    AppendText(page, point.message);
    page +=
        "</span><span class=\"js-only muted\"> &middot; <kbd>n</kbd> and <kbd>p</kbd> move "
        "from point to point</span></p>\n";
    break;
  }
  page += "</section>\n";
}

// The files, most review points first; equal ones in the run's order.
void AppendFileTable(std::string& page, const RunResult& run, const std::vector<FileFacts>& facts) {
  std::vector<size_t> order(run.files.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return facts[a].total > facts[b].total; });
  page += "<section id=\"files\">\n<h2>Files <span class=\"count\">";
  AppendNumber(page, static_cast<long long>(run.files.size()));
  page +=
      "</span></h2>\n<div class=\"tablebox\"><table id=\"filetable\">\n<thead><tr>"
      "<th class=\"num\" data-type=\"num\" scope=\"col\"><button type=\"button\">#</button></th>"
      "<th data-type=\"text\" scope=\"col\"><button type=\"button\">Source</button></th>"
      "<th data-type=\"text\" scope=\"col\"><button type=\"button\">Output</button></th>"
      "<th data-type=\"text\" scope=\"col\"><button type=\"button\">Status</button></th>"
      "<th class=\"num\" data-type=\"num\" scope=\"col\" aria-sort=\"descending\"><button "
      "type=\"button\">Points</button></th>";
  for (int kind = 0; kind < kReviewKindCount; ++kind) {
    page += "<th class=\"num\" data-type=\"num\" scope=\"col\"><button type=\"button\">";
    AppendBadge(page, kind);
    page += "</button></th>";
  }
  page += "</tr></thead>\n<tbody>\n";
  for (size_t i : order) {
    const FileResult& file = run.files[i];
    page += "<tr><td class=\"num\" data-v=\"";
    AppendNumber(page, static_cast<long long>(i));
    page += "\">";
    AppendNumber(page, static_cast<long long>(i + 1));
    page += "</td><td class=\"path\"><a href=\"#";
    AppendFileId(page, i);
    page += "\">";
    AppendPath(page, file.source);
    page += "</a></td><td class=\"path\">";
    AppendPath(page, file.output);
    page += "</td><td>";
    AppendStatus(page, file.status);
    page += "</td><td class=\"num\" data-v=\"";
    AppendNumber(page, facts[i].total);
    page += "\">";
    AppendNumber(page, facts[i].total);
    page += "</td>";
    for (int kind = 0; kind < kReviewKindCount; ++kind) {
      int n = facts[i].counts[kind];
      page += n == 0 ? "<td class=\"num zero\" data-v=\"" : "<td class=\"num\" data-v=\"";
      AppendNumber(page, n);
      page += "\">";
      AppendNumber(page, n);
      page += "</td>";
    }
    page += "</tr>\n";
  }
  page += "</tbody></table></div>\n</section>\n";
}

// The data a file's view is built from, on one line: source and output lines, the rows, and per
// review point its row, kind, output line and source line (its message is taken from the point
// list). A file without a view has null.
void AppendViewData(std::string& page, const FileResult& file) {
  if (!HasView(file)) {
    page += "null";
    return;
  }
  std::vector<std::string_view> source = SplitLines(file.source_text);
  std::vector<std::string_view> output = SplitLines(file.output_text);
  ViewRows view = GroupViewRows(static_cast<int>(source.size()), static_cast<int>(output.size()),
                                file.line_map, file.record.review);
  page += "{\"s\":[";
  for (size_t i = 0; i < source.size(); ++i) {
    if (i) page += ',';
    AppendJsonString(page, DisplayText(source[i]));
  }
  page += "],\"o\":[";
  for (size_t i = 0; i < output.size(); ++i) {
    if (i) page += ',';
    AppendJsonString(page, DisplayText(output[i]));
  }
  page += "],\"r\":[";
  for (size_t r = 0; r < view.rows.size(); ++r) {
    const ViewRow& row = view.rows[r];
    page += r ? ",[" : "[";
    AppendNumber(page, row.source_first);
    page += ',';
    AppendNumber(page, row.source_last);
    for (const OutputLines& lines : row.output) {
      page += ',';
      AppendNumber(page, lines.first);
      page += ',';
      AppendNumber(page, lines.last);
    }
    page += ']';
  }
  page += "],\"p\":[";
  const std::vector<ReviewPoint>& review = file.record.review;
  for (size_t i = 0; i < review.size(); ++i) {
    page += i ? ",[" : "[";
    AppendNumber(page, view.point_row[i]);
    page += ',';
    AppendNumber(page, KindOf(review[i]));
    page += ',';
    AppendNumber(page, review[i].output_line);
    page += ',';
    AppendNumber(page, review[i].source_line);
    page += ']';
  }
  page += "]}";
}

void AppendFileSection(std::string& page, size_t index, const FileResult& file,
                       const FileFacts& facts) {
  page += "<details class=\"file\" id=\"";
  AppendFileId(page, index);
  page += "\" data-f=\"";
  AppendNumber(page, static_cast<long long>(index));
  page += "\">\n<summary>";
  AppendStatus(page, file.status);
  page += " <span class=\"path\">";
  AppendText(page, file.source);
  page += "</span> <span class=\"muted\">&rarr;</span> <span class=\"path\">";
  AppendText(page, file.output);
  page += "</span><span class=\"pts\">";
  for (int kind = 0; kind < kReviewKindCount; ++kind) {
    if (facts.counts[kind] == 0) continue;
    page += "<span class=\"badge k-";
    page += KindName(kind);
    page += "\" title=\"";
    page += KindName(kind);
    page += "\">";
    AppendNumber(page, facts.counts[kind]);
    page += "</span>";
  }
  page += "</span></summary>\n<div class=\"fbody\">\n";

  if (NotConverted(file)) {
    page +=
        file.status == FileStatus::kFailed
            ? "<p class=\"meta\">Nothing was converted: the source or its output could not be "
              "opened or written.</p>\n"
            : "<p class=\"meta\">Not converted: the run was interrupted before this file.</p>\n";
  }
  if (StoppedEarly(file)) {
    page += "<p class=\"meta\"><span class=\"stop\">The conversion stopped at line ";
    AppendNumber(page, file.record.stop_line);
    page += ":</span> ";
    AppendText(page, file.record.stop_reason);
    page += file.output_kept ? ". The old output was left as it was.</p>\n"
                             : ". The rest of the source follows commented out.</p>\n";
  }
  if (!file.backup.empty()) {
    page += "<p class=\"meta\">The old output was kept as <span class=\"path\">";
    AppendText(page, file.backup);
    page += "</span>.</p>\n";
  }

  const std::vector<ReviewPoint>& review = file.record.review;
  if (review.empty()) {
    if (HasView(file)) page += "<p class=\"meta\">Nothing to review in this file.</p>\n";
  } else {
    page += "<ol class=\"points\">\n";
    for (size_t i = 0; i < review.size(); ++i) {
      const ReviewPoint& point = review[i];
      int kind = KindOf(point);
      int p = static_cast<int>(i);
      page += "<li class=\"pt k-";
      page += KindName(kind);
      page += "\" id=\"";
      AppendFileId(page, index);
      page += "-l";
      AppendNumber(page, p);
      // Lean markup: a run over thousands of files lists tens of thousands of points.
      page += "\"><a href=\"";
      AppendPointLink(page, index, p);
      page += "\"><b>";
      page += KindName(kind);
      page += "</b> line ";
      AppendNumber(page, point.source_line);
      page += " &rarr; ";
      AppendNumber(page, point.output_line);
      page += "</a> ";
      if (p == facts.stop_point) {
        page += "<span class=\"why\">Stopped here.</span> ";  // the message says why
      }
      page += "<span class=\"msg\">";
      AppendText(page, point.message);
      page += "</span> <code>";
      AppendText(page, point.statement);
      page += "</code></li>\n";
    }
    page += "</ol>\n";
  }
  if (HasView(file)) {
    page += "<div class=\"view\" id=\"";
    AppendFileId(page, index);
    page +=
        "-view\"><noscript><p class=\"noscript\">The side-by-side view needs JavaScript; the "
        "list of review points above works without it.</p></noscript></div>\n";
  }
  page += "</div>\n</details>\n";
}

}  // namespace

void WriteReviewPage(std::FILE* out, const RunResult& run) {
  std::vector<FileFacts> facts;
  facts.reserve(run.files.size());
  KindCounts counts{};
  int total_points = 0;
  for (const FileResult& file : run.files) {
    facts.push_back(FactsOf(file));
    for (int kind = 0; kind < kReviewKindCount; ++kind) counts[kind] += facts.back().counts[kind];
    total_points += facts.back().total;
  }

  std::string page;
  AppendHead(page, run, total_points);
  AppendBar(page, counts);
  AppendSummary(page, run, facts, total_points);
  AppendFileTable(page, run, facts);
  Flush(out, page);

  page +=
      "<section id=\"views\">\n<h2>Each source statement beside what it became</h2>\n"
      "<p class=\"muted\">A review point's <span class=\"loc\">line 12 &rarr; 15</span> is its "
      "statement's source line and the output line where what it became starts.</p>\n"
      "<noscript><p class=\"noscript\">The side-by-side views need JavaScript. The summary, the "
      "file table and each file's list of review points work without it.</p></noscript>\n";
  for (size_t i = 0; i < run.files.size(); ++i) {
    AppendFileSection(page, i, run.files[i], facts[i]);
    if (page.size() >= kFlushSize) Flush(out, page);
  }
  // The views' data in one block after everything it serves: a block in between each file's
  // section would make the browser lay out the growing page again and again while it loads. One
  // file a line, in the run's order, so that a file's view parses only its own line.
  page += "</section>\n</main>\n<script type=\"application/json\" id=\"views-data\">[\n";
  for (size_t i = 0; i < run.files.size(); ++i) {
    AppendViewData(page, run.files[i]);
    page += i + 1 < run.files.size() ? ",\n" : "\n";
    if (page.size() >= kFlushSize) Flush(out, page);
  }
  page += "]</script>\n<script>";
  page += ReviewPageScript();
  page += "</script>\n</body>\n</html>\n";
  Flush(out, page);
}
