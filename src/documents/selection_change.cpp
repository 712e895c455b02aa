// The selection-change notifications of the current code, text and hex editor. The program's own edits
// (busy flag) are only tracked; a line left after it was typed in is case-converted and formatted once.
#include "documents/selection_change.h"

#include <richedit.h>

#include <algorithm>

#include "app/command_ui.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/subsystem_calls.h"
#include "corvane_controls.h"
#include "documents/editor_windows.h"
#include "documents/project_links.h"
#include "options/editor_settings.h"

namespace corvane {
namespace {

using namespace controls;

constexpr LPARAM kActiveLineMark = 2;

// The previous notification of a code editor: the line the caret is on, whether it was typed in.
struct LastSelection {
    HWND editor = nullptr;
    CHARRANGE range{0, 0};
    int line = -1;
    bool changed = false;
};

LastSelection& Last() {
    static LastSelection last;
    return last;
}

LRESULT Send(HWND editor, UINT msg, WPARAM wp = 0, LPARAM lp = 0) { return SendMessageA(editor, msg, wp, lp); }
int SendLine(HWND editor, UINT msg, int line, LPARAM lp = 0) {
    return static_cast<int>(Send(editor, msg, static_cast<WPARAM>(line), lp));
}

bool CtrlHeld() { return GetKeyState(VK_CONTROL) < 0; }

// The documents' link lets the completion clear its state; the popups are hidden here in any case.
void HideCodeTipAndList() {
    HideCodePopups();
    const MainWindowState& state = MainWindow();
    for (HWND popup : {state.codeTip, state.codeComplete})
        if (popup && IsWindowVisible(popup)) ShowWindow(popup, SW_HIDE);
}

// Ctrl+click folds a block with all the blocks inside it: collapsing works from the block's end back
// to the clicked line, so the innermost go first; expanding walks down to the end. A block that is
// never closed folds nothing but its own start (which the editor refuses).
void CollapseFrom(HWND editor, int clicked, bool nested) {
    const int end = nested ? SendLine(editor, EDM_BLOCKEND, clicked) : -1;
    if (end > clicked) {
        for (int line = SendLine(editor, EDM_PREVLINESTATE, end, kLineBlockOpen); line >= clicked;
             line = SendLine(editor, EDM_PREVLINESTATE, line, kLineBlockOpen))
            SendLine(editor, EDM_COLLAPSE, line);
    }
    if (SendLine(editor, EDM_GETLINESTATE, clicked) == kLineBlockOpen) SendLine(editor, EDM_COLLAPSE, clicked);
}

void ExpandFrom(HWND editor, int clicked, bool nested) {
    const int end = nested ? SendLine(editor, EDM_BLOCKEND, clicked) : -1;
    SendLine(editor, EDM_EXPAND, clicked);
    if (end <= clicked) return;
    for (int line = SendLine(editor, EDM_NEXTLINESTATE, clicked, kLineBlockCollapsed); line >= 0 && line <= end;
         line = SendLine(editor, EDM_NEXTLINESTATE, line, kLineBlockCollapsed))
        SendLine(editor, EDM_EXPAND, line);
}

void OnMarginClick(HWND editor, const EditSelChange& change, int oldLine) {
    SendLine(editor, EDM_LINEMARK, oldLine, 0);
    const int clicked = change.line;
    switch (SendLine(editor, EDM_GETLINESTATE, clicked)) {
        case kLineBlockOpen: CollapseFrom(editor, clicked, CtrlHeld()); break;
        case kLineBlockCollapsed: ExpandFrom(editor, clicked, CtrlHeld()); break;
        default: break;
    }
    if (ProgramEditorRecords().options.HighlightActiveLine()) SendLine(editor, EDM_LINEMARK, clicked, kActiveLineMark);
}

// The line the caret left after it was typed in is case-converted and formatted, as the program's own
// edit; the caret's line after it is moved with the characters that formatting took away before it.
void TidyLineLeft(HWND editor, const EditSelChange& change, CHARRANGE& range) {
    const LastSelection last = Last();
    if (!last.changed || last.line == change.line || Program().formatting) return;
    if (!last.editor || !IsWindow(last.editor)) return;
    int32_t& busy = Program().busy;
    busy = 1;
    if (ProgramEditorRecords().options.CaseConvert() != kCaseNone) CaseConvertLine(last.editor, last.line);
    const int removed = last.editor == editor ? FormatLine(editor, last.range.cpMin) : 0;
    if (removed != 0 && last.line < change.line) {
        range.cpMin = std::max<LONG>(0, range.cpMin - removed);
        range.cpMax = std::max<LONG>(range.cpMin, range.cpMax - removed);
        Send(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        Send(editor, EM_SCROLLCARET);
    }
    busy = 0;
}

void OnCodeEditorChange(HWND editor, const EditSelChange& change, int oldLine) {
    CHARRANGE range{change.selStart, change.selEnd};
    TidyLineLeft(editor, change, range);
    Last() = LastSelection{editor, range, change.line, change.textChanged != 0};
    Send(editor, EDM_MATCHBRACKETS, 0, 0);
    if (change.line != oldLine) {
        HideCodeTipAndList();
        if (GetWindowLongPtrA(editor, GWLP_USERDATA) == kParseLineChanged)
            SetWindowLongPtrA(editor, GWLP_USERDATA, kParseDue);
    }
    if (change.textChanged) {
        if (GetWindowLongPtrA(editor, GWLP_USERDATA) == kParseCurrent)
            SetWindowLongPtrA(editor, GWLP_USERDATA, kParseLineChanged);
        Send(editor, EDM_SETCOMMENTBLOCK, reinterpret_cast<WPARAM>("/'"), reinterpret_cast<LPARAM>("'/"));
        MarkBlockStarts(editor, oldLine, change.line);
    }
}

}  // namespace

LRESULT OnEditorSelectionChange(HWND, NMHDR* header) {
    if (!header || !header->hwndFrom) return 0;
    const auto& change = *reinterpret_cast<const EditSelChange*>(header);
    HWND editor = header->hwndFrom;
    MainWindowState& state = MainWindow();
    const int oldLine = state.caretLine;
    const int column = change.selStart - change.lineStart;
    if (Program().busy) {
        if (change.line != oldLine) HideCodeTipAndList();
        state.caretColumn = column;
        state.caretLine = change.line;
        TrackFindPosition(editor, change.selStart, change.textChanged != 0);
        RequestRefresh();
        return 0;
    }
    state.caretColumn = column;
    if (change.selType == kSelMarginClick) {
        OnMarginClick(editor, change, oldLine);
    } else if (GetDlgCtrlID(editor) == kCodeEditorId) {
        OnCodeEditorChange(editor, change, oldLine);
    }
    TrackFindPosition(editor, change.selStart, change.textChanged != 0);
    state.caretLine = change.line;
    RequestRefresh();
    return 0;
}

LRESULT OnHexSelectionChange(HWND, NMHDR* header) {
    if (!header) return 0;
    const auto& change = *reinterpret_cast<const HexSelChange*>(header);
    MainWindowState& state = MainWindow();
    // A negative offset cannot come from the editor; it shows as the first position, not a wrong one.
    state.caretLine = change.line > 0 ? change.line : 0;
    state.caretColumn = change.caret > 0 ? change.caret % kHexBytesPerLine : 0;
    RequestRefresh();
    return 0;
}

void ForgetLastSelection() { Last() = LastSelection{}; }

void RegisterSelectionChange() {
    RegisterNotifyHandler(NotifyRoute::EditorSelection, OnEditorSelectionChange);
    RegisterNotifyHandler(NotifyRoute::HexSelection, OnHexSelectionChange);
}

}  // namespace corvane
