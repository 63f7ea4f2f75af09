// A source converted through the whole pipeline as ConvertFile converts it, with the file's
// working storage kept for a look at what the conversion left (the symbol table, the pools), and
// with PoolDebug on: the pools check their lists on every operation and a fault fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_file.h"
#include "convert/file_state.h"
#include "expr/symbol_table.h"
#include "pool/pool.h"

// Fails the test that runs when a pool's consistency check reports a fault.
inline void FailOnPoolFault(void*, const PoolHeap* pool, const char* message) {
  ADD_FAILURE() << "pool " << PoolName(pool) << ": " << message;
}

// Turns on the pools' checks of `file`, which must not have created its pools yet.
inline void CheckPoolsOf(FileState& file) {
  file.pools.debug = true;
  file.pools.check_hook = FailOnPoolFault;
}

struct CheckedConversion {
  ConverterState run;
  Writer out;
  std::unique_ptr<FileState> file = std::make_unique<FileState>(run, ConversionInputs{}, out);
  FileRecord record;

  // The steps of ConvertFile, on storage whose pools check themselves. The text must be the one
  // ConvertFile gives, so the checks here stay checks of the real conversion.
  explicit CheckedConversion(std::string_view source) {
    CheckPoolsOf(*file);
    LoadSource(file->source, source);
    out.crlf = UsesCrlf(file->source.data);
    SetUpFileState(*file);
    CheckSourceHeader(file->source);
    StatementLoop(*file, record);
    PoolCheck(file->pools, nullptr);
    ConverterState fresh;
    EXPECT_EQ(out.buffer, ConvertText(fresh, source)) << "not the conversion ConvertFile makes";
  }

  const std::string& Text() const { return out.buffer; }
  // The record's review kinds, in order.
  std::vector<ReviewKind> Kinds() const {
    std::vector<ReviewKind> kinds;
    for (const ReviewPoint& point : record.review) kinds.push_back(point.kind);
    return kinds;
  }
  bool Defined(const char* name) const { return FindSymbol(file->symbols, name) >= 0; }
  // The number of elements of a declared variable (a STRING's: its length with the terminator);
  // -1 when there is none.
  int Elements(const char* name) {
    int count = 0;
    return LoadVariable(file->symbols, name, &count) < 0 ? -1 : count;
  }
};

// The conversion's review kinds as a readable list, for messages.
inline std::string KindNames(const std::vector<ReviewKind>& kinds) {
  std::string names;
  for (ReviewKind kind : kinds)
    names += std::string(names.empty() ? "" : ", ") + ReviewKindName(kind);
  return "{" + names + "}";
}
