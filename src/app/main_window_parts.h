// How the main window's files share the work of its window procedure.
#pragma once

#include <windows.h>

#include <cstdint>

namespace corvane {

// Building the interface on WM_INITDIALOG, in its fixed order.
void BuildInterface(HWND main);

// Places every bar, pane and editor for the present client size and view flags.
void LayOutMainWindow(HWND main);

// The splitters: mouse messages in the client area, the cursor over a splitter zone, and a lost capture.
void HandleSplitterMouse(HWND main, UINT msg, LPARAM lp);
bool SetSplitterCursor(HWND main);
void EndSplitterDrag(HWND main);

// The view commands, the panes' own commands and the two tab switches; registered once with the
// command and notification dispatch.
void RegisterMainWindowCommands();
// Shows or hides the windows of one view flag (see the View commands), without touching the flag.
void ShowViewWindows(HWND main, int32_t viewFlag, bool show);
// The File / Project switch and the registers tab show the window of their selected tab.
void ShowProjectSwitchPage(HWND main);
void ShowRegistersPage(HWND main);

// Full screen, Dual Pane and Split Screen.
void ToggleFullScreen(HWND main);
void ToggleDualPane(HWND main);
void ToggleSplitScreen(HWND main);

// The 200 ms timer, and the splash panel it takes down.
void OnMainTimer(HWND main);
void SetUpSplashPanel(HWND main);

// The status bar's four parts.
void SetUpStatusBar(HWND main);

// WM_CONTEXTMENU of the main window, and the subclassed bottom panes that show their own menus.
void ShowContextMenu(HWND main, HWND source, LPARAM position);
void SubclassBottomPanes(HWND main);

// WM_CLOSE (answers whether the window went) and WM_DESTROY.
bool CloseMainWindow(HWND main, WPARAM wp, LPARAM lp);
void OnMainWindowDestroyed(HWND main);

}  // namespace corvane
