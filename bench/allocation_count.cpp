// The statement loop allocates nothing per statement once a file's conversion is under way: a
// source of 2N statements takes no more heap allocations than one of N, but for a few that grow
// with the output (the line map's vector doubling). Every allocation is counted: operator new
// is replaced here, and the C allocation functions the converter calls are wrapped at link time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "base/writer.h"
#include "convert/convert_file.h"

namespace {

// The one counter the replaced allocation functions can reach; this test binary is single-
// threaded.
long allocations = 0;

}  // namespace

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* memory, size_t size);

void* __wrap_malloc(size_t size) {
  ++allocations;
  return __real_malloc(size);
}
void* __wrap_calloc(size_t count, size_t size) {
  ++allocations;
  return __real_calloc(count, size);
}
void* __wrap_realloc(void* memory, size_t size) {
  ++allocations;
  return __real_realloc(memory, size);
}
}

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = __real_malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return __real_malloc(size == 0 ? 1 : size);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
  std::free(memory);
}

namespace {

// Statements of every kind that leave nothing to review: entities with expressions, settings,
// assignments, jumps, remarks, labels, declarations, blank lines and CR LF-free line joins.
std::string Source(int statements) {
  const char* const forms[] = {
      "CIRCLE %d, 2.5, 0, r",
      "   LINE 0, %d, 0, w / 2, sqrt(abs(h) + 1), 0, 0, 2",
      "ARC x1, y1, 0, %d.25, 0, 180",
      "POINT %d, pts[3], 0",
      "x = x + %d * cos(a)",
      "pts[%d] = w * 2",
      "IF x > %d",
      "   GOTO PART1",
      "REM part %d of the outline",
      "// the holes, %d of them",
      "WINDOW 0, 0, %d, 3",
      "SET grid, %d",
      "WAIT %d",
      "ON n GOTO PART1, PART2",
      "PROMPT \"part %d\"",
      "",
      "h = (h + %d) / 2",
  };
  std::string text =
      "INT n\nARRAY pts[40] = {1, 2, 3}\nw = 4\nh = 2\nr = 1.5\nx1 = 1\ny1 = 2\na = 30\n";
  int labels = 0;
  for (int i = 0; i < statements; ++i) {
    if (i % 500 == 0) text += ":PART" + std::to_string(++labels) + "\n";
    char line[128];
    std::snprintf(line, sizeof line, forms[i % std::size(forms)], i % 37);
    text += line;
    text += '\n';
  }
  return text;
}

// Statements that each leave a place to review, with statements longer than a short string holds:
// arguments that cannot be read, dropped interface commands, a view matrix note, and changed
// statements whose messages name what they lost.
std::string SourceToReview(int statements) {
  const char* const forms[] = {
      "LINE %d, 2",           "iCALC the outline of part %d",  "VIEW 3, 1, 0, 0, 0, 1, 0, 0, 0, %d",
      "POINT 1, 2, 3, %d, 5", "POLYGON 2, 3, n + %d, 4, 5, 6",
  };
  std::string text;
  for (int i = 0; i < statements; ++i) {
    char line[128];
    std::snprintf(line, sizeof line, forms[i % std::size(forms)], 1000 + i % 37);
    text += line;
    text += '\n';
  }
  return text;
}

struct Counted {
  long allocations = 0;
  size_t review_points = 0;
};

// The allocations of one file's conversion, output streamed to a file as the program does.
Counted Convert(const std::string& source) {
  ConverterState run;
  std::FILE* sink = std::tmpfile();
  EXPECT_NE(sink, nullptr);
  long before = allocations;
  size_t review_points = 0;
  {
    Writer out;
    out.file = sink;
    FileRecord record = ConvertFile(run, ConversionInputs{}, source, out);
    FlushWriter(out);
    EXPECT_EQ(record.outcome, FileOutcome::kConverted);
    EXPECT_FALSE(out.failed);
    review_points = record.review.size();
  }
  Counted counted{allocations - before, review_points};
  std::fclose(sink);
  return counted;
}

TEST(Allocations, NoneGrowWithTheStatements) {
  constexpr int kStatements = 4000;
  std::string once = Source(kStatements);
  std::string twice = Source(2 * kStatements);
  Convert(once);  // the library's own first-use allocations
  Counted n = Convert(once);
  Counted n2 = Convert(twice);
  EXPECT_EQ(n.review_points, 0u);
  EXPECT_EQ(n2.review_points, 0u);
  EXPECT_GT(n.allocations, 0);  // the counter sees the file's set-up
  // The line map may double once more for twice the lines; nothing else may grow.
  EXPECT_LE(n2.allocations - n.allocations, 3)
      << n.allocations << " allocations for " << kStatements << " statements, " << n2.allocations
      << " for " << 2 * kStatements;
}

// A review point keeps its advice as a view of the converter's own text, and its statement and a
// message that names what it lost in the record's store, which grows by blocks: twice the points
// take a few allocations more, not one more for each point.
TEST(Allocations, ReviewPointsTakeNoneOfTheirOwn) {
  constexpr int kStatements = 3000;
  std::string once = SourceToReview(kStatements);
  std::string twice = SourceToReview(2 * kStatements);
  Convert(once);
  Counted n = Convert(once);
  Counted n2 = Convert(twice);
  EXPECT_EQ(n.review_points, static_cast<size_t>(kStatements));
  EXPECT_EQ(n2.review_points, 2u * kStatements);
  // The points' vector and the line map double once more, the store takes a block or two more.
  EXPECT_LE(n2.allocations - n.allocations, 6)
      << n.allocations << " allocations for " << n.review_points << " review points, "
      << n2.allocations << " for " << n2.review_points;
}

}  // namespace
