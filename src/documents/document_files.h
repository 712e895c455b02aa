// Moving documents between disk and editors: loading, saving with backups, Save As with its Unicode
// box, Save All, the save prompt, the Save Files dialog, the modified-state report, the check for files
// changed by other programs, and a document's text for searches.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <optional>
#include <string>
#include <string_view>

#include "documents/core/save_decisions.h"
#include "documents/file_io.h"

namespace corvane {

inline constexpr int kSaveAsTemplate = 1400;
inline constexpr int kSaveAsUnicodeBox = 1401;
inline constexpr int kSaveFilesDialog = 5000;
inline constexpr int kSaveFilesList = 1001;
inline constexpr int kSaveFilesSelectAll = 1002;
inline constexpr int kSaveFilesDeselectAll = 1003;

// The filter of the Open and Save As dialogs (pairs of zero-terminated texts, an empty one at the end).
inline constexpr char kDocumentFileFilter[] =
    "Code Files (*.bas, *.bi, *.rc)\0*.bas;*.bi;*.rc\0Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";

// The modified state of a document's editor.
bool DocumentModified(HWND editor);

// Fills the editor from bytes already read (the text is streamed in, the modified state and the
// changed-line marks reset, a code file's blocks worked out).
void LoadDocumentBytes(HWND editor, const char* path, std::string_view bytes);

// Reads the file and fills the editor. A file that exists but cannot be read is reported and the editor
// keeps what it has; a missing file leaves it as it is too. Answers whether the editor was filled.
bool LoadDocument(HWND editor, const char* path);

// The message for a file that could not be read.
void ReportUnreadable(const char* path, const DocumentRead& read);

// Saves the editor's text under the path, with backups while a project is open; a failure is reported
// to the user and the file on disk stays as it was.
SaveOutcome SaveDocument(HWND editor, const char* path);

// Save As for the current document; `owner` owns the dialog (null: the dialog owner). The document
// takes the new name only when it was written under it.
SaveOutcome SaveCurrentDocumentAs(HWND owner = nullptr);

// The Save command: untitled documents go to Save As.
SaveOutcome SaveCurrentDocument();

// Every modified document; answers the number of Save As dialogs that were cancelled.
int SaveAllDocuments();

// "Want to save changes?" for a modified current document: answers false when the close or exit that
// asks must stop (Cancel, a cancelled Save As, a failed save).
bool AskToSaveCurrent();

// The "Save Files" dialog over every modified document: answers true to proceed.
bool ShowSaveFilesDialog();

// Raises HOOK_MODIFIED for every tab whose modified state changed since it was last reported.
void ReportModifiedStates();

// One pass over all tabs for files changed by other programs (run by the main window's timer).
void CheckOutsideChanges(HWND mainWindow);

// The text of a document for the project-wide search: the editor's text when a tab holds the path,
// else the file's (UTF-16 files converted to the ANSI code page); none when it cannot be read.
std::optional<std::string> DocumentText(const char* path);

// The Save As dialog's Unicode box: shown ticked when the editor saves UTF-16, read back on OK. The
// dialog's OPENFILENAMEA carries it in lCustData.
struct SaveAsUnicode {
    bool ticked = false;
};

// The system's file dialogs, replaceable for tests (null restores them); each answers the one before.
using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA* request);
FileDialogFunction SetSaveFileDialog(FileDialogFunction dialog);
FileDialogFunction SetOpenFileDialog(FileDialogFunction dialog);
// The open dialog as the Open commands run it.
BOOL RunOpenFileDialog(OPENFILENAMEA* request);

}  // namespace corvane
