/*
 * Drives the symbol table through definitions, deletions, element loads and stores, and text
 * assignments, checking return codes as well as the state left behind. The tests share the
 * fixture's table, which starts empty for each test, so record indexes such as 0 or 500 follow
 * from the order of the definitions above them. Loads fill `table.current_value`, and a following
 * `StoreValue` writes through the storage address found there, so the order of calls matters.
 * Several tests also check that a refused call leaves the earlier variables, the register or the
 * record count as they were.
 */
#include "expr/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pool/pool.h"
#include "symbol_table_fixture.h"

namespace {

// Names are numbered like their records, so deleting "v500" frees exactly record 500. The next new
// name must land there, and the table is then full again.
TEST_F(SymbolTableTest, AFullTableRefusesUntilARecordIsDeleted) {
  for (int i = 0; i < kSymbolCapacity; ++i) {
    ASSERT_EQ(Define(("v" + std::to_string(i)).c_str(), kTypeInt, {}), 0) << i;
  }
  EXPECT_EQ(Define("extra", kTypeInt, {}), kDefineTableFull);
  // An array needs a record as much as a scalar does, so both kinds are refused with the same
  // code.
  EXPECT_EQ(Define("extra", kTypeDouble, {4}), kDefineTableFull);
  // A full table is found before the buffer size.
  EXPECT_EQ(Define("huge", kTypeDouble, {INT32_MAX, INT32_MAX}), kDefineTableFull);
  // Assigning to an unknown name would define it first, as a STRING or a SLIST by its prefix, so a
  // full table stops this path too.
  EXPECT_EQ(StoreString(table, "$new", -1, 5), kDefineTableFull);
  EXPECT_EQ(StoreString(table, "$$new", 2, 5), kDefineTableFull);
  EXPECT_EQ(DefineVariable(table, "v500", 0, kDeleteVariable, nullptr), 0);
  EXPECT_EQ(FindSymbol(table, "v500"), kSymbolNotFound);
  EXPECT_EQ(Define("extra", kTypeDouble, {4}), 0);
  EXPECT_EQ(FindSymbol(table, "extra"), 500);
  EXPECT_EQ(Define("more", kTypeInt, {}), kDefineTableFull);
}

TEST_F(SymbolTableTest, DeletedRecordsAreReusedOnlyOnceTheTableHasFilled) {
  ASSERT_EQ(Define("a", kTypeInt, {}), 0);
  ASSERT_EQ(DefineVariable(table, "a", 0, kDeleteVariable, nullptr), 0);
  ASSERT_EQ(Define("b", kTypeInt, {}), 0);
  // Record 0 is free again after the deletion, yet "b" gets record 1: fresh records are used up
  // before freed ones.
  EXPECT_EQ(FindSymbol(table, "b"), 1);
  // Deleting a name that was never defined counts as success.
  EXPECT_EQ(DefineVariable(table, "never", 0, kDeleteVariable, nullptr), 0);
}

TEST_F(SymbolTableTest, DefinitionErrors) {
  ASSERT_EQ(Define("x", kTypeInt, {}), 0);
  ASSERT_EQ(Define("arr", kTypeDouble, {3}), 0);
  struct Case {
    const char* name;
    int type;
    std::vector<int32_t> dims;
    int expected;
  };
  // Rows run in order on one table. The refused ones must leave nothing behind, and the accepted
  // "plain" stays defined for the last check of the test.
  const Case cases[] = {
      {"x", kTypeInt, {}, kDefineAlreadyDefined},
      {"x", kTypeFloat, {}, kDefineTypeConflict},
      {"x", kTypeImplied, {3}, kDefineAlreadyDefined},  // a scalar cannot become an array
      {"arr", kTypeImplied, {}, kDefineAlreadyDefined},
      {"arr", kTypeInt, {3}, kDefineTypeConflict},
      {"$s", kTypeString, {2, 2}, kDefineWrongDimensionCount},
      {"$$l", kTypeSlist, {2}, kDefineWrongDimensionCount},
      {"$s", kTypeImplied, {}, kDefineWrongDimensionCount},
      {"six", kTypeInt, {1, 1, 1, 1, 1, 1}, kDefineBadDimensions},
      {"neg", kTypeInt, {-1}, kDefineBadDimensions},
      {"@sys", kTypeInt, {}, kDefineSystemName},
      {"$s", kTypeInt, {}, kDefineTypeConflict},
      {"$$l", kTypeString, {4}, kDefineTypeConflict},
      {"plain", kTypeString, {5}, 0},
      {"$1", kTypeInt, {}, 0},  // "$" and a digit imply nothing special
      // The steps report in their order: name, dimensions, type, existing shape, count.
      {"@x", kTypeInt, {1, 1, 1, 1, 1, 1}, kDefineSystemName},
      {"x", kTypeFloat, {1, 1, 1, 1, 1, 1}, kDefineBadDimensions},
      {"x", kTypeFloat, {-1}, kDefineBadDimensions},
      {"arr", kTypeFloat, {}, kDefineTypeConflict},
      {"$t", kTypeInt, {2, 2}, kDefineTypeConflict},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Define(c.name, c.type, c.dims), c.expected) << c.name;
  }
  int32_t dims[6] = {1, 1, 1, 1, 1, 1};
  // A negative count asks to keep the data; its magnitude is held to the same limit, so -6 fails
  // as 6 does.
  EXPECT_EQ(DefineVariable(table, "keep6", kTypeInt, -6, dims), kDefineBadDimensions);
  EXPECT_EQ(DefineVariable(table, "@x", 0, kDeleteVariable, nullptr), kDefineSystemName);
  // A declared type wins over the one the name implies: "plain" has no prefix but was defined as a
  // STRING above.
  EXPECT_EQ(SymbolTypeOf(table, "plain", nullptr), kTypeString);
}

