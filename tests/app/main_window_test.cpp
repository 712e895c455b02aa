// The main window in-process: the windows of its template, where the layout puts them for a given
// Winpos, the splitters, the view commands, full screen, dual pane, split screen, the timer and closing.
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/core/commands.h"
#include "app/core/layout.h"
#include "app/main_window_fixture.h"
#include "corvane_controls.h"
#include "documents/tab_strip.h"

namespace corvane {
namespace {

using test::MainWindowTest;

std::string ClassOf(HWND w) {
    char name[64] = {};
    GetClassNameA(w, name, sizeof name);
    return name;
}

// The fields not passed in are those of the fixture's default text: WinposText(0, 20, 20, 850,
// 600, 127) gives exactly kDefaultWinposText. The two zeros after the flags are fixed here too.
std::string WinposText(int maximized, int left, int top, int width, int height, int flags, int bottom = 162,
                       int right = 221) {
    return std::to_string(maximized) + "," + std::to_string(left) + "," + std::to_string(top) + "," +
           std::to_string(width) + "," + std::to_string(height) + "," + std::to_string(flags) + ",0,0," +
           std::to_string(bottom) + "," + std::to_string(right) + ",514,107,10,10,0,180,150,10,10";
}

TEST_F(MainWindowTest, TheTemplateHoldsEveryChildWithItsClassAndFirstVisibility) {
    // All panes off and no bars: what is visible then is what the template and the start shows.
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, 0)), nullptr);
    struct Case { int id; const char* cls; bool visible; bool enabled; };
    const Case cases[] = {
        {IDC_TOOLBAR, "ToolbarWindow32", false, true},     {IDC_STATUSBAR, "msctls_statusbar32", false, true},
        {IDC_TABSTRIP, "SysTabControl32", false, true},    {IDC_TABLINE, "Static", false, true},
        {IDC_FILEBROWSER, "QzFileBrowser", false, true},   {IDC_OUTPUT, "QzEdit", false, true},
        {IDC_PROPERTY, "QZPROPERTY", false, true},         {IDC_PROJECTSWITCH, "SysTabControl32", false, true},
        {IDC_PROJECTPANE, "SysTreeView32", false, true},   {IDC_CLOSEBUTTON, "Button", false, true},
        {IDC_EMPTYPANEL, "Static", true, true},            {IDC_TOOLBARLINE, "Static", false, true},
        {IDC_BUILDOPTIONS, "ComboBox", false, true},       {IDC_SPLASH, "Static", true, true},
        {IDC_IMMEDIATE, "QzEdit", false, true},            {IDC_REGISTERS_REG, "QzEdit", false, false},
        {IDC_REGISTERS_FPU, "QzEdit", false, false},       {IDC_REGISTERS_MMX, "QzEdit", false, false},
        {IDC_REGISTERSTAB, "SysTabControl32", false, true},
    };
    for (const Case& c : cases) {
        HWND w = Child(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        // Windows matches class names without regard to case and GetClassName returns the
        // registered spelling, so case must not decide here.
        EXPECT_STRCASEEQ(ClassOf(w).c_str(), c.cls) << c.id;
        EXPECT_EQ(Shown(c.id), c.visible) << c.id;
        EXPECT_EQ(IsWindowEnabled(w) != FALSE, c.enabled) << c.id;
    }
    const LONG ex = GetWindowLongA(main, GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_ACCEPTFILES);
    EXPECT_EQ(ClassOf(main), kMainWindowClass);
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_PROJECTSWITCH, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_REGISTERSTAB, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_STATUSBAR, SB_GETPARTS, 0, 0), 4);
    // The resource editor's host, a hidden child with the resource editor's id among the editors.
    HWND host = Child(kResourceEditorId);
    ASSERT_NE(host, nullptr);
    // The style bit tells the host's own state. IsWindowVisible would also depend on whether its
    // parents are shown.
    EXPECT_FALSE(GetWindowLongA(host, GWL_STYLE) & WS_VISIBLE);
    EXPECT_NE(GetDlgItem(host, 1301), nullptr);
}

TEST_F(MainWindowTest, TheViewFlagsShowTheirWindowsAtTheStart) {
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, kViewAll)), nullptr);
    for (int id : {IDC_TOOLBAR, IDC_BUILDOPTIONS, IDC_TOOLBARLINE, IDC_STATUSBAR, IDC_TABLINE, IDC_CLOSEBUTTON,
                   IDC_PROJECTSWITCH, IDC_FILEBROWSER, IDC_PROPERTY, IDC_OUTPUT, IDC_IMMEDIATE})
        EXPECT_TRUE(Shown(id)) << id;
    // The tab strip waits for the first document, and the project pane for its tab.
    EXPECT_FALSE(Shown(IDC_TABSTRIP));
    EXPECT_FALSE(Shown(IDC_PROJECTPANE));
}

