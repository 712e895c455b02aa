// The command side of the main window: menus 10000 and 20000, accelerator table 1, the toolbar, the
// dispatch of WM_COMMAND to each subsystem's handler, the enabling and check-mark refresh, tool tips,
// the recent-files and recent-projects menus and the window title.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace corvane {

// A subsystem's handler for the commands it owns; answers true when it acted. Handlers register
// themselves at start-up, so the dispatch knows no subsystem by name. Commands without a handler are
// present in the menus, greyed where the rules say, and do nothing.
using CommandHandler = bool (*)(HWND mainWindow, int command, WPARAM wp, LPARAM lp);
void RegisterCommandHandler(int firstCommand, int lastCommand, CommandHandler handler);

// WM_COMMAND of the main window after the add-ins were offered it: the notification-code filter,
// the editor-focus rule, the fixed commands and the ranges (build option selector, the editor's
// expand/collapse buttons, Tools and Help items, recent lists, resource editor items).
void DispatchCommand(HWND mainWindow, WPARAM wp, LPARAM lp);

// Creates the toolbar's 36 buttons on the template's toolbar 1002 (images from bitmap 100).
void SetUpToolbar(HWND toolbar);

// Loads the context menu bar 20000 (destroyed by the caller at WM_DESTROY).
HMENU LoadContextMenuBar(HINSTANCE instance);

// The enabling and check marks of the main menu, the toolbar and the context menu bar, from the
// program's present state; run by the deferred refresh.
void RefreshCommandStates(HWND mainWindow, HMENU contextMenuBar);

// TTN_NEEDTEXT from the toolbar's tool tips; answers true when it filled the record.
bool HandleToolTipText(NMTTDISPINFOA* info);

// Recent lists: load and build the menus at start-up, add an entry when a file or project opens.
void BuildRecentMenus(HWND mainWindow);
void AddRecentFile(HWND mainWindow, const std::string& path);
void AddRecentProject(HWND mainWindow, const std::string& description, const std::string& path);

// The window title in its four forms, from the current document and the open project.
void UpdateWindowTitle(HWND mainWindow);

}  // namespace corvane
