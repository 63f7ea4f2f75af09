/*
 * Passes the arguments to RunMain and returns its result as the exit status.
 */
#include "app/run.h"

int main(int argc, char** argv) {
  return RunMain(argc, argv);
}
