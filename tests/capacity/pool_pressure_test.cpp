// The Vbuf pool under pressure: thousands of variables defined and deleted, arrays re-dimensioned
// back and forth, SLIST entries grown and shrunk. PoolDebug is on, so every allocation, free and
// reallocation checks the pool's lists, and the tests check every pool after every operation as
// well; a fault fails the test. Every value is read back, so a block that overlaps another or
// loses its contents shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "capacity_fixture.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"

namespace {

struct PoolPressure : testing::Test {
  PoolRegistry pools;
  SymbolTable table;
  std::string step;  // the operation just done, for the reports of the pool checks

  PoolPressure() {
    pools.debug = true;
    pools.check_hook = [](void* context, const PoolHeap* pool, const char* message) {
      ADD_FAILURE() << "pool " << PoolName(pool) << " after " << *static_cast<std::string*>(context)
                    << ": " << message;
    };
    pools.check_context = &step;
    table.vbuf = PoolCreate(pools, "Vbuf", 4096);
  }

  // Checks every pool after the operation `done`.
  void Check(const std::string& done) {
    step = done;
    PoolCheck(pools, nullptr);
  }

  int Define(const std::string& name, int type, std::vector<int32_t> dims) {
    return DefineVariable(table, name.c_str(), type, static_cast<int>(dims.size()), dims.data());
  }
  int Delete(const std::string& name) {
    return DefineVariable(table, name.c_str(), kTypeImplied, kDeleteVariable, nullptr);
  }
  void Store(const std::string& name, int32_t index, double value) {
    ASSERT_EQ(LoadElement(table, name.c_str(), 1, &index), 0) << name << "[" << index << "]";
    StoreValue(table, value);
  }
  double Element(const std::string& name, std::vector<int32_t> subscripts) {
    int code =
        LoadElement(table, name.c_str(), static_cast<int>(subscripts.size()), subscripts.data());
    return code == 0 ? table.current_value.value : -999;
  }
  // Assigns entry k of a SLIST as the translator does: StoreString, then the text.
  void Assign(const std::string& name, int32_t k, const std::string& text) {
    int length = static_cast<int>(text.size()) + 1;
    ASSERT_EQ(StoreString(table, name.c_str(), k, length), 0) << name << "[" << k << "]";
    if (table.current_value.storage) {
      std::memcpy(table.current_value.storage, text.c_str(), static_cast<size_t>(length));
    }
  }
  std::string Entry(const std::string& name, int32_t k) {
    std::string text;
    for (int32_t c = 0;; ++c) {
      double ch = Element(name, {k, c});
      if (ch == -999 || ch == 0) return text;
      text += static_cast<char>(ch);
    }
  }
};

// The size of variable i in round `round`, so that every round frees and takes blocks of other
// sizes than the one before.
int32_t SizeOf(int i, int round) {
  return (i * 7 + round * 13) % 61 + 1;
}

}  // namespace

// A full table of arrays; then, round after round, every other variable is deleted and defined
// again with another size and type while the rest keep their blocks and values.
TEST_F(PoolPressure, ThousandsOfVariablesDefinedAndDeleted) {
  auto name = [](int i) { return "v" + std::to_string(i); };
  const int types[] = {kTypeChar, kTypeShort, kTypeInt, kTypeLong, kTypeFloat, kTypeDouble};
  std::vector<double> last(kSymbolCapacity);
  auto define = [&](int i, int round) {
    int32_t size = SizeOf(i, round);
    ASSERT_EQ(Define(name(i), types[(i + round) % 6], {size}), 0) << name(i);
    last[i] = (i + round) % 100;
    Store(name(i), size - 1, last[i]);
  };
  for (int i = 0; i < kSymbolCapacity; ++i) {
    define(i, 0);
    Check("defining " + name(i));
  }
  for (int round = 1; round <= 3; ++round) {
    for (int i = round % 2; i < kSymbolCapacity; i += 2) {
      ASSERT_EQ(Delete(name(i)), 0);
      Check("deleting " + name(i));
    }
    for (int i = round % 2; i < kSymbolCapacity; i += 2) {
      define(i, round);
      Check("defining " + name(i) + " again");
    }
    for (int i = 0; i < kSymbolCapacity; ++i) {
      int defined_in = (i % 2 == round % 2) ? round : round - 1;
      ASSERT_EQ(Element(name(i), {SizeOf(i, defined_in) - 1}), last[i]) << name(i);
    }
  }
  EXPECT_EQ(table.count, kSymbolCapacity);
}

