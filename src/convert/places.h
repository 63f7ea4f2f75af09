// Pieces of output that several geometry and dimension converters write (argument places, line
// ends, the kept head of a statement) and the taking of a statement's leading arguments off the
// ArgumentStack.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/writer.h"
#include "convert/statement_output.h"
#include "source/arguments.h"

constexpr const char* kZeroPlace = ", 0";
// Ends the line and leaves an empty line after it.
constexpr const char* kEndWithEmptyLine = "\n\n";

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

// The keyword and arguments 1 to `count` (at least 1) as they were, "KEYWORD a1, a2, ...": the
// head of a new statement that keeps its leading arguments.
template <std::size_t N>
void WriteKeptHead(Writer& out, const TakenStatement<N>& s, std::size_t count) {
  static_assert(N >= 1);
  Write<"%s %s">(out, s.text[0], s.text[1]);
  for (std::size_t k = 2; k <= count && k <= N; ++k) Write<kArgumentPlace>(out, s.text[k]);
}
