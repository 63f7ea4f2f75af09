// Placeholder until the directive handlers land.
#include "source/directives.h"

int HandleRem(FileState&, const char*, int) {
  return -1;
}
int HandleOnGoto(FileState&, const char*, int) {
  return -1;
}
int HandleLineMarker(FileState&, const char*, int) {
  return -2;
}
int DefineLabel(FileState&, const char*, int) {
  return -1;
}
int FindNoCase(const char*, const char*) {
  return -1;
}
