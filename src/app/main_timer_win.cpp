// The main window's 200 ms timer, and the splash panel that stands for its first two seconds.
#include <windows.h>
#include <commctrl.h>

#include "addins/addin_manager.h"
#include "app/command_ui.h"
#include "app/core/main_timer.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "app/subsystem_calls.h"
#include "images.h"

namespace corvane {
namespace {

// The panel's procedure from before SetUpSplashPanel replaced it; SplashProc hands on to it what
// it does not handle itself.
WNDPROC g_splashProc = nullptr;

// The picture stretched over the panel's whole client area, inside a black frame.
void PaintSplash(HWND panel) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(panel, &ps);
    RECT client;
    GetClientRect(panel, &client);
    if (HBITMAP picture = MainWindow().splashBitmap) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture);
        SetStretchBltMode(dc, HALFTONE);
        // Windows requires the brush origin to be set again after choosing HALFTONE, or the brush
        // pattern may be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, kSplashWidth, kSplashHeight, SRCCOPY);
        // The picture must leave the memory DC, since a bitmap still selected into one cannot be
        // deleted later by TakeDownSplash.
        SelectObject(source, old);
        DeleteDC(source);
    } else {
        FillRect(dc, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
    }
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(panel, &ps);
}

LRESULT CALLBACK SplashProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        switch (msg) {
            case WM_ERASEBKGND: return TRUE;  // the picture covers everything
            case WM_PAINT: PaintSplash(hwnd); return 0;
            default: break;
        }
    } catch (...) {
        // An exception must not leave a window procedure, as Windows is the caller; the message
        // counts as handled instead.
        return 0;
    }
    return g_splashProc ? CallWindowProcA(g_splashProc, hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}

void TakeDownSplash(HWND main) {
    MainWindowState& state = MainWindow();
    // The panel goes before its picture, which it paints from. Clearing the handle afterwards
    // keeps the main window's destruction from deleting the bitmap again.
    if (HWND panel = GetDlgItem(main, IDC_SPLASH)) DestroyWindow(panel);
    if (state.splashBitmap) DeleteObject(state.splashBitmap);
    state.splashBitmap = nullptr;
}

void Refresh(HWND main) {
    RefreshCommandStates(main, MainWindow().contextMenuBar);
    CallAddins(main, HOOK_REFRESHED, 0, 0, HookBit(HOOK_REFRESHED));
    // Read only after the add-ins have run, so an editor they switched or closed is noticed. The
    // status bar is not updated for the resource editor.
    HWND editor = Program().currentEditor;
    if (editor && IsWindow(editor) && GetDlgCtrlID(editor) != kResourceEditorId) UpdateStatusBar();
    ParseChangedDocuments();
    UpdateModifiedMarks();
}

}  // namespace

void SetUpSplashPanel(HWND main) {
    HWND panel = GetDlgItem(main, IDC_SPLASH);
    if (!panel) return;
    MainWindowState& state = MainWindow();
    if (state.splashBitmap) DeleteObject(state.splashBitmap);
    state.splashBitmap = static_cast<HBITMAP>(
        LoadImageA(Program().instance, MAKEINTRESOURCEA(kSplashBitmap), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // Do this once per panel: a second call would get SplashProc back as the old procedure, and it
    // would then call itself endlessly.
    g_splashProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(panel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SplashProc)));
    InvalidateRect(panel, nullptr, FALSE);
}

void OnMainTimer(HWND main) {
    ProgramState& program = Program();
    HWND tabs = GetDlgItem(main, IDC_TABSTRIP);
    // The selection is -1 both without a tab strip and when no tab is selected.
    const int selected = tabs ? static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)) : -1;
    // GetKeyState sets the high bit while a key is down, which makes its result negative.
    // MainTimerTick only decides, keeping its state in program.timer; the lines below carry the
    // decisions out.
    const MainTimerActions act = MainTimerTick(program.timer, selected, GetKeyState(VK_CONTROL) < 0);
    if (act.destroySplash) TakeDownSplash(main);
    if (act.refresh) Refresh(main);
    if (act.hideOutput) ShowOutputPane(false);
    if (act.checkOutsideChanges) CheckOutsideChanges(main);
}

}  // namespace corvane
