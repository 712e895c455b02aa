// The single entry point by which the shell, the command line, recent files, projects, the build error
// list and add-ins open a file, and the commands that make or open documents.
#pragma once

#include <windows.h>

#include <string>

namespace corvane {

// Opens the file in an editor of its kind (a hex editor when asHex is nonzero, only its low byte
// counts), or activates the tab that already holds it; a project file opens the project, and a file
// that an [Open] entry names goes to that program.
void OpenDocument(const char* path, int asHex = 0);

// The full form of a path as documents keep it (untitled names stay as they are); "" when the path
// cannot be made full within 259 characters.
std::string DocumentPath(const char* path);

// Open (Ctrl+O) and Open as Hex: the dialog with multiple selection, remembering its folder.
void OpenWithDialog(HWND mainWindow, bool asHex);

// New Code File and New Resource File: an untitled document in a new tab.
void NewCodeFile(HWND mainWindow);
void NewResourceFile(HWND mainWindow);

}  // namespace corvane
