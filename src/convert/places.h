// Pieces of output that several geometry converters write (argument places, line ends, the head
// shared by POINT and SPLINE) and the taking of argument runs off the ArgumentStack.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "convert/statement_output.h"
#include "source/arguments.h"

constexpr const char* kNumberPlace = ", %d";
constexpr const char* kZeroPlace = ", 0";
constexpr const char* kLineBreakAndEmptyLine = "\n\n";

// The keyword and three leading arguments (POINT and the new SPLINE forms).
constexpr const char* kHeadOfThree = "%s %s, %s, %s";

// The keyword and the statement's first N arguments, taken in order: element 0 is the keyword,
// element k argument k, with its integer value.
template <std::size_t N>
struct TakenStatement {
  std::array<const char*, N + 1> text{};
  std::array<int32_t, N + 1> value{};
};

template <std::size_t N>
TakenStatement<N> TakeStatement(ArgumentStack& args) {
  TakenStatement<N> taken;
  for (std::size_t k = 0; k <= N; ++k) {
    const ArgumentRecord& record = TakeRecord(args);
    taken.text[k] = record.text.data();
    taken.value[k] = record.int_value;
  }
  return taken;
}
