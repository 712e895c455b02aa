// What the documents ask of the project, the outline and the code-completion popups. Those subsystems
// fill the links when they start; an empty link answers as if no project were open, no file were
// remembered and no popup were shown, so documents work the same before and without them.
#pragma once

#include <windows.h>

#include <string>

namespace corvane {

struct DocumentLinks {
    // The open project (its file is the settings target of the project flag).
    int (*findProjectFile)(const char* fullPath) = nullptr;  // project file number, 0 when not in it
    void (*saveFileInfo)(HWND editor, int projectFileNumber, int openFlag) = nullptr;
    void (*restoreFileInfo)(HWND editor, const char* fullPath) = nullptr;
    void (*openProjectFile)(int projectFileNumber) = nullptr;  // activation of a number that has no tab
    void (*selectProjectTreeFile)(const char* fullPath) = nullptr;
    bool (*closeProject)() = nullptr;                  // false when the close was refused
    void (*openProject)(const char* projectFile) = nullptr;
    std::string (*resourceExportFile)() = nullptr;     // full path of the resource-name export file, or ""
    // A project reopening a file it remembers as open in a text editor (no resource editor for it).
    bool (*remembersTextEditor)(const char* fullPath) = nullptr;
    // The outline: parse every document whose parse flag says so and redraw the list.
    void (*refreshChangedOutlines)() = nullptr;
    // The include file name under the caret of a code editor, or "" (Ctrl+O opens it without a dialog).
    std::string (*includeFileAtCaret)(HWND editor) = nullptr;
    // Hides the code tip and the completion list.
    void (*hideCodePopups)() = nullptr;
};

DocumentLinks& Links();

// A project is open while its file is the project settings target.
bool ProjectFileIsOpen();
// The folder of the open project's file (where its Bak folder lies), or "" with no project open.
std::string ProjectFolder();

// The links' answers, with their defaults when a link is empty.
int FindProjectFileNumber(const char* fullPath);
void RefreshChangedOutlines();
void HideCodePopups();

}  // namespace corvane
