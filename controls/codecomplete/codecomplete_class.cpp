// Registers the kClassCodeComplete window class; its behaviour is filled in by this folder as it is built.
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {

bool RegisterCodeCompleteClass(HINSTANCE instance) {
    return RegisterObjectClass<PlainControl>(instance, kClassCodeComplete, CS_DBLCLKS, IDC_ARROW);
}

}  // namespace corvane::controls
