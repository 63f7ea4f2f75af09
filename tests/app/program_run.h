// Runs the real program as a user would: arguments, a working folder, standard input from a pipe
// (or /dev/null), and what it printed on standard output and standard error; alone, or started
// beside other runs and waited for later.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/app_fixture.h"

extern char** environ;

struct ProgramRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// What RunProgram takes for a stream the program is to find closed.
constexpr int kClosedStream = -2;

// The program started and not waited for yet.
struct StartedProgram {
  pid_t pid = -1;            // -1 when it could not be started
  std::FILE* out = nullptr;  // what it writes on standard output, and on standard error
  std::FILE* err = nullptr;
  int input = -1;  // the writing end of the pipe that is its standard input, if one is
};

// Starts the program with `args` in `folder`, its standard input a pipe when `piped_input` is set
// (otherwise /dev/null). `stderr_fd` and `stdout_fd`, when not -1, are the program's standard
// error and output instead of a file (a terminal, a pipe, kClosedStream for none).
inline StartedProgram StartProgram(const std::string& folder, const std::vector<std::string>& args,
                                   bool piped_input = false, int stderr_fd = -1,
                                   int stdout_fd = -1) {
  std::vector<std::string> argv_text = {TVSLCONV_EXECUTABLE};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  StartedProgram started;
  started.out = std::tmpfile();
  started.err = std::tmpfile();
  int pipe_fds[2] = {-1, -1};
  if (piped_input && pipe(pipe_fds) != 0) return started;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (piped_input) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  for (auto [fd, given, file] :
       {std::tuple{1, stdout_fd, started.out}, std::tuple{2, stderr_fd, started.err}}) {
    if (given == kClosedStream)
      posix_spawn_file_actions_addclose(&actions, fd);
    else
      posix_spawn_file_actions_adddup2(&actions, given >= 0 ? given : fileno(file), fd);
  }
  if (posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    started.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (piped_input) {
    close(pipe_fds[0]);
    started.input = pipe_fds[1];
  }
  return started;
}

// Closes the program's standard input, waits for its end and takes what it printed.
inline ProgramRun FinishProgram(StartedProgram& started) {
  if (started.input >= 0) close(started.input);
  started.input = -1;
  ProgramRun run;
  if (started.pid > 0) {
    int wait_status = 0;
    waitpid(started.pid, &wait_status, 0);
    if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
  }
  run.out = StreamText(started.out);
  run.err = StreamText(started.err);
  std::fclose(started.out);
  std::fclose(started.err);
  return run;
}

// Runs the program with `args` in `folder`; `input`, when given, is written into a pipe that is
// the program's standard input. `stderr_fd` and `stdout_fd`, when not -1, are the program's
// standard error and output instead of a file (a terminal, a pipe, kClosedStream for none); `err`
// or `out` then stays empty.
inline ProgramRun RunProgram(const std::string& folder, const std::vector<std::string>& args,
                             const std::optional<std::string>& input = std::nullopt,
                             int stderr_fd = -1, int stdout_fd = -1) {
  StartedProgram started = StartProgram(folder, args, input.has_value(), stderr_fd, stdout_fd);
  if (input && started.pid > 0 && started.input >= 0) {
    // A program that stopped reading early must not end the test.
    void (*previous_sigpipe)(int) = std::signal(SIGPIPE, SIG_IGN);
    for (size_t at = 0; at < input->size();) {
      ssize_t n = write(started.input, input->data() + at, input->size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    std::signal(SIGPIPE, previous_sigpipe);
  }
  return FinishProgram(started);
}

// Runs the program with a terminal as its standard error (and its standard output too, when
// asked) and returns all the terminal showed.
inline std::string RunOnTerminal(const std::string& folder, const std::vector<std::string>& args,
                                 bool output_too = false) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(grantpt(master), 0);
  EXPECT_EQ(unlockpt(master), 0);
  int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  EXPECT_GE(terminal, 0);
  std::string shown;
  // The terminal's buffer is small: it is read while the program runs, until it is closed.
  std::thread reader([&] {
    char chunk[4096];
    for (ssize_t n; (n = read(master, chunk, sizeof chunk)) > 0;) shown.append(chunk, n);
  });
  RunProgram(folder, args, std::nullopt, terminal, output_too ? terminal : -1);
  close(terminal);
  reader.join();
  close(master);
  return shown;
}
