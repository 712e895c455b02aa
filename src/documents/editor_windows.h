// Making the editor window for a document: a code or text editor by the file's kind, or a hex editor.
// The editors' settings are handed over here too, as far as they are the documents' concern.
#pragma once

#include <windows.h>

namespace corvane {

// Text editors (control id 1001) carry this extra style for a file that is neither code nor a script.
inline constexpr DWORD kEditorStyleBits = 0xB000;
inline constexpr DWORD kEditorStyleOtherText = 0x20;
// The parse flag of a code editor (its GWLP_USERDATA): 0 = the outline is up to date, 1 = the text of
// the caret line changed, 2 = the outline is due for a refresh.
inline constexpr LONG_PTR kParseCurrent = 0;
inline constexpr LONG_PTR kParseLineChanged = 1;
inline constexpr LONG_PTR kParseDue = 2;

// The editor kind by control id (1001 text, 1200 code, 1300 hex, 1100 resource editor dialog); 0 for
// anything else.
int EditorKindId(HWND editor);
bool IsHexEditor(HWND editor);
bool IsCodeEditor(HWND editor);

// A new code or text editor for the path, a child of the main window with zero size (the main window
// lays it out), or none when it could not be made. `asText` opens a resource script as text (Ctrl held
// or a project that remembers it so); while the resource editor is still to come every script opens as
// text, in an editor that keeps its bytes.
HWND CreateEditor(HWND mainWindow, const char* path, bool asText = false);

// A new hex editor for the path.
HWND CreateHexEditor(HWND mainWindow, const char* path);

// Gives a code or text editor the program's colours, fonts, tab size, auto indent, active-line mode,
// comment highlighting and the fixed option; a hex editor what of these it has (colours, its two fonts,
// the tab settings). The resource editor takes none.
void ApplyEditorSettings(HWND editor);
// The same for every tab's editor, after the options changed.
void ApplyEditorSettingsToAll();

// The editor becomes a code editor (id 1200, parse flag due) when it was a text editor; after a save
// under a code-file name.
void MakeCodeEditor(HWND editor);

// Tab lock of an editor (its "Lock/Unlock Tab" button).
bool EditorTabLocked(HWND editor);
void SetEditorTabLock(HWND editor, bool locked);

// Split / Close Split of the tab menu: one view becomes two and two one.
void ToggleEditorSplit(HWND editor);

}  // namespace corvane
