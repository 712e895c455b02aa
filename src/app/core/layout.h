// Where the main window puts its bars, editors and panes, and how the two splitters resize the panes.
#pragma once

#include "app/core/dialog_position.h"
#include "app/core/winpos.h"

#include <array>
#include <cstdint>

namespace corvane {

// The windows the layout places. Editors are named by role; the rest are children of template 1000.
enum class LayoutWindow : int {
    ToolbarLine,       // 1015, etched line above the toolbar
    Toolbar,           // 1002
    BuildOptions,      // 1016, build option selector beside the toolbar
    TabLine,           // 1005, etched line above the tab strip
    TabStrip,          // 1004
    CloseButton,       // 10012
    StatusBar,         // 1003
    ProjectSwitch,     // 1011, "File" / "Project" tabs
    FileBrowser,       // 1006
    ProjectPane,       // 1012
    PropertyPane,      // 1008
    RegistersTab,      // 1022
    RegisterEditor0,   // 1019, "REG"
    RegisterEditor1,   // 1020, "FPU"
    RegisterEditor2,   // 1021, "MMX"
    CurrentEditor,     // dual pane off
    PinnedEditor,      // dual pane on: the upper half
    LowerEditor,       // dual pane on: the lower half
    EmptyPanel,        // 1014
    OutputPane,        // 1007
    ImmediatePane,     // 1018
    SplashPanel,       // 1017
    Count
};
inline constexpr int kLayoutWindowCount = static_cast<int>(LayoutWindow::Count);

// The control id in template 1000, or 0 for an editor role.
int LayoutWindowId(LayoutWindow window);

enum class Visibility : uint8_t { Keep, Show, Hide };

struct Placement {
    bool move = false;   // false: the window stays where it is
    Rect rect;           // client coordinates; never narrower or lower than zero, as Windows itself clamps
    Visibility visibility = Visibility::Keep;
};

// Everything the layout depends on. The window layer measures the bar sizes and reads the switches.
struct LayoutInput {
    int width = 0, height = 0;          // client area
    Winpos winpos = kDefaultWinpos;     // view flags, bottom pane height, right pane width

    int toolbarHeight = 0;              // the toolbar's window height
    int toolbarWidth = 0;               // its present window width
    int lastButtonRight = 0;            // right edge of the last button's rectangle
    int tabStripHeight = 0;             // the tab strip's window height
    int statusBarHeight = 0;            // after the status bar has placed itself; read with its view flag only

    // The panes' own visibility (their WS_VISIBLE style, which holds before the main window is shown).
    bool outputVisible = false;
    bool immediateVisible = false;

    bool hasCurrentEditor = false;
    bool dualPane = false;              // a pinned editor exists
    bool hasLowerEditor = false;

    bool registersRequested = false;    // add-in switch: the property area gives 224 pixels to the registers
    int registersPage = 0;              // selected tab of 1022: 0 REG, 1 FPU, 2 MMX; others show no editor
    bool bottomAreaTaken = false;       // add-in switch: the output and immediate panes are not placed

    bool fullScreen = false;            // nothing is laid out while the full-screen frame exists
};

struct LayoutResult {
    std::array<Placement, kLayoutWindowCount> windows{};
    // The toolbar's needed width (last button's right edge + 5), which is also the build option
    // selector's left edge; published for add-ins while the toolbar is shown.
    bool toolbarWidthKnown = false;
    int toolbarWidth = 0;

    Placement& operator[](LayoutWindow w) { return windows[static_cast<int>(w)]; }
    const Placement& operator[](LayoutWindow w) const { return windows[static_cast<int>(w)]; }
};

// Lays out the main window. The status bar entry, when moved, is a zero rectangle: the status bar
// places itself along the bottom edge on any move, and its height must be measured after that.
LayoutResult ComputeLayout(const LayoutInput& in);

// Splitters are found from the bottom-right corner of the empty panel: the two-pixel gaps to its right
// and below it. The zone doubles as the drag state (0 none, 1 vertical, 2 horizontal).
enum class SplitterZone : int { None = 0, Vertical = 1, Horizontal = 2 };
inline constexpr int kVerticalSplitterCursor = 101;
inline constexpr int kHorizontalSplitterCursor = 100;

SplitterZone SplitterZoneAt(Point mouse, Point emptyPanelCorner);

// The new right pane width while the vertical splitter is dragged to client x (signed: a captured
// mouse can be left of the window), and the new bottom pane height for client y; statusBarHeight is 0
// while the status bar is hidden.
int DraggedRightPaneWidth(int clientWidth, int x);
int DraggedBottomPaneHeight(int clientHeight, int statusBarHeight, int y);

// Right edges of the four status bar parts; -1 runs the last one to the window's right edge.
inline constexpr std::array<int, 4> kStatusBarPartEdges = {225, 260, 400, -1};

// Split Screen removes a split that is present and otherwise splits at this position.
inline constexpr int kSplitScreenPosition = 500;
inline int ToggledSplitPosition(int present) { return present != 0 ? 0 : kSplitScreenPosition; }

// The View commands that show and hide panes and bars.
struct ViewCommand {
    int command;
    int32_t flag;
    bool toolbarCheck;        // a check button of the same command id mirrors the flag
    bool refocusEditor;       // the current editor gets the focus back
    bool repaintEmptyPanel;
};
inline constexpr std::array<ViewCommand, 7> kViewCommands = {{
    {10092, kViewOutput, true, true, false},
    {10085, kViewImmediate, true, true, false},
    {10093, kViewProject, true, false, false},
    {10094, kViewProperty, true, false, false},
    {10020, kViewToolbar, false, false, true},
    {10058, kViewTabStrip, false, false, true},
    {10059, kViewStatusBar, false, false, false},
}};
// The entry for a command, or null when it is not a View command.
const ViewCommand* FindViewCommand(int command);

}  // namespace corvane
