// Registers the kClassGrid window class; its behaviour is filled in by this folder as it is built.
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {

bool RegisterGridClass(HINSTANCE instance) {
    return RegisterObjectClass<PlainControl>(instance, kClassGrid, CS_DBLCLKS, IDC_ARROW);
}

}  // namespace corvane::controls
