// The open documents: one EditTab on each item of the main window's tab strip (control 1004), which is
// the only list of them. Adding, finding and activating documents, closing one or several, the tab lock,
// next, previous and last-used tab, dual-pane keeping and the strip's mouse handling.
#pragma once

#include <windows.h>

#include "documents/core/edit_tab.h"
#include "documents/core/return_stack.h"
#include "documents/core/tab_list.h"

namespace corvane {

// ---- The list ------------------------------------------------------------------------------------

HWND TabStrip();  // of the main window; null when there is none
int TabCount();
int SelectedTab();
EditTab* TabAt(int index);      // null outside the list
int TabIndexOf(HWND editor);    // -1 when no tab holds the editor
EditTab* TabOf(HWND editor);
inline HWND EditorOf(const EditTab* tab) { return tab ? reinterpret_cast<HWND>(tab->editor) : nullptr; }

// Adds a tab for the editor at the end and activates it. The path must fit the record (259
// characters); otherwise nothing is added and the answer is false.
bool AddDocument(HWND editor, const char* path);

// The editor of the tab that holds the path (letter case ignored), or null; with `activate` that tab is
// activated and its editor focused.
HWND FindDocument(const char* path, bool activate);

// Activates the document of the editor, or of the project file number when no editor is given. A number
// without a tab asks the project to open that file.
void ActivateDocument(HWND editor, int projectFileNumber = 0);
void FocusCurrentEditor();

// The current tab takes its path and text from the current file name (after Save As).
void RenameCurrentTab();

// The project file number of the editor's document, 0 when none.
int OwnerNumberOf(HWND editor);

// The property pane shows the current file's outline when it is set to the current file only.
void TellPropertyPaneCurrentFile();

// ---- Closing -------------------------------------------------------------------------------------

// File > Close, F4, the close button, a middle click: nothing on a locked tab or when the save prompt is
// cancelled (or its save fails). Answers whether the document closed.
bool CloseCurrentDocument();

enum class CloseResult { AllClosed, NotAllClosed, Cancelled };

// Close several, in tab order: with the project flag the Save Files dialog comes first and the tab order
// is kept for the project; without it each document asks to save. `keep` stays open.
CloseResult CloseSeveralDocuments(const CloseSeveralFlags& flags, HWND keep);

// The callers' forms: Close All, Close All But Current, a project close and exit (which count as
// project closes while a project is open, and close locked tabs with the "Close on Locks" option).
CloseResult CloseDocumentsFor(CloseCaller caller);

// ---- Moving between tabs -------------------------------------------------------------------------

void ShowNextTab();      // Ctrl+Tab
void ShowPreviousTab();  // Ctrl+Shift+Tab
void ShowLastUsedTab();  // F12

void ToggleTabLock(HWND editor);
void UnlockAllTabs();

// ---- The strip's mouse -----------------------------------------------------------------------------

// Puts the documents' mouse handling in front of the tab strip's own procedure.
void SubclassTabStrip(HWND tabStrip);
// The strip's own procedure as it was before (add-ins are handed it).
WNDPROC TabStripProcedure();

// ---- Return stack ----------------------------------------------------------------------------------

// Entries that name a closed editor are forgotten before the editor is destroyed.
ReturnStack& DocumentReturnStack();

}  // namespace corvane
