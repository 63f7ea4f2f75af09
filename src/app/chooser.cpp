// Placeholder until the chooser lands: cancels at once.
#include "app/chooser.h"

int ChooseSources(const char*, std::FILE*, std::FILE*, std::vector<std::string>&) {
  return -1;
}
