// The documents' commands: new, open, save and close files, the tab strip's menu and bookmarks.
#pragma once

#include <windows.h>

namespace corvane {

// Registers the handlers of the documents' commands with the main window's dispatch (once, at start).
void RegisterDocumentCommands();

// Runs one of them; answers whether the command was the documents' own.
bool HandleDocumentCommand(HWND mainWindow, int command);

}  // namespace corvane