// A prefix implies a text type only when more than a digit follows it: "$" alone and "$$1" fall
// back to double, like a plain name.
TEST_F(SymbolTableTest, ImpliedAndDeclaredTypes) {
  ASSERT_EQ(Define("n", kTypeUShort, {}), 0);
  struct Case {
    const char* name;
    int type;
    int declared;
  };
  for (Case c :
       {Case{"$$x", kTypeSlist, 0}, Case{"$x", kTypeString, 0}, Case{"x", kTypeDouble, 0},
        Case{"$", kTypeDouble, 0}, Case{"$$1", kTypeDouble, 0}, Case{"n", kTypeUShort, 1}}) {
    // Starts at -1 so that a 0 must have been written by the call.
    int declared = -1;
    EXPECT_EQ(SymbolTypeOf(table, c.name, &declared), c.type) << c.name;
    EXPECT_EQ(declared, c.declared) << c.name;
  }
}

TEST_F(SymbolTableTest, NamesCompareOnTheir255SignificantCharacters) {
  std::string name(300, 'a');
  ASSERT_EQ(Define(name.c_str(), kTypeInt, {}), 0);
  // Differs from the defined name only from character 256 on, so both mean record 0.
  std::string other = name.substr(0, 255) + "different";
  EXPECT_EQ(FindSymbol(table, other.c_str()), 0);
  EXPECT_EQ(std::strlen(table.records[0].name), 255u);
  // One character fewer is a different name: the comparison is on the whole significant part, not
  // on a common prefix.
  EXPECT_EQ(FindSymbol(table, name.substr(0, 254).c_str()), kSymbolNotFound);
  EXPECT_EQ(FindSymbol(table, "@a"), kSymbolNotFound);
  EXPECT_EQ(FindSymbol(table, ""), kSymbolNotFound);  // free records have empty names
}

