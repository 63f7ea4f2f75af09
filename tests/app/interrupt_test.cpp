/*
 * Raises real SIGINTs and judges the handler by its flag, the exit code and the files left. Cases
 * that install it run inside EXPECT_EXIT, so a child process takes the signals and the exit.
 */
#include "app/interrupt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/app_fixture.h"

TEST(Interrupt, FirstCtrlCAsksToStopAndTheSecondEndsTheProcess) {
  // Exit code 1 means the first signal did not set the flag to 1, 2 that the second returned; 130
  // is 128 plus SIGINT's 2.
  EXPECT_EXIT(
      {
        const volatile std::sig_atomic_t* flag = InstallInterruptHandler();
        std::raise(SIGINT);
        if (*flag != 1) std::_Exit(1);
        std::raise(SIGINT);
        std::_Exit(2);
      },
      ::testing::ExitedWithCode(130), "");
}

using InterruptCleanup = ScratchDir;

TEST_F(InterruptCleanup, SecondCtrlCRemovesTheNamedFileOnly) {
  Put("temp", "partial");
  Put("other", "kept");
  std::string temp = Path("temp"), other = Path("other");
  EXPECT_EXIT(
      {
        InstallInterruptHandler();
        SetInterruptCleanup(other.c_str());
        ClearInterruptCleanup();
        std::raise(SIGINT);
        SetInterruptCleanup(temp.c_str());
        std::raise(SIGINT);
        std::_Exit(2);
      },
      ::testing::ExitedWithCode(130), "");
  // The child shares the file system, so its removal shows here.
  EXPECT_FALSE(Exists("temp"));
  EXPECT_EQ(Get("other"), "kept");
}

TEST(Interrupt, HeldCtrlCArrivesWhenReleased) {
  // Code 3 needs the flag at 0 while `held` lives and at 1 after its destructor.
  EXPECT_EXIT(
      {
        const volatile std::sig_atomic_t* flag = InstallInterruptHandler();
        {
          InterruptsHeld held;
          std::raise(SIGINT);
          if (*flag != 0) std::_Exit(1);
        }
        std::_Exit(*flag == 1 ? 3 : 4);
      },
      ::testing::ExitedWithCode(3), "");
}

TEST(Interrupt, NameTooLongForAFileIsRefused) {
  EXPECT_FALSE(SetInterruptCleanup(std::string(100000, 'a').c_str()));
  EXPECT_TRUE(SetInterruptCleanup("/tmp/x"));
  // Registered in the test process itself, so cleared for later tests.
  ClearInterruptCleanup();
}