// With all panes shown: the editing area between the bars, the right panes beside it, the bottom panes
// below it, each separated by a two-pixel splitter gap.
TEST_F(MainWindowTest, EveryPaneGoesWhereTheLayoutPutsIt) {
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, kViewAll, 162, 221)), nullptr);
    const RECT c = Client();
    const int W = c.right, H = c.bottom, R = 221, P = 162;
    const int S = HeightOf(IDC_STATUSBAR);
    // The heights are read from the windows, since the controls' own sizes depend on the system.
    // The tab strip is still hidden without a document, yet its height counts already. With a
    // toolbar of 28 and a strip of 22, top is 28 + 3 + 4 + 22 = 57 and yR is 35.
    const int top = HeightOf(IDC_TOOLBAR) + 3 + 4 + HeightOf(IDC_TABSTRIP);
    const int yR = HeightOf(IDC_TOOLBAR) + 3 + 4;
    ASSERT_GT(S, 0);
    const RECT status = RectOf(IDC_STATUSBAR);
    EXPECT_EQ(status.bottom, H);
    EXPECT_EQ(status.right, W);

    const RECT panel = RectOf(IDC_EMPTYPANEL);
    EXPECT_EQ(panel.left, 0);
    EXPECT_EQ(panel.top, top);
    EXPECT_EQ(panel.right, W - R);
    EXPECT_EQ(panel.bottom, H - S - P);

    const RECT output = RectOf(IDC_OUTPUT), immediate = RectOf(IDC_IMMEDIATE);
    EXPECT_EQ(output.left, 0);
    // The splitter gap is part of the stored pane height: of P = 162 the first two pixels are the
    // gap and 160 are left for the pane. The right panes lose two pixels of R = 221 in the same
    // way.
    EXPECT_EQ(output.top, H - S - P + 2);
    EXPECT_EQ(output.right, (W - R) / 2) << "output and immediate share the width, the output on the left";
    EXPECT_EQ(output.bottom, H - S);
    EXPECT_EQ(immediate.left, (W - R) / 2);
    EXPECT_EQ(immediate.right, W - R);

    const RECT tabSwitch = RectOf(IDC_PROJECTSWITCH), browser = RectOf(IDC_FILEBROWSER);
    const RECT property = RectOf(IDC_PROPERTY);
    EXPECT_EQ(tabSwitch.left, W - R + 2);
    EXPECT_EQ(tabSwitch.top, yR) << "the right panes start beside the tab strip";
    EXPECT_EQ(tabSwitch.right, W);
    EXPECT_EQ(browser.left, W - R + 3);
    EXPECT_EQ(browser.top, yR + 22);
    // The property pane starts right where the switch ends; no splitter gap lies between these
    // two.
    EXPECT_EQ(property.top, tabSwitch.bottom);
    EXPECT_EQ(property.bottom, H - S);

    const RECT closeButton = RectOf(IDC_CLOSEBUTTON);
    EXPECT_EQ(closeButton.left, W - R - 15);
    EXPECT_EQ(closeButton.right - closeButton.left, 15);

    // The splash stands centred over the empty panel, 25 pixels low.
    const RECT splash = RectOf(IDC_SPLASH);
    EXPECT_EQ(splash.right - splash.left, 340);
    EXPECT_EQ(splash.bottom - splash.top, 188);
    // The half pixel allows for whole-number halving: with a panel 613 wide the middle is at
    // 136.5, and both 136 and 137 pass. The vertical centre below is worked out from panel.bottom
    // alone, so it is the middle of the space from the client area's top edge, not from the
    // panel's own top.
    EXPECT_NEAR(splash.left, (panel.right - 340) / 2.0, 0.5);
    EXPECT_NEAR(splash.top, (panel.bottom - 188) / 2.0 + 25, 0.5);
}

TEST_F(MainWindowTest, WithOnlyTheToolbarTheEditingAreaFillsTheRest) {
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, kViewToolbar)), nullptr);
    const RECT c = Client();
    const RECT panel = RectOf(IDC_EMPTYPANEL);
    EXPECT_EQ(panel.left, 0);
    EXPECT_EQ(panel.top, HeightOf(IDC_TOOLBAR) + 3);
    EXPECT_EQ(panel.right, c.right);
    EXPECT_EQ(panel.bottom, c.bottom);
    // The build option selector stands right of the last button.
    const RECT toolbar = RectOf(IDC_TOOLBAR), selector = RectOf(IDC_BUILDOPTIONS);
    EXPECT_EQ(selector.left, toolbar.right);
    // The toolbar itself stands three pixels down, which is where the + 3 in the editing area's
    // top comes from. The further 4 pixels are added only together with the tab strip.
    EXPECT_EQ(toolbar.top, 3);
}

TEST_F(MainWindowTest, WithoutTheTabStripTheRightPanesStartAtTheTop) {
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, kViewAll & ~kViewTabStrip)), nullptr);
    // Zero means that the right panes now run up beside the toolbar as well, while the editing
    // area still starts under it.
    EXPECT_EQ(RectOf(IDC_PROJECTSWITCH).top, 0);
    EXPECT_EQ(RectOf(IDC_EMPTYPANEL).top, HeightOf(IDC_TOOLBAR) + 3);
    EXPECT_FALSE(Shown(IDC_CLOSEBUTTON));
    EXPECT_FALSE(Shown(IDC_TABLINE));
}

