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

// ---- Hex editor (kClassHexEdit) ------------------------------------------------------------------
// A line holds 32 bytes. Positions in the rich-edit style messages count hexadecimal digits, two for
// each byte: byte b is position 2b, its low digit 2b + 1. Besides its own messages the hex editor
// answers these standard ones:
//  EM_EXGETSEL, EM_EXSETSEL (CHARRANGE*), EM_GETSEL, EM_SETSEL: the selection in digit positions;
//     0 to -1 selects everything; the caret goes to the second end (cpMax), so a range given
//     backwards leaves it at the start; -1 as cpMin removes the selection.
//  EM_GETSELTEXT (lParam = buffer): the selection as digits ("4A6F") while the caret is in the
//     hexadecimal pane, else its bytes up to the first zero byte; writes at most 255 characters and
//     a zero (the message carries no buffer size); answers the characters written.
//  EM_REPLACESEL (wParam bit 1 set: lParam holds hexadecimal digits, else a text whose bytes are
//     taken): inserts in place of the selection, one undo step; answers 0.
//  EM_FINDTEXTEX (wParam = HexFindFlags, lParam = FINDTEXTEXA*): positions in digits. Downward:
//     the first match starting at the byte of chrg.cpMin or later (and ending by chrg.cpMax, -1 the
//     end); upward: the last match starting at that byte or before (and at chrg.cpMax or later).
//     Fills chrgText and answers the match's position, or -1.
//  EM_STREAMIN, EM_STREAMOUT (lParam = EDITSTREAM*): raw bytes whatever the format; SFF_SELECTION
//     streams the selection only. A callback answering nonzero stops the transfer, its answer goes to
//     dwError; a failed stream-in leaves the bytes as they were. Answers the bytes moved.
//  EM_GETMODIFY, EM_SETMODIFY, EM_CANUNDO, EM_UNDO, WM_UNDO, EM_REDO, EM_CANREDO,
//     EM_EMPTYUNDOBUFFER, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, EM_CANPASTE, EM_SETREADONLY,
//     EM_GETLINECOUNT, EM_LINEINDEX (line -> position), EM_LINEFROMCHAR and EM_EXLINEFROMCHAR
//     (position -> line), EM_LINELENGTH (digits), EM_SCROLLCARET, EM_HIDESELECTION.
//  EM_FORMATRANGE: prints whole lines (offset, digits, characters) from chrg.cpMin, at least one a
//     page, the font shrunk to fit the page's width; answers the position of the next line.
//  WM_SETTEXT (the bytes of a zero-terminated text; empties undo and bookmarks), WM_GETTEXT,
//     WM_GETTEXTLENGTH, WM_SETFONT, WM_GETFONT.
// The keyboard focus rests on an inner view window, a child of the editor.
enum HexEditMessage : uint32_t {
    HXM_SETFONTS = 2025,        // lParam = HexFonts* (a code editor's three-handle record is understood too)
    HXM_SETCOLORS = 2027,       // lParam = 20 colour values, the code editors' record (HexColorIndex)
    HXM_GETCOLORS = 2028,       // lParam = receives the 20 values
    HXM_SCROLLSEL = 2029,       // no arguments: scrolls the selection into view
    HXM_HASBOOKMARKS = 2031,    // no arguments: answers the number of bookmarked lines
    HXM_TOGGLEBOOKMARK = 2032,  // no arguments: toggles the caret line's bookmark; answers 1 set, 0 cleared
    HXM_CLEARBOOKMARKS = 2033,  // any arguments (the program sends lParam 0 or 3): removes every bookmark
    HXM_NEXTBOOKMARK = 2034,    // wParam = line to search after (-1: from the top), lParam = HexBookmark* or 0:
                                // answers 1 and fills the record with the first bookmark below, else 0
    HXM_PREVBOOKMARK = 2035,    // the same upwards (wParam -1: from the bottom)
    HXM_SETSPLIT = 2038,        // wParam (or lParam when wParam is 0) = height of the upper view in
                                // thousandths of the editor's, 0 one view; answers 0
    HXM_GETSPLIT = 2039,        // answers the split, 0 for one view
    HXM_SETSPLIT_TAB = 2054,    // the code editors' split numbers, answered alike: as HXM_SETSPLIT
    HXM_GETSPLIT_TAB = 2055,    // as HXM_GETSPLIT
    HXM_GETUNICODE = 2108,      // answers 0: bytes are saved as they stand
    HXM_SETUNICODE = 2109,      // ignored
    HXM_RESETCHANGES = 2110,    // wParam 0: every byte counts as unchanged; 1: the changes so far show as saved
};

// Flags of the hex editor's EM_FINDTEXTEX (the hex find state keeps the same bits).
enum HexFindFlags : uint32_t {
    HXF_DOWN = 1,  // search downward, else upward
    HXF_HEX = 2,   // the find text is hexadecimal digits (blanks skipped), else plain text
};

// Indexes of the colour record the hex editor uses (the others are kept and read back unchanged).
enum HexColorIndex : int {
    HXC_BACK = 0,
    HXC_TEXT = 1,
    HXC_SELBACK = 2,        // also the bookmark mark
    HXC_SELTEXT = 3,
    HXC_CARETLINE = 8,      // the caret's line
    HXC_OFFSETBACK = 10,    // offset column and column header
    HXC_SEPARATOR = 11,
    HXC_OFFSETTEXT = 12,
    HXC_HEADERTEXT = 13,
    HXC_CHANGED = 18,       // bytes changed since the last reset
    HXC_SAVEDCHANGE = 19,
    HXC_COUNT = 20,
};

// Code of the hex editor's selection-change notification (WM_NOTIFY), rich edit's EN_SELCHANGE.
inline constexpr uint32_t HXN_SELCHANGE = 0x0702;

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

// ---- Hex editor records (32-bit layouts) ----
#pragma pack(push, 1)
// HXM_SETFONTS: the byte font and the offset column's font (0 keeps the one in use).
struct HexFonts {
    HFONT text;
    HFONT offsets;
};
// Filled by HXM_NEXTBOOKMARK and HXM_PREVBOOKMARK.
struct HexBookmark {
    HWND editor;
    int32_t line;
};
// The selection-change notification, sent after every change of caret, selection or bytes.
struct HexSelChange {
    NMHDR hdr;            // 0: the editor, its control id, HXN_SELCHANGE
    int32_t caret;        // 12: caret offset in bytes
    int32_t selStart;     // 16: selection start in bytes
    int32_t selEnd;       // 20: selection end in bytes (exclusive)
    int32_t line;         // 24: caret line, caret / 32
    int32_t column;       // 28: caret % 32
    int32_t nibble;       // 32: 1 when the caret stands on a byte's low digit
    int32_t pane;         // 36: 0 hexadecimal, 1 characters
    int32_t textChanged;  // 40: nonzero when the bytes changed since the last notification
    int32_t size;         // 44: bytes in the document
};
#pragma pack(pop)
#if !defined(_WIN64)
static_assert(sizeof(HexFonts) == 8);
static_assert(sizeof(HexBookmark) == 8);
static_assert(offsetof(HexSelChange, caret) == 12);
static_assert(offsetof(HexSelChange, line) == 24);
static_assert(offsetof(HexSelChange, textChanged) == 40);
static_assert(sizeof(HexSelChange) == 48);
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