// The record a name finds is the one a search of the records in their order finds, whatever
// definitions, deletions and reuse of records came before (the index beside them stays in step).
TEST_F(SymbolTableTest, NamesFindTheirRecordThroughEveryDefinitionAndDeletion) {
  // The records in their order: the first of each significant name.
  auto scan = [&] {
    std::map<std::string, int> first;
    // Runs from the last record down, so that with equal names the lowest index is written last
    // and wins. Empty names mark free records and are left out.
    for (int i = table.count - 1; i >= 0; --i) {
      if (table.records[i].name[0] != '\0') first[table.records[i].name] = i;
    }
    return first;
  };
  std::vector<std::string> names;
  // 7919 and 1300 share no factor, so the products modulo 1300 visit each number from 0 to 1299
  // once, in scattered order: v0, v1119, v938 and so on.
  for (int i = 0; i < 1300; ++i) names.push_back("v" + std::to_string(i * 7919 % 1300));
  names.push_back(std::string(300, 'L'));
  names.push_back(std::string(255, 'L') + "other");  // the same 255 significant characters
  // A fixed seed makes the sequence the same on each run, so a failure reported at some step can
  // be repeated.
  uint64_t state = 12345;
  auto next = [&](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Takes the high bits, because the low bits of a generator modulo a power of two repeat after
    // short periods.
    return (state >> 33) % n;
  };
  for (int step = 0; step < 20000; ++step) {
    const std::string& name = names[next(names.size())];
    // Half the steps define a scalar, a quarter an array of 1 to 3 doubles, and a quarter delete.
    // Results are ignored on purpose: many definitions meet an existing name and are refused,
    // which must not disturb the index either.
    switch (next(4)) {
      case 0:
      case 1:
        Define(name.c_str(), kTypeInt, {});
        break;
      case 2:
        Define(name.c_str(), kTypeDouble, {static_cast<int32_t>(1 + next(3))});
        break;
      default:
        DefineVariable(table, name.c_str(), 0, kDeleteVariable, nullptr);
        break;
    }
    // Comparing all names costs a lookup each, so it is done every 250 steps and once more after
    // the last.
    if (step % 250 == 0 || step == 19999) {
      std::map<std::string, int> first = scan();
      for (const std::string& probe : names) {
        // Cut to 255 characters, as the records hold them; otherwise the two long names would miss
        // their shared entry.
        auto found = first.find(probe.substr(0, 255));
        int expected = found == first.end() ? -1 : found->second;
        ASSERT_EQ(FindSymbol(table, probe.c_str()), expected) << probe << " at " << step;
      }
    }
  }
  EXPECT_EQ(table.count, kSymbolCapacity);  // the table filled and records were reused
}

