// Pushing the editor records into the controls library's windows: the library-wide settings, the
// colours of the panes and popups, the keyword groups, the API and project words, and the Highlight
// commands of the property pane's menu.
#pragma once

#include <windows.h>

namespace corvane {

// Character classes, block-comment delimiters, the block table and the bracket set, sent once at start
// to the output pane's editor; the library applies them to all its editors.
void SendLibraryEditorSettings(HWND outputPane);
// The bracket set alone, at start and whenever the options are applied.
void SendBracketSet(HWND outputPane);

// The colours of the project tree, file browser, property pane, output, immediate and register panes,
// resource editor, completion list and code tip.
void ApplyPaneColours(HWND mainWindow);

// Empties the library's keyword lists and sends groups 0 to 20 from [Edit] C0 ... C20 with their group
// values; the resource editor gets the resource-script group's value.
void ApplyKeywordGroups(HWND mainWindow);

// The API entries of the property pane as keywords (groups 12 to 15); nothing while no API file is loaded.
void ApplyApiWords(HWND mainWindow);

// Highlight Update (10224): the project's own names go to groups 16 to 18 and the current editor is
// coloured again. Highlight Reset (10225): keyword groups and API words anew, without those names.
void HighlightUpdate(HWND mainWindow);
void HighlightReset(HWND mainWindow);

// After the options were applied: pane colours, keyword groups, API words, the bracket set and every
// open editor's settings.
void ApplyEditorRecordsEverywhere(HWND mainWindow);

}  // namespace corvane
