// Format texts taken apart at compile time. A Format holds a printf-style text split into the
// literal runs between its conversions and what each conversion takes as its argument, so that
// the writer writes a format without reading it at run time, and a call whose arguments do not
// fit the conversions does not compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// What a conversion of a format takes as its argument, and how it is formatted.
enum class FormatArgument : uint8_t {
  // The conversions the writer formats itself: a plain %s, %d or %c.
  kText,     // %s: a C string (a null pointer prints "(null)") or a string_view
  kDecimal,  // %d: an integer of at most an int's size
  kByte,     // %c: the same, written as its low byte (0 too)
  // The conversions left to the C library, by their argument's type.
  kCString,   // %s with a flag, width or precision
  kInteger,   // d i o u x X c, none or h / hh: an integer of at most an int's size
  kLong,      // the same with l
  kLongLong,  // with ll
  kSize,      // with z
  kIntMax,    // with j
  kPtrDiff,   // with t
  kReal,      // f F e E g G a A (l allowed): a float or double
  kLongReal,  // the same with L
  kPointer,   // p
};

// Called only where a format text is wrong; being no constexpr function, it turns the mistake into
// a compile error at the Format that holds the text.
void FormatTextError(const char* why);

// The character at `i`, or '\0' past the end.
constexpr char FormatCharAt(std::string_view format, size_t i) {
  return i < format.size() ? format[i] : '\0';
}

constexpr bool FormatCharAmong(char c, std::string_view set) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

// True when some conversion is not a plain %s, %d, %c or %%: the C library formats the text.
constexpr bool FormatNeedsLibrary(std::string_view format) {
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (!FormatCharAmong(FormatCharAt(format, i + 1), "%sdc")) return true;
    ++i;
  }
  return false;
}

// Where the conversion that starts with the '%' at `at` ends (one past its letter): flags, width,
// precision and length modifier, as the C library reads them.
constexpr size_t FormatConversionEnd(std::string_view format, size_t at) {
  size_t i = at + 1;
  while (FormatCharAmong(FormatCharAt(format, i), "-+ #0'")) ++i;
  while (FormatCharAmong(FormatCharAt(format, i), "0123456789")) ++i;
  if (FormatCharAt(format, i) == '.') {
    ++i;
    while (FormatCharAmong(FormatCharAt(format, i), "0123456789")) ++i;
  }
  if (FormatCharAt(format, i) == '*') {
    FormatTextError("a width or precision taken from an argument is not supported");
  }
  while (FormatCharAmong(FormatCharAt(format, i), "hlLzjt")) ++i;
  if (i >= format.size()) FormatTextError("a format text ends inside a conversion");
  return i + 1;
}

// The argument of the conversion format[at, end).
constexpr FormatArgument FormatArgumentOf(std::string_view format, size_t at, size_t end,
                                          bool by_library) {
  const char letter = format[end - 1];
  if (!by_library) {
    if (letter == 's') return FormatArgument::kText;
    if (letter == 'd') return FormatArgument::kDecimal;
    return FormatArgument::kByte;
  }
  // The length modifier, if any, stands right before the letter.
  size_t modifier = end - 1;
  while (modifier > at + 1 && FormatCharAmong(format[modifier - 1], "hlLzjt")) --modifier;
  const std::string_view length = format.substr(modifier, end - 1 - modifier);
  if (FormatCharAmong(letter, "diouxX")) {
    if (length.empty() || length == "h" || length == "hh") return FormatArgument::kInteger;
    if (length == "l") return FormatArgument::kLong;
    if (length == "ll") return FormatArgument::kLongLong;
    if (length == "z") return FormatArgument::kSize;
    if (length == "j") return FormatArgument::kIntMax;
    if (length == "t") return FormatArgument::kPtrDiff;
  } else if (FormatCharAmong(letter, "fFeEgGaA")) {
    if (length.empty() || length == "l") return FormatArgument::kReal;
    if (length == "L") return FormatArgument::kLongReal;
  } else if (length.empty()) {
    if (letter == 'c') return FormatArgument::kInteger;
    if (letter == 's') return FormatArgument::kCString;
    if (letter == 'p') return FormatArgument::kPointer;
  }
  FormatTextError("a conversion the writer does not know");
  return FormatArgument::kText;
}