TEST_F(SymbolTableTest, ScalarsConvertOnStoreAndLoad) {
  struct Case {
    int type;
    double stored;
    double expected;
  };
  // Integers drop the fraction and narrow types wrap: 300 - 256 = 44, 200 - 256 = -56, 40000 -
  // 65536 = -25536. For the unsigned 32-bit types -1 becomes 2^32 - 1, and -2.5 is cut to -2
  // before it wraps. An int clamps 1e20 to its maximum and turns NAN into 0.
  const Case cases[] = {
      {kTypeInt, 3.7, 3},
      {kTypeUChar, 300, 44},
      {kTypeUShort, -1, 65535},
      {kTypeChar, 200, -56},
      {kTypeShort, 40000, -25536},
      {kTypeUInt, -1, 4294967295.0},
      {kTypeULong, -2.5, 4294967294.0},
      {kTypeLong, -7.9, -7},
      {kTypeFloat, 0.1, static_cast<double>(0.1f)},
      {kTypeDouble, 0.1, 0.1},
      {kTypeInt, 1e20, 2147483647.0},
      {kTypeInt, NAN, 0},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string name = "s" + std::to_string(i++);
    ASSERT_EQ(Define(name.c_str(), c.type, {}), 0);
    // A scalar's value lives inside its record, so defining one leaves the register pointing
    // there, ready for `StoreValue`.
    EXPECT_EQ(table.current_value.storage, table.records[FindSymbol(table, name.c_str())].value);
    EXPECT_EQ(StoreValue(table, c.stored), c.expected) << name;
    // Wipes the register, so that the value checked below can only come from the load.
    table.current_value = CurrentValue{};
    int count = 0;
    EXPECT_EQ(LoadVariable(table, name.c_str(), &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(table.current_value.value, c.expected) << name;
    EXPECT_EQ(table.current_value.type, c.type);
  }
}

TEST_F(SymbolTableTest, UndeclaredNamesLeaveTheRegisterAlone) {
  table.current_value.value = 42;
  int count = 7;
  // An unknown name must change neither the count nor the register, whose 42 is checked after both
  // kinds of load.
  EXPECT_EQ(LoadVariable(table, "nothing", &count), kSymbolNotFound);
  EXPECT_EQ(LoadCode("nothing", {1}), -1);
  EXPECT_EQ(table.current_value.value, 42);
  EXPECT_EQ(count, 7);
  // Without a storage address the value comes back unconverted: 2.5 stays 2.5 although the type
  // says int.
  table.current_value.storage = nullptr;
  table.current_value.type = kTypeInt;
  EXPECT_EQ(StoreValue(table, 2.5), 2.5);  // nowhere to store
}

TEST_F(SymbolTableTest, ElementsOfATwoDimensionalArray) {
  ASSERT_EQ(Define("a", kTypeDouble, {3, 4}), 0);
  EXPECT_EQ(Store("a", {2, 3}, 9.5), 9.5);
  EXPECT_EQ(Element("a", {2, 3}), 9.5);
  // {2, 3} is the last of the 12 elements, so the data must end right behind it.
  EXPECT_EQ(table.current_value.storage + sizeof(double), CurrentDataEnd(table));
  // An index past either end, a negative one, and too few, too many or no subscripts. Each refusal
  // also clears the storage address, so a later store cannot hit the element loaded before.
  const std::vector<int32_t> bad_subscripts[] = {{3, 0}, {0, 4}, {-1, 0}, {2}, {1, 1, 1}, {}};
  for (const std::vector<int32_t>& bad : bad_subscripts) {
    EXPECT_EQ(LoadCode("a", bad), -2);
    EXPECT_EQ(table.current_value.storage, nullptr);
  }
  int count = 0;
  // The return value is the number of dimensions; the element count, 3 * 4 = 12, comes back
  // through the pointer.
  EXPECT_EQ(LoadVariable(table, "a", &count), 2);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(table.current_value.type, kTypeDouble);
  EXPECT_EQ(StoreValue(table, 1.0), 1.0);  // the whole array has no storage address
  EXPECT_EQ(CurrentDimensions(table)[0], 3);
  EXPECT_EQ(CurrentDimensions(table)[1], 4);
  EXPECT_STREQ(PoolOwner(table.records[FindSymbol(table, "a")].buffer), "Vbuf");
}

// Every element of a four-dimensional array keeps its own value: no two subscripts reach the same
// storage, and a store reaches no neighbour.
TEST_F(SymbolTableTest, EveryElementOfAFourDimensionalArrayKeepsItsOwnValue) {
  ASSERT_EQ(Define("m", kTypeShort, {2, 3, 4, 2}), 0);
  auto each = [](auto visit) {
    for (int32_t i = 0; i < 2; ++i)
      for (int32_t j = 0; j < 3; ++j)
        for (int32_t k = 0; k < 4; ++k)
          for (int32_t l = 0; l < 2; ++l) visit(std::vector<int32_t>{i, j, k, l});
  };
  // Gives each element its own number, for example {1, 2, 3, 1} -> 1000 + 200 + 30 + 1 + 1 = 1232,
  // which fits a short. The final 1 keeps {0, 0, 0, 0} apart from a zeroed element.
  auto value = [](const std::vector<int32_t>& at) {
    return at[0] * 1000 + at[1] * 100 + at[2] * 10 + at[3] + 1;
  };
  // Each element is read just before its own store, so a nonzero value here means an earlier store
  // reached it.
  each([&](const std::vector<int32_t>& at) {
    EXPECT_EQ(Element("m", at), 0);  // a new array is zeroed
    Store("m", at, value(at));
  });
  // The second pass finds elements overwritten by stores that came after their own.
  each([&](const std::vector<int32_t>& at) {
    EXPECT_EQ(Element("m", at), value(at)) << at[0] << at[1] << at[2] << at[3];
  });
  int count = 0;
  EXPECT_EQ(LoadVariable(table, "m", &count), 4);
  EXPECT_EQ(count, 48);
}

TEST_F(SymbolTableTest, RedimensioningClearsOrKeepsTheData) {
  ASSERT_EQ(Define("a", kTypeInt, {3}), 0);
  Store("a", {1}, 7);
  Store("a", {2}, 8);
  // A positive dimension count clears the old contents: the 7 stored above is gone.
  ASSERT_EQ(Define("a", kTypeImplied, {40}), 0);
  EXPECT_EQ(Element("a", {1}), 0);
  EXPECT_EQ(Element("a", {39}), 0);
  Store("a", {1}, 5);
  int32_t longer = 100;
  // A count of -1 means one dimension with the data kept: the 5 survives and the elements gained
  // read as 0.
  ASSERT_EQ(DefineVariable(table, "a", kTypeInt, -1, &longer), 0);
  EXPECT_EQ(Element("a", {1}), 5);
  EXPECT_EQ(Element("a", {99}), 0);
  ASSERT_EQ(Define("a", kTypeInt, {2, 5}), 0);  // another dimension count
  EXPECT_EQ(Store("a", {1, 4}, 3), 3);
  int count = 0;
  EXPECT_EQ(LoadVariable(table, "a", &count), 2);
  EXPECT_EQ(count, 10);
}

TEST_F(SymbolTableTest, AbsurdBuffersFindNoMemory) {
  ASSERT_EQ(Define("a", kTypeInt, {3}), 0);
  Store("a", {1}, 7);
  const std::vector<int32_t> too_big[] = {
      {INT32_MAX, INT32_MAX},
      {1 << 27},
      {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
      {65536, 65536, 0},  // no data, but the pointer levels alone are too big
  };
  // "a" already has a buffer and "b" does not exist, so each size is tried both as a redefinition
  // and as a first definition.
  for (const std::vector<int32_t>& dims : too_big) {
    EXPECT_EQ(Define("a", kTypeImplied, dims), kDefineBadDimensions) << dims.size();
    EXPECT_EQ(Define("b", kTypeDouble, dims), kDefineBadDimensions) << dims.size();
  }
  EXPECT_EQ(Define("$$l", kTypeSlist, {INT32_MAX, INT32_MAX}), kDefineBadDimensions);
  EXPECT_EQ(Define("$s", kTypeString, {INT32_MAX}), kDefineBadDimensions);
  EXPECT_EQ(FindSymbol(table, "b"), kSymbolNotFound);
  EXPECT_EQ(Element("a", {1}), 7);  // the old buffer stays
  // With no rows there is neither data nor a row pointer to allocate, so the huge second dimension
  // does no harm. No subscript is valid in such an array.
  EXPECT_EQ(Define("zero", kTypeDouble, {0, INT32_MAX}), 0);
  EXPECT_EQ(LoadCode("zero", {0, 0}), -2);
}

TEST_F(SymbolTableTest, APoolWithoutMemoryRefusesBuffersButNotScalars) {
  table.vbuf = PoolCreate(pools, "empty", 0);
  EXPECT_EQ(Define("a", kTypeInt, {3}), kDefineBadDimensions);
  EXPECT_EQ(FindSymbol(table, "a"), kSymbolNotFound);
  EXPECT_EQ(Define("s", kTypeInt, {}), 0);
  // Index 0 shows that the refused array did not use up a record.
  EXPECT_EQ(FindSymbol(table, "s"), 0);
}

TEST_F(SymbolTableTest, DeletingTheCurrentVariableLeavesNoCurrentBuffer) {
  ASSERT_EQ(Define("a", kTypeInt, {3}), 0);
  ASSERT_EQ(Define("b", kTypeInt, {3}), 0);
  ASSERT_EQ(LoadVariable(table, "a", nullptr), 1);
  EXPECT_EQ(table.current, 0);
  ASSERT_EQ(DefineVariable(table, "a", 0, kDeleteVariable, nullptr), 0);
  EXPECT_EQ(table.current, -1);
  EXPECT_EQ(CurrentDimensions(table), nullptr);
  EXPECT_EQ(CurrentDataStart(table), nullptr);
  // Deletion does not shift the records: "b" is still record 1.
  SelectVariable(table, 1);
  EXPECT_EQ(CurrentDimensions(table)[0], 3);
  ASSERT_EQ(Define("a", kTypeInt, {2}), 0);
  EXPECT_EQ(Element("b", {2}), 0);
  EXPECT_EQ(Element("a", {1}), 0);
}

TEST_F(SymbolTableTest, SelectingAScalarLeavesNoCurrentBuffer) {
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
  // The scalar becomes the current variable, but the dimensions must not remain those of "a".
  SelectVariable(table, x);
  EXPECT_EQ(CurrentDimensions(table), nullptr);
  EXPECT_EQ(table.current, x);
  EXPECT_EQ(LoadVariable(table, "b", nullptr), 2);
  EXPECT_EQ(CurrentDimensions(table)[1], 2);
  SelectVariable(table, -1);
  EXPECT_EQ(CurrentDimensions(table), nullptr);
  EXPECT_EQ(table.current, -1);
}

TEST_F(SymbolTableTest, ElementCounts) {
  ASSERT_EQ(Define("a", kTypeInt, {3, 4, 5}), 0);
  ASSERT_EQ(Define("$s", kTypeString, {9}), 0);
  ASSERT_EQ(Define("$$l", kTypeSlist, {6, 10}), 0);
  ASSERT_EQ(Define("x", kTypeInt, {}), 0);
  struct Case {
    const char* name;
    int count;
  };
  // A STRING counts its characters, but a SLIST counts its entries: 6, not 6 * 10.
  for (Case c : {Case{"a", 60}, Case{"$s", 9}, Case{"$$l", 6}, Case{"x", 1}}) {
    int out = -1;
    LoadVariable(table, c.name, &out);
    EXPECT_EQ(out, c.count) << c.name;
  }
  // Record 3 is "x". Asked directly, `ElementCount` gives 0 for a scalar, while `LoadVariable`
  // above reports 1.
  EXPECT_EQ(ElementCount(table, table.records[3]), 0);
}

TEST_F(SymbolTableTest, StringsFollowTheirText) {
  ASSERT_EQ(Assign("$s", -1, "hello"), 0);
  // The length includes the NUL: five letters and one.
  EXPECT_EQ(table.current_value.string_length, 6);
  EXPECT_EQ(Text("$s", -1), "hello");
  EXPECT_EQ(LoadCode("$s", {6}), -2);
  ASSERT_EQ(Assign("$s", -1, "hi"), 0);
  EXPECT_EQ(Text("$s", -1), "hi");
  int count = 0;
  LoadVariable(table, "$s", &count);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(StoreString(table, "$s", -1, -6), 0);  // keep: the rest stays, the end is NUL
  EXPECT_EQ(table.current_value.storage[6], 0);
  EXPECT_EQ(Text("$s", -1), "hi");
}

TEST_F(SymbolTableTest, CharactersOfStringsReadBackSigned) {
  ASSERT_EQ(Assign("$s", -1, "ab"), 0);
  ASSERT_EQ(Assign("$$l", 0, "ab"), 0);
  EXPECT_EQ(Element("$s", {1}), 'b');
  // Writes to the character that the `Element` call just above left in the register. Characters
  // are signed, so 200 becomes 200 - 256 = -56.
  EXPECT_EQ(StoreValue(table, 200), -56);
  EXPECT_EQ(StoreValue(table, 65.9), 65);
  EXPECT_EQ(Store("$$l", {0, 0}, 511), -1);
  // A loaded character keeps the type of its variable instead of a character type.
  EXPECT_EQ(table.current_value.type, kTypeSlist);
}

TEST_F(SymbolTableTest, StoreStringRefusals) {
  ASSERT_EQ(Define("$s", kTypeString, {4}), 0);
  ASSERT_EQ(Define("$$l", kTypeSlist, {2, 4}), 0);
  ASSERT_EQ(Define("n", kTypeInt, {}), 0);
  ASSERT_EQ(Define("arr", kTypeInt, {4}), 0);
  // The type is checked before the size.
  EXPECT_EQ(StoreString(table, "$s", INT32_MAX, 3), kNotAText);  // a STRING takes no entry number
  EXPECT_EQ(StoreString(table, "n", -1, INT32_MIN), kNotAText);
  EXPECT_EQ(StoreString(table, "x", -1, 300 << 20), kNotAText);  // a plain name is no STRING
  EXPECT_EQ(StoreString(table, "$s", -1, 300 << 20), kDefineBadDimensions);
  struct Case {
    const char* name;
    int k;
    int expected;
  };
  // A STRING goes only with k = -1 and a SLIST only with an entry number, also when the name is
  // new and just its prefix tells the type. Below -1 the number itself is bad; INT32_MAX is a
  // valid number, but the list would be too big.
  for (Case c : {Case{"$s", 0, kNotAText}, Case{"$$l", -1, kNotAText}, Case{"n", -1, kNotAText},
                 Case{"arr", 0, kNotAText}, Case{"@sys", -1, kNotAText}, Case{"x", -1, kNotAText},
                 Case{"$new", 2, kNotAText}, Case{"$$new", -1, kNotAText},
                 Case{"$$l", -2, kBadSubscript}, Case{"$$l", INT32_MIN, kBadSubscript},
                 Case{"$$l", INT32_MAX, kDefineBadDimensions}, Case{"$s", -1, 0}}) {
    EXPECT_EQ(StoreString(table, c.name, c.k, 3), c.expected) << c.name << " " << c.k;
  }
  // A negative length means keep, but the magnitude of INT32_MIN does not fit an int32_t, so this
  // length must be refused as a size.
  EXPECT_EQ(StoreString(table, "$s", -1, INT32_MIN), kDefineBadDimensions);
  EXPECT_EQ(StoreString(table, "$t", -1, 300 << 20), kDefineBadDimensions);
  // The refusal comes before the definition: no empty variable stays behind.
  EXPECT_EQ(FindSymbol(table, "$new"), kSymbolNotFound);
}

TEST_F(SymbolTableTest, StringListEntriesGrowMoveAndShrink) {
  // Assigning to entry 3 of an unknown list defines it with entries 0 to 3.
  ASSERT_EQ(Assign("$$l", 3, "hello"), 0);
  int count = 0;
  LoadVariable(table, "$$l", &count);
  EXPECT_EQ(count, 4);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Text("$$l", k), "") << k;
    EXPECT_EQ(LoadCode("$$l", {k, 0}), -2) << k;  // empty slots hold no character
  }
  EXPECT_EQ(Text("$$l", 3), "hello");
  // Fills an empty slot, appends past the end (which adds empty entries 4 and 5), then grows and
  // shrinks slots that have neighbours behind them. The other texts must survive each move.
  ASSERT_EQ(Assign("$$l", 1, "ab"), 0);
  ASSERT_EQ(Assign("$$l", 6, "end"), 0);
  ASSERT_EQ(Assign("$$l", 3, "longer text"), 0);
  ASSERT_EQ(Assign("$$l", 1, "a"), 0);
  const char* expected[] = {"", "a", "", "longer text", "", "", "end"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(Text("$$l", k), expected[k]) << k;
  EXPECT_EQ(LoadCode("$$l", {7, 0}), -2);
  EXPECT_EQ(StoreString(table, "$$l", 2, 0), 0);  // a slot of 0: nowhere to copy
  EXPECT_EQ(table.current_value.storage, nullptr);
  EXPECT_EQ(table.current_value.string_length, 0);
  // Entry 3 lies behind the slot just emptied and still reads correctly.
  EXPECT_EQ(Element("$$l", {3, 0}), 'l');
  EXPECT_EQ(Store("$$l", {3, 0}, 'L'), 'L');
  EXPECT_EQ(Text("$$l", 3), "Longer text");
}

TEST_F(SymbolTableTest, KeepingEntriesClearsOnlyWhatASlotGains) {
  ASSERT_EQ(Assign("$$l", 0, "abcd"), 0);  // a slot of 6
  ASSERT_EQ(Assign("$$l", 1, "xy"), 0);
  // The slot holds "abcd", the copied NUL and one NUL of its own, so index 4 can be overwritten
  // and the text still ends.
  Store("$$l", {0, 4}, 'e');  // over the copied NUL: "abcde" and the slot's own NUL
  ASSERT_EQ(StoreString(table, "$$l", 0, -8), 0);  // grows by 3, keeping
  EXPECT_EQ(table.current_value.string_length, 8);
  EXPECT_EQ(Text("$$l", 0), "abcde");
  EXPECT_EQ(Text("$$l", 1), "xy");
  for (int32_t c = 5; c < 8; ++c) EXPECT_EQ(Element("$$l", {0, c}), 0) << c;
  // Index 8 is the slot's own NUL, which lies outside the loadable characters.
  EXPECT_EQ(LoadCode("$$l", {0, 8}), -2);
  ASSERT_EQ(StoreString(table, "$$l", 0, -3), 0);  // shrinks, keeping: "abc" and a NUL
  EXPECT_EQ(Text("$$l", 0), "abc");
  EXPECT_EQ(Text("$$l", 1), "xy");
  // Only entry 1 is cleared; the size is positive, so its "xy" is not kept.
  ASSERT_EQ(StoreString(table, "$$l", 1, 5), 0);  // grows without keeping: cleared
  EXPECT_EQ(Text("$$l", 1), "");
  EXPECT_EQ(Text("$$l", 0), "abc");
}

TEST_F(SymbolTableTest, DeclaredStringListsStartWithEmptyStrings) {
  ASSERT_EQ(Define("$$l", kTypeSlist, {3, 5}), 0);
  EXPECT_EQ(Element("$$l", {2, 4}), 0);
  // Three entries of five characters: 5 is past the slot's characters and 3 is past the list.
  EXPECT_EQ(LoadCode("$$l", {2, 5}), -2);
  EXPECT_EQ(LoadCode("$$l", {3, 0}), -2);
  ASSERT_EQ(Assign("$$l", 0, "abcdefgh"), 0);  // longer than declared: the slot grows
  ASSERT_EQ(Assign("$$l", 2, "xy"), 0);
  EXPECT_EQ(Text("$$l", 0), "abcdefgh");
  EXPECT_EQ(Text("$$l", 1), "");
  EXPECT_EQ(Text("$$l", 2), "xy");
}

}  // namespace
