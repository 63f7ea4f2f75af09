// Placeholder until the declaration handlers land.
#include "source/declarations.h"

int HandleArrayDecl(FileState&, const char*, int) {
  return -1;
}
int HandleTypeDecl(FileState&, const char*, int) {
  return -1;
}
