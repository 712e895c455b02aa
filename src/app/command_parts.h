// How the files of the command side share their work; the rest of the program uses command_ui.h.
#pragma once

#include <windows.h>

namespace corvane {

// Opens recent entry k (from 1) of the files or the projects list, with the project's close rules.
void OpenRecentFile(HWND mainWindow, int k);
void OpenRecentProject(HWND mainWindow, int k);

// The submenu of the popup item numbered `popupId` anywhere in `menu`, or null.
HMENU FindSubmenu(HMENU menu, UINT popupId);

// The resource editor control inside its host dialog, or null while there is none.
HWND ResourceEditorControl(HWND mainWindow);

// Whether a project is open: the project file path is set exactly while one is.
bool ProjectIsOpen();

// The owner of dialogs: the full-screen frame while it exists, else the main window.
HWND CommandDialogOwner(HWND mainWindow);

}  // namespace corvane
