// Layout arithmetic of the main window and its splitters.
#include "app/core/layout.h"

#include <algorithm>
#include <climits>

namespace corvane {
namespace {

// The pane sizes come from the settings file and may be anything, so sums are formed in 64 bits and
// only the finished coordinates are brought back into range.
using Wide = long long;

int Narrow(Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX)); }

Rect At(Wide x, Wide y, Wide w, Wide h) {
    // MoveWindow treats a negative width or height as zero; the rectangle says what the window gets.
    return {Narrow(x), Narrow(y), Narrow(x + std::max<Wide>(w, 0)), Narrow(y + std::max<Wide>(h, 0))};
}

// Half of v rounded to the nearest integer, halves to even (the settings language's rounding).
Wide HalfToEven(Wide v) {
    const Wide floorHalf = v / 2 - ((v % 2 != 0 && v < 0) ? 1 : 0);
    if (v % 2 == 0) return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

void Move(LayoutResult& r, LayoutWindow w, const Rect& rect) {
    r[w].move = true;
    r[w].rect = rect;
}

void Show(LayoutResult& r, LayoutWindow w, bool shown) {
    r[w].visibility = shown ? Visibility::Show : Visibility::Hide;
}

constexpr int kRegistersHeight = 224;   // tab 20 + editors 204
constexpr int kRegistersTabHeight = 20;
constexpr int kSplashWidth = 340;
constexpr int kSplashHeight = 188;

}  // namespace

int LayoutWindowId(LayoutWindow window) {
    static constexpr int ids[kLayoutWindowCount] = {
        1015, 1002, 1016, 1005, 1004, 10012, 1003, 1011, 1006, 1012, 1008,
        1022, 1019, 1020, 1021, 0,    0,     0,    1014, 1007, 1018, 1017,
    };
    const int i = static_cast<int>(window);
    return i >= 0 && i < kLayoutWindowCount ? ids[i] : 0;
}

