// Declarations as the classifier hands them over: initial values in every width and never beyond
// the elements, dimensions split by blanks or a carriage return, and redeclarations that keep,
// redefine or refuse a variable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "declarations_fixture.h"

namespace {

std::vector<int> DimensionsOf(Declaration& d, const char* name) {
  std::vector<int> dims;
  d.Shape(name, &dims);
  return dims;
}

TEST(ArrayDeclarationReview, InitialValuesTakeTheWidthOfTheDeclaredType) {
  struct Case {
    const char* type;
    double value;
    double expected;
  } cases[] = {
      {"CHAR", 200, -56},    {"UCHAR", 300, 44},          {"SHORT", 40000, -25536},
      {"USHORT", -1, 65535}, {"INT", -7.9, -7},           {"UINT", -1, 4294967295.0},
      {"LONG", 2.9, 2},      {"ULONG", -2, 4294967294.0}, {"FLOAT", 0.1, static_cast<double>(0.1f)},
      {"DOUBLE", 0.1, 0.1},
  };
  for (const Case& c : cases) {
    Declaration d;
    ASSERT_EQ(d.Run(c.type, "k[2]\n"), -2) << c.type;
    std::string values = "k[2] = {" + std::to_string(c.value) + ", 5}\n";
    ASSERT_EQ(d.Run("ARRAY", values), -4) << c.type;
    EXPECT_EQ(d.ElementAt("k", {0}), c.expected) << c.type;
    EXPECT_EQ(d.ElementAt("k", {1}), 5) << c.type;
  }
}

TEST(ArrayDeclarationReview, ValuesBeyondTheElementsAreIgnored) {
  Declaration d;
  // A STRING of 2 characters: the third value would land on its terminator.
  ASSERT_EQ(d.Run("ARRAY", "$s[2] = {65, 66, 67, 68}\n"), -4);
  EXPECT_EQ(d.ElementAt("$s", {0}), 'A');
  EXPECT_EQ(d.ElementAt("$s", {1}), 'B');
  EXPECT_EQ(CurrentDataStart(d.file->symbols)[2], 0);
  ASSERT_EQ(d.Run("ARRAY", "m[2][2] = {1, 2,\n3, 4, 5} 6\n"), -4);
  EXPECT_EQ(d.out.buffer, "ARRAY m[2][2] = {1, 2,\n3, 4, 5} 6\n");
  EXPECT_EQ(d.ElementAt("m", {0, 1}), 2);
  EXPECT_EQ(d.ElementAt("m", {1, 0}), 3);
  EXPECT_EQ(d.ElementAt("m", {1, 1}), 4);
  ASSERT_EQ(d.Run("ARRAY", "z[0] = {1, 2}\n"), -4);     // no elements at all
  ASSERT_EQ(d.Run("ARRAY", "w[3] = {1, x, 3}\n"), -4);  // values end at the first non-number
  EXPECT_EQ(d.ElementAt("w", {0}), 1);
  EXPECT_EQ(d.ElementAt("w", {2}), 0);
}

TEST(TypeDeclarationReview, BlanksAndCarriageReturnsInsideDeclarators) {
  Declaration d;
  EXPECT_EQ(d.Run("INT", "a[\r3], b [2] [4]\n"), -2);
  EXPECT_EQ(d.out.buffer, "INT a[\\r3], b [2] [4]\n");
  EXPECT_EQ(DimensionsOf(d, "a"), std::vector<int>{3});
  EXPECT_EQ(DimensionsOf(d, "b"), (std::vector<int>{2, 4}));
  Declaration local;
  EXPECT_EQ(local.Run("LOCAL", "a\r"), -2);  // the LOCAL line is written as read
  EXPECT_EQ(local.out.buffer, "LOCAL a\r\n");
}

TEST(TypeDeclarationReview, RedeclarationsKeepRedefineOrRefuse) {
  Declaration d;
  ASSERT_EQ(d.Run("INT", "c[2][3], y[3], $t[4]\n"), -1);  // "$t" is a STRING name
  ASSERT_EQ(d.Run("INT", "c[0][3]\n"), -2);
  EXPECT_EQ(DimensionsOf(d, "c"), (std::vector<int>{2, 3}));
  ASSERT_EQ(d.Run("INT", "c[0][4]\n"), -2);  // redefined with the dimensions as declared
  EXPECT_EQ(DimensionsOf(d, "c"), (std::vector<int>{0, 4}));
  ASSERT_EQ(d.Run("int", "y[3][2]\n"), -2);  // another dimension count
  EXPECT_EQ(DimensionsOf(d, "y"), (std::vector<int>{3, 2}));
  EXPECT_EQ(d.Run("INT", "y\n"), -1);  // an array cannot become a scalar
  EXPECT_EQ(d.Run("STRING", "$s[5]\n"), -2);
  EXPECT_EQ(d.Run("STRING", "$s[5], $s[0]\n"), -2);
  EXPECT_EQ(DimensionsOf(d, "$s"), std::vector<int>{5});
  EXPECT_EQ(d.Run("STRING", "$s\n"), -1);
  EXPECT_EQ(d.Run("LOCAL", "INT $u\n"), -1);
  EXPECT_EQ(d.out.buffer, "LOCAL INT $u\n\n");
}

}  // namespace
