/*
 * Checks that the command table is complete, sorted and searchable, and that its signatures expand
 * as listed. FindCommand turns a keyword into a row number and CommandAt turns that into an entry;
 * Kinds then copies the entry's slot bytes so that they can be compared with literal bytes or with
 * what Expand makes of a notation string. The counts per code range are written out by hand, so
 * they have to change together with the table.
 */
#include "source/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "source/signature_notation.h"

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<unsigned char> Kinds(const CommandEntry& entry) {
  // Rows without slots carry a null signature, so they give an empty vector before the pointer is
  // used.
  if (entry.slot_count == 0) return {};
  return std::vector<unsigned char>(entry.signature, entry.signature + entry.slot_count);
}

std::vector<unsigned char> Expand(std::string_view notation) {
  std::vector<unsigned char> kinds;
  // A rejected notation gives the single byte 0xff and drops the kinds collected so far, so a
  // mistyped notation does not compare equal to an empty signature.
  if (!ExpandSignature(notation, [&](unsigned char k) { kinds.push_back(k); })) return {0xff};
  return kinds;
}

const CommandEntry& Row(const char* keyword) {
  int row = FindCommand(keyword);
  // This check does not end the test: a keyword that is not found passes -1 on, and CommandAt
  // answers with its empty row.
  EXPECT_GE(row, 0) << keyword;
  return CommandAt(row);
}

}  // namespace

TEST(CommandTable, RowCountsPerCodeRange) {
  struct Range {
    int low, high;
    char prefix;  // 0: any first letter
    int count;
  } ranges[] = {
      {1, 999, 0, 104},      {1001, 1636, 'r', 262}, {1701, 1755, 'i', 55},
      {1801, 1817, 'e', 11}, {1828, 1860, 'd', 33},  {1901, 1907, 'u', 7},
  };
  int total = 0;
  for (const Range& r : ranges) {
    int count = 0;
    for (int i = 0; i < kCommandCount; ++i) {
      const CommandEntry& e = CommandAt(i);
      if (e.code < r.low || e.code > r.high) continue;
      if (r.prefix) {
        EXPECT_EQ(e.keyword[0], r.prefix) << e.keyword;
      }
      ++count;
    }
    EXPECT_EQ(count, r.count) << r.low << " to " << r.high;
    total += count;
  }
  // The ranges do not overlap, so 104 + 262 + 55 + 11 + 33 + 7 = 472 matching kCommandCount means
  // that no row has a code outside them.
  EXPECT_EQ(total, kCommandCount);
}

TEST(CommandTable, SortedByLowerCaseFormsAndEveryRowFound) {
  for (int i = 0; i < kCommandCount; ++i) {
    std::string keyword = CommandAt(i).keyword;
    if (i > 0) {
      // Strictly less, so two keywords that differ only in case fail here as well.
      EXPECT_LT(Lower(CommandAt(i - 1).keyword), Lower(keyword)) << i;
    }
    EXPECT_LE(keyword.size(), 11u);
    EXPECT_EQ(FindCommand(keyword), i) << keyword;
    EXPECT_EQ(FindCommand(Lower(keyword)), i) << keyword;
    EXPECT_EQ(FindCommand(Upper(keyword)), i) << keyword;
  }
  // "_" sorts before the letters in lower case, though after them in upper case.
  EXPECT_LT(FindCommand("rLN_ANG"), FindCommand("rLNBTH"));
}

TEST(CommandTable, LookupIgnoresCaseButNotLength) {
  int point = FindCommand("POINT");
  ASSERT_GE(point, 0);
  EXPECT_EQ(FindCommand("point"), point);
  EXPECT_EQ(FindCommand("Point"), point);
  EXPECT_STREQ(CommandAt(point).keyword, "POINT");
  EXPECT_STREQ(Row("ICALC").keyword, "iCALC");  // keeps the listed case

  for (const char* word : {"LIN", "LINES", "", "rDTORDADDXX", "ABCDEFGHIJKL", "POINT "}) {
    EXPECT_EQ(FindCommand(word), -1) << word;
  }
  // The explicit length keeps the zero byte in the view; built from the bare literal it would end
  // after five characters and find POINT.
  EXPECT_EQ(FindCommand(std::string_view("POINT\0", 6)), -1);
}

TEST(CommandTable, SignaturesAsListed) {
  using K = std::vector<unsigned char>;
  const unsigned char o = kKindOptional, r = kKindRepeats;
  EXPECT_EQ(Kinds(Row("POINT")), (K{4, 4, 4, 1 | o, 1 | o, 1 | o, 1 | o, 1 | o}));
  EXPECT_EQ(Kinds(Row("SPLINE")),
            (K{5, 7, 1, 4, 1 | o, 1 | o, 1 | o, 1 | o, 1 | o, 1 | o, 1 | o, 1 | o}));
  EXPECT_EQ(Kinds(Row("SET")), (K{6, 5 | o, 4 | r}));
  EXPECT_EQ(Kinds(Row("SETATTR")), (K{2 | o, 3 | o | r}));
  EXPECT_EQ(Kinds(Row("PAUSE")), (K{0 | o, 8 | r}));
  EXPECT_EQ(Kinds(Row("GETCUR")), Expand("0 1x2 4?x3 5? 4? 0?x9 1?x2"));
  EXPECT_EQ(Kinds(Row("dCHTOL")), Expand("1 4 1x5 4 1 4 1x7 4 1 4 1x3"));
  // Parentheses make 52 slots of kind 1; braces would make two slots, 52 and 1.
  EXPECT_EQ(Kinds(Row("dMASK")), K(52, 1));
  EXPECT_EQ(Row("dDTSET").slot_count, 50);

  for (const char* none : {"EXIT", "ABORT", "rLNENDP", "iEDITUNDO", "uIMMROOT"}) {
    EXPECT_EQ(Row(none).slot_count, 0) << none;
    EXPECT_EQ(Row(none).signature, nullptr) << none;
  }
  // Keywords that share a code share the signature.
  for (auto [a, b, code] :
       {std::tuple{"NOTE", "TEXT", 15}, {"FNOTE", "FTEXT", 22}, {"SETNOTE", "SETTEXT", 300}}) {
    EXPECT_EQ(Row(a).code, code);
    EXPECT_EQ(Row(b).code, code);
    EXPECT_EQ(Kinds(Row(a)), Kinds(Row(b))) << a;
  }
}

TEST(CommandTable, RowOutsideTheTableIsEmpty) {
  // -1 is also what FindCommand returns for an unknown word, and kCommandCount is the first index
  // past the last row.
  for (int index : {-1, kCommandCount, 100000}) {
    EXPECT_STREQ(CommandAt(index).keyword, "");
    EXPECT_EQ(CommandAt(index).slot_count, 0);
  }
}

TEST(SignatureNotation, ExpandsAndRejects) {
  using K = std::vector<unsigned char>;
  EXPECT_EQ(Expand("4x3 1?x2"), (K{4, 4, 4, 0x11, 0x11}));
  EXPECT_EQ(Expand("3?*"), (K{0x33}));
  EXPECT_EQ(Expand("1x12"), K(12, 1));
  EXPECT_EQ(Expand(""), K{});
  EXPECT_EQ(SignatureSlotCount("4x11 1?x8"), 19);
  for (const char* bad : {"9", "4*  1", "4*x2", "4x0", "4x", "4q", "a", "4?x3?", "-1"}) {
    EXPECT_EQ(SignatureSlotCount(bad), -1) << bad;
  }
}