// One array between two neighbours, made larger and smaller again and again: kept data survives
// a change that keeps it (a negative count), a plain re-dimension clears, and the neighbours'
// values never change.
TEST_F(PoolPressure, ArraysRedimensionedBackAndForth) {
  ASSERT_EQ(Define("before", kTypeDouble, {3}), 0);
  ASSERT_EQ(Define("a", kTypeInt, {4}), 0);
  ASSERT_EQ(Define("after", kTypeDouble, {3}), 0);
  Store("before", 2, 1.5);
  Store("after", 0, -2.5);
  const int32_t sizes[] = {1, 2000, 3, 9000, 2, 40000, 5, 700, 1, 128};
  int32_t current = 4;
  for (int pass = 0; pass < 3; ++pass) {
    for (int32_t size : sizes) {
      const std::string done = "size " + std::to_string(size) + " pass " + std::to_string(pass);
      Store("a", 0, 11);
      if (current > 1) Store("a", current - 1, 22);
      bool keep = pass != 1;
      int32_t dims[1] = {size};
      ASSERT_EQ(DefineVariable(table, "a", kTypeInt, keep ? -1 : 1, dims), 0) << done;
      Check(done);
      EXPECT_EQ(Element("a", {0}), keep ? 11 : 0) << done;
      if (!keep) {
        EXPECT_EQ(Element("a", {size - 1}), 0) << done;
      } else if (current > 1 && size >= current) {
        EXPECT_EQ(Element("a", {current - 1}), 22) << done;
      }
      EXPECT_EQ(Element("a", {size}), -999) << done;
      EXPECT_EQ(Element("before", {2}), 1.5) << done;
      EXPECT_EQ(Element("after", {0}), -2.5) << done;
      current = size;
    }
  }
  // Two dimensions, reshaped both ways.
  for (std::vector<int32_t> dims : {std::vector<int32_t>{2, 3}, {40, 50}, {1, 1}, {300, 2}}) {
    ASSERT_EQ(Define("m", kTypeDouble, dims), 0);
    Check("reshaping m");
    EXPECT_EQ(Element("m", {dims[0] - 1, dims[1] - 1}), 0);
    EXPECT_EQ(Element("m", {dims[0], 0}), -999);
  }
}

// The entries of a SLIST grow and shrink in turn, each time moving the ones behind them; every
// entry keeps its own text.
TEST_F(PoolPressure, SlistEntriesGrownAndShrunk) {
  constexpr int kEntries = 12;
  std::vector<std::string> expected(kEntries);
  for (int n = 0; n < 300; ++n) {
    int k = (n * 5) % kEntries;
    int length = (n * 37) % 400;
    if (n % 3 == 0) length /= 20;  // now and then a short text after a long one
    expected[k] = std::string(static_cast<size_t>(length), static_cast<char>('a' + n % 26));
    Assign("$$l", k, expected[k]);
    Check("step " + std::to_string(n));
    for (int j = 0; j < kEntries; ++j) {
      ASSERT_EQ(Entry("$$l", j), expected[j]) << "entry " << j << " after step " << n;
    }
  }
}

// The same through source text: a program that re-dimensions its arrays back and forth and
// rewrites its strings and list entries longer and shorter converts to its end without a pool
// fault, and what it leaves in the table is what it assigned last.
TEST(PoolPressureThroughSource, RedimensionsAndStringsInAProgram) {
  std::string source;
  for (int i = 0; i < 300; ++i) {
    int size = i % 2 ? 1 + i : 3000 - 9 * i;
    std::string text(static_cast<size_t>(i * 13 % 200), static_cast<char>('a' + i % 26));
    source += "INT a" + std::to_string(i % 7) + "[" + std::to_string(size) + "]\n";
    source += "a" + std::to_string(i % 7) + "[" + std::to_string(size - 1) +
              "] = " + std::to_string(i) + "\n";
    source += "$s = \"" + text + "\"\n";
    source += "$$l[" + std::to_string(i % 9) + "] = \"" + text + "\"\n";
  }
  CheckedConversion conversion(source);
  EXPECT_EQ(conversion.record.outcome, FileOutcome::kConverted);
  EXPECT_EQ(conversion.Kinds(), std::vector<ReviewKind>{});
  EXPECT_EQ(conversion.Text(), source);
  // The last round: i = 299 wrote a5[300 - 1], i = 293 wrote a6[293].
  int32_t at = 299;
  ASSERT_EQ(LoadElement(conversion.file->symbols, "a5", 1, &at), 0);
  EXPECT_EQ(conversion.file->symbols.current_value.value, 299);
  EXPECT_EQ(conversion.Elements("$s"), 299 * 13 % 200 + 1);
}
