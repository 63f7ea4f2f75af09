// The built-in numeric functions an expression may call by name (argument count and angle
// handling in each row's flags) and the byte sizes of the old dialect's host types that COPSIZE
// gives for a type name.
#pragma once

#include <cstdint>
#include <string_view>

// A function body takes its arguments (as many as the row's count) and may set the math error
// flag, which makes the call an error.
using MathFunctionBody = double (*)(const double* args, bool& math_error);

struct MathFunction {
  std::string_view name;
  MathFunctionBody body;
  // Bits 0-2 the argument count; three-bit groups for the result (bits 4-6) and the first to
  // third argument (bits 7-9, 10-12, 13-15): 1 a plain number, 2 an angle.
  uint32_t flags;
};

// Degree mode, which is always on, converts with these factors.
constexpr double kDegreesToRadians = 0.017453292520882225;
constexpr double kRadiansToDegrees = 57.29577951;

// The function named `name`, letter case ignored; null when there is none.
const MathFunction* FindMathFunction(std::string_view name);
int ArgumentCount(const MathFunction& function);
bool IsAngleArgument(const MathFunction& function, int index);
bool IsAngleResult(const MathFunction& function);

// Degrees, minutes and seconds to degrees.
double Dms(double degrees, double minutes, double seconds);

// h := h * 11 + 5 * c over every character, upper-case letters counted as lower-case.
uint16_t NameHash(std::string_view text);
// The size in bytes of the host type whose NameHash is that of `text`; 0 for any other text.
int TypeSizeByName(std::string_view text);
