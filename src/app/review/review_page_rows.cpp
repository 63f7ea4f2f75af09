#include "app/review/review_page_rows.h"

#include <algorithm>

namespace {

// The row index of the statement stamped `line` in the sorted list of row starts.
int RowOf(const std::vector<int>& starts, int line) {
  // The result is an exact match only because every stamp and every point's line went into the
  // list first.
  return static_cast<int>(std::lower_bound(starts.begin(), starts.end(), line) - starts.begin());
}

}  // namespace

ViewRows GroupViewRows(int source_lines, int output_lines, const std::vector<int>& line_map,
                       const std::vector<ReviewPoint>& points) {
  std::vector<int> stamps(static_cast<size_t>(std::max(output_lines, 0)), 0);
  for (size_t i = 0; i < stamps.size(); ++i) {
    if (i < line_map.size())
      stamps[i] = std::max(line_map[i], 0);
    else if (i > 0)
      stamps[i] = stamps[i - 1];
  }
  // Row starts: every stamp, every review point's line, and 0 for the source lines before the
  // first statement and the output written before it.
  std::vector<int> starts(stamps);
  for (const ReviewPoint& point : points) starts.push_back(std::max(point.source_line, 0));
  starts.push_back(0);
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  bool needs_lead = source_lines > 0 && (starts.size() == 1 || starts[1] > 1);
  bool lead_used = needs_lead || std::find(stamps.begin(), stamps.end(), 0) != stamps.end() ||
                   std::any_of(points.begin(), points.end(),
                               [](const ReviewPoint& point) { return point.source_line <= 0; });

  ViewRows view;
  view.rows.resize(starts.size());
  for (size_t r = 0; r < starts.size(); ++r) {
    ViewRow& row = view.rows[r];
    row.source_first = std::max(starts[r], 1);
    int next = r + 1 < starts.size() ? starts[r + 1] : source_lines + 1;
    row.source_last = std::min(next - 1, source_lines);
  }
  for (size_t i = 0; i < stamps.size(); ++i) {
    std::vector<OutputLines>& output = view.rows[RowOf(starts, stamps[i])].output;
    int line = static_cast<int>(i) + 1;
    if (!output.empty() && output.back().last == line - 1)
      output.back().last = line;
    else
      output.push_back({line, line});
  }
  for (const ReviewPoint& point : points)
    view.point_row.push_back(RowOf(starts, std::max(point.source_line, 0)));
  if (!lead_used) {
    view.rows.erase(view.rows.begin());
    // No index goes below 0, since a point in row 0 would have kept the lead row.
    for (int& row : view.point_row) --row;
  }
  return view;
}
