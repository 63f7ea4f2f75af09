// Reading of an optional integer argument, shared by the text tail and the GETCUR writers.
#pragma once

#include <cstdint>

#include "source/arguments.h"

// The argument's integer value when it was given and lies within lo..hi, else 0. Takes one record
// when the argument was given (its kind lacks kKindOptional), none otherwise.
int32_t TakeIntArgument(ArgumentStack& args, ArgKind kind, int32_t lo, int32_t hi);
