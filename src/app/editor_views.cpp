// Split Screen inside the current editor, and Dual Pane: one editor pinned in the upper half while the
// documents activated meanwhile share the lower half.
#include <windows.h>

#include "app/core/layout.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "app/subsystem_calls.h"
#include "corvane_controls.h"

namespace corvane {

using namespace controls;

void ToggleSplitScreen(HWND main) {
    HWND editor = Program().currentEditor;
    if (!editor || !IsWindow(editor)) return;
    const int id = GetDlgCtrlID(editor);
    if (id == kHexEditorId) {
        const int split = static_cast<int>(SendMessageA(editor, HXM_GETSPLIT, 0, 0));
        SendMessageA(editor, HXM_SETSPLIT, ToggledSplitPosition(split), 0);
    } else if (id == kCodeEditorId || id == kTextEditorId) {
        const int split = static_cast<int>(SendMessageA(editor, EDM_GETSPLIT, 0, 0));
        SendMessageA(editor, EDM_SETSPLIT, ToggledSplitPosition(split), 0);
    } else {
        return;  // the resource editor has no split
    }
    // Through the main window and back, so the editor's active view takes the caret again.
    SetFocus(main);
    SetFocus(editor);
}

void ToggleDualPane(HWND main) {
    ProgramState& program = Program();
    if (!program.pinnedEditor) {
        if (!program.currentEditor) return;  // nothing to pin
        program.pinnedEditor = program.currentEditor;
        program.lowerEditor = nullptr;
    } else {
        HWND lower = program.lowerEditor ? program.lowerEditor : GetDlgItem(main, IDC_EMPTYPANEL);
        if (lower && IsWindow(lower)) ShowWindow(lower, SW_HIDE);
        HWND pinned = program.pinnedEditor;
        program.pinnedEditor = nullptr;
        program.lowerEditor = nullptr;
        if (IsWindow(pinned)) {
            program.currentEditor = pinned;
            ActivateEditorTab(pinned);
            SetFocus(pinned);
        }
    }
    SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
}

}  // namespace corvane
