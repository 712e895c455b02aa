// Bookmarks: a code or text editor keeps them as line state 3, which the find log's hits share; a hex
// editor keeps its own marks by line and answers the same message numbers with a record.
#include "documents/bookmark_commands.h"

#include <richedit.h>

#include "app/main_window.h"
#include "app/program.h"
#include "corvane_controls.h"
#include "documents/editor_windows.h"
#include "documents/tab_strip.h"

namespace corvane {
namespace {

using namespace controls;

constexpr LPARAM kBookmark = kLineBookmark;
// The hex editor's positions count digits, two to a byte.
constexpr LONG kHexDigitsPerLine = 2 * kHexBytesPerLine;

bool Usable(HWND editor) {
    const int kind = EditorKindId(editor);
    return kind == kTextEditorId || kind == kCodeEditorId || kind == kHexEditorId;
}

// The line the caret stands on (both kinds answer EM_LINEFROMCHAR with -1 so).
LRESULT CaretLine(HWND editor) { return SendMessageA(editor, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0); }

void PutCaret(HWND editor, LONG position) {
    CHARRANGE caret{position, position};
    SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    SendMessageA(editor, EM_SCROLLCARET, 0, 0);
}

bool GoToHexBookmark(HWND editor, bool next) {
    HexBookmark found{nullptr, -1};
    const UINT message = next ? HXM_NEXTBOOKMARK : HXM_PREVBOOKMARK;
    if (!SendMessageA(editor, message, static_cast<WPARAM>(CaretLine(editor)), reinterpret_cast<LPARAM>(&found)))
        return false;
    // The record names the editor that holds the mark; only an open document's editor is followed.
    HWND target = found.editor && TabIndexOf(found.editor) >= 0 ? found.editor : editor;
    if (found.line < 0 || found.line > INT32_MAX / kHexDigitsPerLine) return false;
    if (target != Program().currentEditor) ActivateDocument(target);
    PutCaret(target, static_cast<LONG>(found.line) * kHexDigitsPerLine);
    return true;
}

}  // namespace

void ToggleBookmark(HWND editor) {
    if (!Usable(editor)) return;
    if (IsHexEditor(editor)) {
        SendMessageA(editor, HXM_TOGGLEBOOKMARK, 0, 0);
    } else {
        const LRESULT line = CaretLine(editor);
        if (line < 0) return;
        // Block starts, errors and the find log's other marks are not bookmarks to take away.
        const LRESULT state = SendMessageA(editor, EDM_GETLINESTATE, static_cast<WPARAM>(line), 0);
        if (state == 0) SendMessageA(editor, EDM_SETLINESTATE, static_cast<WPARAM>(line), kBookmark);
        if (state == kBookmark) SendMessageA(editor, EDM_SETLINESTATE, static_cast<WPARAM>(line), 0);
    }
    RequestRefresh();
}

bool GoToBookmark(HWND editor, bool next) {
    if (!Usable(editor)) return false;
    if (IsHexEditor(editor)) return GoToHexBookmark(editor, next);
    const UINT message = next ? EDM_NEXTLINESTATE : EDM_PREVLINESTATE;
    const LRESULT line = SendMessageA(editor, message, static_cast<WPARAM>(CaretLine(editor)), kBookmark);
    if (line < 0) return false;
    const LRESULT start = SendMessageA(editor, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    if (start < 0) return false;
    PutCaret(editor, static_cast<LONG>(start));
    return true;
}

void DeleteAllBookmarks(HWND editor) {
    if (!Usable(editor)) return;
    if (IsHexEditor(editor)) {
        SendMessageA(editor, HXM_CLEARBOOKMARKS, 0, 0);
    } else {
        SendMessageA(editor, EDM_CLEARLINESTATE, 0, kBookmark);
    }
    RequestRefresh();
}

}  // namespace corvane
