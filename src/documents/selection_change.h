// What the program makes of the current editor's selection-change notification: the caret for the
// status bar, folding by clicks in the margin, the line the caret left, the parse flag, block marks
// and the find's position tracking; and the hex editor's caret.
#pragma once

#include <windows.h>

namespace corvane {

// Registers both handlers with the main window's notification routing (the editors' and the hex
// editor's selection changes).
void RegisterSelectionChange();

// The handlers themselves; each answers 0.
LRESULT OnEditorSelectionChange(HWND mainWindow, NMHDR* header);
LRESULT OnHexSelectionChange(HWND mainWindow, NMHDR* header);

// Forgets the line remembered from the last notification (its editor went, or a test starts afresh).
void ForgetLastSelection();

}  // namespace corvane
