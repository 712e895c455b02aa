// Build settings. The build configurations are not built yet, so there is nothing to read; the Path
// Options dialog already calls this at the moment the compiler folder changes.
#include "build/build_settings.h"

namespace corvane {

void LoadBuildSettings() {}

}  // namespace corvane
