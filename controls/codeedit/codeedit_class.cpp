// Registers the code editor (kClassCodeEdit) and its inner text window class.
#include "codeedit/code_editor.h"
#include "corvane_controls.h"
#include "library/classes.h"
#include "library/window_object.h"

namespace corvane::controls {
namespace {

HINSTANCE g_instance = nullptr;

}  // namespace

// The inner class is the library's own (not global): a window of it is only ever made by an editor,
// and a class of that name left from an earlier load of the library cannot get in its way.
const char kClassCodeEditText[] = "QzEditText";

HINSTANCE CodeEditInstance() { return g_instance; }

bool RegisterCodeEditClass(HINSTANCE instance) {
    g_instance = instance;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &ObjectWindowProc<EditSurface>;
    wc.cbWndExtra = sizeof(void*);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    wc.lpszClassName = kClassCodeEditText;
    if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    return RegisterObjectClass<CodeEditor>(instance, kClassCodeEdit, CS_DBLCLKS, IDC_ARROW);
}

}  // namespace corvane::controls
