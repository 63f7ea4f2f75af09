// Placeholder until the entity converters land.
#include "convert/geometry/entity.h"

int ConvertEntityCommand(FileState&, int) {
  return 0;
}
