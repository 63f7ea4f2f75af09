// The compact notation in which the command table writes argument signatures, and its expansion
// into ArgKind bytes at compile time: slots separated by blanks, each the class digit, "?" when the
// argument may be omitted, "*" when the slot repeats, and "xN" for N equal slots ("4x3 1?x5").
#pragma once

#include <string_view>

#include "source/arguments.h"

// Calls `emit(kind)` once per slot of `notation`; false when the notation is malformed: an
// unknown character, a class above 8, a zero or missing count after "x", or a repeating slot that
// is not the last.
template <typename Emit>
constexpr bool ExpandSignature(std::string_view notation, Emit emit) {
  size_t i = 0;
  auto skip_blanks = [&] {
    while (i < notation.size() && notation[i] == ' ') ++i;
  };
  skip_blanks();
  while (i < notation.size()) {
    char digit = notation[i++];
    if (digit < '0' || digit > '8') return false;
    unsigned char kind = static_cast<unsigned char>(digit - '0');
    if (i < notation.size() && notation[i] == '?') {
      kind |= kKindOptional;
      ++i;
    }
    if (i < notation.size() && notation[i] == '*') {
      kind |= kKindRepeats;
      ++i;
    }
    int repeat = 1;
    if (i < notation.size() && notation[i] == 'x') {
      ++i;
      repeat = 0;
      while (i < notation.size() && notation[i] >= '0' && notation[i] <= '9' && repeat < 1000) {
        repeat = repeat * 10 + (notation[i++] - '0');
      }
      if (repeat == 0) return false;
    }
    if (i < notation.size() && notation[i] != ' ') return false;
    skip_blanks();
    bool last = i == notation.size();
    if ((kind & kKindRepeats) && (!last || repeat != 1)) return false;
    for (int n = 0; n < repeat; ++n) emit(kind);
  }
  return true;
}

// The number of slots `notation` describes, or -1 when it is malformed.
constexpr int SignatureSlotCount(std::string_view notation) {
  int count = 0;
  return ExpandSignature(notation, [&](unsigned char) { ++count; }) ? count : -1;
}
