// The main window procedure: the hub that hands each message to the part of the window that owns it.
#include "app/main_window.h"

#include <shellapi.h>

#include <string>

#include "addins/addin_manager.h"
#include "app/command_ui.h"
#include "app/core/commands.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "app/startup.h"
#include "app/subsystem_calls.h"
#include "documents/open_document.h"

namespace corvane {
namespace {

// The add-ins' requests to the main window.
constexpr UINT kFirstAddinRequest = 2024;
// Both ends are included, so the five messages 2024 to 2028 go to AnswerAddinRequest. They lie
// above WM_USER (1024), where Windows sends no messages of its own, so a new private message of
// this window must stay out of that range.
constexpr UINT kLastAddinRequest = 2028;

// Reads the window's own style bit. IsWindowVisible would also ask the parents, so a pane that is
// switched on would count as hidden while the main window itself is not shown. A null window
// counts as hidden.
bool StyleVisible(HWND window) { return window && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Opens the files in the order of the drop and skips folders. A path whose attributes cannot be
// read is still passed to OpenDocument. DragFinish frees the drop's memory, so it has to come
// after the last query.
void OpenDroppedFiles(HDROP drop) {
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char path[MAX_PATH] = {};
        if (!DragQueryFileA(drop, i, path, sizeof path)) continue;
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        OpenDocument(path, 0);
    }
    DragFinish(drop);
}

// The editor, then the output pane, then the editor again: the editor's inner window takes the caret
// back even when the focus was already there.
void FocusCurrentEditor(HWND hwnd) {
    // The handle is copied, so both calls that focus the editor reach the same window even if a
    // focus message changes the current editor in between. A handle whose window is gone leaves
    // the focus alone.
    HWND editor = Program().currentEditor;
    if (!editor || !IsWindow(editor)) return;
    SetFocus(editor);
    if (HWND output = GetDlgItem(hwnd, IDC_OUTPUT)) SetFocus(output);
    SetFocus(editor);
}

// A case that returns has answered the message for good; a case that breaks still gets the default
// processing at the end.
LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            BuildInterface(hwnd);
            return FALSE;  // the focus is set already
        case WM_SIZE:
            // A minimized window has no client area to divide, and while the full-screen frame
            // exists the layout waits. RequestLayout comes through here too and obeys the same two
            // conditions.
            if (wp != SIZE_MINIMIZED && !Program().fullScreenFrame) LayOutMainWindow(hwnd);
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            HandleSplitterMouse(hwnd, msg, lp);
            break;
        case WM_SETCURSOR:
            // Child windows pass this message up to their parent, so the window in wp is compared
            // to leave their cursors alone. TRUE keeps the default processing from setting the
            // arrow again.
            if (reinterpret_cast<HWND>(wp) == hwnd && LOWORD(lp) == HTCLIENT && SetSplitterCursor(hwnd)) return TRUE;
            break;
        case WM_CAPTURECHANGED:
            EndSplitterDrag(hwnd);
            break;
        case WM_COMMAND:
            // Add-ins see a command before the program does; a nonzero answer claims it and
            // DispatchCommand is not reached.
            if (CallAddins(hwnd, HOOK_COMMAND, wp, lp, HookBit(HOOK_COMMAND))) return 0;
            DispatchCommand(hwnd, wp, lp);
            return 0;
        case WM_NOTIFY:
            return RouteNotify(hwnd, reinterpret_cast<NMHDR*>(lp));
        case WM_CONTEXTMENU:
            ShowContextMenu(hwnd, reinterpret_cast<HWND>(wp), lp);
            return 0;
        case WM_MOVE: {
            const MainWindowState& state = MainWindow();
            // The two popups do not travel with the main window, so they are hidden rather than
            // left behind at their old place.
            if (state.codeTip) ShowWindow(state.codeTip, SW_HIDE);
            if (state.codeComplete) ShowWindow(state.codeComplete, SW_HIDE);
            break;
        }
        case WM_SETFOCUS:
            if (Program().currentEditor) {
                FocusCurrentEditor(hwnd);
                return 0;
            }
            break;
        case WM_TIMER:
            if (wp == kMainTimerId) {
                OnMainTimer(hwnd);
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC:
            // The empty editing area reads as a workspace, not as part of the window's frame.
            if (GetDlgCtrlID(reinterpret_cast<HWND>(lp)) == IDC_EMPTYPANEL) {
                SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_APPWORKSPACE));
                // The brush belongs to the system and must not be deleted. The background colour
                // set before it makes text drawn in the panel match.
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_APPWORKSPACE));
            }
            break;
        case WM_DROPFILES:
            OpenDroppedFiles(reinterpret_cast<HDROP>(wp));
            return 0;
        case WM_COPYDATA:
            return ReceiveCommandLine(hwnd, reinterpret_cast<const COPYDATASTRUCT*>(lp)) ? TRUE : FALSE;
        case WM_QUERYENDSESSION:
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            // CloseMainWindow decides whether the window goes. The default processing would
            // destroy it in any case, so this must not fall through.
            CloseMainWindow(hwnd, wp, lp);
            return 0;
        case WM_DESTROY:
            OnMainWindowDestroyed(hwnd);
            return 0;
        default:
            if (msg >= kFirstAddinRequest && msg <= kLastAddinRequest) return AnswerAddinRequest(hwnd, msg, wp, lp);
            break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

MainWindowState& MainWindow() {
    static MainWindowState state;
    return state;
}

// No exception may travel through the system code that calls a window procedure, and with noexcept
// an escaping one would end the program. Everything is therefore caught here.
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        return OnMessage(hwnd, msg, wp, lp);
    } catch (...) {
        return 0;  // a failed message answers "nothing"; the window lives on
    }
}

// A frame handle whose window is already destroyed is passed over, so a dialog does not get a dead
// owner. The result is null as long as no main window is recorded.
HWND GetDialogOwner() {
    const ProgramState& program = Program();
    if (program.fullScreenFrame && IsWindow(program.fullScreenFrame)) return program.fullScreenFrame;
    return program.mainWindow;
}

// Only sets a flag, so several requests before the next tick cost one refresh.
void RequestRefresh() { Program().timer.refresh = 1; }

// The message is sent, not posted, so the layout is done on return. The zero size does no harm
// because the WM_SIZE case does not read lp.
void RequestLayout() {
    if (HWND main = Program().mainWindow) SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
}

namespace {

// Compares before sending: a visible pane with show true sends nothing, a visible pane with show
// false sends the command. A missing pane counts as hidden. Going through WM_COMMAND lets the
// add-ins see the change like a menu choice.
void ShowPane(int id, int command, bool show) {
    HWND main = Program().mainWindow;
    if (main && StyleVisible(GetDlgItem(main, id)) != show) SendMessageA(main, WM_COMMAND, command, 0);
}

}  // namespace

void ShowOutputPane(bool show) { ShowPane(IDC_OUTPUT, CMD_VIEW_OUTPUT, show); }

void ShowImmediatePane(bool show) { ShowPane(IDC_IMMEDIATE, CMD_VIEW_IMMEDIATE, show); }

}  // namespace corvane
