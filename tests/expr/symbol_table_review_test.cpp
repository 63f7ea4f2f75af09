// A full table and StoreString's order of checks, string-list entries kept while they grow or
// shrink, characters of strings stored and read back, and the current buffer as SelectVariable
// leaves it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "expr/symbol_table.h"
#include "symbol_table_fixture.h"

namespace {

struct SymbolReview : SymbolTableTest {};

TEST_F(SymbolReview, AFullTableIsFoundBeforeTheBufferSize) {
  for (int i = 0; i < kSymbolCapacity; ++i) {
    ASSERT_EQ(Define(("v" + std::to_string(i)).c_str(), kTypeInt, {}), 0) << i;
  }
  EXPECT_EQ(Define("huge", kTypeDouble, {INT32_MAX, INT32_MAX}), kDefineTableFull);
  EXPECT_EQ(StoreString(table, "$new", -1, 5), kDefineTableFull);
  EXPECT_EQ(StoreString(table, "$$new", 2, 5), kDefineTableFull);
}

TEST_F(SymbolReview, StoreStringChecksTheTypeBeforeTheSize) {
  ASSERT_EQ(Define("$s", kTypeString, {4}), 0);
  ASSERT_EQ(Define("n", kTypeInt, {}), 0);
  EXPECT_EQ(StoreString(table, "$s", INT32_MAX, 3), -1);  // a STRING takes no entry number
  EXPECT_EQ(StoreString(table, "n", -1, INT32_MIN), -1);
  EXPECT_EQ(StoreString(table, "x", -1, 300 << 20), -1);  // a plain name is no STRING
  EXPECT_EQ(StoreString(table, "$s", -1, 300 << 20), kDefineBadDimensions);
}

TEST_F(SymbolReview, KeepingEntriesClearsOnlyWhatASlotGains) {
  ASSERT_EQ(Assign("$$l", 0, "abcd"), 0);  // a slot of 6
  ASSERT_EQ(Assign("$$l", 1, "xy"), 0);
  Store("$$l", {0, 4}, 'e');  // over the copied NUL: "abcde" and the slot's own NUL
  ASSERT_EQ(StoreString(table, "$$l", 0, -8), 0);  // grows by 3, keeping
  EXPECT_EQ(table.current_value.string_length, 8);
  EXPECT_EQ(Text("$$l", 0), "abcde");
  EXPECT_EQ(Text("$$l", 1), "xy");
  for (int32_t c = 5; c < 8; ++c) EXPECT_EQ(Element("$$l", {0, c}), 0) << c;
  EXPECT_EQ(LoadCode("$$l", {0, 8}), -2);
  ASSERT_EQ(StoreString(table, "$$l", 0, -3), 0);  // shrinks, keeping: "abc" and a NUL
  EXPECT_EQ(Text("$$l", 0), "abc");
  EXPECT_EQ(Text("$$l", 1), "xy");
  ASSERT_EQ(StoreString(table, "$$l", 1, 5), 0);  // grows without keeping: cleared
  EXPECT_EQ(Text("$$l", 1), "");
  EXPECT_EQ(Text("$$l", 0), "abc");
}

TEST_F(SymbolReview, CharactersOfStringsReadBackSigned) {
  ASSERT_EQ(Assign("$s", -1, "ab"), 0);
  ASSERT_EQ(Assign("$$l", 0, "ab"), 0);
  EXPECT_EQ(Element("$s", {1}), 'b');
  EXPECT_EQ(StoreValue(table, 200), -56);
  EXPECT_EQ(StoreValue(table, 65.9), 65);
  EXPECT_EQ(Store("$$l", {0, 0}, 511), -1);
  EXPECT_EQ(table.current_value.type, kTypeSlist);
}

TEST_F(SymbolReview, SelectingAScalarLeavesNoCurrentBuffer) {
  ASSERT_EQ(Define("a", kTypeInt, {3}), 0);
  ASSERT_EQ(Define("x", kTypeInt, {}), 0);
  ASSERT_EQ(Define("b", kTypeInt, {5, 2}), 0);
  int a = FindSymbol(table, "a");
  int x = FindSymbol(table, "x");
  SelectVariable(table, a);
  ASSERT_NE(CurrentDimensions(table), nullptr);
  EXPECT_EQ(CurrentDimensions(table)[0], 3);
  SelectVariable(table, a);  // already current: nothing changes
  EXPECT_EQ(CurrentDimensions(table)[0], 3);
  SelectVariable(table, x);
  EXPECT_EQ(CurrentDimensions(table), nullptr);
  EXPECT_EQ(table.current, x);
  EXPECT_EQ(LoadVariable(table, "b", nullptr), 2);
  EXPECT_EQ(CurrentDimensions(table)[1], 2);
  SelectVariable(table, -1);
  EXPECT_EQ(CurrentDimensions(table), nullptr);
  EXPECT_EQ(table.current, -1);
}

}  // namespace
