// Reading of an optional integer argument, shared by the text tail and the GETCUR writers.
#pragma once

#include <cstdint>

struct ArgumentStack;

// The argument's integer value when it was given and lies within lo..hi, else 0. Takes one record
// when the argument was given (its kind byte lacks 0x10), none otherwise.
int32_t TakeIntArgument(ArgumentStack& args, unsigned char kind, int32_t lo, int32_t hi);
