// A symbol table over its own Vbuf pool, with definitions, element loads and stores, and texts
// assigned and read back as the translator does it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "expr/symbol_table.h"
#include "pool/pool.h"

struct SymbolTableTest : testing::Test {
  PoolRegistry pools;
  SymbolTable table;
  SymbolTableTest() { table.vbuf = PoolCreate(pools, "Vbuf", 4096); }

  int Define(const char* name, int type, std::vector<int32_t> dims) {
    return DefineVariable(table, name, type, static_cast<int>(dims.size()), dims.data());
  }
  // Loads one element; its value, or NAN when LoadElement refuses it.
  double Element(const char* name, std::vector<int32_t> subscripts) {
    int code = LoadElement(table, name, static_cast<int>(subscripts.size()), subscripts.data());
    return code == 0 ? table.current_value.value : NAN;
  }
  int LoadCode(const char* name, std::vector<int32_t> subscripts) {
    return LoadElement(table, name, static_cast<int>(subscripts.size()), subscripts.data());
  }
  double Store(const char* name, std::vector<int32_t> subscripts, double value) {
    EXPECT_EQ(LoadCode(name, subscripts), 0) << name;
    return StoreValue(table, value);
  }
  // Assigns a text as the translator does: StoreString with its length and NUL, then the copy.
  int Assign(const char* name, int k, const char* text) {
    int length = static_cast<int>(std::strlen(text)) + 1;
    int code = StoreString(table, name, k, length);
    if (code == 0 && table.current_value.storage) {
      std::memcpy(table.current_value.storage, text, static_cast<size_t>(length));
    }
    return code;
  }
  // The text of entry k of a SLIST (k >= 0) or of a STRING (k = -1), read character by character.
  std::string Text(const char* name, int k) {
    std::string text;
    for (int32_t c = 0;; ++c) {
      double ch = k < 0 ? Element(name, {c}) : Element(name, {k, c});
      if (std::isnan(ch) || ch == 0) return text;
      text += static_cast<char>(ch);
    }
  }
};