LayoutResult ComputeLayout(const LayoutInput& in) {
    LayoutResult r;
    if (in.fullScreen) return r;

    const Wide W = in.width, H = in.height;
    const Winpos& wp = in.winpos;
    const bool project = wp.Shows(kViewProject), property = wp.Shows(kViewProperty);
    const Wide R = (project || property) ? wp.RightPaneWidth() : 0;
    Wide y = 0, yR = 0;

    if (wp.Shows(kViewToolbar)) {
        Move(r, LayoutWindow::ToolbarLine, At(0, 0, W + 1, 2));
        const Wide needed = Wide{in.lastButtonRight} + 5;
        r.toolbarWidthKnown = true;
        r.toolbarWidth = Narrow(needed);
        y = Wide{in.toolbarHeight} + 3;
        // Left alone while its width holds, which spares it a repaint on every resize.
        if (needed != in.toolbarWidth) {
            Move(r, LayoutWindow::Toolbar, At(0, 3, needed, in.toolbarHeight));
            Move(r, LayoutWindow::BuildOptions, At(needed, 3, 150, 200));
        }
    }

    if (wp.Shows(kViewTabStrip)) {
        Move(r, LayoutWindow::TabLine, At(0, y, W + 1, 2));
        y += 4;
        yR = y;
        Move(r, LayoutWindow::TabStrip, At(0, y, W - R - 17, in.tabStripHeight));
        Move(r, LayoutWindow::CloseButton, At(W - R - 15, y + 4, 15, 15));
        y += in.tabStripHeight;
    }

    Wide S = 0;
    if (wp.Shows(kViewStatusBar)) {
        Move(r, LayoutWindow::StatusBar, At(0, 0, 0, 0));
        S = in.statusBarHeight;
    }

    const Wide rightHeight = H - yR - S;
    Wide A = 0, B = 0;
    if (project && property) {
        A = HalfToEven(rightHeight);
        B = rightHeight - A;
    } else if (project) {
        A = rightHeight;
    } else if (property) {
        B = rightHeight;
    }

    const Wide xR = W - R + 2;
    if (in.registersRequested && property) {
        B -= kRegistersHeight;
        Move(r, LayoutWindow::RegistersTab, At(xR, yR + A + B, R - 2, kRegistersTabHeight));
        const Rect editors = At(xR, yR + A + B + kRegistersTabHeight, R - 2, kRegistersHeight - kRegistersTabHeight);
        Move(r, LayoutWindow::RegisterEditor0, editors);
        Move(r, LayoutWindow::RegisterEditor1, editors);
        Move(r, LayoutWindow::RegisterEditor2, editors);
    }
    // Shown by the request alone: with the property pane hidden they stay where they last were.
    Show(r, LayoutWindow::RegistersTab, in.registersRequested);
    Show(r, LayoutWindow::RegisterEditor0, in.registersRequested && in.registersPage == 0);
    Show(r, LayoutWindow::RegisterEditor1, in.registersRequested && in.registersPage == 1);
    Show(r, LayoutWindow::RegisterEditor2, in.registersRequested && in.registersPage == 2);

    Move(r, LayoutWindow::ProjectSwitch, At(xR, yR, R - 2, A));
    const Rect under = At(W - R + 3, yR + 22, R - 5, A - 24);
    Move(r, LayoutWindow::FileBrowser, under);
    Move(r, LayoutWindow::ProjectPane, under);
    Move(r, LayoutWindow::PropertyPane, At(xR, yR + A, R - 2, B));

    const Wide P = (in.outputVisible || in.immediateVisible) ? wp.BottomPaneHeight() : 0;
    const Wide E = H - y - S - P;
    const Wide editW = W - R;

    if (in.dualPane) {
        const Wide upper = E / 2;
        Move(r, LayoutWindow::PinnedEditor, At(0, y, editW, upper));
        const Rect lower = At(0, y + upper, editW, E - upper);
        Move(r, LayoutWindow::EmptyPanel, lower);
        if (in.hasLowerEditor) {
            Move(r, LayoutWindow::LowerEditor, lower);
            Show(r, LayoutWindow::EmptyPanel, false);
        } else {
            Show(r, LayoutWindow::EmptyPanel, true);
        }
    } else {
        const Rect area = At(0, y, editW, E);
        if (in.hasCurrentEditor) Move(r, LayoutWindow::CurrentEditor, area);
        Move(r, LayoutWindow::EmptyPanel, area);
    }

    if (!in.bottomAreaTaken) {
        const Wide top = H - S - P + 2;
        if (in.outputVisible && in.immediateVisible) {
            const Wide half = editW / 2;
            Move(r, LayoutWindow::OutputPane, At(0, top, half, P - 2));
            Move(r, LayoutWindow::ImmediatePane, At(half, top, editW - half, P - 2));
        } else if (in.outputVisible) {
            Move(r, LayoutWindow::OutputPane, At(0, top, editW, P - 2));
        } else if (in.immediateVisible) {
            Move(r, LayoutWindow::ImmediatePane, At(0, top, editW, P - 2));
        }
    }

    const Rect& panel = r[LayoutWindow::EmptyPanel].rect;
    Move(r, LayoutWindow::SplashPanel,
         At(HalfToEven(Wide{panel.right} - kSplashWidth), HalfToEven(Wide{panel.bottom} - kSplashHeight) + 25,
            kSplashWidth, kSplashHeight));
    return r;
}

SplitterZone SplitterZoneAt(Point mouse, Point corner) {
    const Wide x = mouse.x, y = mouse.y;
    if (x >= corner.x && x <= Wide{corner.x} + 2) return SplitterZone::Vertical;
    if (y >= corner.y && y <= Wide{corner.y} + 2) return SplitterZone::Horizontal;
    return SplitterZone::None;
}

namespace {

// The lower limit is tested first, so a window too small for both limits gets the upper one. Where
// that upper limit is not a positive size the lower limit stands instead: a pane of no size leaves the
// splitter outside the client area, and the size is saved, so the pane could never be dragged back.
int Limited(Wide v, Wide lowest, Wide highest) {
    if (v < lowest) {
        v = lowest;
    } else if (v > highest) {
        v = highest;
        if (v <= 0) v = lowest;
    }
    return Narrow(v);
}

}  // namespace

int DraggedRightPaneWidth(int clientWidth, int x) {
    return Limited(Wide{clientWidth} - x, 100, Wide{clientWidth} - 100);
}

int DraggedBottomPaneHeight(int clientHeight, int statusBarHeight, int y) {
    return Limited(Wide{clientHeight} - statusBarHeight - y, 50, Wide{clientHeight} - 150);
}

const ViewCommand* FindViewCommand(int command) {
    for (const auto& c : kViewCommands)
        if (c.command == command) return &c;
    return nullptr;
}

}  // namespace corvane
