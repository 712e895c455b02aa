// Start-up and shut-down of the program, and the command-line files it opens.
#pragma once

#include <windows.h>

#include <string_view>

namespace corvane {

// Loads the libraries, prepares the settings, enforces the single-instance option, creates the main
// window, opens the command-line files, runs the message loop and tears everything down.
void RunProgram(HINSTANCE instance);

// Registers the main window's class and the full-screen frame's class for the module whose resources
// they use (the icon and the menu); false when the main window's class cannot be registered.
bool RegisterWindowClasses(HINSTANCE instance);

// Opens the files a command-line text names, in order; a blank text autoloads the most recent project
// when the editor option asks for it.
void OpenCommandLineFiles(HWND mainWindow, std::string_view text);

// Opening a project drops the command-line names that are still waiting.
void DropPendingCommandLineFiles();

// WM_COPYDATA from a second instance: dwData 0 and a zero-terminated command-line text. Answers
// whether the record was one.
bool ReceiveCommandLine(HWND mainWindow, const COPYDATASTRUCT* data);

}  // namespace corvane
