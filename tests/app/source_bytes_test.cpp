#include "app/source_bytes.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "app/app_fixture.h"

using SourceBytesTest = ScratchDir;

namespace {

// Opens and maps or reads `path`; false when either fails.
bool Load(const std::string& path, SourceFile& file, SourceBytes& bytes) {
  return OpenSource(file, path) && ReadSourceBytes(file, bytes) == SourceRead::kRead;
}

}  // namespace

TEST_F(SourceBytesTest, LargeFilesAreMappedSmallOnesAndPipesRead) {
  const std::string large(kSmallestMappedSource + 1000, 'a');
  const std::string small = "x = 1\n";
  Put("large.tvs", large);
  Put("small.tvs", small);
  {
    SourceFile file;
    SourceBytes bytes;
    ASSERT_TRUE(Load(Path("large.tvs"), file, bytes));
    EXPECT_NE(bytes.mapped, nullptr);
    EXPECT_EQ(BytesOf(bytes), large);
    EXPECT_FALSE(SourceChanged(bytes));
    // One source is mapped at a time: a second one meanwhile is read, whole all the same.
    SourceFile again;
    SourceBytes second;
    ASSERT_TRUE(Load(Path("large.tvs"), again, second));
    EXPECT_EQ(second.mapped, nullptr);
    EXPECT_EQ(BytesOf(second), large);
    EXPECT_EQ(TakeText(bytes), large);
  }
  SourceFile file;
  SourceBytes bytes;
  ASSERT_TRUE(Load(Path("small.tvs"), file, bytes));
  EXPECT_EQ(bytes.mapped, nullptr);
  EXPECT_EQ(BytesOf(bytes), small);

  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  ASSERT_EQ(write(pipe_ends[1], small.data(), small.size()), static_cast<ssize_t>(small.size()));
  close(pipe_ends[1]);
  SourceFile stream;
  stream.fd = pipe_ends[0];
  SourceBytes streamed;
  ASSERT_EQ(ReadSourceBytes(stream, streamed), SourceRead::kRead);
  EXPECT_EQ(BytesOf(streamed), small);

  SourceFile missing;
  EXPECT_FALSE(OpenSource(missing, Path("missing.tvs")));
}

// Another program shortens the source while it is converted: its lost pages read as zeros, no
// bus error ends the run, and the run learns of it.
TEST_F(SourceBytesTest, ASourceShortenedWhileMappedReadsAsZerosAndIsNoted) {
  const long page = sysconf(_SC_PAGESIZE);
  Put("large.tvs", std::string(kSmallestMappedSource * 2, 'a'));
  SourceFile file;
  SourceBytes bytes;
  ASSERT_TRUE(Load(Path("large.tvs"), file, bytes));
  ASSERT_NE(bytes.mapped, nullptr);
  ASSERT_EQ(truncate(Path("large.tvs").c_str(), page), 0);
  std::string_view view = BytesOf(bytes);
  EXPECT_EQ(view[0], 'a');
  EXPECT_EQ(view[view.size() - 1], '\0');
  EXPECT_EQ(view[static_cast<size_t>(page)], '\0');
  EXPECT_TRUE(SourceChanged(bytes));
}

// The guard takes only the faults of the mapping it watches.
TEST_F(SourceBytesTest, OtherBusErrorsStillEndTheProcess) {
  Put("large.tvs", std::string(kSmallestMappedSource * 2, 'a'));
  Put("other.tvs", std::string(kSmallestMappedSource * 2, 'b'));
  EXPECT_EXIT(
      {
        SourceFile file;
        SourceBytes bytes;
        if (!Load(Path("large.tvs"), file, bytes)) _exit(1);
        SourceFile other;
        if (!OpenSource(other, Path("other.tvs"))) _exit(1);
        size_t size = kSmallestMappedSource * 2;
        auto* map = static_cast<volatile char*>(
            mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, other.fd, 0));
        if (map == MAP_FAILED || truncate(Path("other.tvs").c_str(), 0) != 0) _exit(1);
        if (map[size - 1] == 'b') _exit(2);
        _exit(3);
      },
      ::testing::KilledBySignal(SIGBUS), "");
}
