// The add-in manager. No add-ins are loaded yet, so no event is handled and shutting down has none
// to free.
#include "addins/addin_manager.h"

namespace corvane {

LRESULT __stdcall CallAddins(HWND, UINT, WPARAM, LPARAM, DWORD) { return 0; }

void UnloadAddins() {}

}  // namespace corvane
