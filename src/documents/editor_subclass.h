// The program's procedure in front of every code and text editor window: full screen follows the
// editor shown, the popups follow a horizontal scroll, and undo and redo count as the program's edits.
#pragma once

#include <windows.h>

namespace corvane {

// Puts the procedure in front of the editor (once; it takes itself out when the editor goes), and has
// the completion put its own in front of the editor's inner text windows. An editor made while full
// screen is on goes into the frame at once: it is created visible, so no WM_SHOWWINDOW would bring it.
// A hex editor takes the procedure too (it follows full screen like any document) but has no inner
// text windows for the completion: `textWindows` false.
void SubclassEditorWindow(HWND editor, bool textWindows = true);

}  // namespace corvane