// A press in a splitter gap captures the mouse; moves beyond the limits stop at them; the release ends
// the drag, and the sizes go into Winpos for the next start.
TEST_F(MainWindowTest, SplittersDragWithinTheirLimitsAndAreSaved) {
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, kViewAll, 162, 221)), nullptr);
    const RECT c = Client();
    const int S = HeightOf(IDC_STATUSBAR);
    RECT panel = RectOf(IDC_EMPTYPANEL);
    // The release carries no MK_LBUTTON, as the button is already up when the message comes.
    // Coordinates travel as 16-bit words, so the window has to read them as signed: -500 read
    // unsigned would be 65036. SendMessage returns after the window has handled the message, so
    // the result can be checked at once.
    auto mouse = [&](UINT msg, int x, int y) {
        SendMessageA(main, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    };

    mouse(WM_LBUTTONDOWN, panel.right + 1, panel.top + 50);
    EXPECT_EQ(GetCapture(), main);
    // The width follows the mouse's position, not the distance moved. The press is at W - 220 and
    // the move goes to W - 301, which is 81 pixels, yet the width becomes W - (W - 301) = 301,
    // that is 221 + 80.
    mouse(WM_MOUSEMOVE, panel.right - 80, panel.top + 50);
    EXPECT_EQ(Program().winpos.RightPaneWidth(), 221 + 80);
    mouse(WM_MOUSEMOVE, -500, panel.top + 50);
    EXPECT_EQ(Program().winpos.RightPaneWidth(), c.right - 100) << "dragged far left: stops at W - 100";
    mouse(WM_MOUSEMOVE, c.right + 500, panel.top + 50);
    EXPECT_EQ(Program().winpos.RightPaneWidth(), 100) << "dragged far right: stops at 100";
    mouse(WM_LBUTTONUP, c.right + 500, panel.top + 50);
    EXPECT_NE(GetCapture(), main);
    EXPECT_EQ(RectOf(IDC_EMPTYPANEL).right, c.right - 100);
    mouse(WM_MOUSEMOVE, 10, panel.top + 50);
    EXPECT_EQ(Program().winpos.RightPaneWidth(), 100) << "moves after the release change nothing";

    // The drag has moved the panel's edges, so its rectangle is read again before the next press
    // is aimed at the gap below it.
    panel = RectOf(IDC_EMPTYPANEL);
    mouse(WM_LBUTTONDOWN, 40, panel.bottom + 1);
    mouse(WM_MOUSEMOVE, 40, -300);
    EXPECT_EQ(Program().winpos.BottomPaneHeight(), c.bottom - 150) << "dragged to the top: stops at H - 150";
    mouse(WM_MOUSEMOVE, 40, c.bottom + 300);
    EXPECT_EQ(Program().winpos.BottomPaneHeight(), 50);
    // The height is counted from the status bar's top, so y = H - S - 120 gives 120. The upper
    // limit, in contrast, is taken from the full client height, H - 150.
    mouse(WM_MOUSEMOVE, 40, c.bottom - S - 120);
    EXPECT_EQ(Program().winpos.BottomPaneHeight(), 120);
    mouse(WM_LBUTTONUP, 40, c.bottom - S - 120);
    EXPECT_EQ(RectOf(IDC_OUTPUT).top, c.bottom - S - 120 + 2);

    // Outside the gaps a press does nothing.
    mouse(WM_LBUTTONDOWN, 5, 5);
    EXPECT_NE(GetCapture(), main);
    mouse(WM_MOUSEMOVE, 6, 6);
    mouse(WM_LBUTTONUP, 6, 6);
    Close();
    // The file can still be read here because Close leaves the settings path set; it is cleared
    // only in TearDown, after the test body.
    const Winpos saved = SavedWinpos();
    EXPECT_EQ(saved.RightPaneWidth(), 100);
    EXPECT_EQ(saved.BottomPaneHeight(), 120);
}

