// Registers the kClassFileBrowser window class; its behaviour is filled in by this folder as it is built.
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {

bool RegisterFileBrowserClass(HINSTANCE instance) {
    return RegisterObjectClass<PlainControl>(instance, kClassFileBrowser, CS_DBLCLKS, IDC_ARROW);
}

}  // namespace corvane::controls
