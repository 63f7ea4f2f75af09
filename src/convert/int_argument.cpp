/*
 * An out-of-range value still uses up its record, keeping later arguments aligned.
 */
#include "convert/int_argument.h"

int32_t TakeIntArgument(ArgumentStack& args, ArgKind kind, int32_t lo, int32_t hi) {
  if (!ArgumentGiven(kind)) return 0;
  int32_t v = TakeRecord(args).int_value;
  return lo <= v && v <= hi ? v : 0;
}
