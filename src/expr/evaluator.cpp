// Placeholder until the translator lands: a text is accepted when strtod reads all of it.
#include "expr/evaluator.h"

#include <cmath>
#include <cstdlib>

const double* EvaluateText(Evaluator& evaluator, char* text) {
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text) return nullptr;
  while (*end == ' ') ++end;
  if (*end) return nullptr;
  evaluator.result = value;
  return &evaluator.result;
}

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
