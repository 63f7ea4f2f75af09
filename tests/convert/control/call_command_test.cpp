#include "convert/control/call_command.h"

#include <gtest/gtest.h>

#include "convert/control/control.h"
#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

constexpr char kTip[] =
    "// CONVERSION TIP ///////////////////////////////////////////////////\n"
    "// \"CALL\" has been removed in the new TVSL language.  These\n"
    "// functions are now part of TVSL directly, many of them have new\n"
    "// names in the TVSL language.\n"
    "// Original TVSL command:\n";

std::string ConvertCall(std::string_view statement) {
  ControlStatement s;
  s.Fill(statement);
  EXPECT_EQ(ConvertControlCommand(s.file, 427, s.count), 0);
  return s.out.buffer;
}

TEST(Call, CommentedOutBehindTheTip) {
  EXPECT_EQ(ConvertCall("CALL ATAN3, y, x, a"), std::string(kTip) + "// CALL ATAN3, y, x, a\n\n");
  EXPECT_EQ(ConvertCall("CALL tvsv2sysv, v"), std::string(kTip) + "// CALL tvsv2sysv, v\n\n");
  EXPECT_EQ(ConvertCall("CALL unknown"), std::string(kTip) + "// CALL unknown\n\n");
  // Only the first seven call arguments are looked at.
  EXPECT_EQ(ConvertCall("CALL f, 1, 2, 3, 4, 5, 6, 7, 8"),
            std::string(kTip) + "// CALL f, 1, 2, 3, 4, 5, 6, 7\n\n");
}

TEST(Call, DotprodGetsItsReplacement) {
  EXPECT_EQ(ConvertCall("CALL DotProd, x1, y1, z1, x2, y2, z2, d"),
            std::string(kTip) +
                "// CALL DotProd, x1, y1, z1, x2, y2, z2, d\n"
                "// New format for \"DotProd\":\n"
                "CLEAR adVec1, adVec2\n"
                "DOUBLE adVec1[0], adVec2[0]\n"
                "ARRAY adVec1[3]\n"
                "ARRAY adVec2[3]\n"
                "adVec1[0] = x1\nadVec1[1] = y1\nadVec1[2] = z1\n"
                "adVec2[0] = x2\nadVec2[1] = y2\nadVec2[2] = z2\n"
                "DOTPROD d, adVec1, adVec2\n\n");
  // Missing values give empty right-hand sides.
  EXPECT_EQ(ConvertCall("CALL dotprod, a, b"),
            std::string(kTip) +
                "// CALL dotprod, a, b\n"
                "// New format for \"dotprod\":\n"
                "CLEAR adVec1, adVec2\nDOUBLE adVec1[0], adVec2[0]\nARRAY adVec1[3]\n"
                "ARRAY adVec2[3]\n"
                "adVec1[0] = a\nadVec1[1] = b\nadVec1[2] = \n"
                "adVec2[0] = \nadVec2[1] = \nadVec2[2] = \n"
                "DOTPROD , adVec1, adVec2\n\n");
}

TEST(Call, RewriteKnowsThreeNames) {
  Writer out;
  CallArguments none{"", "", "", "", "", "", ""};
  EXPECT_EQ(RewriteRemovedCall(out, "Atan3", none), 0);
  EXPECT_EQ(RewriteRemovedCall(out, "TVSV2SYSV", none), 0);
  EXPECT_EQ(out.buffer, "");
  EXPECT_EQ(RewriteRemovedCall(out, "DOTPROD", none), 0);
  EXPECT_NE(out.buffer, "");
  EXPECT_NE(RewriteRemovedCall(out, "dotprod2", none), 0);
}

}  // namespace
