#include "convert/int_argument.h"

#include <gtest/gtest.h>

#include "convert/control/control_statement.h"

namespace {

using namespace control_test;

TEST(TakeIntArgument, TakesAGivenArgumentAndChecksItsBounds) {
  ControlStatement s;
  s.Fill("X 9, 4");
  ArgumentStack& args = s.file.args;
  args.cursor = 1;
  EXPECT_EQ(TakeIntArgument(args, kInt | kOmit, -16, 6), 0);
  EXPECT_EQ(args.cursor, 1);  // an omitted argument takes no record
  EXPECT_EQ(TakeIntArgument(args, kInt, -16, 6), 0);
  EXPECT_EQ(args.cursor, 2);  // out of bounds: 0, but the record is taken
  EXPECT_EQ(TakeIntArgument(args, kInt, -16, 6), 4);
  EXPECT_EQ(TakeIntArgument(args, kInt, 1, 2147483647), 0);  // the end record
}

}  // namespace
