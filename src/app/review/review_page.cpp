#include "app/review/review_page.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "app/review/review_page_files.h"
#include "app/review/review_page_markup.h"
#include "app/review/review_page_rows.h"
#include "app/review/review_page_style.h"
#include "app/review/review_page_text.h"

namespace {

// The page is written in pieces of about this size, so that a run over many files never holds
// its whole page in memory.
constexpr size_t kFlushSize = 1 << 16;

using KindCounts = std::array<int, kReviewKindCount>;

// What the page needs to know of a file before its section is written. WriteReviewPage keeps these
// in a vector parallel to the run's files, so one index serves both.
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
    // Only the first matching point is taken. It must be of the stopped kind and lie on the
    // recorded stop line, and the outcome must not be a full conversion. When nothing matches, the
    // value stays -1 and the summary links to the file's section instead of a point.
    if (facts.stop_point < 0 && review[i].kind == ReviewKind::kStopped &&
        file.record.outcome != FileOutcome::kConverted &&
        review[i].source_line == file.record.stop_line)
      facts.stop_point = static_cast<int>(i);
  }
  return facts;
}

// This and NotConverted never hold for the same file, and a fully converted file is in neither.
// The summary builds its two boxes from them, and an interrupted file counts here because part of
// it was converted, while a skipped one was never begun.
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

// The name serves both as visible text and as part of class names and data attributes, and it is
// appended without escaping. A kind's name therefore has to be a single word with no characters
// special to HTML.
const char* KindName(int kind) {
  return ReviewKindName(static_cast<ReviewKind>(kind));
}

// Emptying the string after the write lets the callers go on appending to it. Nothing is written
// for an empty page.
void Flush(std::FILE* out, std::string& page) {
  if (!page.empty()) std::fwrite(page.data(), 1, page.size(), out);
  page.clear();
}

std::string Number(long long n) {
  return std::to_string(n);
}

// Macro text (a path, a statement, a reason) as HTML.
std::string Text(std::string_view bytes) {
  std::string html;
  AppendHtml(html, DisplayText(bytes));
  return html;
}

// A path in a narrow column: it may break after each slash.
std::string Path(std::string_view bytes) {
  std::string html;
  for (char c : Text(bytes)) {
    html.push_back(c);
    if (c == '/') html += "<wbr>";
  }
  return html;
}

std::string FileId(size_t file) {
  return "f" + Number(static_cast<long long>(file));
}

std::string Plural(long long n, const char* one, const char* many) {
  return Number(n) + " " + (n == 1 ? one : many);
}

const char* FileNoun(size_t n) {
  return n == 1 ? "file" : "files";
}

const char* PointNoun(int n) {
  return n == 1 ? "review point" : "review points";
}

// The bar's tick box of each kind, with the run's count of its points.
std::string KindFilters(const PageMarkup& markup, const KindCounts& counts) {
  std::string filters;
  for (int kind = 0; kind < kReviewKindCount; ++kind) {
    std::string count = Number(counts[kind]);
    Fill(filters, PieceOf(markup, "kind-filter"),
         {{"kind", KindName(kind)}, {"zero", counts[kind] == 0 ? " zero" : ""}, {"count", count}});
  }
  return filters;
}

std::string StatusCounts(const PageMarkup& markup, const RunResult& run) {
  std::array<int, kFileStatusCount> by_status{};
  for (const FileResult& file : run.files) ++by_status[static_cast<size_t>(file.status)];
  std::string counts;
  for (int status = 0; status < kFileStatusCount; ++status) {
    int n = by_status[static_cast<size_t>(status)];
    if (n == 0) continue;
    std::string count = Number(n);
    Fill(counts, PieceOf(markup, "status-count"),
         {{"separator", counts.empty() ? " " : ", "},
          {"count", count},
          {"status", FileStatusName(static_cast<FileStatus>(status))}});
  }
  return counts;
}

