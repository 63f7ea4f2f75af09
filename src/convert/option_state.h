// Run-wide state of the option-list helpers: the nine option slots, the count of non-empty options
// the last collection stored, and the GETCUR arguments saved between the comment and the statement.
#pragma once

#include <array>

constexpr int kOptionSlotCount = 9;
constexpr int kOptionSlotCapacity = 15;  // 14 characters and the terminator
constexpr int kSavedCursorArgCount = 6;
constexpr int kSavedCursorArgCapacity = 50;  // 49 characters and the terminator

struct OptionState {
  std::array<std::array<char, kOptionSlotCapacity>, kOptionSlotCount> slots{};  // OptionSlots
  int count = 0;                                                                // OptionCount
  std::array<std::array<char, kSavedCursorArgCapacity>, kSavedCursorArgCount> saved_cursor_args{};
};
