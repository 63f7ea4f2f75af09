#include "app/interrupt.h"

#include <gtest/gtest.h>

#include <csignal>

TEST(Interrupt, FirstCtrlCAsksToStopAndTheSecondEndsTheProcess) {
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
