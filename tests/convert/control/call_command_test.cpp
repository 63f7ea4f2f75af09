/*
 * Converts single CALL statements, each in a fresh run, and compares the complete output, blank
 * lines included. The expected text is built from shared pieces: the tip first, then the original
 * statement as a comment, and for dotprod a block of replacement code. A change to the converter's
 * fixed wording therefore has to be made in those pieces as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "convert/control/conversion_cases.h"

namespace {

// Holds the keyword in capitals, so it fits only statements that spell it CALL; the lowercase case
// writes its tip out in full.
const std::string kTip =
    "// CONVERSION TIP ///////////////////////////////////////////////////\n"
    "// \"CALL\" has been removed in the new TVSL language.  These\n"
    "// functions are now part of TVSL directly, many of them have new\n"
    "// names in the TVSL language.\n"
    "// Original TVSL command:\n";

// The name appears as the statement spelled it, and the declarations are the same for any
// arguments. The caller's values must supply the six assignments, the DOTPROD line and the closing
// empty line.
std::string DotprodForm(std::string_view name, std::string_view values) {
  return "// New format for \"" + std::string(name) +
         "\":\n"
         "CLEAR adVec1, adVec2\n"
         "DOUBLE adVec1[0], adVec2[0]\n"
         "ARRAY adVec1[3]\n"
         "ARRAY adVec2[3]\n" +
         std::string(values);
}

// Every function is commented out behind the tip, the tip naming the keyword as written; only the
// first seven call arguments are looked at.
TEST(Call, CommentedOutBehindTheTip) {
  // The function name is not counted among the seven: f keeps 1 to 7 and loses 8. dotprod2 shows
  // that a name merely beginning with dotprod gets no replacement.
  const std::string cases[][2] = {
      {"CALL ATAN3, y, x, a", kTip + "// CALL ATAN3, y, x, a\n\n"},
      {"CALL tvsv2sysv, v", kTip + "// CALL tvsv2sysv, v\n\n"},
      {"CALL unknown", kTip + "// CALL unknown\n\n"},
      {"CALL dotprod2, a", kTip + "// CALL dotprod2, a\n\n"},
      {"CALL f, 1, 2, 3, 4, 5, 6, 7, 8", kTip + "// CALL f, 1, 2, 3, 4, 5, 6, 7\n\n"},
      {"call f, a",
       "// CONVERSION TIP ///////////////////////////////////////////////////\n"
       "// \"call\" has been removed in the new TVSL language.  These\n"
       "// functions are now part of TVSL directly, many of them have new\n"
       "// names in the TVSL language.\n"
       "// Original TVSL command:\n"
       "// call f, a\n\n"},
  };
  for (const auto& [statement, expected] : cases) ExpectConversion(statement, expected);
}

// dotprod, in any letter case, gets its replacement; missing values give empty right-hand sides.
TEST(Call, DotprodGetsItsReplacement) {
  // Arguments are placed by position. With only a and b given, they fill adVec1[0] and adVec1[1],
  // the other four assignments end after the equals sign, and DOTPROD has nothing before its first
  // comma.
  const std::string cases[][2] = {
      {"CALL DotProd, x1, y1, z1, x2, y2, z2, d",
       kTip + "// CALL DotProd, x1, y1, z1, x2, y2, z2, d\n" +
           DotprodForm("DotProd",
                       "adVec1[0] = x1\nadVec1[1] = y1\nadVec1[2] = z1\n"
                       "adVec2[0] = x2\nadVec2[1] = y2\nadVec2[2] = z2\n"
                       "DOTPROD d, adVec1, adVec2\n\n")},
      {"CALL dotprod, a, b", kTip + "// CALL dotprod, a, b\n" +
                                 DotprodForm("dotprod",
                                             "adVec1[0] = a\nadVec1[1] = b\nadVec1[2] = \n"
                                             "adVec2[0] = \nadVec2[1] = \nadVec2[2] = \n"
                                             "DOTPROD , adVec1, adVec2\n\n")},
      {"CALL DOTPROD", kTip + "// CALL DOTPROD\n" +
                           DotprodForm("DOTPROD",
                                       "adVec1[0] = \nadVec1[1] = \nadVec1[2] = \n"
                                       "adVec2[0] = \nadVec2[1] = \nadVec2[2] = \n"
                                       "DOTPROD , adVec1, adVec2\n\n")},
  };
  for (const auto& [statement, expected] : cases) ExpectConversion(statement, expected);
}

}  // namespace
