/*
 * Writes the old LINDIM as a comment and below it a commented proposal whose form depends on
 * argument 7, read as a number: 10 and 11 give CHAMFDIM, other values give LINDIM. The two forms
 * order their first places differently but share one ending.
 */
#include "convert/dimension/linear_dimension.h"

#include <cstdint>

#include "convert/notes.h"
#include "convert/places.h"
#include "convert/statement_output.h"

namespace {

constexpr int kArgumentCount = 12;
constexpr int kChamferAtZero = 10;  // chamfer types 10 and 11 become CHAMFDIM
constexpr int kChamferAtOne = 11;
constexpr int kLastSizedType = 9;  // types 1 to 9 come in groups of three per dimension type

}  // namespace

int LinearDimensionType(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Holding the value at one past INT32_MAX keeps the 64-bit arithmetic from overflowing however
    // many digits follow, and still lets a minus sign reach the lower end: "-9999999999" gives
    // -2147483648, while the same digits without the sign are cut to 2147483647 below.
    if (value > INT32_MAX) value = int64_t{INT32_MAX} + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int>(value);
}

void ConvertLinearDimension(Writer& out, ArgumentStack& args) {
  auto s = TakeStatement<kArgumentCount>(args);
  auto a = [&s](int k) { return s.text[k]; };  // argument k
  WriteLinearDimensionNote(out);
  Write<"// LINDIM %s, %s, %s, %s, %s, %s, %s">(out, a(1), a(2), a(3), a(4), a(5), a(6), a(7));
  for (int k = 8; k <= kArgumentCount; ++k) Write<kArgumentPlace>(out, a(k));
  WriteText(out, kLineEnd);
  WriteText(out, kNewSyntaxLine);

  int type = LinearDimensionType(a(7));
  if (type == kChamferAtZero || type == kChamferAtOne) {
    Write<"// CHAMFDIM %s, hentity_chamferline">(out, type == kChamferAtZero ? "0" : "1");
    WriteText(out, kEmptyPlace);
    Write<kArgumentPlace>(out, a(5));
    Write<kArgumentPlace>(out, a(4));
    WriteText(out, kEmptyPlace);
    for (int k = 1; k <= 3; ++k) Write<kArgumentPlace>(out, a(k));
  } else {
    Write<"// LINDIM %s">(out, a(6));
    // Integer division turns types 1 to 3 into 1, 4 to 6 into 2 and 7 to 9 into 3; type 5, for
    // example, gives 4 / 3 + 1 = 2.
    if (type >= 1 && type <= kLastSizedType) Write<kIntegerPlace>(out, (type - 1) / 3 + 1);
    Write<kArgumentPlace>(out, a(4));
    WriteText(out, kEmptyPlace);
    for (int k = 1; k <= 3; ++k) Write<kArgumentPlace>(out, a(k));
    WriteText(out, kEmptyPlace);
    WriteText(out, kEmptyPlace);
    Write<kArgumentPlace>(out, a(5));
  }
  // The eighth argument is not carried over.
  for (int i = 0; i < 3; ++i) WriteText(out, kEmptyPlace);
  for (int k = 9; k <= kArgumentCount; ++k) Write<kArgumentPlace>(out, a(k));
  WriteText(out, kEndWithEmptyLine);
}
