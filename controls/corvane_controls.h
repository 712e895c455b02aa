// The controls library's interface: window class names, message numbers and the records that cross
// between Corvane.dll, the program and add-ins. Every number stands here once; callers use the names.
// Records are 32-bit layouts and are checked at compile time in the 32-bit build.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace corvane::controls {

// ---- Window classes (registered as global classes when the library loads) ----------------------------
inline constexpr const char* kClassCodeEdit = "QZEDIT";
inline constexpr const char* kClassHexEdit = "QZHEXEDIT";
inline constexpr const char* kClassProperty = "QZPROPERTY";
inline constexpr const char* kClassFileBrowser = "QzFileBrowser";
inline constexpr const char* kClassResource = "QZRESCLASS";
inline constexpr const char* kClassGrid = "QzGrid";
inline constexpr const char* kClassCodeComplete = "FBCodeComplete";
inline constexpr const char* kClassToolTip = "FBToolTip";

// ---- Rich-edit messages the edit classes answer with their rich-edit meaning ------------------------
enum RichEditMessage : uint32_t {
    REM_CANPASTE = 1074,
    REM_EXGETSEL = 1076,
    REM_EXLINEFROMCHAR = 1078,
    REM_EXSETSEL = 1079,
    REM_FORMATRANGE = 1081,
    REM_GETSELTEXT = 1086,
    REM_HIDESELECTION = 1087,
    REM_STREAMIN = 1097,
    REM_STREAMOUT = 1098,
    REM_GETTEXTRANGE = 1099,
    REM_FINDWORDBREAK = 1100,
    REM_FINDTEXTEX = 1103,
    REM_REDO = 1108,
    REM_CANREDO = 1109,
};

// ---- Code and hex editor messages (2024 to 2115) ---------------------------------------------------
// Each entry says what wParam and lParam carry and what the control answers. Filled by the classes'
// own folders as they are built.
enum EditMessage : uint32_t {
    EDM_FIRST = 2024,
    EDM_SETFONTS = 2025,      // lParam = EditFonts*: code font, its italic form, line-number font (the
                              // caller keeps them alive while the editor uses them); answers 0
    EDM_SETCOLORS = 2027,     // lParam = EditColors*; answers 0
    EDM_GETCOLORS = 2028,     // lParam = EditColors* that receives the record; answers 0
    EDM_SETTABS = 2049,       // wParam = tab size 1-20, lParam = nonzero: a typed Tab inserts blanks up to
                              // the next tab stop; answers 0
    EDM_SUBCLASSTEXT = 2053,  // lParam = a window procedure that is put in front of the inner text
                              // window(s); answers the procedure it replaced (the same for every editor)
    EDM_SETSPLIT = 2054,      // wParam = height of the upper view in thousandths of the editor's, 0 = one
                              // view; answers 0
    EDM_GETSPLIT = 2055,      // answers the split (0 = one view)
    EDM_GETMODE = 2079,       // answers the mode flags (EditMode)
    EDM_UNDOGROUP = 2084,     // wParam = 1 opens a group of changes that undo takes back as one step, 0
                              // closes it (groups nest); answers 0
    EDM_GETUNICODE = 2108,    // answers 1 when the text is loaded and saved as UTF-16 LE, else 0
    EDM_SETUNICODE = 2109,    // wParam = the new Unicode flag; answers 0
    EDM_SETBUTTONTIP = 2111,  // wParam = button 1-6 (EditButtonTip), lParam = its tool tip text; answers 0
    EDM_LAST = 2115,
};

// ---- Code editor (kClassCodeEdit) ------------------------------------------------------------------
// Besides its own messages the code editor answers the standard edit and the rich-edit messages above
// with their Windows meaning: WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH, WM_SETFONT, WM_GETFONT, WM_CUT,
// WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO, EM_UNDO, EM_REDO, EM_CANUNDO, EM_CANREDO, EM_EMPTYUNDOBUFFER,
// EM_GETMODIFY, EM_SETMODIFY, EM_GETLINECOUNT, EM_LINEINDEX, EM_LINELENGTH, EM_LINEFROMCHAR,
// EM_EXLINEFROMCHAR, EM_GETLINE, EM_GETSEL, EM_SETSEL, EM_EXGETSEL, EM_EXSETSEL, EM_REPLACESEL,
// EM_GETSELTEXT, EM_GETTEXTRANGE, EM_HIDESELECTION, EM_SCROLLCARET, EM_SCROLL, EM_LINESCROLL,
// EM_GETFIRSTVISIBLELINE, EM_SETREADONLY, EM_CANPASTE, EM_FINDTEXT, EM_FINDTEXTEX, EM_FINDWORDBREAK,
// EM_STREAMIN, EM_STREAMOUT, EM_FORMATRANGE, EM_POSFROMCHAR and EM_CHARFROMPOS (rich-edit forms:
// POINTL*). The points are in the editor's client coordinates.
// Text: every line break counts two characters (CR LF). A lone LF or CR in loaded text is a line break
// like CR LF and is written back as it came, when the text is saved with EM_STREAMOUT; a break typed or
// pasted takes the kind of the line it splits. EM_GETLINECOUNT does not count the empty line after a
// final line break, so it is the index at which the next appended line lands (0 for no text).
// EM_STREAMIN recognises UTF-16 LE text by its byte-order mark and sets the Unicode flag; with the flag
// set EM_STREAMOUT writes UTF-16 LE with the mark. EM_REPLACESEL with wParam 0 (not undoable) empties
// the undo history, whose older steps would no longer fit the text.
// The editor is a container: the keyboard focus rests on its inner text window (two of them when
// split), whose procedure EDM_SUBCLASSTEXT replaces. Child buttons at the bottom left send WM_COMMAND
// with their ids to the editor; the expand and collapse buttons are passed on to the editor's parent.
inline constexpr int kEditNotifyId = 1001;  // idFrom of every code editor's notification
inline constexpr uint32_t EDN_SELCHANGE = 0x0702;  // rich edit's EN_SELCHANGE

