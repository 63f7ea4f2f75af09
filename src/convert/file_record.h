// What a file's conversion leaves on record besides its text: how it ended and every place in the
// output that needs a human.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/review.h"

struct ReviewPoint {
  int output_line = 0;  // where the statement's output starts (1 is the first line)
  int source_line = 0;  // the line of the statement's keyword
  ReviewKind kind = ReviewKind::kTip;
  // What the user must do, in a few words: one of the advice texts, or for a changed point what
  // was lost, kept in its record's StatementStore.
  std::string_view message;
  std::string_view statement;  // the statement as it stands in the source, without its line end,
                               // kept in its record's StatementStore
};

// The statements of a record's review points and the messages of its changed points, kept in blocks
// that never move, so that the points' views stay good while the record grows and when it is moved:
// a conversion allocates a block for each 64 KB of statements (after a few smaller ones), not a
// string for each statement.
struct StatementStore {
  std::vector<std::unique_ptr<char[]>> blocks;
  char* free = nullptr;  // the unused part of the last block of the standard sizes
  size_t room = 0;
  size_t block_size = 0;  // of that block
};

// True when the message of a point of `kind` may be kept in its record's StatementStore (it names
// what the statement lost, or why the conversion stopped), not an advice text that outlives the
// record.
constexpr bool MessageKept(ReviewKind kind) {
  return kind == ReviewKind::kChanged || kind == ReviewKind::kWarning ||
         kind == ReviewKind::kStopped;
}

// Room for `size` bytes in `store`, which stay where they are as long as the store.
char* StoreRoom(StatementStore& store, size_t size);

enum class FileOutcome {
  kConverted,    // to the end of the source
  kStopped,      // a statement ended the conversion; the rest is commented out
  kInterrupted,  // Ctrl-C; the rest is commented out
};

struct FileRecord {
  FileOutcome outcome = FileOutcome::kConverted;
  int stop_line = 0;         // kStopped, kInterrupted: the source line of the stopping statement
  std::string stop_reason;   // kStopped, kInterrupted: why, as the stop's tip says it
  bool keeps_points = true;  // false: `review` stays empty, the points are only counted
  std::vector<ReviewPoint> review;  // every point, when the record keeps them
  StatementStore statements;        // what the points' statements view
  int points = 0;                   // the points, kept or only counted
  ReviewKindSet kinds = 0;          // the kinds of the points, kept or only counted

  FileRecord() = default;
  // A copy keeps its own statements: its points view them, not the original's.
  FileRecord(const FileRecord& other);
  FileRecord& operator=(const FileRecord& other);
  FileRecord(FileRecord&&) = default;
  FileRecord& operator=(FileRecord&&) = default;
};
