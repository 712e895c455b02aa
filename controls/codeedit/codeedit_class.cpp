// Registers the code editor (kClassCodeEdit) and its inner text window class.
#include "codeedit/code_editor.h"
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {
namespace {

HINSTANCE g_instance = nullptr;

}  // namespace

// The inner class is the library's own (not global): a window of it is only ever made by an editor.
const char kClassCodeEditText[] = "QzEditText";

HINSTANCE CodeEditInstance() { return g_instance; }

bool RegisterCodeEditClass(HINSTANCE instance) {
    g_instance = instance;
    if (!RegisterLocalObjectClass<EditSurface>(instance, kClassCodeEditText, CS_DBLCLKS, IDC_IBEAM)) return false;
    return RegisterObjectClass<CodeEditor>(instance, kClassCodeEdit, CS_DBLCLKS, IDC_ARROW);
}

}  // namespace corvane::controls