TEST_F(MainWindowTest, ViewCommandsToggleTheirWindowsFlagsAndToolbarButtons) {
    ASSERT_NE(Open(WinposText(0, 20, 20, 850, 600, kViewAll)), nullptr);
    struct Case { int command; int32_t flag; std::vector<int> windows; bool checkButton; };
    const Case cases[] = {
        {CMD_VIEW_OUTPUT, kViewOutput, {IDC_OUTPUT}, true},
        {CMD_VIEW_IMMEDIATE, kViewImmediate, {IDC_IMMEDIATE}, true},
        {CMD_VIEW_PROJECT, kViewProject, {IDC_PROJECTSWITCH, IDC_FILEBROWSER}, true},
        {CMD_VIEW_PROPERTY, kViewProperty, {IDC_PROPERTY}, true},
        {CMD_VIEW_TOOLBAR, kViewToolbar, {IDC_TOOLBAR, IDC_BUILDOPTIONS, IDC_TOOLBARLINE}, false},
        {CMD_VIEW_TABSELECT, kViewTabStrip, {IDC_CLOSEBUTTON, IDC_TABLINE}, false},
        {CMD_VIEW_STATUSBAR, kViewStatusBar, {IDC_STATUSBAR}, false},
    };
    HWND toolbar = Child(IDC_TOOLBAR);
    for (const Case& c : cases) {
        // All windows are shown at the start, so the first command hides and the second shows
        // again. Each case thus leaves the state it found, and the next one can rely on it.
        for (bool expectShown : {false, true}) {
            Command(c.command);
            EXPECT_EQ(Program().winpos.Shows(c.flag), expectShown) << c.command;
            for (int id : c.windows) EXPECT_EQ(Shown(id), expectShown) << c.command << " window " << id;
            // TB_COMMANDTOINDEX gives -1 for a command without a button on the toolbar, and then
            // there is no check state to compare.
            if (c.checkButton && SendMessageA(toolbar, TB_COMMANDTOINDEX, c.command, 0) >= 0) {
                EXPECT_EQ(SendMessageA(toolbar, TB_ISBUTTONCHECKED, c.command, 0) != 0, expectShown) << c.command;
            }
        }
    }
    // Hidden output: the editing area reaches the status bar; the immediate pane takes the whole width.
    Command(CMD_VIEW_OUTPUT);
    const RECT c = Client();
    const int S = HeightOf(IDC_STATUSBAR);
    EXPECT_EQ(RectOf(IDC_IMMEDIATE).left, 0);
    // With only the output hidden, the immediate pane still holds the bottom area. The editing
    // area is measured after both are off, when nothing is left between it and the status bar.
    Command(CMD_VIEW_IMMEDIATE);
    EXPECT_EQ(RectOf(IDC_EMPTYPANEL).bottom, c.bottom - S);
    Close();
    EXPECT_EQ(SavedWinpos().ViewFlags(), kViewAll & ~kViewOutput & ~kViewImmediate);
}

