// Context menus of the main window and its panes, taken from the context menu bar (menu 20000) and
// from the main menu, after the add-ins had their chance.
#include <windows.h>
#include <windowsx.h>

#include "addins/addin_manager.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"

namespace corvane {
namespace {

// Submenus of the context menu bar.
enum ContextPopup : int { kTabToolMenu = 0, kProjectMenu = 1, kOutputMenu = 2, kPropertyMenu = 3, kImmediateMenu = 5 };
constexpr int kFileMenu = 0;  // of the main menu
constexpr int kKeyboardOffset = 10;

WNDPROC g_outputProc = nullptr;
WNDPROC g_immediateProc = nullptr;

// At the mouse, or for the menu key (position -1) 10 pixels right of the focused window's caret.
POINT MenuPosition(LPARAM position) {
    if (position != -1) return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    POINT p{0, 0};
    HWND focus = GetFocus();
    if (focus) {
        GetCaretPos(&p);
        ClientToScreen(focus, &p);
    }
    p.x += kKeyboardOffset;
    return p;
}

void Track(HMENU menu, HWND main, LPARAM position) {
    if (!menu) return;
    const POINT p = MenuPosition(position);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, main, nullptr);
}

HMENU ContextSubmenu(int index) {
    HMENU bar = MainWindow().contextMenuBar;
    return bar ? GetSubMenu(bar, index) : nullptr;
}

// The pane a click landed in: the panes are containers, so the window that asks may be one of their
// children.
HWND PaneOf(HWND main, HWND source) {
    for (HWND w = source; w; w = GetParent(w)) {
        if (w == main) return main;
        if (GetParent(w) == main) return w;
    }
    return nullptr;
}

LRESULT PaneContextMenu(HWND pane, WNDPROC original, int popup, UINT msg, WPARAM wp, LPARAM lp) {
    HWND main = Program().mainWindow;
    if (!CallAddins(pane, HOOK_CONTEXTMENU, wp, lp, HookBit(HOOK_CONTEXTMENU))) Track(ContextSubmenu(popup), main, lp);
    return original ? CallWindowProcA(original, pane, msg, wp, lp) : 0;
}

LRESULT CALLBACK OutputPaneProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        if (msg == WM_CONTEXTMENU) return PaneContextMenu(hwnd, g_outputProc, kOutputMenu, msg, wp, lp);
    } catch (...) {
        return 0;
    }
    return g_outputProc ? CallWindowProcA(g_outputProc, hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK ImmediatePaneProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        if (msg == WM_CONTEXTMENU) return PaneContextMenu(hwnd, g_immediateProc, kImmediateMenu, msg, wp, lp);
    } catch (...) {
        return 0;
    }
    return g_immediateProc ? CallWindowProcA(g_immediateProc, hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
}

WNDPROC Subclass(HWND window, WNDPROC procedure) {
    if (!window) return nullptr;
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

void SubclassBottomPanes(HWND main) {
    // Every pane of the same class has the same procedure, so one remembered procedure serves a main
    // window created again.
    if (WNDPROC old = Subclass(GetDlgItem(main, IDC_OUTPUT), OutputPaneProc); old && old != OutputPaneProc)
        g_outputProc = old;
    if (WNDPROC old = Subclass(GetDlgItem(main, IDC_IMMEDIATE), ImmediatePaneProc); old && old != ImmediatePaneProc)
        g_immediateProc = old;
}

void ShowContextMenu(HWND main, HWND source, LPARAM position) {
    if (CallAddins(main, HOOK_CONTEXTMENU, reinterpret_cast<WPARAM>(source), position, HookBit(HOOK_CONTEXTMENU)))
        return;
    HWND pane = PaneOf(main, source);
    if (pane == main) {
        Track(GetSubMenu(GetMenu(main), kFileMenu), main, position);
        return;
    }
    switch (pane ? GetDlgCtrlID(pane) : 0) {
        case IDC_PROJECTPANE: Track(ContextSubmenu(kProjectMenu), main, position); break;
        case IDC_PROPERTY: Track(ContextSubmenu(kPropertyMenu), main, position); break;
        case IDC_TABSTRIP: Track(ContextSubmenu(kTabToolMenu), main, position); break;
        default: break;  // other windows have no menu
    }
}

}  // namespace corvane
