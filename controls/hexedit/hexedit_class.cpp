// Registers the kClassHexEdit window class; its behaviour is filled in by this folder as it is built.
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {

bool RegisterHexEditClass(HINSTANCE instance) {
    return RegisterObjectClass<PlainControl>(instance, kClassHexEdit, CS_DBLCLKS, IDC_IBEAM);
}

}  // namespace corvane::controls
