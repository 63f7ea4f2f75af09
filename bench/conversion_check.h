// Whether a benchmark source converts to its end: the conversion's record says it was converted,
// and no statement was stopped at or left unconverted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct ConversionCheck {
  bool complete = false;
  size_t review_points = 0;
  std::string problem;  // what went wrong, with the source line, when not complete
};

// Converts `source` in this process, discarding the output.
ConversionCheck CheckConversion(std::string_view source);