// A format text of N - 1 characters, taken apart. With only the writer's own conversions, `text`
// holds the literal runs one after another ("%%" as its '%') and run k, the one before argument k
// (the last one after every argument), ends at run_end[k]. With any conversion for the C library,
// `by_library` is set and `text` is the format as written: the library formats it whole, exactly
// as printf does.
template <size_t N>
struct Format {
  static_assert(N > 0 && N < 65536, "a format text is a string literal shorter than 64 KB");
  // The two-byte array comes first, so that no padding stands inside: clang 14 lays out a
  // template parameter object wrongly when padding comes before an array that ends in zeros.
  uint16_t run_end[N / 2 + 1] = {};
  FormatArgument arguments[N / 2 + 1] = {};  // every conversion is at least two characters
  char text[N] = {};
  bool by_library = false;
  uint8_t argument_count = 0;

  consteval Format(const char (&written)[N]) {
    const std::string_view format(written, N - 1);
    if (written[N - 1] != '\0' || format.find('\0') != std::string_view::npos) {
      FormatTextError("a format text is a string literal without a NUL inside");
    }
    by_library = FormatNeedsLibrary(format);
    size_t length = 0;  // of `text`
    for (size_t i = 0; i < format.size(); ++i) {
      if (format[i] != '%') {
        text[length++] = format[i];
      } else if (FormatCharAt(format, i + 1) == '%') {
        if (by_library) text[length++] = '%';
        text[length++] = '%';
        ++i;
      } else {
        if (argument_count == 255) FormatTextError("a format has at most 255 conversions");
        const size_t end = FormatConversionEnd(format, i);
        arguments[argument_count] = FormatArgumentOf(format, i, end, by_library);
        if (by_library) {
          while (i + 1 < end) text[length++] = format[i++];
          text[length++] = format[i];
        } else {
          run_end[argument_count] = static_cast<uint16_t>(length);
          i = end - 1;
        }
        ++argument_count;
      }
    }
    run_end[argument_count] = static_cast<uint16_t>(length);
  }
};

// An integer type of Signed's size, either signed or not.
template <typename T, typename Signed>
constexpr bool kEitherSignedness =
    std::is_same_v<T, Signed> || std::is_same_v<T, std::make_unsigned_t<Signed>>;

// True when an argument of type T (as passed, arrays decayed) fits a conversion that takes
// `argument`: the types the C library reads for it, after the promotions of a variadic call.
template <typename T>
constexpr bool ArgumentFits(FormatArgument argument) {
  using A = FormatArgument;
  constexpr bool c_string = std::is_same_v<T, const char*> || std::is_same_v<T, char*>;
  switch (argument) {
    case A::kText:
      return c_string || std::is_same_v<T, std::string_view>;
    case A::kCString:
      return c_string;
    case A::kDecimal:
    case A::kByte:
    case A::kInteger:
      return std::is_integral_v<T> && sizeof(T) <= sizeof(int);
    case A::kLong:
      return kEitherSignedness<T, long>;
    case A::kLongLong:
      return kEitherSignedness<T, long long>;
    case A::kSize:
      return kEitherSignedness<T, std::make_signed_t<size_t>>;
    case A::kIntMax:
      return kEitherSignedness<T, intmax_t>;
    case A::kPtrDiff:
      return kEitherSignedness<T, ptrdiff_t>;
    case A::kReal:
      return std::is_same_v<T, double> || std::is_same_v<T, float>;
    case A::kLongReal:
      return std::is_same_v<T, long double>;
    case A::kPointer:
      return std::is_pointer_v<T>;
  }
  return false;
}

template <typename... Args, size_t N>
consteval bool ArgumentsFitTheirConversions(const Format<N>& format) {
  if (sizeof...(Args) != format.argument_count) return false;
  size_t k = 0;
  return (ArgumentFits<Args>(format.arguments[k++]) && ...);
}

// The arguments of a call fit format F: as many as it has conversions, each of a type its
// conversion reads.
template <auto F, typename... Args>
concept FormatTakes =
    (sizeof...(Args) == F.argument_count) && ArgumentsFitTheirConversions<Args...>(F);
