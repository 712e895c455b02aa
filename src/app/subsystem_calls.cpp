// Places held for subsystems still to be built: nothing happens, nothing is refused.
#include "app/subsystem_calls.h"

#include "options/editor_push.h"

namespace corvane {

void LoadRunAndResourceSettings() {}
void FillBuildOptions(HWND) {}
void LoadFindHistory() {}
// Forwards to the options code, which holds the library editor settings.
void SendSharedEditorSettings(HWND outputPane) { SendLibraryEditorSettings(outputPane); }
void LoadLanguageFile(HWND) {}
void SubclassProjectPane(HWND) {}
void SetUpPropertyPane(HWND) {}
void LoadPageSetup() {}
void ApplyEditorColours(HWND mainWindow) {
    ApplyPaneColours(mainWindow);
    ApplyKeywordGroups(mainWindow);
}
void BuildToolsAndHelpMenus(HWND) {}
void LoadApiFiles() {}
// Relies on LoadApiFiles having been called earlier in the main window's sequence, since the words
// come from the loaded API files.
void FinishColourSetUp(HWND mainWindow) { ApplyApiWords(mainWindow); }
void LoadAddins(HWND) {}
void FillMessageCallTable() {}

// True lets the close sequence go on; false would mean the user kept the project open.
bool CloseProjectForExit(HWND) { return true; }
void StopQuickRun() {}
void SaveFindHistory() {}

void ParseChangedDocuments() {}

// An empty name stands for a line outside procedures, so UpdateStatusBar blanks its procedure
// part.
std::string ProcedureAtLine(HWND, int) { return {}; }

void CaseConvertLine(HWND, int) {}
// Zero means the line lost no characters, so positions after it need no shift.
int FormatLine(HWND, int) { return 0; }
void MarkBlockStarts(HWND, int, int) {}
void TrackFindPosition(HWND, int, bool) {}
int CodeTipXOffset() { return 0; }
void RepositionCompletionList(HWND) {}
void SubclassEditorTextWindows(HWND) {}

LRESULT AnswerAddinRequest(HWND, UINT, WPARAM, LPARAM) { return 0; }

}  // namespace corvane
