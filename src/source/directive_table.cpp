/*
 * Maps a statement keyword to the handler for its statement through a constant table searched by
 * halving. The type keywords and LOCAL share one handler, which tells them apart by the word
 * passed to it. The search relies on the row order, checked at compile time with the same
 * comparison.
 */
#include "source/directive_table.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "source/declarations.h"
#include "source/directives.h"

namespace {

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

// Equal neighbours would pass this check, and the lookup would then return the first of them.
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
  // The search gives the first row not before the word: INTEGER lands on LOCAL, so equality must
  // still be tested.
  if (row == kDirectives.end() || CompareNoCase(row->keyword, word) != 0) return nullptr;
  return &*row;
}
