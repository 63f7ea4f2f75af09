// Placeholder until the control converter lands.
#include "convert/control/control.h"

int ConvertControlCommand(FileState&, int, int) {
  return 0;
}
