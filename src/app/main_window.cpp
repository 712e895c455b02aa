// The main window as far as its parts exist: it takes the stored position, fills its client area with
// the output pane, receives the command line of a second instance, offers Exit and Path Options, and
// ends the message loop when it is destroyed. Panes, toolbar, tabs and the command table join here.
#include "app/main_window.h"

#include "app/program.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "build/path_options.h"

namespace corvane {
namespace {

constexpr int kOutputPane = 1007;
constexpr int kCommandExit = 10014;
constexpr int kCommandPathOptions = 10164;

void OnInit(HWND hwnd) {
    ProgramState& program = Program();
    program.mainWindow = hwnd;
    ResolveFolderSettings();
    const Winpos& pos = program.winpos;
    SetWindowPos(hwnd, nullptr, pos.Left(), pos.Top(), pos.Width(), pos.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowTextA(hwnd, kMainWindowTitle);
}

void Layout(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    if (HWND output = GetDlgItem(hwnd, kOutputPane)) MoveWindow(output, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            OnInit(hwnd);
            return TRUE;
        case WM_SIZE:
            // Callers that changed what is shown send SIZE_RESTORED with zero size: lay out from the client area.
            Layout(hwnd);
            return 0;
        case WM_COMMAND:
            switch (LOWORD(wp)) {
                case kCommandExit:
                    SendMessageA(hwnd, WM_CLOSE, 0, 0);
                    return 0;
                case kCommandPathOptions:
                    ShowPathOptions(hwnd);
                    return 0;
                default:
                    break;
            }
            break;
        case WM_COPYDATA:
            return ReceiveCommandLine(hwnd, reinterpret_cast<const COPYDATASTRUCT*>(lp)) ? TRUE : FALSE;
        case WM_QUERYENDSESSION:
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            if (Program().mainWindow == hwnd) Program().mainWindow = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefDlgProcA(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        return OnMessage(hwnd, msg, wp, lp);
    } catch (...) {
        return 0;  // a failed message answers "nothing"; the window lives on
    }
}

LRESULT CALLBACK FullScreenProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace corvane
