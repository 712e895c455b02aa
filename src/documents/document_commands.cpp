// The documents' command numbers (files, tabs and bookmarks) and what each one runs.
#include "documents/document_commands.h"

#include "app/command_ui.h"
#include "app/core/commands.h"
#include "app/program.h"
#include "app/subsystem_calls.h"
#include "documents/bookmark_commands.h"
#include "documents/document_files.h"
#include "documents/editor_windows.h"
#include "documents/open_document.h"
#include "documents/tab_strip.h"

namespace corvane {
namespace {

// Routes command numbers to the functions that work on documents. RegisterDocumentCommands gives
// Handler to the main window's dispatch for five number ranges and fills two call points. A
// command then comes through Handler to HandleDocumentCommand, whose switch runs it and answers
// true, or answers false for a number without a case. The commands on one editor take
// Program().currentEditor at the moment they run.
bool Handler(HWND mainWindow, int command, WPARAM, LPARAM) { return HandleDocumentCommand(mainWindow, command); }

// The documents need no start-up of their own, so their commands are there from the first window on.
const bool g_registered = (RegisterDocumentCommands(), true);

}  // namespace

bool HandleDocumentCommand(HWND mainWindow, int command) {
    switch (command) {
        case CMD_NEW_CODE_FILE: NewCodeFile(mainWindow); return true;
        case CMD_NEW_RESOURCE_FILE: NewResourceFile(mainWindow); return true;
        case CMD_OPEN: OpenWithDialog(mainWindow, false); return true;
        case CMD_OPEN_AS_HEX: OpenWithDialog(mainWindow, true); return true;
        case CMD_SAVE: SaveCurrentDocument(); return true;
        case CMD_SAVE_ALL: SaveAllDocuments(); return true;
        case CMD_SAVE_AS:
            SaveCurrentDocumentAs();
            // SaveCurrentDocumentAs does not report modified states itself, unlike
            // SaveCurrentDocument and SaveAllDocuments, so the report is made here.
            ReportModifiedStates();
            return true;
        case CMD_CLOSE: CloseCurrentDocument(); return true;
        case CMD_CLOSE_ALL: CloseDocumentsFor(CloseCaller::CloseAll); return true;
        case CMD_CLOSE_ALL_BUT_CURRENT: CloseDocumentsFor(CloseCaller::CloseAllButCurrent); return true;
        case CMD_LOCK_TAB: ToggleTabLock(Program().currentEditor); return true;
        case CMD_UNLOCK_ALL_TABS: UnlockAllTabs(); return true;
        case CMD_NEXT_TAB: ShowNextTab(); return true;
        case CMD_PREVIOUS_TAB: ShowPreviousTab(); return true;
        case CMD_SPLIT_TAB: ToggleEditorSplit(Program().currentEditor); return true;
        case CMD_LAST_TAB: ShowLastUsedTab(); return true;
        case CMD_TOGGLE_BOOKMARK: ToggleBookmark(Program().currentEditor); return true;
        case CMD_NEXT_BOOKMARK: GoToBookmark(Program().currentEditor, true); return true;
        case CMD_PREVIOUS_BOOKMARK: GoToBookmark(Program().currentEditor, false); return true;
        case CMD_DELETE_ALL_BOOKMARKS: DeleteAllBookmarks(Program().currentEditor); return true;
        default: return false;
    }
}

// ---- What the main window asks of the documents ----------------------------------------------------

bool CloseAllDocuments(HWND) { return CloseDocumentsFor(CloseCaller::Exit) == CloseResult::AllClosed; }

void UpdateModifiedMarks() { ReportModifiedStates(); }

void ActivateEditorTab(HWND editor) { ActivateDocument(editor); }

// The initialiser of g_registered calls this, so it runs during static initialisation. It must not
// rely on windows, or on static objects of other source files, whose order of initialisation is
// not fixed. A new case in HandleDocumentCommand is reached through the dispatch only if its
// number lies in one of these ranges.
void RegisterDocumentCommands() {
    RegisterCommandHandler(CMD_NEW_CODE_FILE, CMD_SAVE_AS, Handler);
    RegisterCommandHandler(CMD_CLOSE, CMD_CLOSE_ALL, Handler);
    RegisterCommandHandler(CMD_OPEN_AS_HEX, CMD_OPEN_AS_HEX, Handler);
    RegisterCommandHandler(CMD_LOCK_TAB, CMD_LAST_TAB, Handler);
    RegisterCommandHandler(CMD_TOGGLE_BOOKMARK, CMD_DELETE_ALL_BOOKMARKS, Handler);
    CommandCallPoints& calls = CommandCalls();
    calls.closeAllDocuments = CloseAllDocuments;
    // The stack is looked up at each call, so the answer follows the entry that is on top at that
    // moment.
    calls.returnTargetsEditor = [] { return DocumentReturnStack().TopHoldsEditor(); };
}

}  // namespace corvane