// The files that stopped early and those that could not be converted, or that every file was
// converted to its end.
std::string Attention(const PageMarkup& markup, const RunResult& run,
                      const std::vector<FileFacts>& facts) {
  std::string stopped;
  std::string not_converted;
  int stopped_count = 0;
  int not_converted_count = 0;
  for (size_t i = 0; i < run.files.size(); ++i) {
    const FileResult& file = run.files[i];
    std::string id = FileId(i);
    std::string source = Text(file.source);
    if (StoppedEarly(file)) {
      ++stopped_count;
      std::string link = "#" + id;
      if (facts[i].stop_point >= 0) link += "-p" + Number(facts[i].stop_point);
      std::string line = Number(file.record.stop_line);
      std::string reason = Text(file.record.stop_reason);
      Fill(stopped, PieceOf(markup, "stopped-item"),
           {{"link", link}, {"source", source}, {"line", line}, {"reason", reason}});
    }
    if (NotConverted(file)) {
      ++not_converted_count;
      Fill(not_converted, PieceOf(markup, "not-converted-item"),
           {{"file", id}, {"source", source}, {"status", FileStatusName(file.status)}});
    }
  }
  std::string html;
  if (stopped_count == 0 && not_converted_count == 0) {
    Fill(html, PieceOf(markup, "all-converted"),
         {{"status", FileStatusName(FileStatus::kConverted)}});
    return html;
  }
  std::string boxes;
  if (stopped_count > 0) {
    std::string count = Number(stopped_count);
    Fill(boxes, PieceOf(markup, "stopped-box"),
         {{"status", FileStatusName(FileStatus::kStopped)}, {"count", count}, {"items", stopped}});
  }
  if (not_converted_count > 0) {
    std::string count = Number(not_converted_count);
    Fill(boxes, PieceOf(markup, "not-converted-box"),
         {{"status", FileStatusName(FileStatus::kFailed)},
          {"count", count},
          {"items", not_converted}});
  }
  Fill(html, PieceOf(markup, "attention"), {{"boxes", boxes}});
  return html;
}

// Where to start: the run's first review point.
std::string FirstPoint(const PageMarkup& markup, const RunResult& run) {
  std::string html;
  for (size_t i = 0; i < run.files.size(); ++i) {
    const std::vector<ReviewPoint>& review = run.files[i].record.review;
    if (review.empty() || !HasView(run.files[i])) continue;
    const ReviewPoint& point = review.front();
    std::string id = FileId(i);
    std::string source = Text(run.files[i].source);
    std::string line = Number(point.source_line);
    std::string message = Text(point.message);
    Fill(html, PieceOf(markup, "first-point"),
         {{"kind", KindName(KindOf(point))},
          {"file", id},
          {"source", source},
          {"line", line},
          {"message", message}});
    break;
  }
  return html;
}

std::string KindHeaders(const PageMarkup& markup) {
  std::string headers;
  for (int kind = 0; kind < kReviewKindCount; ++kind)
    Fill(headers, PieceOf(markup, "kind-header"), {{"kind", KindName(kind)}});
  return headers;
}

// The files, most review points first; equal ones in the run's order.
std::string FileRows(const PageMarkup& markup, const RunResult& run,
                     const std::vector<FileFacts>& facts) {
  std::vector<size_t> order(run.files.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return facts[a].total > facts[b].total; });
  std::string rows;
  for (size_t i : order) {
    const FileResult& file = run.files[i];
    std::string cells;
    for (int kind = 0; kind < kReviewKindCount; ++kind) {
      int n = facts[i].counts[kind];
      std::string count = Number(n);
      Fill(cells, PieceOf(markup, "kind-cell"),
           {{"zero", n == 0 ? " zero" : ""}, {"count", count}});
    }
    std::string index = Number(static_cast<long long>(i));
    std::string number = Number(static_cast<long long>(i + 1));
    std::string id = FileId(i);
    std::string source = Path(file.source);
    std::string output = Path(file.output);
    std::string points = Number(facts[i].total);
    Fill(rows, PieceOf(markup, "file-row"),
         {{"index", index},
          {"number", number},
          {"file", id},
          {"source", source},
          {"output", output},
          {"status", FileStatusName(file.status)},
          {"points", points},
          {"kind-cells", cells}});
  }
  return rows;
}

