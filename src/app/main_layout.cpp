// Applying the layout arithmetic to the main window: measure what the bars report, compute, then move
// and show the windows.
#include <windows.h>
#include <commctrl.h>

#include "app/core/layout.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"

namespace corvane {
namespace {

// Reads the window's own style bit instead of calling IsWindowVisible, which would also answer
// false while a parent is hidden.
bool StyleVisible(HWND window) { return window && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// A missing window measures zero, because the rectangle starts out zeroed.
int WindowHeight(HWND window) {
    RECT r{};
    if (window) GetWindowRect(window, &r);
    return r.bottom - r.top;
}

int WindowWidth(HWND window) {
    RECT r{};
    if (window) GetWindowRect(window, &r);
    return r.right - r.left;
}

// The editors change while the program runs, so their handles come from the program state; the
// other windows are found by control id. The result may be null, which Place ignores.
HWND WindowFor(HWND main, LayoutWindow role) {
    const ProgramState& program = Program();
    switch (role) {
        case LayoutWindow::CurrentEditor: return program.currentEditor;
        case LayoutWindow::PinnedEditor: return program.pinnedEditor;
        case LayoutWindow::LowerEditor: return program.lowerEditor;
        default: return GetDlgItem(main, LayoutWindowId(role));
    }
}

// The child's rectangle in the main window's client coordinates.
RECT ClientRectOf(HWND main, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    // The null source means screen coordinates, and the count of 2 converts the rectangle as its
    // two corner points.
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Place(HWND main, HWND window, const Placement& p) {
    if (!window || !IsWindow(window)) return;
    // An editor in the full-screen frame is not the main window's to place.
    if (GetParent(window) != main) return;
    if (p.move) {
        // MoveWindow is told to repaint, so a window already in its place is left alone to avoid
        // flicker on each layout.
        const RECT now = ClientRectOf(main, window);
        if (now.left != p.rect.left || now.top != p.rect.top || now.right != p.rect.right ||
            now.bottom != p.rect.bottom)
            MoveWindow(window, p.rect.left, p.rect.top, p.rect.Width(), p.rect.Height(), TRUE);
    }
    // Showing comes after moving, so the window appears at its new place. SW_SHOWNA leaves the
    // activation where it is, and a visibility other than Show or Hide changes nothing.
    if (p.visibility == Visibility::Show && !StyleVisible(window)) ShowWindow(window, SW_SHOWNA);
    if (p.visibility == Visibility::Hide && StyleVisible(window)) ShowWindow(window, SW_HIDE);
}

}  // namespace

void LayOutMainWindow(HWND main) {
    const ProgramState& program = Program();
    const MainWindowState& state = MainWindow();
    RECT client{};
    GetClientRect(main, &client);

    LayoutInput in;
    in.width = client.right;
    in.height = client.bottom;
    in.winpos = program.winpos;
    HWND toolbar = GetDlgItem(main, IDC_TOOLBAR);
    in.toolbarHeight = WindowHeight(toolbar);
    in.toolbarWidth = WindowWidth(toolbar);
    if (toolbar) {
        const LRESULT count = SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0);
        RECT last{};
        // Button indexes start at zero, so with 30 buttons the last is 29. An empty toolbar, or a
        // failed request, leaves lastButtonRight at its initial value.
        if (count > 0 && SendMessageA(toolbar, TB_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last)))
            in.lastButtonRight = last.right;
    }
    in.tabStripHeight = WindowHeight(GetDlgItem(main, IDC_TABSTRIP));
    // The status bar sets its own place along the bottom edge whenever it is moved, so it is moved
    // first and measured after.
    if (program.winpos.Shows(kViewStatusBar)) {
        if (HWND status = GetDlgItem(main, IDC_STATUSBAR)) {
            MoveWindow(status, 0, 0, 0, 0, TRUE);
            in.statusBarHeight = WindowHeight(status);
        }
    }
    // The panes' own style bits are the input here, so whoever shows or hides one has to run the
    // layout again for the space to be shared out anew.
    in.outputVisible = StyleVisible(GetDlgItem(main, IDC_OUTPUT));
    in.immediateVisible = StyleVisible(GetDlgItem(main, IDC_IMMEDIATE));
    in.hasCurrentEditor = program.currentEditor != nullptr;
    in.dualPane = program.pinnedEditor != nullptr;
    in.hasLowerEditor = program.lowerEditor != nullptr;
    in.registersRequested = state.registersRequested;
    in.registersPage = state.registersPage;
    in.bottomAreaTaken = state.bottomAreaTaken;
    in.fullScreen = program.fullScreenFrame != nullptr;

    const LayoutResult result = ComputeLayout(in);
    // When the layout could not tell the width, the one stored by an earlier pass stays.
    if (result.toolbarWidthKnown) MainWindow().toolbarWidth = result.toolbarWidth;
    // The results are indexed by the numeric value of LayoutWindow, so the enum and the array must
    // keep the same order.
    for (int i = 0; i < kLayoutWindowCount; ++i) {
        const auto role = static_cast<LayoutWindow>(i);
        if (role == LayoutWindow::StatusBar) continue;  // placed above
        Place(main, WindowFor(main, role), result.windows[i]);
    }
}

}  // namespace corvane
