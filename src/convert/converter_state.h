// State of the converters that lives for the whole run, across source files: the option slots and
// the ordinate-dimension grouping. Everything else of a conversion starts afresh with each file.
#pragma once

#include "convert/option_state.h"
#include "convert/ordinate_state.h"

struct ConverterState {
  OptionState options;
  OrdinateState ordinate;
};