// What became of a file, above its points: not converted, stopped, its old output kept.
// `console_failed`: the run ended early because standard output failed, not because of Ctrl-C.
std::string FileNotes(const PageMarkup& markup, const FileResult& file, bool console_failed) {
  std::string notes;
  if (file.status == FileStatus::kFailed) {
    std::string reason = Text(file.error);
    Fill(notes, PieceOf(markup, "failed-note"), {{"reason", reason}});
  }
  if (file.status == FileStatus::kSkipped) {
    Fill(notes, PieceOf(markup, console_failed ? "skipped-after-console-note" : "skipped-note"),
         {});
  }
  if (StoppedEarly(file)) {
    std::string line = Number(file.record.stop_line);
    std::string reason = Text(file.record.stop_reason);
    std::string_view rest =
        PieceOf(markup, file.output_kept ? "old-output-left" : "rest-commented-out");
    Fill(notes, PieceOf(markup, "stop-note"),
         {{"kind", ReviewKindName(ReviewKind::kStopped)},
          {"line", line},
          {"reason", reason},
          {"rest", rest}});
  }
  if (!file.backup.empty()) {
    std::string backup = Text(file.backup);
    Fill(notes, PieceOf(markup, "backup-note"), {{"backup", backup}});
  }
  return notes;
}

std::string PointList(const PageMarkup& markup, const std::string& id, const FileResult& file,
                      const FileFacts& facts) {
  const std::vector<ReviewPoint>& review = file.record.review;
  std::string html;
  if (review.empty()) {
    if (HasView(file)) Fill(html, PieceOf(markup, "nothing-to-review"), {});
    return html;
  }
  std::string items;
  for (size_t i = 0; i < review.size(); ++i) {
    const ReviewPoint& point = review[i];
    // The stop's message says why.
    std::string_view why = static_cast<int>(i) == facts.stop_point ? PieceOf(markup, "why") : "";
    std::string number = Number(static_cast<long long>(i));
    std::string line = Number(point.source_line);
    std::string output_line = Number(point.output_line);
    std::string message = Text(point.message);
    std::string statement = Text(point.statement);
    Fill(items, PieceOf(markup, "point"),
         {{"kind", KindName(KindOf(point))},
          {"file", id},
          {"point", number},
          {"line", line},
          {"output-line", output_line},
          {"why", why},
          {"message", message},
          {"statement", statement}});
  }
  Fill(html, PieceOf(markup, "points"), {{"items", items}});
  return html;
}

void AppendFileSection(std::string& page, const PageMarkup& markup, size_t index,
                       const FileResult& file, const FileFacts& facts, bool console_failed) {
  std::string id = FileId(index);
  std::string kind_counts;
  for (int kind = 0; kind < kReviewKindCount; ++kind) {
    if (facts.counts[kind] == 0) continue;
    std::string count = Number(facts.counts[kind]);
    Fill(kind_counts, PieceOf(markup, "kind-count"), {{"kind", KindName(kind)}, {"count", count}});
  }
  std::string view;
  if (HasView(file)) Fill(view, PieceOf(markup, "view"), {{"file", id}});
  std::string number = Number(static_cast<long long>(index));
  std::string source = Text(file.source);
  std::string output = Text(file.output);
  std::string notes = FileNotes(markup, file, console_failed);
  std::string points = PointList(markup, id, file, facts);
  Fill(page, PieceOf(markup, "file-section"),
       {{"file", id},
        {"index", number},
        {"status", FileStatusName(file.status)},
        {"source", source},
        {"output", output},
        {"kind-counts", kind_counts},
        {"notes", notes},
        {"points", points},
        {"view", view}});
}

// What the script needs of the whole run: the review kinds, most urgent first.
nlohmann::json PageData() {
  nlohmann::json kinds = nlohmann::json::array();
  for (int kind = 0; kind < kReviewKindCount; ++kind) kinds.push_back(KindName(kind));
  return {{"kinds", kinds}};
}

