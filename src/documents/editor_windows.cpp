// Editor windows by file kind, their settings, and the tab lock and split they carry.
#include "documents/editor_windows.h"

#include "addins/addin_manager.h"
#include "app/main_window.h"
#include "app/program.h"
#include "corvane_controls.h"
#include "documents/core/file_kind.h"
#include "documents/tab_strip.h"
#include "documents/editor_subclass.h"
#include "lang/core/language.h"
#include "options/core/editor_feed.h"
#include "options/editor_settings.h"

namespace corvane {
namespace {

using namespace controls;

// The texts 5001 to 5006 are the tool tips of the editor's six buttons, in EditButtonTip order.
constexpr int kFirstButtonTipText = 5001;
// What the controls library makes of these is its own business; the program sends the fixed values.
constexpr LPARAM kTextKindScript = 2;
constexpr LPARAM kTextKindOther = 15;
constexpr int kSplitHalf = 500;
// Room in the margin for a line mark and a gap.
constexpr WPARAM kSelectionBarWidth = 14;

HWND MakeWindow(HWND mainWindow, const char* className, DWORD extraStyle, int id) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | extraStyle;
    return CreateWindowExA(WS_EX_CLIENTEDGE, className, "", style, 0, 0, 0, 0, mainWindow,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

void ClearText(HWND editor) {
    SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    SendMessageA(editor, EM_SETMODIFY, 0, 0);
}

void ShowLineNumbers(HWND editor) {
    HWND button = GetDlgItem(editor, kEditButtonLineNumbers);
    if (!button) return;
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(editor, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kEditButtonLineNumbers), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

}  // namespace

int EditorKindId(HWND editor) {
    if (!editor || !IsWindow(editor)) return 0;
    const int id = GetDlgCtrlID(editor);
    switch (id) {
        case kTextEditorId:
        case kCodeEditorId:
        case kHexEditorId:
        case kResourceEditorId: return id;
        default: return 0;
    }
}

bool IsHexEditor(HWND editor) { return EditorKindId(editor) == kHexEditorId; }
bool IsCodeEditor(HWND editor) { return EditorKindId(editor) == kCodeEditorId; }

void ApplyEditorSettings(HWND editor) {
    const int id = EditorKindId(editor);
    if (id == 0 || id == kResourceEditorId) return;
    const EditorRecords& records = ProgramEditorRecords();
    const EditorOptions& options = records.options;
    EditorColours colours = CodeEditorColours(records.colours);
    SendMessageA(editor, EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    EditorFonts& fonts = ProgramEditorFonts();
    if (id == kHexEditorId) {
        if (fonts.code) {
            HexFonts hexFonts{fonts.code, fonts.lineNumbers};
            SendMessageA(editor, HXM_SETFONTS, 0, reinterpret_cast<LPARAM>(&hexFonts));
        }
        // The hex editor has no tabs to expand; it is told all the same, like every editor.
        SendMessageA(editor, EDM_SETTABS, static_cast<WPARAM>(options.TabSize()), options.ExpandTabs() ? 1 : 0);
        return;
    }
    // The three font handles lie side by side, in the order the editor reads them.
    if (fonts.code) SendMessageA(editor, EDM_SETFONTS, 0, reinterpret_cast<LPARAM>(&fonts.code));
    SendMessageA(editor, EDM_SETTABS, static_cast<WPARAM>(options.TabSize()), options.ExpandTabs() ? 1 : 0);
    SendMessageA(editor, EDM_SETAUTOINDENT, 0, options.AutoIndent() ? 1 : 0);
    SendMessageA(editor, EDM_SETACTIVELINE, 0, ActiveLineMode(options));
    const LONG style = GetWindowLongA(editor, GWL_STYLE);
    const LONG wanted = options.HighlightComments() ? (style | static_cast<LONG>(kEditStyleHighlightComments))
                                                    : (style & ~static_cast<LONG>(kEditStyleHighlightComments));
    if (wanted != style) SetWindowLongA(editor, GWL_STYLE, wanted);
    SendMessageA(editor, EDM_SETSELBARWIDTH, kSelectionBarWidth, 0);
}

void ApplyEditorSettingsToAll() {
    for (int i = 0; i < TabCount(); ++i) {
        HWND editor = EditorOf(TabAt(i));
        if (editor && IsWindow(editor)) ApplyEditorSettings(editor);
    }
}

HWND CreateEditor(HWND mainWindow, const char* path, bool asText) {
    (void)asText;  // every script opens as text until the resource editor exists
    if (!mainWindow || !path) return nullptr;
    const FileKind kind = FileKindOf(path, ProgramEditorRecords().codeFiles);
    HWND editor = MakeWindow(mainWindow, kClassCodeEdit, kEditorStyleBits | (kind == kFileOther ? kEditorStyleOtherText : 0),
                             kTextEditorId);
    if (!editor) return nullptr;
    ApplyEditorSettings(editor);
    if (kind == kFileResourceScript) {
        SendMessageA(editor, EDM_SETTEXTKIND, 0, kTextKindScript);
    } else if (kind == kFileCode) {
        SetWindowLongPtrA(editor, GWLP_ID, kCodeEditorId);
        SetWindowLongPtrA(editor, GWLP_USERDATA, kParseDue);
    } else {
        SendMessageA(editor, EDM_SETTEXTKIND, 0, kTextKindOther);
    }
    ClearText(editor);
    for (int k = 0; k < 6; ++k) {
        const std::string tip = GetInternalString(kFirstButtonTipText + k);
        SendMessageA(editor, EDM_SETBUTTONTIP, static_cast<WPARAM>(kTipChanged + k), reinterpret_cast<LPARAM>(tip.c_str()));
    }
    SubclassEditorWindow(editor);
    CallAddins(mainWindow, HOOK_EDITORCREATED, reinterpret_cast<WPARAM>(editor), 0, HookBit(HOOK_EDITORCREATED));
    if (ProgramEditorRecords().options.LineNumbers()) ShowLineNumbers(editor);
    return editor;
}

HWND CreateHexEditor(HWND mainWindow, const char* path) {
    if (!mainWindow || !path) return nullptr;
    HWND editor = MakeWindow(mainWindow, kClassHexEdit, 0, kHexEditorId);
    if (!editor) return nullptr;
    EditorFonts& fonts = ProgramEditorFonts();
    if (fonts.code) {
        HexFonts hexFonts{fonts.code, fonts.lineNumbers};
        SendMessageA(editor, HXM_SETFONTS, 0, reinterpret_cast<LPARAM>(&hexFonts));
    }
    // The colours too, so that a hex editor opened under a dark theme does not wait for the next Apply.
    EditorColours colours = CodeEditorColours(ProgramEditorRecords().colours);
    SendMessageA(editor, HXM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    ClearText(editor);
    // Without the procedure a hex document shown while full screen is on would stay behind the frame.
    SubclassEditorWindow(editor, false);
    return editor;
}

void MakeCodeEditor(HWND editor) {
    if (EditorKindId(editor) != kTextEditorId) return;
    SetWindowLongPtrA(editor, GWLP_ID, kCodeEditorId);
    SetWindowLongPtrA(editor, GWLP_USERDATA, kParseDue);
}

bool EditorTabLocked(HWND editor) { return editor && SendMessageA(editor, EDM_GETTABLOCK, 0, 0) == 1; }

void SetEditorTabLock(HWND editor, bool locked) {
    if (editor) SendMessageA(editor, EDM_SETTABLOCK, locked ? 1 : 0, 0);
}

void ToggleEditorSplit(HWND editor) {
    if (!editor || EditorKindId(editor) == kResourceEditorId) return;
    const LRESULT split = SendMessageA(editor, EDM_GETSPLIT, 0, 0);
    SendMessageA(editor, EDM_SETSPLIT, split ? 0 : kSplitHalf, 0);
}

}  // namespace corvane
