// The labels defined in the current file, for catching a label defined twice.
#pragma once

#include <array>

constexpr int kLabelCapacity = 1000;
constexpr int kLabelNameCapacity = 13;  // 12 characters and the terminator

struct LabelTable {
  std::array<std::array<char, kLabelNameCapacity>, kLabelCapacity> names{};
  int count = 0;
};
