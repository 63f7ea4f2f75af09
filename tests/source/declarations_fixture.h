// Declaration handlers run on a file state of their own: the rest of the declaration's line as
// the source, and the shapes, types and elements of the variables it defines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "source/declarations.h"
#include "source/memory_source.h"

constexpr StatementOutcome kDealt = StatementOutcome::kDealtWith;
constexpr StatementOutcome kEnded = StatementOutcome::kEnded;

// A file state whose source is a declaration's line, read up to the rest after the keyword as the
// classifier leaves it.
struct Declaration : MemorySource {
  StatementOutcome Run(const char* keyword, std::string_view rest) {
    out.buffer.clear();
    file->stop = Stop{};
    Load(std::string(keyword) + " " + std::string(rest));
    file->source.word_start = 0;
    SeekSource(file->source, static_cast<long>(std::string_view(keyword).size() + 1));
    StatementInput in = Input();
    if (std::string_view(keyword) == "ARRAY" || std::string_view(keyword) == "array") {
      return HandleArrayDecl(in, keyword);
    }
    return HandleTypeDecl(in, keyword);
  }
  // Why the last declaration ended the conversion; empty when it did not, or the text ended.
  std::string Reason() const { return StopReason(file->stop); }
  // Dimension count of `name` (-1 when undefined) and its dimensions.
  int Shape(const char* name, std::vector<int>* dimensions = nullptr) {
    int n = LoadVariable(file->symbols, name, nullptr);
    if (n > 0 && dimensions) {
      const int32_t* d = CurrentDimensions(file->symbols);
      dimensions->assign(d, d + n);
    }
    return n;
  }
  int Type(const char* name) { return SymbolTypeOf(file->symbols, name, nullptr); }
  double Element(const char* name, int32_t index) {
    EXPECT_EQ(LoadElement(file->symbols, name, 1, &index), 0) << name << "[" << index << "]";
    return file->symbols.current_value.value;
  }
  // The element's value, or -999 when LoadElement refuses it.
  double ElementAt(const char* name, std::vector<int32_t> subscripts) {
    int code =
        LoadElement(file->symbols, name, static_cast<int>(subscripts.size()), subscripts.data());
    return code == 0 ? file->symbols.current_value.value : -999;
  }
};
