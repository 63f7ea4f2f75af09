// A file's record keeps its review points' statements in its own store: they stay good while the
// record grows past its first blocks, when it is moved, and in a copy that outlives the original.
#include "convert/file_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "convert/convert_file.h"

namespace {

// Every statement of `source` leaves a review point: "iCALC ..." is a dropped interface command.
std::string DroppedStatements(int count) {
  std::string source;
  for (int i = 0; i < count; ++i) source += "iCALC part " + std::to_string(i) + " of the outline\n";
  return source;
}

void ExpectStatements(const FileRecord& record, int count) {
  ASSERT_EQ(record.review.size(), static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(record.review[i].statement, "iCALC part " + std::to_string(i) + " of the outline");
  }
}

TEST(FileRecord, StatementsOutliveMovesAndCopies) {
  // 5,000 statements of about 30 bytes fill several blocks of the store.
  constexpr int kCount = 5000;
  const std::string source = DroppedStatements(kCount);
  ConverterState run;
  Writer out;
  auto original = std::make_unique<FileRecord>(ConvertFile(run, {}, source, out));
  ExpectStatements(*original, kCount);

  FileRecord copy = *original;
  FileRecord assigned;
  assigned = *original;
  FileRecord moved = std::move(*original);
  original.reset();  // the copies' views must not point into what is gone
  ExpectStatements(copy, kCount);
  ExpectStatements(assigned, kCount);
  ExpectStatements(moved, kCount);
}

// One statement longer than a standard block gets a block of its own; the points around it keep
// theirs.
TEST(FileRecord, LongStatementGetsABlockOfItsOwn) {
  StatementStore store;
  char* small = StoreRoom(store, 10);
  char* large = StoreRoom(store, 100 * 1024);
  char* next = StoreRoom(store, 10);
  EXPECT_EQ(next, small + 10);
  EXPECT_NE(large, nullptr);
  EXPECT_EQ(store.blocks.size(), 2u);
}

}  // namespace

// The messages that name what a statement lost, or why the conversion stopped, are the record's
// own too: a copy keeps them when the original is gone.
TEST(FileRecord, MessagesOfTheirOwnOutliveTheOriginal) {
  ConverterState run;
  ConversionInputs inputs;
  inputs.keep_going = true;
  Writer out;
  auto original = std::make_unique<FileRecord>(
      ConvertFile(run, inputs, "POINT 1, 2, 3, 7\nREDRAW 1, 2\n:a\n:a\n", out));
  FileRecord copy = *original;
  original.reset();
  ASSERT_EQ(copy.review.size(), 3u);
  EXPECT_EQ(copy.review[0].message, "the first attribute 7 was replaced by 0, the default matrix");
  EXPECT_EQ(copy.review[1].message,
            "2, past the last argument REDRAW takes, was left out; REDRAW has no equivalent: "
            "remove it or replace it");
  EXPECT_EQ(copy.review[2].message,
            "the label a is defined twice: the conversion would have stopped here, check it by "
            "hand");
}