TEST_F(MainWindowTest, TheProjectSwitchShowsTheBrowserOrTheProjectPane) {
    ASSERT_NE(Open(), nullptr);
    HWND tabs = Child(IDC_PROJECTSWITCH);
    // TCM_SETCURSEL changes the tab without sending TCN_SELCHANGE, so the notification that a
    // user's click would cause is sent by hand. Without it the window would not learn of the new
    // page.
    SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
    NMHDR change{tabs, static_cast<UINT_PTR>(IDC_PROJECTSWITCH), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(main, WM_NOTIFY, IDC_PROJECTSWITCH, reinterpret_cast<LPARAM>(&change));
    EXPECT_TRUE(Shown(IDC_PROJECTPANE));
    EXPECT_FALSE(Shown(IDC_FILEBROWSER));
    // Hiding the project area hides all three; showing it again brings back the selected page only.
    Command(CMD_VIEW_PROJECT);
    EXPECT_FALSE(Shown(IDC_PROJECTPANE));
    EXPECT_FALSE(Shown(IDC_PROJECTSWITCH));
    Command(CMD_VIEW_PROJECT);
    EXPECT_TRUE(Shown(IDC_PROJECTPANE));
    EXPECT_FALSE(Shown(IDC_FILEBROWSER));
}

// The registers pane is asked for by an add-in: it takes the lowest 224 pixels of the property area,
// and its tab picks which of the three editors shows.
TEST_F(MainWindowTest, TheRegistersPaneTakesTheFootOfThePropertyArea) {
    ASSERT_NE(Open(), nullptr);
    MainWindow().registersRequested = true;
    // The layout has to be done when this returns, since the rectangles are read next and nothing
    // here pumps messages.
    RequestLayout();
    const RECT c = Client();
    const int S = HeightOf(IDC_STATUSBAR);
    EXPECT_TRUE(Shown(IDC_REGISTERSTAB));
    EXPECT_TRUE(Shown(IDC_REGISTERS_REG));
    EXPECT_FALSE(Shown(IDC_REGISTERS_FPU));
    EXPECT_EQ(RectOf(IDC_REGISTERSTAB).top, c.bottom - S - 224);
    EXPECT_EQ(RectOf(IDC_REGISTERS_REG).bottom, c.bottom - S);
    EXPECT_EQ(RectOf(IDC_PROPERTY).bottom, c.bottom - S - 224);

    HWND tabs = Child(IDC_REGISTERSTAB);
    SendMessageA(tabs, TCM_SETCURSEL, 2, 0);
    NMHDR change{tabs, static_cast<UINT_PTR>(IDC_REGISTERSTAB), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(main, WM_NOTIFY, IDC_REGISTERSTAB, reinterpret_cast<LPARAM>(&change));
    // The page number is the tab's index: page 0 showed the REG editor above, and index 2 brings
    // the MMX editor in its place.
    EXPECT_EQ(MainWindow().registersPage, 2);
    EXPECT_TRUE(Shown(IDC_REGISTERS_MMX));
    EXPECT_FALSE(Shown(IDC_REGISTERS_REG));

    // Without the property pane they stay shown where they were.
    const RECT before = RectOf(IDC_REGISTERSTAB);
    Command(CMD_VIEW_PROPERTY);
    EXPECT_TRUE(Shown(IDC_REGISTERSTAB));
    EXPECT_EQ(RectOf(IDC_REGISTERSTAB).top, before.top);
    MainWindow().registersRequested = false;
    RequestLayout();
    EXPECT_FALSE(Shown(IDC_REGISTERSTAB));
    EXPECT_FALSE(Shown(IDC_REGISTERS_MMX));
}

// An editor made the current one, as the documents make theirs.
HWND MakeEditor(HWND main, int id = kCodeEditorId) {
    // This makes the window only. A test that needs it as the current editor sets
    // Program().currentEditor itself. The size is zero because the layout places the editor once
    // it is recorded there.
    HWND editor = CreateWindowExA(WS_EX_CLIENTEDGE, controls::kClassCodeEdit, "",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 0, 0, main,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                  nullptr);
    return editor;
}

TEST_F(MainWindowTest, FullScreenMovesTheEditorIntoItsFrameAndBack) {
    ASSERT_NE(Open(), nullptr);
    Command(CMD_FULL_SCREEN);
    EXPECT_EQ(Program().fullScreenFrame, nullptr) << "no document: nothing to show full screen";

    HWND editor = MakeEditor(main);
    Program().currentEditor = editor;
    RequestLayout();
    const RECT inWindow = RectOf(editor);
    EXPECT_EQ(inWindow.right, RectOf(IDC_EMPTYPANEL).right);

    Command(CMD_FULL_SCREEN);
    HWND frame = Program().fullScreenFrame;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ClassOf(frame), kFullScreenClass);
    // The frame is owned by the main window, so Windows keeps it above that window and destroys it
    // along with it.
    EXPECT_EQ(GetWindow(frame, GW_OWNER), main);
    EXPECT_EQ(GetParent(editor), frame);
    // Dialogs must belong to the frame meanwhile; owned by the main window, they could open behind
    // a frame that covers the screen.
    EXPECT_EQ(GetDialogOwner(), frame);
    RECT frameClient, editorRect;
    GetClientRect(frame, &frameClient);
    GetWindowRect(editor, &editorRect);
    EXPECT_EQ(editorRect.right - editorRect.left, frameClient.right);
    EXPECT_EQ(frameClient.right, GetSystemMetrics(SM_CXSCREEN)) << "the frame covers the screen";
    // The main window does not lay out meanwhile.
    const RECT panel = RectOf(IDC_EMPTYPANEL);
    // The main window is resized under the frame, and its panel must keep the old right edge. The
    // new size takes effect when full screen ends, which is why the editor is compared afterwards
    // with a freshly read panel rectangle.
    SetWindowPos(main, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectOf(IDC_EMPTYPANEL).right, panel.right);

    Command(CMD_FULL_SCREEN);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(Program().fullScreenFrame, nullptr);
    EXPECT_EQ(GetParent(editor), main);
    EXPECT_EQ(GetDialogOwner(), main);
    EXPECT_EQ(RectOf(editor).right, RectOf(IDC_EMPTYPANEL).right) << "laid out again in the main window";

    // However the frame goes, the editor comes back: Alt+F4 on the frame, the last document closing.
    Command(CMD_FULL_SCREEN);
    frame = Program().fullScreenFrame;
    ASSERT_NE(frame, nullptr);
    SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(GetParent(editor), main);
    EXPECT_EQ(Program().fullScreenFrame, nullptr);
    Command(CMD_FULL_SCREEN);
    frame = Program().fullScreenFrame;
    ASSERT_NE(frame, nullptr);
    // This is the third way out, called directly rather than by the command or by closing the
    // frame. All three must give the editor back to the main window before the frame is destroyed,
    // as destroying a parent destroys its children.
    EndFullScreen();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(GetParent(editor), main);
    // The state is cleared before the window is destroyed, so that neither a layout nor the close
    // in TearDown works with the handle of a window that is gone.
    Program().currentEditor = nullptr;
    DestroyWindow(editor);
}

TEST_F(MainWindowTest, DualPanePinsTheEditorAboveAndSharesTheHalfBelow) {
    ASSERT_NE(Open(), nullptr);
    // Both editors have the same control id, so GetDlgItem could not tell them apart; they are
    // addressed by their handles throughout.
    HWND upper = MakeEditor(main), lower = MakeEditor(main);
    ProgramState& program = Program();
    program.currentEditor = upper;
    Command(CMD_DUAL_PANE);
    EXPECT_EQ(program.pinnedEditor, upper);
    EXPECT_EQ(program.lowerEditor, nullptr);
    const RECT panel = RectOf(IDC_EMPTYPANEL), top = RectOf(upper);
    // With nothing in the lower half, the empty panel takes the place of the second editor, so its
    // bottom edge serves below as the bottom of the whole area.
    EXPECT_EQ(top.bottom, panel.top) << "the empty panel holds the lower half while nothing is there";
    EXPECT_TRUE(Shown(IDC_EMPTYPANEL));

    // Activating another document makes it the lower editor (the documents do that).
    program.currentEditor = lower;
    program.lowerEditor = lower;
    RequestLayout();
    EXPECT_EQ(RectOf(lower).top, RectOf(upper).bottom);
    EXPECT_EQ(RectOf(lower).bottom, panel.bottom);
    EXPECT_FALSE(Shown(IDC_EMPTYPANEL));

    Command(CMD_DUAL_PANE);
    EXPECT_EQ(program.pinnedEditor, nullptr);
    EXPECT_EQ(program.lowerEditor, nullptr);
    // Leaving dual pane makes the pinned editor the current one again, although the lower one was
    // current before. The lower editor is only hidden and its window lives on.
    EXPECT_EQ(program.currentEditor, upper);
    EXPECT_FALSE(GetWindowLongA(lower, GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(RectOf(upper).bottom, panel.bottom) << "the editor has the whole area again";
    program.currentEditor = nullptr;
    DestroyWindow(upper);
    DestroyWindow(lower);
}

TEST_F(MainWindowTest, SplitScreenSplitsAndJoinsTheCurrentEditor) {
    ASSERT_NE(Open(), nullptr);
    Command(CMD_SPLIT_SCREEN);  // without an editor: nothing to do
    HWND editor = MakeEditor(main);
    Program().currentEditor = editor;
    Command(CMD_SPLIT_SCREEN);
    EXPECT_EQ(SendMessageA(editor, controls::EDM_GETSPLIT, 0, 0), 500);
    Command(CMD_SPLIT_SCREEN);
    EXPECT_EQ(SendMessageA(editor, controls::EDM_GETSPLIT, 0, 0), 0);
    Program().currentEditor = nullptr;
    DestroyWindow(editor);
}

TEST_F(MainWindowTest, TheSplashGoesAfterTenTicksAndTheRefreshComesAfterIt) {
    // This must be set before Open, which stops the timer ahead of its first message pump.
    // Otherwise real ticks would be counted along with those sent here, and the numbers below
    // would depend on the machine's speed.
    stopTimer = true;
    ASSERT_NE(Open(), nullptr);
    EXPECT_NE(MainWindow().splashBitmap, nullptr) << "bitmap 103 is loaded for the splash";
    EXPECT_EQ(Program().timer.refresh, 1);
    // Ticks 1 to 9 leave the splash and the refresh count alone, tick 10 takes the splash and its
    // bitmap away, and tick 11 brings refresh from 1 to 0.
    for (int i = 0; i < 9; ++i) SendMessageA(main, WM_TIMER, kMainTimerId, 0);
    EXPECT_NE(Child(IDC_SPLASH), nullptr);
    EXPECT_EQ(Program().timer.refresh, 1) << "nothing else runs while the splash stands";
    SendMessageA(main, WM_TIMER, kMainTimerId, 0);
    EXPECT_EQ(Child(IDC_SPLASH), nullptr);
    EXPECT_EQ(MainWindow().splashBitmap, nullptr);
    SendMessageA(main, WM_TIMER, kMainTimerId, 0);
    EXPECT_EQ(Program().timer.refresh, 0);

    // The output auto-hide: a build sets it, the pane goes when it runs out.
    Program().timer.outputHide = 2;
    // The count goes from 2 to 1 and the pane stays; the next tick brings it to 0 and hides the
    // pane.
    SendMessageA(main, WM_TIMER, kMainTimerId, 0);
    EXPECT_TRUE(Shown(IDC_OUTPUT));
    SendMessageA(main, WM_TIMER, kMainTimerId, 0);
    EXPECT_FALSE(Shown(IDC_OUTPUT));
    // The view flag goes with the window, so the pane counts as switched off and not merely as
    // covered for a while.
    EXPECT_FALSE(Program().winpos.Shows(kViewOutput));
}

TEST_F(MainWindowTest, ShowOutputPaneTogglesOnlyWhenItDiffers) {
    ASSERT_NE(Open(), nullptr);
    // The pane is already shown here. This call and the second ShowOutputPane(false) ask for the
    // state that is there, so a plain toggle would fail on both.
    ShowOutputPane(true);
    EXPECT_TRUE(Shown(IDC_OUTPUT));
    ShowOutputPane(false);
    EXPECT_FALSE(Shown(IDC_OUTPUT));
    ShowOutputPane(false);
    EXPECT_FALSE(Shown(IDC_OUTPUT));
    ShowImmediatePane(false);
    EXPECT_FALSE(Shown(IDC_IMMEDIATE));
    ShowImmediatePane(true);
    EXPECT_TRUE(Shown(IDC_IMMEDIATE));
}

TEST_F(MainWindowTest, OutputPaneCommandsClearSelectAndCopy) {
    ASSERT_NE(Open(), nullptr);
    HWND output = Child(IDC_OUTPUT);
    SetWindowTextA(output, "Make done");
    Command(CMD_OUTPUT_SELECT_ALL);
    CHARRANGE range{};
    SendMessageA(output, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.cpMin, 0);
    // "Make done" has nine characters, so the selection ends exactly at the end of the text.
    EXPECT_EQ(range.cpMax, 9);
    Command(CMD_OUTPUT_COPY);
    std::string copied;
    // If the clipboard cannot be opened, copied stays empty and the comparison below fails. The
    // data handle belongs to the clipboard, so it is unlocked but not freed.
    if (OpenClipboard(main)) {
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            copied = static_cast<const char*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    EXPECT_EQ(copied, "Make done");
    // Clear also takes the bookmarks and search hits (line state 3) out of the open documents.
    HWND editor = MakeEditor(main);
    SetWindowTextA(editor, "a\r\nb\r\nc\r\n");
    const std::string path = folder.File("marked.bas");
    // The clear command goes through the open documents, so the editor has to be registered as
    // one; being a child of the main window is not enough.
    ASSERT_TRUE(AddDocument(editor, path.c_str()));
    // Lines count from 0, so these marks stand on "b" and "c". State 7 is the counterproof that
    // the command does not wipe all states.
    SendMessageA(editor, controls::EDM_SETLINESTATE, 1, 3);
    SendMessageA(editor, controls::EDM_SETLINESTATE, 2, 7);
    Command(CMD_OUTPUT_CLEAR);
    EXPECT_EQ(test::WindowText(output), "");
    EXPECT_EQ(SendMessageA(editor, controls::EDM_GETLINESTATE, 1, 0), 0);
    EXPECT_EQ(SendMessageA(editor, controls::EDM_GETLINESTATE, 2, 0), 7) << "other marks stay";

    HWND immediate = Child(IDC_IMMEDIATE);
    SetWindowTextA(immediate, "? 1 + 1");
    Command(CMD_IMMEDIATE_CLEAR);
    EXPECT_EQ(test::WindowText(immediate), "");
}

// The menu that a right click shows, read while its menu loop runs and then ended.
HMENU g_shownMenu = nullptr;

// A shown menu runs its own message loop inside the call that opened it, and that loop dispatches
// WM_TIMER, so this runs while the test waits in SendMessage. #32768 is the window class of menus.
// If no menu window exists yet, the timer goes on and the next tick tries again.
void CALLBACK TakeShownMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND popup = FindWindowA("#32768", nullptr)) {
        // The handle has to be fetched before EndMenu, since the popup window that answers the
        // message goes away with the menu.
        g_shownMenu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
        EndMenu();
        KillTimer(nullptr, timer);
    }
}

HMENU MenuShownFor(HWND target, HWND source, POINT at) {
    g_shownMenu = nullptr;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, TakeShownMenu);
    // This returns only when the menu has ended, so the timer must be running beforehand. When no
    // menu opens it returns straight away, no tick is dispatched and the result stays null, which
    // is what the file browser's case expects.
    SendMessageA(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(source), MAKELPARAM(at.x, at.y));
    // Needed for the case without a menu, where the callback has not stopped the timer. After a
    // menu was shown, the timer is already gone and the call merely fails.
    KillTimer(nullptr, timer);
    return g_shownMenu;
}

TEST_F(MainWindowTest, EachPaneShowsItsOwnContextMenu) {
    ASSERT_NE(Open(), nullptr);
    HMENU bar = MainWindow().contextMenuBar;
    ASSERT_NE(bar, nullptr);
    HWND project = Child(IDC_PROJECTPANE), property = Child(IDC_PROPERTY), tabs = Child(IDC_TABSTRIP);
    HWND output = Child(IDC_OUTPUT), immediate = Child(IDC_IMMEDIATE);
    RECT r;
    GetWindowRect(main, &r);
    const POINT at{r.left + 60, r.top + 80};
    struct Case { const char* name; HWND target; HWND source; HMENU want; };
    // The output and immediate panes get the message themselves; for the others the main window
    // gets it, with the pane as the source in wParam. Menus are compared by handle, so an
    // equal-looking copy would not pass.
    const Case cases[] = {
        {"project pane", main, project, GetSubMenu(bar, 1)},
        {"property pane", main, property, GetSubMenu(bar, 3)},
        {"tab strip", main, tabs, GetSubMenu(bar, 0)},
        {"main window", main, main, GetSubMenu(GetMenu(main), 0)},
        {"output pane", output, output, GetSubMenu(bar, 2)},
        {"immediate pane", immediate, immediate, GetSubMenu(bar, 5)},
        {"a pane inside the property pane", main, GetWindow(property, GW_CHILD), GetSubMenu(bar, 3)},
        {"the file browser", main, Child(IDC_FILEBROWSER), nullptr},
    };
    for (const Case& c : cases) {
        if (!c.source) continue;  // a pane without children of its own yet
        EXPECT_EQ(MenuShownFor(c.target, c.source, at), c.want) << c.name;
    }
}

// Files dropped from the shell are opened in drop order; folders are left out.
TEST_F(MainWindowTest, DroppedFilesOpenAndFoldersAreIgnored) {
    ASSERT_NE(Open(), nullptr);
    const std::string file = folder.File("dropped.txt");
    const std::string subfolder = folder.File("sub");
    ASSERT_TRUE(test::WriteWholeFile(file, "text\r\n"));
    ASSERT_TRUE(CreateDirectoryA(subfolder.c_str(), nullptr));
    auto drop = [&](const std::vector<std::string>& paths) {
        std::string list;
        // DROPFILES wants each path ended by a null and one more null after the last: "a" and "b"
        // become a, 0, b, 0, 0. The list must be std::string and be copied by its size, as a C
        // string would stop at the first null.
        for (const auto& p : paths) list += p + '\0';
        list += '\0';
        // GHND fills the block with zeros, which leaves fWide at 0 and so marks the paths as ANSI
        // text.
        HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
        auto* record = static_cast<DROPFILES*>(GlobalLock(memory));
        record->pFiles = sizeof(DROPFILES);
        std::memcpy(reinterpret_cast<char*>(record) + sizeof(DROPFILES), list.data(), list.size());
        GlobalUnlock(memory);
        SendMessageA(main, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);  // the window frees it
    };
    drop({subfolder});
    EXPECT_EQ(test::WindowText(main), "Corvane+") << "a folder opens nothing";
    // The folder comes first here, so leaving it out must not end the loop before the file behind
    // it is reached.
    drop({subfolder, file});
    EXPECT_NE(test::WindowText(main).find("dropped.txt"), std::string::npos) << test::WindowText(main);
}

// Closing stores where the window was. (A maximised window, which keeps its restored rectangle, is
// tried end to end: under Wine without a window manager a maximised window covers the whole screen, and
// such a window cannot be taken down in a process that had other windows before.)
TEST_F(MainWindowTest, ClosingStoresThePlacementAndTheRecords) {
    ASSERT_NE(Open(WinposText(0, 40, 30, 700, 500, kViewAll)), nullptr);
    // The window is moved after opening, so the stored values can only come from its real
    // placement and not from the text it was opened with.
    SetWindowPos(main, nullptr, 60, 50, 720, 510, SWP_NOZORDER);
    Close();
    const Winpos saved = SavedWinpos();
    EXPECT_EQ(saved.Maximized(), 0);
    EXPECT_EQ(saved.Left(), 60);
    EXPECT_EQ(saved.Top(), 50);
    EXPECT_EQ(saved.Width(), 720);
    EXPECT_EQ(saved.Height(), 510);
    EXPECT_EQ(saved.CompleteListWidth(), 180);
    EXPECT_EQ(saved.CompleteListHeight(), 150);
    char text[64] = {};
    GetPrivateProfileStringA("Win", "ressize", "<none>", text, sizeof text, settings.c_str());
    EXPECT_STREQ(text, "257,170,0,52,100,100");
    GetPrivateProfileStringA("Win", "Path", "<none>", text, sizeof text, settings.c_str());
    EXPECT_STREQ(text, "");
}

// A stored rectangle nobody could see is not taken as it stands.
TEST_F(MainWindowTest, AnUnusableStoredRectangleFallsBackToTheBuiltInOne) {
    // Position and size fall back separately. In the first case 30000 lies off the screen, so left
    // and top become 0 while 700 by 500 stays; in the second the position 40, 30 stays and only
    // the unusable size gives way to 850 by 600.
    struct Case { const char* winpos; int left, top, width, height; };
    const Case cases[] = {
        {"0,30000,30000,700,500,127", 0, 0, 700, 500},
        {"0,40,30,0,-5,127", 40, 30, 850, 600},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Open(std::string(c.winpos) + ",0,0,162,221,514,107,10,10,0,180,150,10,10"), nullptr) << c.winpos;
        RECT r;
        GetWindowRect(main, &r);
        EXPECT_EQ(r.left, c.left) << c.winpos;
        EXPECT_EQ(r.top, c.top) << c.winpos;
        EXPECT_EQ(r.right - r.left, c.width) << c.winpos;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.winpos;
        // Closing inside the loop lets the next case start with a new window and a newly written
        // settings file.
        Close();
    }
}

TEST_F(MainWindowTest, TheLastFolderIsKeptAcrossTheRun) {
    // The extra text is written right after Winpos, so Path falls into the [Win] section without a
    // header of its own.
    ASSERT_NE(Open(kDefaultWinposText, "Path=C:\\Work\\Projects\r\n"), nullptr);
    EXPECT_EQ(MainWindow().lastFolder, "C:\\Work\\Projects");
    MainWindow().lastFolder = "D:\\Other";
    Close();
    char text[64] = {};
    GetPrivateProfileStringA("Win", "Path", "<none>", text, sizeof text, settings.c_str());
    EXPECT_STREQ(text, "D:\\Other");
}

}  // namespace
}  // namespace corvane
