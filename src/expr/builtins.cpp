/*
 * Two separate lookups by name, with no state kept between calls. A function call finds its row in
 * a sorted table, and the row's packed flags tell the caller how many arguments to pass and which
 * values to convert; the bodies work in radians and leave the conversion to the caller. A type
 * name is reduced to a 16-bit hash, and only that hash is compared with the known types.
 */
#include "expr/builtins.h"

#include <array>
#include <cmath>

#include "base/ascii.h"

namespace {

constexpr uint32_t kAngle = 2;

// Flags are read from the low end: 0x4A2 for atan2 is count 2, result field 2 (an angle) and
// argument fields 1 and 1 (plain numbers). A new row must go in at its alphabetical place.
constexpr std::array<MathFunction, 21> kMathFunctionTable = {{
    {"abs", [](const double* a, bool&) { return std::fabs(a[0]); }, 0x91},
    {"acos", [](const double* a, bool&) { return std::acos(a[0]); }, 0xA1},
    {"asin", [](const double* a, bool&) { return std::asin(a[0]); }, 0xA1},
    {"atan", [](const double* a, bool&) { return std::atan(a[0]); }, 0xA1},
    {"atan2", [](const double* a, bool&) { return std::atan2(a[0], a[1]); }, 0x4A2},
    {"ceil", [](const double* a, bool&) { return std::ceil(a[0]); }, 0x91},
    {"cos", [](const double* a, bool&) { return std::cos(a[0]); }, 0x111},
    {"cosh", [](const double* a, bool&) { return std::cosh(a[0]); }, 0x111},
    {"dms", [](const double* a, bool&) { return Dms(a[0], a[1], a[2]); }, 0x2493},
    {"exp", [](const double* a, bool&) { return std::exp(a[0]); }, 0x91},
    {"floor", [](const double* a, bool&) { return std::floor(a[0]); }, 0x91},
    {"fmod", [](const double* a, bool&) { return std::fmod(a[0], a[1]); }, 0x492},
    {"hypot", [](const double* a, bool&) { return std::hypot(a[0], a[1]); }, 0x492},
    {"log", [](const double* a, bool&) { return std::log(a[0]); }, 0x91},
    {"log10", [](const double* a, bool&) { return std::log10(a[0]); }, 0x91},
    {"pow", [](const double* a, bool&) { return std::pow(a[0], a[1]); }, 0x492},
    {"sin", [](const double* a, bool&) { return std::sin(a[0]); }, 0x111},
    {"sinh", [](const double* a, bool&) { return std::sinh(a[0]); }, 0x111},
    {"sqrt",
     [](const double* a, bool& math_error) {
       // The 0.0 is only a placeholder: CallFunction drops the result once the flag is set.
       if (a[0] < 0) {
         math_error = true;
         return 0.0;
       }
       return std::sqrt(a[0]);
     },
     0x91},
    {"tan", [](const double* a, bool&) { return std::tan(a[0]); }, 0x111},
    {"tanh", [](const double* a, bool&) { return std::tanh(a[0]); }, 0x111},
}};
static_assert(IsSortedNoCase(kMathFunctionTable), "function lookup is a binary search");

// The table is scanned from the front, so its rows may stand in any order.
struct TypeSize {
  uint16_t hash;
  int size;
};

// The old dialect's host types; three of them are known by their hash alone.
constexpr std::array<TypeSize, 13> kTypeSizeTable = {{
    {6774, 1},   // char
    {52079, 1},  // uchar
    {9660, 2},   // short
    {49263, 2},  // ushort
    {4619, 2},   // int
    {62358, 2},  // uint
    {48745, 2},
    {6028, 4},   // long
    {51333, 4},  // ulong
    {1184, 4},   // float
    {6275, 4},
    {49633, 4},
    {38985, 8},  // double
}};

}  // namespace

const MathFunction* FindMathFunction(std::string_view name) {
  return FindRowNoCase(kMathFunctionTable, name);
}

int ArgumentCount(const MathFunction& function) {
  return static_cast<int>(function.flags & 7);
}

// `index` counts from 0. For sin, 0x111 >> 7 is 2, so its first argument is an angle.
bool IsAngleArgument(const MathFunction& function, int index) {
  return ((function.flags >> (7 + 3 * index)) & 7) == kAngle;
}

bool IsAngleResult(const MathFunction& function) {
  return ((function.flags >> 4) & 7) == kAngle;
}

// Each part counts with its own sign: 12, 30, 36 gives 12.51, while -12, 30, 0 gives -11.5.
double Dms(double degrees, double minutes, double seconds) {
  return seconds * 0.0002777777777777778 + minutes * 0.016666666666666666 + degrees;
}

uint16_t NameHash(std::string_view text) {
  uint32_t hash = 0;
  for (char c : text) {
    // Characters count with the sign the host's char has.
    uint32_t code =
        static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(LowerAscii(c))));
    hash = hash * 11 + 5 * code;
  }
  // Wrapping at 32 bits does not disturb the low 16 kept here. "int" runs 525, 6325, 70155, and
  // 70155 - 65536 = 4619, its row in the table.
  return static_cast<uint16_t>(hash);
}

int TypeSizeByName(std::string_view text) {
  uint16_t hash = NameHash(text);
  for (const TypeSize& row : kTypeSizeTable) {
    if (row.hash == hash) return row.size;
  }
  return 0;
}
