// Full Screen: the current editor moves into a frame over the whole screen and comes back when the frame
// goes, however it goes (the command again, closing the last document, Alt+F4 on the frame).
#include <windows.h>

#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"

namespace corvane {
namespace {

void FillFrame(HWND frame) {
    HWND child = GetWindow(frame, GW_CHILD);
    if (!child) return;
    RECT client;
    GetClientRect(frame, &client);
    MoveWindow(child, 0, 0, client.right, client.bottom, TRUE);
}

// The frame's child goes back to the main window before the frame takes it down with itself.
void GiveBackChild(HWND frame) {
    ProgramState& program = Program();
    MainWindowState& state = MainWindow();
    program.fullScreenFrame = nullptr;
    HWND main = program.mainWindow;
    if (HWND child = GetWindow(frame, GW_CHILD); child && main) {
        state.fullScreenGuard = true;
        SetParent(child, main);
        SetFocus(child);
    }
    state.fullScreenGuard = false;
    if (main) SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
}

// Wine's X11 driver cannot take down a window that still covers the whole screen, and loses the
// program's display connection when it tries; the frame leaves the screen's size first.
void TakeDown(HWND frame) {
    GiveBackChild(frame);
    SetWindowPos(frame, nullptr, 0, 0, 1, 1, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOREDRAW);
    DestroyWindow(frame);
}

LRESULT OnFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CLOSE:
            TakeDown(hwnd);
            return 0;
        case WM_DESTROY:
            GiveBackChild(hwnd);
            return 0;
        case WM_SIZE:
            FillFrame(hwnd);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace

LRESULT CALLBACK FullScreenProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        return OnFrameMessage(hwnd, msg, wp, lp);
    } catch (...) {
        return 0;
    }
}

void EndFullScreen() {
    HWND frame = Program().fullScreenFrame;
    if (frame && IsWindow(frame)) TakeDown(frame);
    Program().fullScreenFrame = nullptr;
}

void ToggleFullScreen(HWND main) {
    ProgramState& program = Program();
    if (program.fullScreenFrame) {
        EndFullScreen();
        SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
        return;
    }
    // Without a document there is nothing to show full screen, and an empty frame would hide the window.
    HWND editor = program.currentEditor;
    if (!editor || !IsWindow(editor)) return;
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor)) screen = monitor.rcMonitor;
    // A popup the size of the monitor rather than a maximised one: it looks the same, and a maximised
    // popup could not be shrunk before it goes (see TakeDown).
    HWND frame = CreateWindowExA(0, kFullScreenClass, "", WS_POPUP | WS_VISIBLE, screen.left,
                                 screen.top, screen.right - screen.left, screen.bottom - screen.top, main, nullptr,
                                 program.instance, nullptr);
    if (!frame) return;
    program.fullScreenFrame = frame;
    MoveIntoFullScreen(editor);
}

// The command and the editors themselves (an editor shown while full screen is on comes in, one hidden
// goes out) move editors the same way, with the guard up so that the move does not start another.
void MoveIntoFullScreen(HWND editor) {
    HWND frame = Program().fullScreenFrame;
    if (!frame || !editor || !IsWindow(editor)) return;
    MainWindowState& state = MainWindow();
    state.fullScreenGuard = true;
    SetParent(editor, frame);
    FillFrame(frame);
    ShowWindow(editor, SW_SHOW);
    SetFocus(editor);
    state.fullScreenGuard = false;
}

void MoveOutOfFullScreen(HWND editor) {
    HWND main = Program().mainWindow;
    if (!main || !editor || !IsWindow(editor)) return;
    MainWindowState& state = MainWindow();
    state.fullScreenGuard = true;
    SetParent(editor, main);
    state.fullScreenGuard = false;
}

}  // namespace corvane
