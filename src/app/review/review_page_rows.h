// The rows of a file's side-by-side view: each source statement beside the output lines it wrote,
// grouped by the output's line map.
#pragma once

#include <vector>

#include "convert/file_record.h"

// A range of output lines, 1-based and inclusive.
struct OutputLines {
  int first = 0;
  int last = 0;
};

// One row: a statement's source lines and the output lines stamped with its line. The source
// segment runs from the statement's line to the line before the next row's; a statement that wrote
// nothing (dropped) has no output lines. Output lines come in one range unless the line map goes
// back and forth.
struct ViewRow {
  int source_first = 1;
  int source_last = 0;  // below source_first: no source lines (output written after the source)
  std::vector<OutputLines> output;
};

struct ViewRows {
  std::vector<ViewRow> rows;
  std::vector<int> point_row;  // for each review point of the record, the row it belongs to
};

// Groups a file of `source_lines` source lines and `output_lines` output lines. `line_map[i]` is
// the source line of the statement that wrote output line i + 1 (0 for output written before the
// first statement); output lines past its end belong with the last one mapped. Every review point
// starts a row of its own at its source line, so a dropped statement gets its row.
ViewRows GroupViewRows(int source_lines, int output_lines, const std::vector<int>& line_map,
                       const std::vector<ReviewPoint>& points);