// The data a file's view is built from: its source and output lines, decoded for display; for
// each row the number of source lines it shows, the rows taking the source in order; for each
// output line the row it belongs to; and each review point's row, kind and lines (its message is
// taken from the file's list of points). A file without a view has null.
nlohmann::json ViewData(const FileResult& file) {
  if (!HasView(file)) return nullptr;
  std::vector<std::string_view> source = SplitLines(file.source_text);
  std::vector<std::string_view> output = SplitLines(file.output_text);
  ViewRows view = GroupViewRows(static_cast<int>(source.size()), static_cast<int>(output.size()),
                                file.line_map, file.record.review);
  nlohmann::json source_lines = nlohmann::json::array();
  for (std::string_view line : source) source_lines.push_back(DisplayText(line));
  nlohmann::json output_lines = nlohmann::json::array();
  for (std::string_view line : output) output_lines.push_back(DisplayText(line));
  nlohmann::json row_source_lines = nlohmann::json::array();
  std::vector<int> output_rows(output.size(), 0);
  for (size_t r = 0; r < view.rows.size(); ++r) {
    const ViewRow& row = view.rows[r];
    row_source_lines.push_back(std::max(row.source_last - row.source_first + 1, 0));
    for (const OutputLines& lines : row.output)
      for (int line = lines.first; line <= lines.last; ++line)
        output_rows[static_cast<size_t>(line - 1)] = static_cast<int>(r);
  }
  nlohmann::json points = nlohmann::json::array();
  const std::vector<ReviewPoint>& review = file.record.review;
  for (size_t i = 0; i < review.size(); ++i)
    points.push_back({{"row", view.point_row[i]},
                      {"kind", KindName(KindOf(review[i]))},
                      {"sourceLine", review[i].source_line},
                      {"outputLine", review[i].output_line}});
  return {{"source", std::move(source_lines)},
          {"output", std::move(output_lines)},
          {"rowSourceLines", std::move(row_source_lines)},
          {"outputRows", output_rows},
          {"points", std::move(points)}};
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
  const PageMarkup markup = ReadPageMarkup(ReviewPageMarkupFile());
  auto [head, rest] = SplitAtSlot(markup.page, "file-sections");
  auto [middle, tail] = SplitAtSlot(rest, "views-data");

  std::string page;
  std::string files = Plural(static_cast<long long>(run.files.size()), "file", "files");
  std::string points = Plural(total_points, "review point", "review points");
  std::string file_count = Number(static_cast<long long>(run.files.size()));
  std::string point_count = Number(total_points);
  Fill(page, head,
       {{"version", TVSLCONV_VERSION},
        {"files", files},
        {"points", points},
        {"style", ReviewPageStyle()},
        {"kind-filters", KindFilters(markup, counts)},
        {"file-count", file_count},
        {"file-noun", FileNoun(run.files.size())},
        {"status-counts", StatusCounts(markup, run)},
        {"point-count", point_count},
        {"point-noun", PointNoun(total_points)},
        {"attention", Attention(markup, run, facts)},
        {"first-point", FirstPoint(markup, run)},
        {"kind-headers", KindHeaders(markup)},
        {"file-rows", FileRows(markup, run, facts)}});
  Flush(out, page);
  for (size_t i = 0; i < run.files.size(); ++i) {
    AppendFileSection(page, markup, i, run.files[i], facts[i], run.console_failed);
    if (page.size() >= kFlushSize) Flush(out, page);
  }
  // The views' data in one block after everything it serves: a block in between each file's
  // section would make the browser lay out the growing page again and again while it loads. One
  // file a line, in the run's order, so that a file's view parses only its own line.
  std::string page_data;
  AppendScriptJson(page_data, PageData());
  Fill(page, middle, {{"page-data", page_data}});
  for (size_t i = 0; i < run.files.size(); ++i) {
    AppendScriptJson(page, ViewData(run.files[i]));
    page += i + 1 < run.files.size() ? ",\n" : "\n";
    if (page.size() >= kFlushSize) Flush(out, page);
  }
  Fill(page, tail, {{"script", ReviewPageScriptFile()}});
  Flush(out, page);
}
