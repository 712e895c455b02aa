// Registers the kClassCodeEdit window class; its behaviour is filled in by this folder as it is built.
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {

bool RegisterCodeEditClass(HINSTANCE instance) {
    return RegisterObjectClass<PlainControl>(instance, kClassCodeEdit, CS_DBLCLKS, IDC_IBEAM);
}

}  // namespace corvane::controls
