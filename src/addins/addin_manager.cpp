// The add-in manager. No add-ins are loaded yet, so shutting down has none to free.
#include "addins/addin_manager.h"

namespace corvane {

void UnloadAddins() {}

}  // namespace corvane
