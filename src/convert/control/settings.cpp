// Placeholder until the settings converter lands.
#include "convert/control/settings.h"

int ConvertSettingsCommand(FileState&, int, int) {
  return 0;
}
