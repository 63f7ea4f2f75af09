#include "source/directive_table.h"

#include <algorithm>
#include <array>

#include "source/declarations.h"
#include "source/directives.h"

namespace {

constexpr char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Orders as the lower-case forms of the two words.
constexpr int CompareNoCase(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    char x = ToLower(a[i]);
    char y = ToLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Sorted by keyword, letter case ignored.
constexpr std::array<DirectiveEntry, kDirectiveCount> kDirectives = {{
    {"#LINE", HandleLineMarker},
    {"ARRAY", HandleArrayDecl},
    {"CHAR", HandleTypeDecl},
    {"DOUBLE", HandleTypeDecl},
    {"FLOAT", HandleTypeDecl},
    {"INT", HandleTypeDecl},
    {"LOCAL", HandleTypeDecl},
    {"LONG", HandleTypeDecl},
    {"ON", HandleOnGoto},
    {"REM", HandleRem},
    {"SHORT", HandleTypeDecl},
    {"SLIST", HandleTypeDecl},
    {"STRING", HandleTypeDecl},
    {"UCHAR", HandleTypeDecl},
    {"UINT", HandleTypeDecl},
    {"ULONG", HandleTypeDecl},
    {"USHORT", HandleTypeDecl},
}};

static_assert(std::is_sorted(kDirectives.begin(), kDirectives.end(),
                             [](const DirectiveEntry& a, const DirectiveEntry& b) {
                               return CompareNoCase(a.keyword, b.keyword) < 0;
                             }),
              "the directive table must be sorted for the binary search");

}  // namespace

const DirectiveEntry* FindDirective(std::string_view word) {
  auto row = std::lower_bound(kDirectives.begin(), kDirectives.end(), word,
                              [](const DirectiveEntry& entry, std::string_view w) {
                                return CompareNoCase(entry.keyword, w) < 0;
                              });
  if (row == kDirectives.end() || CompareNoCase(row->keyword, word) != 0) return nullptr;
  return &*row;
}
