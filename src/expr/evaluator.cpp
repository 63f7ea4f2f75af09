#include "expr/evaluator.h"

#include <cmath>

#include "grammar.tab.h"

const double* EvaluateText(Evaluator& evaluator, char* text) {
  evaluator.call_slots.count = 0;
  evaluator.pushed_back = '\0';
  evaluator.input = text;
  evaluator.error_count = 0;
  return expr_parse(evaluator) == 0 ? &evaluator.result : nullptr;
}

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
