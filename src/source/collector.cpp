// Placeholder until the argument collector lands.
#include "source/collector.h"

int CollectArguments(FileState&, int, const unsigned char*) {
  return -1;
}
