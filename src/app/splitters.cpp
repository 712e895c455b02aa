// The two splitters: the gap right of the editing area sizes the right-hand panes, the gap below it
// the bottom panes. Both are found from the empty panel, which always covers the editing area.
#include <windows.h>
#include <windowsx.h>

#include "app/core/layout.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"

namespace corvane {
namespace {

Point EmptyPanelCorner(HWND main) {
    RECT r{};
    if (HWND panel = GetDlgItem(main, IDC_EMPTYPANEL)) {
        GetWindowRect(panel, &r);
        MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    }
    return {r.right, r.bottom};
}

int VisibleStatusBarHeight(HWND main) {
    if (!Program().winpos.Shows(kViewStatusBar)) return 0;
    HWND status = GetDlgItem(main, IDC_STATUSBAR);
    if (!status || !(GetWindowLongA(status, GWL_STYLE) & WS_VISIBLE)) return 0;
    RECT r;
    GetWindowRect(status, &r);
    return r.bottom - r.top;
}

HCURSOR CursorFor(SplitterZone zone) {
    const MainWindowState& state = MainWindow();
    if (zone == SplitterZone::Vertical) return state.verticalSplitter;
    if (zone == SplitterZone::Horizontal) return state.horizontalSplitter;
    return nullptr;
}

void SetZoneCursor(SplitterZone zone) {
    if (HCURSOR c = CursorFor(zone)) SetCursor(c);
}

void Drag(HWND main, Point mouse) {
    Winpos& pos = Program().winpos;
    RECT client;
    GetClientRect(main, &client);
    int32_t* size = nullptr;
    int value = 0;
    if (MainWindow().splitterDrag == static_cast<int>(SplitterZone::Vertical)) {
        size = &pos.RightPaneWidth();
        value = DraggedRightPaneWidth(client.right, mouse.x);
    } else {
        size = &pos.BottomPaneHeight();
        value = DraggedBottomPaneHeight(client.bottom, VisibleStatusBarHeight(main), mouse.y);
    }
    if (*size == value) return;
    *size = value;
    SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
    UpdateWindow(main);
}

}  // namespace

void HandleSplitterMouse(HWND main, UINT msg, LPARAM lp) {
    MainWindowState& state = MainWindow();
    const Point mouse{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    const SplitterZone zone = SplitterZoneAt(mouse, EmptyPanelCorner(main));
    switch (msg) {
        case WM_MOUSEMOVE:
            if (state.splitterDrag != 0 && GetCapture() == main) {
                Drag(main, mouse);
                return;
            }
            if (zone != SplitterZone::None) SetZoneCursor(zone);
            else if (GetCapture() != main) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            return;
        case WM_LBUTTONDOWN:
            if (zone == SplitterZone::None) return;
            SetZoneCursor(zone);
            SetCapture(main);
            state.splitterDrag = static_cast<int>(zone);
            return;
        case WM_LBUTTONUP:
            if (GetCapture() == main) ReleaseCapture();
            state.splitterDrag = 0;
            return;
        default:
            return;
    }
}

// Keeps the splitter cursor while the pointer rests in a zone, instead of the class arrow flickering
// in before each mouse move.
bool SetSplitterCursor(HWND main) {
    POINT p;
    if (!GetCursorPos(&p)) return false;
    ScreenToClient(main, &p);
    const SplitterZone zone = SplitterZoneAt({p.x, p.y}, EmptyPanelCorner(main));
    if (zone == SplitterZone::None) return false;
    SetZoneCursor(zone);
    return CursorFor(zone) != nullptr;
}

// Another window took the mouse (a message box, the task switch): the drag ends where it stands.
void EndSplitterDrag(HWND) { MainWindow().splitterDrag = 0; }

}  // namespace corvane
