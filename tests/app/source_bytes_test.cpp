#include "app/source_bytes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "app/app_fixture.h"

using SourceBytesTest = ScratchDir;

// Files of every size, standard input's kind of stream (a pipe) and a missing file: a source is
// read whole, whatever it is, or not opened at all.
TEST_F(SourceBytesTest, FilesAndPipesAreReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.tvs", ""},
      {"small.tvs", "x = 1\n"},
      {"large.tvs", std::string(200000, 'a') + "\nEND\n"},  // more than the reading chunk
  };
  for (const Case& c : cases) {
    Put(c.name, c.bytes);
    SourceFile file;
    std::string bytes;
    ASSERT_TRUE(OpenSource(file, Path(c.name))) << c.name;
    ASSERT_EQ(ReadSourceBytes(file, bytes), SourceRead::kRead) << c.name;
    EXPECT_TRUE(bytes == c.bytes) << c.name << ": " << bytes.size() << " bytes";

    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    // A writer of its own, so that a source larger than the pipe holds is read as it comes.
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      close(pipe_ends[0]);
      _exit(write(pipe_ends[1], c.bytes.data(), c.bytes.size()) ==
                    static_cast<ssize_t>(c.bytes.size())
                ? 0
                : 1);
    }
    close(pipe_ends[1]);
    SourceFile stream;
    stream.fd = pipe_ends[0];
    std::string streamed;
    ASSERT_EQ(ReadSourceBytes(stream, streamed), SourceRead::kRead) << c.name;
    EXPECT_TRUE(streamed == c.bytes) << c.name << ": " << streamed.size() << " bytes";
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_EQ(status, 0) << c.name;
  }
  SourceFile missing;
  EXPECT_FALSE(OpenSource(missing, Path("missing.tvs")));
}
