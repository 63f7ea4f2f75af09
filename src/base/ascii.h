// The one set of character classes of the converter: plain ASCII, independent of any locale (bytes
// above 127 and the end-of-input value -1 belong to none of them), and the case-insensitive
// comparison that keyword, directive and function lookups use.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

constexpr bool IsAsciiLetter(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsAsciiDigit(int c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsOctalDigit(int c) {
  return c >= '0' && c <= '7';
}
constexpr bool IsHexDigit(int c) {
  return IsAsciiDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
constexpr int HexDigitValue(char c) {
  return IsAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
}
constexpr bool IsAsciiBlank(int c) {
  return c == ' ' || (c >= '\t' && c <= '\r');  // tab, newline, vertical tab, form feed, return
}
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Negative, 0 or positive as `a` sorts before, with or after `b`, letter case ignored.
constexpr int CompareNoCase(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    char x = LowerAscii(a[i]);
    char y = LowerAscii(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The row of a table sorted by `name` with CompareNoCase whose name equals `name` ignoring case,
// found by binary search; null when there is none.
template <typename Row, size_t N>
constexpr const Row* FindRowNoCase(const std::array<Row, N>& rows, std::string_view name) {
  size_t low = 0;
  size_t high = N;
  while (low < high) {
    size_t middle = (low + high) / 2;
    int order = CompareNoCase(name, rows[middle].name);
    if (order == 0) return &rows[middle];
    if (order < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return nullptr;
}

template <typename Row, size_t N>
constexpr bool IsSortedNoCase(const std::array<Row, N>& rows) {
  for (size_t i = 1; i < N; ++i) {
    if (CompareNoCase(rows[i - 1].name, rows[i].name) >= 0) return false;
  }
  return true;
}