enum EditButton : int {
    kEditButtonChanged = -1,      // "Changed state": shows the changed-line marks
    kEditButtonSplit = -6,        // "Splitter Bar": splits the view in two, or joins it again
    kEditButtonLineNumbers = -2,  // "Show/Hide Linenumbers": check state shows the line numbers
    kEditButtonExpandAll = -3,    // "Expand all": passed to the parent (which answers with 2043)
    kEditButtonCollapseAll = -4,  // "Collapse all": passed to the parent (which answers with 2041)
    kEditButtonLock = -5,         // "Lock/Unlock Tab"
};

// EDM_SETBUTTONTIP's button numbers, in the order of the program's tool tip texts.
enum EditButtonTip : int {
    kTipChanged = 1,
    kTipSplit = 2,
    kTipLineNumbers = 3,
    kTipExpandAll = 4,
    kTipCollapseAll = 5,
    kTipLock = 6,
};

// EDM_GETMODE flags.
enum EditMode : uint32_t {
    kModeBlock = 2,      // block (column) selection
    kModeOverwrite = 4,  // typing replaces the character at the caret (the Insert key)
};

// The colour record of EDM_SETCOLORS: Windows colours 0x00BBGGRR; the top byte of the four text kinds
// that allow it carries bold (bit 24) and italic (bit 25).
enum EditColorIndex : int {
    kColorBack = 0,
    kColorText = 1,
    kColorSelBack = 2,
    kColorSelText = 3,
    kColorComment = 4,
    kColorString = 5,
    kColorOperator = 6,
    kColorCommentBack = 7,
    kColorActiveLine = 8,
    kColorIndentMarker = 9,
    kColorSelBar = 10,  // the left margin
    kColorSelBarPen = 11,
    kColorLineNumber = 12,
    kColorNumber = 13,
    kColorComment2 = 14,
    kColorString2 = 15,
    kColorNumber2 = 16,
    kColorOperator2 = 17,
    kColorLineChanged = 18,
    kColorLineSaved = 19,
    kEditColorCount = 20,
};

struct EditColors {
    uint32_t color[kEditColorCount];
};
static_assert(sizeof(EditColors) == 80);

#if defined(_WIN32)
// ---- Code editor records (32-bit layouts) ----
#pragma pack(push, 1)
struct EditFonts {
    HFONT code;
    HFONT italic;
    HFONT lineNumbers;
};
// The selection-change notification (WM_NOTIFY, code EDN_SELCHANGE), sent after every change of the
// caret, the selection or the text.
struct EditSelChange {
    NMHDR hdr;             // 0: the editor, kEditNotifyId, EDN_SELCHANGE
    int32_t selStart;      // 12
    int32_t selEnd;        // 16
    uint16_t selType;      // 20: 0 empty selection, 1 text selected, 2 click in the left margin
    int32_t line;          // 22: the caret's line, from 0
    int32_t lineStart;     // 26: character index of that line's first character
    int32_t lineCount;     // 30: as EM_GETLINECOUNT
    int32_t firstVisible;  // 34: the line at the top of the view
    int32_t pageLines;     // 38: whole lines the view shows
    int32_t textChanged;   // 42: nonzero when the text changed since the last notification
};
#pragma pack(pop)
inline constexpr uint16_t kSelEmpty = 0;
inline constexpr uint16_t kSelText = 1;
inline constexpr uint16_t kSelMarginClick = 2;
#if !defined(_WIN64)
static_assert(sizeof(EditFonts) == 12);
static_assert(offsetof(EditSelChange, selStart) == 12);
static_assert(offsetof(EditSelChange, selEnd) == 16);
static_assert(offsetof(EditSelChange, selType) == 20);
static_assert(offsetof(EditSelChange, line) == 22);
static_assert(offsetof(EditSelChange, lineStart) == 26);
static_assert(offsetof(EditSelChange, textChanged) == 42);
static_assert(sizeof(EditSelChange) == 46);
#endif
#endif

}  // namespace corvane::controls

// ---- Exports -------------------------------------------------------------------------------------
#if defined(_WIN32)
#if defined(CORVANE_CONTROLS_BUILD)
#define CORVANE_CONTROLS_API extern "C" __declspec(dllexport)
#else
#define CORVANE_CONTROLS_API extern "C" __declspec(dllimport)
#endif
// The library's character class table: 256 bytes, 1 marks a character that belongs to a word.
CORVANE_CONTROLS_API uint8_t* __stdcall GetCharTabPtr();
#endif
