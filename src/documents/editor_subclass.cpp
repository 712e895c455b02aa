// The editor window subclass: full-screen moves, the code tip and completion list on WM_HSCROLL, and
// the busy flag around undo and redo.
#include "documents/editor_subclass.h"

#include <richedit.h>

#include "app/main_window.h"
#include "app/program.h"
#include "app/subsystem_calls.h"

namespace corvane {
namespace {

// The editor's own procedure is kept on the window itself: GWLP_USERDATA holds the parse flag.
constexpr char kOriginalProc[] = "CorvaneEditorProc";
// The tip stands this far below the caret's top.
constexpr int kTipBelowCaret = 20;

WNDPROC OriginalOf(HWND editor) { return reinterpret_cast<WNDPROC>(GetPropA(editor, kOriginalProc)); }

bool Visible(HWND popup) { return popup && IsWindowVisible(popup); }

// The caret's top-left corner on the screen.
POINT CaretOnScreen(HWND editor) {
    CHARRANGE range{0, 0};
    SendMessageA(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    POINTL at{};
    SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), range.cpMax);
    POINT point{at.x, at.y};
    ClientToScreen(editor, &point);
    return point;
}

void MoveTipToCaret(HWND editor, HWND tip) {
    const POINT caret = CaretOnScreen(editor);
    SetWindowPos(tip, HWND_TOP, caret.x - CodeTipXOffset(), caret.y + kTipBelowCaret, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(tip, nullptr, TRUE);
    UpdateWindow(tip);
}

// Shown while the frame exists: into it, unless it is there already; hidden inside it: back to the
// main window, so the frame only ever holds the editor on show.
void FollowFullScreen(HWND editor, bool shown) {
    if (!Program().fullScreenFrame || MainWindow().fullScreenGuard) return;
    const bool inside = GetParent(editor) == Program().fullScreenFrame;
    if (shown && !inside) MoveIntoFullScreen(editor);
    if (!shown && inside) MoveOutOfFullScreen(editor);
}

LRESULT OnEditorMessage(HWND editor, WNDPROC original, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_SHOWWINDOW:
            // Only ShowWindow itself (lParam 0) moves it; a parent being minimised or restored does not.
            if (lp == 0) FollowFullScreen(editor, wp != FALSE);
            break;
        case WM_HSCROLL: {
            const MainWindowState& state = MainWindow();
            if (Visible(state.codeTip)) {
                const LRESULT result = CallWindowProcA(original, editor, msg, wp, lp);
                MoveTipToCaret(editor, state.codeTip);
                return result;
            }
            if (Visible(state.codeComplete)) {
                const LRESULT result = CallWindowProcA(original, editor, msg, wp, lp);
                RepositionCompletionList(editor);
                return result;
            }
            break;
        }
        case EM_UNDO:
        case WM_UNDO:
        case EM_REDO: {
            // The undo's own notifications must not start case conversion or line formatting.
            int32_t& busy = Program().busy;
            const int32_t before = busy;
            busy = 1;
            const LRESULT result = CallWindowProcA(original, editor, msg, wp, lp);
            busy = before;
            return result;
        }
        case WM_NCDESTROY: {
            SetWindowLongPtrA(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            RemovePropA(editor, kOriginalProc);
            break;
        }
        default: break;
    }
    return CallWindowProcA(original, editor, msg, wp, lp);
}

LRESULT CALLBACK EditorProc(HWND editor, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    WNDPROC original = OriginalOf(editor);
    if (!original) return DefWindowProcA(editor, msg, wp, lp);
    try {
        return OnEditorMessage(editor, original, msg, wp, lp);
    } catch (...) {
        return 0;
    }
}

}  // namespace

void SubclassEditorWindow(HWND editor, bool textWindows) {
    if (!editor || !IsWindow(editor) || OriginalOf(editor)) return;
    const LONG_PTR original = GetWindowLongPtrA(editor, GWLP_WNDPROC);
    if (!original || !SetPropA(editor, kOriginalProc, reinterpret_cast<HANDLE>(original))) return;
    SetWindowLongPtrA(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditorProc));
    if (textWindows) SubclassEditorTextWindows(editor);
    HWND frame = Program().fullScreenFrame;
    if (frame && IsWindowVisible(editor) && GetParent(editor) != frame) MoveIntoFullScreen(editor);
}

}  // namespace corvane
