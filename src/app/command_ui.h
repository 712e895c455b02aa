// The command side of the main window: menus 10000 and 20000, accelerator table 1, the toolbar, the
// dispatch of WM_COMMAND to each subsystem's handler, the enabling and check-mark refresh, tool tips,
// the recent-files and recent-projects menus and the window title.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>

#include "app/core/enabling.h"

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

// ---- additions -------------------------------------------------------------------------------------

// Takes a handler out of the dispatch again, from every range it was registered for.
void UnregisterCommandHandler(CommandHandler handler);

// Whether editing commands may act: the parent of the window with the keyboard focus is the current
// editor (the editors are containers whose text surfaces are their children).
bool EditorFocused();

// WM_NOTIFY of the main window: each notification goes to the subsystem that owns its source. Tool
// tips are answered here; the others reach the handler registered for their route, and do nothing
// while none is. Answers what the handler answers (0 without one).
enum class NotifyRoute : uint8_t {
    EditorSelection,   // the current code or text editor's selection change
    HexSelection,      // the current hex editor's selection change
    PaneSwitch,        // TCN_SELCHANGE of the File / Project switch 1011
    RegistersTab,      // TCN_SELCHANGE of the registers tab 1022
    FileBrowserOpen,   // the file browser's code 2: open the chosen file
    PropertyPane,      // the property pane's codes 0, 1 and 2
    ProjectLabelEdit,  // TVN_BEGINLABELEDITA and TVN_ENDLABELEDITA of the project pane
    OutputJump,        // a margin-kind selection change (2) of the output pane
};
using NotifyHandler = LRESULT (*)(HWND mainWindow, NMHDR* header);
void RegisterNotifyHandler(NotifyRoute route, NotifyHandler handler);  // null takes the route back
LRESULT RouteNotify(HWND mainWindow, NMHDR* header);

// What the command side needs from subsystems that own it: each sets its members at start-up. A member
// left null stands for a subsystem that is not there: nothing to close, no project to open, no
// description, an empty return stack.
struct CommandCallPoints {
    bool (*closeProject)(HWND mainWindow) = nullptr;       // false when the user kept the project open
    bool (*closeAllDocuments)(HWND mainWindow) = nullptr;  // with save questions; false when cancelled
    void (*openProject)(HWND mainWindow, const char* path) = nullptr;  // path becomes the project file
    const char* (*projectDescription)() = nullptr;         // of the open project
    bool (*returnTargetsEditor)() = nullptr;               // the return stack's top entry holds an editor
};
CommandCallPoints& CommandCalls();

// The two halves of RefreshCommandStates: what the current editor, the panes and the project answer,
// and putting computed states on the main menu, the toolbar 1002 and the context menu bar.
MenuStateInput ReadMenuStateInput(HWND mainWindow);
void ApplyMenuStates(HWND mainWindow, HMENU contextMenuBar, const MenuStates& states);

// After a language was loaded: the main menu by section "10000", the context menu bar by "20000".
void TranslateMenus(HWND mainWindow, HMENU contextMenuBar);
// One menu and its submenus by a language section.
void TranslateMenuTree(HMENU menu, std::string_view section);

}  // namespace corvane
