// The View commands that show and hide panes and bars, the commands of the output and immediate panes,
// and the two tab controls that switch the window under them.
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include "app/command_ui.h"
#include "app/core/commands.h"
#include "app/core/layout.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "corvane_controls.h"
#include "documents/selection_change.h"
#include "documents/tab_strip.h"

namespace corvane {
namespace {

// A control that does not exist is passed over. SW_SHOWNA makes the window visible without
// activating it, so the keyboard focus stays where it was.
void Show(HWND main, int id, bool show) {
    if (HWND w = GetDlgItem(main, id)) ShowWindow(w, show ? SW_SHOWNA : SW_HIDE);
}

// Gives the zero-based index of the selected tab, or -1 when the tab control has no selection;
// callers have to cope with -1.
int SelectedTab(HWND main, int id) {
    return static_cast<int>(SendDlgItemMessageA(main, id, TCM_GETCURSEL, 0, 0));
}

void RepaintEmptyPanel(HWND main) {
    if (HWND panel = GetDlgItem(main, IDC_EMPTYPANEL)) InvalidateRect(panel, nullptr, TRUE);
}

// Flips one View flag and brings the windows, the layout and the toolbar button into line with it.
// The table entry decides which of the optional steps at the end apply.
void RunViewCommand(HWND main, const ViewCommand& view) {
    Winpos& pos = Program().winpos;
    // Taken before the flag is flipped: a pane that is shown now gives false here, and that value
    // drives the steps below.
    const bool show = !pos.Shows(view.flag);
    pos.ViewFlags() ^= view.flag;
    ShowViewWindows(main, view.flag, show);
    // The window's own size has not changed, so Windows would send no WM_SIZE by itself. It goes
    // out after the flag and the visibility are set, so its handler meets the new state; the zero
    // lParam carries no client size.
    SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
    RequestRefresh();
    if (view.repaintEmptyPanel) RepaintEmptyPanel(main);
    // The button is set to the new state outright rather than toggled, so it is right even when
    // the command did not come from the button.
    if (view.toolbarCheck)
        SendDlgItemMessageA(main, IDC_TOOLBAR, TB_CHECKBUTTON, view.command, MAKELPARAM(show ? TRUE : FALSE, 0));
    // The stored editor handle may outlive its window, hence the IsWindow test before the focus
    // moves.
    if (view.refocusEditor)
        if (HWND editor = Program().currentEditor; editor && IsWindow(editor)) SetFocus(editor);
}

bool OnViewCommand(HWND main, int command, WPARAM, LPARAM) {
    const ViewCommand* view = FindViewCommand(command);
    if (!view) return false;
    RunViewCommand(main, *view);
    return true;
}

constexpr LPARAM kBookmarkState = 3;

// Clear also takes the bookmarks and search hits out of the open documents: they share line state 3
// with the find log lines that pointed at them.
void ClearOutputMarks() {
    // Goes through the editors of all tabs, not just the current one, and skips tabs whose editor
    // window is gone.
    for (int i = 0; i < TabCount(); ++i) {
        HWND editor = EditorOf(TabAt(i));
        if (!editor || !IsWindow(editor)) continue;
        const int id = GetDlgCtrlID(editor);
        // The control id tells the editor kinds apart, because each has its own clear message; an
        // editor of another kind is sent neither.
        if (id == kCodeEditorId || id == kTextEditorId) SendMessageA(editor, controls::EDM_CLEARLINESTATE, 0, kBookmarkState);
        if (id == kHexEditorId) SendMessageA(editor, controls::HXM_CLEARBOOKMARKS, 0, kBookmarkState);
    }
}

// Serves both panes: a command in the output range goes to the output pane, and all others go to
// the immediate pane. If the pane does not exist, the command still counts as handled.
bool OnPaneCommand(HWND main, int command, WPARAM, LPARAM) {
    const bool output = command >= CMD_OUTPUT_CLEAR && command <= CMD_OUTPUT_COPY;
    HWND pane = GetDlgItem(main, output ? IDC_OUTPUT : IDC_IMMEDIATE);
    if (!pane) return true;
    switch (command) {
        case CMD_OUTPUT_CLEAR:
        case CMD_IMMEDIATE_CLEAR:
            SendMessageA(pane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
            // Only clearing the output pane touches the documents; clearing the immediate pane
            // leaves their marks alone.
            if (output) ClearOutputMarks();
            break;
        case CMD_OUTPUT_SELECT_ALL:
        case CMD_IMMEDIATE_SELECT_ALL: {
            // For a rich edit control the range 0 to -1 means the whole text.
            CHARRANGE all{0, -1};
            SendMessageA(pane, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
            break;
        }
        case CMD_OUTPUT_COPY:
        case CMD_IMMEDIATE_COPY:
            SendMessageA(pane, WM_COPY, 0, 0);
            break;
        default:
            return false;
    }
    return true;
}

// The notification's data is not needed, since the page is worked out from the tab control's
// current selection.
LRESULT OnProjectSwitch(HWND main, NMHDR*) {
    ShowProjectSwitchPage(main);
    return 0;
}

LRESULT OnRegistersTab(HWND main, NMHDR*) {
    ShowRegistersPage(main);
    return 0;
}

// Registered for the whole id range from split screen to dual pane, so an id in between that has
// no case is answered with false, as not handled.
bool OnEditorViewCommand(HWND main, int command, WPARAM, LPARAM) {
    switch (command) {
        case CMD_SPLIT_SCREEN: ToggleSplitScreen(main); return true;
        case CMD_FULL_SCREEN: ToggleFullScreen(main); return true;
        case CMD_DUAL_PANE: ToggleDualPane(main); return true;
        default: return false;
    }
}

}  // namespace

void RegisterMainWindowCommands() {
    // A route holds one handler, so setting it again with every main window is harmless, and a route
    // taken back meanwhile comes back; command ranges would add up, so they are registered once.
    RegisterNotifyHandler(NotifyRoute::PaneSwitch, OnProjectSwitch);
    RegisterNotifyHandler(NotifyRoute::RegistersTab, OnRegistersTab);
    // Stands before the guard below, so it runs again with each main window, like the two notify
    // routes.
    RegisterSelectionChange();
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each View command is registered as a range of one id, so the ids in the table need not be
    // adjacent.
    for (const ViewCommand& view : kViewCommands) RegisterCommandHandler(view.command, view.command, OnViewCommand);
    RegisterCommandHandler(CMD_SPLIT_SCREEN, CMD_DUAL_PANE, OnEditorViewCommand);
    RegisterCommandHandler(CMD_OUTPUT_CLEAR, CMD_OUTPUT_COPY, OnPaneCommand);
    RegisterCommandHandler(CMD_IMMEDIATE_CLEAR, CMD_IMMEDIATE_COPY, OnPaneCommand);
}

// Changes only the visibility of the windows; the stored flag and the layout are the caller's
// business, as in RunViewCommand. It expects a single flag: several combined match no case and do
// nothing.
void ShowViewWindows(HWND main, int32_t viewFlag, bool show) {
    switch (viewFlag) {
        case kViewOutput: Show(main, IDC_OUTPUT, show); break;
        case kViewImmediate: Show(main, IDC_IMMEDIATE, show); break;
        case kViewProject:
            Show(main, IDC_PROJECTSWITCH, show);
            // Showing brings back just the page the tab selects, while hiding must take away both,
            // whichever was visible.
            if (show) {
                ShowProjectSwitchPage(main);
            } else {
                Show(main, IDC_FILEBROWSER, false);
                Show(main, IDC_PROJECTPANE, false);
            }
            break;
        case kViewProperty: Show(main, IDC_PROPERTY, show); break;
        case kViewToolbar:
            Show(main, IDC_TOOLBAR, show);
            Show(main, IDC_BUILDOPTIONS, show);
            Show(main, IDC_TOOLBARLINE, show);
            break;
        case kViewTabStrip:
            Show(main, IDC_TABSTRIP, show);
            Show(main, IDC_CLOSEBUTTON, show);
            Show(main, IDC_TABLINE, show);
            break;
        case kViewStatusBar: Show(main, IDC_STATUSBAR, show); break;
        default: break;
    }
}

void ShowProjectSwitchPage(HWND main) {
    const int page = SelectedTab(main, IDC_PROJECTSWITCH);
    // Tab 0 is the file browser, 1 the project pane; with no selection the browser stands.
    const bool project = page == 1;
    Show(main, project ? IDC_PROJECTPANE : IDC_FILEBROWSER, true);
    Show(main, project ? IDC_FILEBROWSER : IDC_PROJECTPANE, false);
}

// Stores the selected page in the main window's state and shows the matching editor. Page 1 shows
// the FPU editor and hides the other two; with no selection the page is -1 and all three are
// hidden.
void ShowRegistersPage(HWND main) {
    MainWindowState& state = MainWindow();
    state.registersPage = SelectedTab(main, IDC_REGISTERSTAB);
    // The order must match the order of the tabs, because the index is compared with the selected
    // tab.
    const int editors[] = {IDC_REGISTERS_REG, IDC_REGISTERS_FPU, IDC_REGISTERS_MMX};
    for (int i = 0; i < 3; ++i) Show(main, editors[i], i == state.registersPage);
}

}  // namespace corvane
