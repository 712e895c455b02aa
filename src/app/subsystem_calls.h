// The main window's calls into subsystems that are still to be built. Each one holds the place, the
// moment and the arguments its subsystem takes over; until then it does nothing, and nothing it stands
// for objects (a close is never refused).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace corvane {

// ---- building the interface, in the order the main window calls them -----------------------------
// [Make] QuickRun, [Resource] Export and Grid, [Debug] Debug, [Edit] CaseConvert
void LoadRunAndResourceSettings();
void FillBuildOptions(HWND selector);        // the build option selector beside the toolbar
void LoadFindHistory();
void SendSharedEditorSettings(HWND outputPane);  // character classes, comment delimiters, blocks, brackets
void LoadLanguageFile(HWND mainWindow);      // [Language] Language, translating the menus
void SubclassProjectPane(HWND projectPane);
void SetUpPropertyPane(HWND propertyPane);   // outline categories and definitions
void LoadPageSetup();                        // [Printer] Page and the measurement system
void ApplyEditorColours(HWND mainWindow);    // colours of the panes and popups, the keyword groups
void BuildToolsAndHelpMenus(HWND mainWindow);
void LoadApiFiles();                         // [Api] Api and DefApi
void FinishColourSetUp(HWND mainWindow);     // the loaded API files' words as keywords
void LoadAddins(HWND mainWindow);
void FillMessageCallTable();                 // completion of message-sending calls

// ---- closing, in the order of the close sequence ---------------------------------------------------
bool CloseProjectForExit(HWND mainWindow);   // false: the user kept the project open
bool CloseAllDocuments(HWND mainWindow);     // false: the user cancelled a save question
void StopQuickRun();
void SaveFindHistory();

// ---- the timer -------------------------------------------------------------------------------------
void ParseChangedDocuments();                // into the outline
void UpdateModifiedMarks();                  // the tabs' changed marks
void CheckOutsideChanges(HWND mainWindow);   // files changed by other programs

// ---- documents and panes ---------------------------------------------------------------------------
void ActivateEditorTab(HWND editor);         // selects the tab that holds the editor
// The procedure around a line of the current document as the outline knows it: name, parameters in
// parentheses, a blank and the rest of its description; empty outside procedures.
std::string ProcedureAtLine(HWND editor, int line);

// ---- reacting to the editors (selection changes, the editor window subclass) ----------------------
// Case conversion of a line the caret left, in the editor that held it (with Case Convert not None).
void CaseConvertLine(HWND editor, int line);
// Line formatting of the line that holds the character position: its indentation from the block it
// belongs to; answers how many characters the line lost (negative when its indentation grew).
int FormatLine(HWND editor, int position);
// The block-start marks of the lines from the old caret line to the new one, after the text changed.
void MarkBlockStarts(HWND editor, int oldLine, int newLine);
// The find state's stored positions follow the edits of the current editor.
void TrackFindPosition(HWND editor, int position, bool textChanged);
// The code tip's x offset of its highlighted parameter from its left edge, as it was last shown.
int CodeTipXOffset();
// The completion list placed at the caret of the editor again (after the editor scrolled).
void RepositionCompletionList(HWND editor);
// The completion's procedure in front of the editor's inner text window(s), through message 2053.
void SubclassEditorTextWindows(HWND editor);

// The add-ins' requests 2024 to 2028 (handles, data, functions, command ids, open a file).
LRESULT AnswerAddinRequest(HWND mainWindow, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace corvane
