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
    EDM_SETKEYWORDS = 2024,   // wParam = group value (colour, bold bit 24, italic 25, inline asm 28, RC file 29),
                              // lParam = its blank-separated words ("^" before a word: only as spelt);
                              // 0 and 0 empty every list. Library-wide; answers 0
    EDM_SETFONTS = 2025,      // lParam = EditFonts*: code font, its italic form, line-number font (the
                              // caller keeps them alive while the editor uses them); answers 0
    EDM_SETCOLORS = 2027,     // lParam = EditColors*; answers 0
    EDM_GETCOLORS = 2028,     // lParam = EditColors* that receives the record; answers 0
    EDM_LINEMARK = 2029,      // wParam = line, lParam = mark (2: the active line); lParam 0 takes the line's
                              // mark off and scrolls the selection into view; answers 0
    EDM_SETLINESTATE = 2031,  // wParam = line, lParam = line state (EditLineState); answers 0
    EDM_GETLINESTATE = 2032,  // wParam = line: answers its state (0 for a line that does not exist)
    EDM_CLEARLINESTATE = 2033, // lParam = a state (0 taken as 3): every line with it gets state 0; answers 0
    EDM_MATCHPATTERN = 2038,  // wParam = line, lParam = a line pattern of the [Block] or [AutoFormat] tables:
                              // answers the offset where the statement matched (0 or more), or -1.
                              // (The hex editor's 2038 sets its split.)
    EDM_COLLAPSE = 2040,      // wParam = a block start line: hides the lines of its block up to its end line
                              // (state becomes 2); answers 1, or 0 when the line opens no closed block
    EDM_EXPAND = 2042,        // wParam = a collapsed block start: shows its lines again, except those of
                              // blocks collapsed inside it (state becomes 1); answers 1 or 0
    EDM_SHOWLINE = 2046,      // wParam = line: shows the line when hidden; answers 0
    EDM_ISHIDDEN = 2047,      // wParam = line: answers 1 while the line is folded away, else 0
    EDM_GETWORD = 2039,       // wParam = buffer size, lParam = buffer: receives the word at the caret (word
                              // characters of the library's table); answers its length. (The hex editor's
                              // 2039 answers its split.)
    EDM_NEXTLINESTATE = 2034, // wParam = line to search after (-1: from the top), lParam = line state: answers
                              // the next line below it with that state, or -1
    EDM_PREVLINESTATE = 2035, // the same upwards: the nearest line above wParam with that state, or -1
    EDM_FINDLINEID = 2036,    // wParam = a line id: answers the first line that carries it, or -1
    EDM_RESCAN = 2037,        // no arguments: the colouring and block marks of the whole text are worked out
                              // again (after a code file was loaded or lines were uncommented); answers 0
    EDM_COLLAPSEALL = 2041,   // collapses every block; the parent's answer to the "Collapse all" button
    EDM_EXPANDALL = 2043,     // expands every block; the parent's answer to the "Expand all" button
    EDM_SETAUTOINDENT = 2048, // lParam = nonzero: Enter indents the new line like the one it splits; answers 0
    EDM_SHOWCARET = 2056,     // no arguments: collapsed blocks that hide the caret's line open, and the caret
                              // is scrolled into view; answers 0
    EDM_SETTABS = 2049,       // wParam = tab size 1-20, lParam = nonzero: a typed Tab inserts blanks up to
                              // the next tab stop; answers 0
    EDM_SUBCLASSTEXT = 2053,  // lParam = a window procedure that is put in front of the inner text
                              // window(s); answers the procedure it replaced (the same for every editor)
    EDM_SETSPLIT = 2054,      // wParam = height of the upper view in thousandths of the editor's, 0 = one
                              // view; answers 0
    EDM_GETSPLIT = 2055,      // answers the split (0 = one view)
    EDM_REPAINT = 2057,       // repaints the text and its margin; wParam and lParam as the callers pass them
    EDM_REPAINTLINE = 2060,   // repaints after a line was changed by the program; answers 0
    EDM_NOCOMPLETION = 2067,  // answers nonzero while code completion makes no sense (block selection mode,
                              // or a column selection stands)
    EDM_SETCHARCLASS = 2064,  // wParam = character, lParam = its class (1 word, 2 and 7 operator, 4 line
                              // comment) in the library's table (GetCharTabPtr); library-wide; answers 0
    EDM_SETCOMMENTBLOCK = 2065, // wParam = the text that opens a block comment, lParam = the one that closes
                              // it ("/'" and "'/"); library-wide; answers 0
    EDM_SETTEXTKIND = 2066,   // lParam = 2 for a resource script edited as text (C comments, the "RC file"
                              // groups), 15 for other text (no colouring); not sent to code editors; answers 0
    EDM_TEXTKINDAT = 2070,    // wParam = character position: answers the kind of text there (EditTextKind)
    EDM_SETSEPARATOR = 2072,  // wParam = line, lParam = 2: a separator line is drawn above it, 0: none; answers 0
    EDM_TESTBLOCKROW = 2073,  // wParam = line, lParam = EditBlockDef*: answers 1 when the line lies inside a
                              // block of that row (below a line matching its start, with no end between)
    EDM_SETLINEID = 2068,     // wParam = line, lParam = line id (moves with its line); answers 0
    EDM_GETLINEID = 2069,     // wParam = line: answers its line id (0 when never set)
    EDM_TRIMLINE = 2074,      // wParam = line: removes its trailing blanks (undoable); answers how many
    EDM_GETMODE = 2079,       // answers the mode flags (EditMode)
    EDM_SETBLOCKDEF = 2085,   // lParam = EditBlockDef*: the row is copied and appended to the library's block
                              // table (lParam 0 empties it); library-wide; answers 0
    EDM_BLOCKEND = 2090,      // wParam = line: answers the end line of the block that starts there (blocks of
                              // the same row nest), or -1 when the line opens none or it is never closed
    EDM_MARKCLAIMED = 2094,   // wParam = line, lParam = 1/0: marks the line as claimed by a flag-64 row; answers 0
    EDM_MARKCLAIMED2 = 2096,  // the same for a flag-128 row
    EDM_SETMODE = 2080,       // wParam = the mode flags; only kModeBlock is taken (Shift with the cursor keys
                              // and dragging select columns while it is set); answers 0
    EDM_BLOCKINSERT = 2083,   // lParam = text: inserted at the selection start's column on every line of the
                              // selection (short lines padded with blanks), at a column selection's left
                              // column; one undo step; answers 0
    EDM_CONVERTSEL = 2086,    // wParam = 0: leading blanks of the selected lines to spaces, 1: to tabs (by the
                              // tab size) ("Indent to Spaces", "Indent to Tabs"); 2: the keywords of the
                              // selection to upper case, 3: to lower case ("Uppercase", "Lowercase"): words
                              // of the keyword groups (2024) outside strings and comments, names left as
                              // written, words listed with "^" keep their spelling; in a plain text
                              // editor (kEditStylePlainText) every letter. The caret line without a
                              // selection; a column selection converts its rectangle. One undo step;
                              // answers 0
    EDM_MATCHBRACKETS = 2087, // lParam = bracket set "({[,)}],_" (openers, comma, closers; "" for none) is
                              // kept library-wide; wParam 0 and lParam 0: the pair at the caret is matched
                              // and drawn
    EDM_REPLACEWORD = 2089,   // wParam = a position in a word, lParam = text of the same word in another
                              // letter case: replaces the word, the selection kept; answers 0
    EDM_WORDBEFORE = 2093,    // wParam = position, lParam = buffer of 256: receives the word that ends there
                              // (or one character before); answers the word's start, or -1
    EDM_UNDOGROUP = 2084,     // wParam = 1 opens a group of changes that undo takes back as one step, 0
                              // closes it (groups nest); answers 0
    EDM_SETTABLOCK = 2091,    // wParam = 1 locks the document's tab (the "Lock/Unlock Tab" button shows it
                              // pressed), 0 unlocks it; answers 0. The hex editor answers it alike
    EDM_GETTABLOCK = 2092,    // answers 1 while the tab is locked, else 0
    EDM_SETERRORID = 2102,    // wParam = line, lParam = error id, 0 removes the error mark; answers 0
    EDM_GETERRORID = 2103,    // wParam = line: answers its error id, 0 for none
    EDM_NEXTERRORLINE = 2104, // wParam = line to search after (-1: from the top): answers the next line below it
                              // with an error mark, or -1
    EDM_SETSELBARWIDTH = 2107, // wParam = width in pixels (8 to 64) of the selection bar, the margin's column
                               // where the line marks are drawn, besides the line numbers (the program
                               // sends 14, room for a mark and a gap); answers 0
    EDM_GETUNICODE = 2108,    // answers 1 when the text is loaded and saved as UTF-16 LE, else 0
    EDM_SETUNICODE = 2109,    // wParam = the new Unicode flag; answers 0
    EDM_RESETCHANGES = 2110,  // wParam = 0: no line counts as changed; 1: the changed lines show as saved;
                              // answers 0 (HXM_RESETCHANGES for the hex editor)
    EDM_SETBUTTONTIP = 2111,  // wParam = button 1-6 (EditButtonTip), lParam = its tool tip text; answers 0
    EDM_SETACTIVELINE = 2112, // lParam = nonzero: the caret line gets the active-line colour; answers 0
    EDM_STATEMENTSTART = 2115, // wParam = line: answers the first line of the statement it belongs to (lines
                              // before it that end with " _" continue onto it)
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
// Column selection: Alt+drag, Alt+Shift with the cursor keys (Home, End, Page Up and Page Down
// included), and in block mode (EDM_SETMODE kModeBlock) Shift with them and any drag, select a
// rectangle of display columns (tabs expanded), which may reach past the line ends. Typing, pasting,
// deleting, WM_CLEAR and EM_REPLACESEL act on each of its lines, one undo step each; in overwrite mode
// a character typed over a rectangle of no width takes the place of the one at its column. A tab that
// an edge of the rectangle cuts stands for its blanks: an edit turns it into them first (in the same
// step), and the rectangle's text holds those inside. WM_COPY puts its lines joined by CR LF on the
// clipboard, EM_STREAMOUT with SFF_SELECTION writes the same text, and so does EM_GETSELTEXT, except
// that it gives cut tabs whole when their blanks would make it longer than the range EM_EXGETSEL
// answers; pasting such a copy at a caret lays it out as a rectangle again. EM_EXGETSEL and EM_GETSEL
// answer the range from its top left to its bottom right character, as does the selection-change
// notification. Escape, a plain click or setting the selection by message ends it.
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

// The kinds of text that EDM_TEXTKINDAT answers.
enum EditTextKind : int {
    kTextCode = 0,
    kTextComment = 1,  // a line or block comment
    kTextString = 3,
};

// A row of the block table (EDM_SETBLOCKDEF, EDM_TESTBLOCKROW): texts may be 0 for empty.
#pragma pack(push, 4)
struct EditBlockDef {
    const char* start;    // the start pattern
    const char* end;      // end texts, alternatives separated by "|"
    const char* middle1;
    const char* middle2;
    uint32_t flags;       // 2: separator line above the start; 64, 128: claiming rows
};
#pragma pack(pop)
static_assert(sizeof(void*) != 4 || sizeof(EditBlockDef) == 20);

// Line states (EDM_SETLINESTATE), each drawn as its mark in the left margin.
enum EditLineState : uint8_t {
    kLineBlockOpen = 1,       // start of an expanded block
    kLineBlockCollapsed = 2,  // start of a collapsed block
    kLineBookmark = 3,        // bookmark or found line
    kLineFoundAgain = 4,      // a find log's repeated hit
    kLineFileHeader = 5,      // a find log's file header
    kLineWarning = 6,
    kLineError = 7,
    kLineInfo = 8,            // a command line or an information line of the output
};
// Window style bits of a code editor, read whenever they matter (the program may change them later).
// Comments drawn on their own background colour.
inline constexpr uint32_t kEditStyleHighlightComments = 0x4000;
// The editor of a document, as the program makes them (any of the three bits): it shows the six
// buttons at its bottom left. Without them (the program's panes) no buttons show: their folding,
// split and tab lock would act on the program's current document, not on the pane.
inline constexpr uint32_t kEditStyleDocument = 0xB000;
// A plain text file: no colouring of keywords, strings, comments or numbers, whatever EDM_SETTEXTKIND
// said, and EDM_CONVERTSEL changes the case of every letter, since such a file has no keywords.
inline constexpr uint32_t kEditStylePlainText = 0x20;
// A file the program writes itself (the project's resource-name export, written again on every save
// of the resources): the user cannot type into it, as edits would be overwritten without a word.
// The program's own messages (WM_SETTEXT, EM_STREAMIN, EM_REPLACESEL) still change it.
inline constexpr uint32_t kEditStyleGenerated = 0x100;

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
    HXM_GETMODE = 2079,         // answers the code editors' mode flags: kModeOverwrite while typing
                                // writes over bytes (the Insert key switches), else 0
    HXM_GETUNICODE = 2108,      // answers 0: bytes are saved as they stand
    HXM_SETUNICODE = 2109,      // ignored
    HXM_RESETCHANGES = 2110,    // wParam 0: every byte counts as unchanged; 1: the changes so far show as saved
};

// The bytes of one hex editor line, on which its line numbers (bookmarks, the notification's line) count.
inline constexpr int kHexBytesPerLine = 32;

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

// ==== Pane, popup and resource editor classes ========================================================
// The property pane, file browser, grid, completion list and code tip each number their own messages
// from 1024 (WM_USER) up, so one number means different things for different classes: every class has
// an enum of its own, and a message is only ever sent to the class whose enum names it. Where a message
// carries one argument, a count, index, flag or owner travels in wParam and an address or colour in
// lParam. Texts are ANSI and zero-terminated; colours are Windows colours 0x00BBGGRR. Texts a control
// answers belong to the control and stay valid until its contents change; texts handed to a control
// are copied by it, so the caller's buffers may go at once.
// Where a message is marked "as ... uses it", the program relies on no more than that use: the control
// must accept the arguments shown and may give the message any sound meaning of its own.

// ---- Property pane (kClassProperty): the outline of the user's code and the API entries --------------
// The pane parses the texts handed to it by a language description that it receives once at start
// (categories, lexical record, ignore words, definition records), keeps every entry with its owner and
// lines, and answers queries on them. An owner is a project file number (1 to 255, 1001 to 1255) or,
// without a project, an editor window. An entry's text is a run of zero-terminated fields, the name
// first; for procedures, constructors, destructors, properties and operators the parameter list, the
// return type and the local variables follow, for variables the type. Lines count from 0, as
// EM_LINEINDEX takes them.
enum PropertyMessage : uint32_t {
    PRM_SHOWCATEGORY = 1024,    // wParam = category code (368 for "Functions"): the category the list shows
    PRM_ADDCATEGORY = 1025,     // wParam = category code: type letter in the low byte, group number in the
                                // high byte; lParam = its display name
    PRM_LOADAPIFILE = 1026,     // wParam = API category code (letter in the low byte), lParam = full path of an
                                // .api file whose lines become entries of that category
    PRM_SETLEXICAL = 1027,      // lParam = PropertyLexical*
    PRM_ADDIGNOREWORD = 1028,   // wParam = group, lParam = the word
    PRM_ADDDEFINITION = 1029,   // lParam = PropertyDefinition*
    PRM_PARSE = 1030,           // wParam = owner, lParam = the owner's whole text: its entries are added
    PRM_SETCHARTABLE = 1031,    // lParam = the 256-byte character class table of GetCharTabPtr
    PRM_DROPOWNER = 1032,       // wParam = owner whose entries go; 0 removes the entries of every owner
    PRM_REFRESH = 1033,         // redraws the list from the entries
    PRM_SHOWOWNER = 1034,       // wParam = owner: only its entries show; 0: the entries of all owners
    PRM_GETVIEWMODE = 1035,     // answers 1 while only one owner's entries show ("Current file"), else 0
    PRM_FINISHSETUP = 1036,     // wParam = 2, the last message of the start-up description; as that use
                                // gives it
    PRM_FINDFIRST = 1037,       // wParam = category letters (a text such as "pdcs"), lParam = a name, or ""
                                // for every entry: answers the text of the first matching entry, or 0; it
                                // becomes the current entry. Callers that need an exact name compare it
                                // themselves while stepping with PRM_FINDNEXT
    PRM_FINDNEXT = 1038,        // arguments as PRM_FINDFIRST: answers the next matching entry's text, or 0
    PRM_GETFOUNDTYPE = 1039,    // answers the category letter of the entry last answered
    PRM_SETSEARCHWORD = 1040,   // wParam = column, lParam = line text: the word that ends at the column
                                // becomes the search word; PRM_FINDFIRST and PRM_FINDNEXT then answer the
                                // entries that begin with it (completion lists)
    PRM_FINDCALL = 1041,        // wParam = 3 (mode), lParam = PropertyCallQuery*: finds the call that encloses
                                // the end of the line text and fills the record; answers nonzero when found
    PRM_SETBACKCOLOR = 1042,    // lParam = background colour
    PRM_SETTEXTCOLOR = 1044,    // lParam = text colour
    PRM_FINDCONTAINING = 1046,  // lParam = PropertyLineQuery*: answers the text of the entry of those
                                // categories and that owner whose lines hold the line, or 0
    PRM_RESOLVETYPE1 = 1047,    // 1047, 1048, 1052 and 1058 resolve the type of a name in an expression,
    PRM_RESOLVETYPE2 = 1048,    // as the member list uses them
    PRM_SEARCHTEXT = 1049,      // lParam = PropertyTextSearch*: answers the address of the next match at or
                                // after the record's position in the text, or 0
    PRM_GETFOUNDOWNER = 1050,   // answers the owner of the entry last found
    PRM_GETFOUNDLINE = 1051,    // answers the (first) line of the entry last found
    PRM_RESOLVETYPE3 = 1052,    // see PRM_RESOLVETYPE1
    PRM_GETFOUNDENDLINE = 1053, // answers the last line of the current entry (a procedure's closing line)
    PRM_SETPARAMCOLOR = 1055,   // lParam = colour of the parameters in the list
    PRM_CLEARAPI = 1057,        // removes every API entry; the entries of the user's code stay
    PRM_RESOLVETYPE4 = 1058,    // see PRM_RESOLVETYPE1
    PRM_GETSELINDEX = 1059,     // answers the index of the selected list entry, -1 when none is selected
    PRM_GETSELTEXT = 1060,      // wParam = buffer size in bytes (callers pass it: 0 writes nothing), lParam =
                                // buffer: receives the selected entry's text as the list shows it, cut to
                                // fit with its zero; answers nonzero when an entry is selected
    PRM_BUILDCASETABLE = 1061,  // 1061 builds and 1062 searches a table of correctly cased names of the
    PRM_FINDCASE = 1062,        // categories the case conversion takes, as the Case Convert command uses them
    PRM_MESSAGEARGS = 1063,     // the message-argument table: handed over once at start, then asked for the
                                // message names that fit an argument, as completion of message names uses it
    PRM_PREPAREPANE = 1064,     // wParam = 8, sent once before the button tips; as the pane's creation uses it
    PRM_SETBUTTONTIP = 1065,    // wParam = button number (PropertyButton), lParam = its tool tip text
    PRM_PREPARETEXT = 1066,     // wParam = 1, lParam = a whole file's text: changes it in place so that
                                // PRM_SEARCHTEXT skips what a search must not find; every run of characters
                                // between double quotes survives unchanged
};

// The pane's own buttons (PRM_SETBUTTONTIP and the code PRN_BUTTON notification).
enum PropertyButton : int32_t {
    kPropertyButtonCurrentFile = 1,
    kPropertyButtonOpenFiles = 2,
    kPropertyButtonRefresh = 5,
};

// Codes of the pane's WM_NOTIFY to its parent.
enum PropertyNotifyCode : uint32_t {
    PRN_BUTTON = 0,     // PropertyButtonNotify: one of the pane's buttons was pressed
    PRN_SELCHANGE = 1,  // NMHDR: the selected entry changed
    PRN_GOTO = 2,       // PropertyGotoNotify: an entry was double-clicked
};
// The id of the pane's inner list: WM_COMMAND to the pane with this id and notification code 2
// (a double click) acts as a double click on the selected entry and ends in PRN_GOTO.
inline constexpr int kPropertyListId = 1003;

#pragma pack(push, 1)
// PRM_SETLEXICAL: five zero-padded texts.
struct PropertyLexical {
    char blockCommentStart[16];  // 0
    char blockCommentEnd[16];    // 16
    char lineComment[16];        // 32
    char stringDelimiter[16];    // 48
    char lineContinuation[16];   // 64
};
// PRM_ADDDEFINITION: one block or declaration keyword pattern, 36 bytes.
struct PropertyDefinition {
    uint8_t kind;    // 0: 3 or 4 opens a block or declares (one word), 5 closes (two words), 6 closes
                     //    (one word)
    uint8_t id;      // 1: pairs a block's opening record with its closing one
    char letter;     // 2: the category letter of what it defines
    char words[33];  // 3: one or two words, each a length byte and that many characters; zero after them
};
// PRM_FINDCONTAINING.
struct PropertyLineQuery {
    int32_t line;             // the line
    uintptr_t owner;          // its owner
    const char* categories;   // category letters, e.g. "p"
};
// PRM_SEARCHTEXT. The text is one whole file in memory; a further occurrence is found by searching
// again from one character after the answered address.
struct PropertyTextSearch {
    const char* position;        // 0: where in the text the search starts
    const char* findText;        // 4
    const uint8_t* charTable;    // 8: the character class table of GetCharTabPtr (whole-word tests)
    uint32_t flags;              // 12: PropertySearchFlags
};
// PRM_FINDCALL. The caller fills the first two fields; the pane fills the others.
struct PropertyCallQuery {
    const char* categories;   // 0: category letters of the calls wanted, e.g. "Pp" or "Ppt"
    const char* lineText;     // 4: the caret line up to the caret
    const char* name;         // 8: the call's name
    int32_t argument;         // 12: index of the argument under the caret, from 0
    int32_t overloadCount;    // 16
    const char* overloads;    // 20: two zero-terminated texts per overload, one overload after the other;
                              //     the first of each pair is its parameter list
};
#pragma pack(pop)
static_assert(sizeof(PropertyLexical) == 80);
static_assert(sizeof(PropertyDefinition) == 36);
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(PropertyLineQuery) == 12);
static_assert(offsetof(PropertyLineQuery, categories) == 8);
static_assert(offsetof(PropertyTextSearch, flags) == 12);
static_assert(sizeof(PropertyTextSearch) == 16);
static_assert(offsetof(PropertyCallQuery, overloads) == 20);
static_assert(sizeof(PropertyCallQuery) == 24);
#endif

// PropertyTextSearch flags: the bits of the find dialog's flags.
enum PropertySearchFlags : uint32_t {
    PRS_DOWN = 1,       // set in every search the program makes
    PRS_WHOLEWORD = 2,  // a match must stand as a whole word by the character class table
    PRS_MATCHCASE = 4,  // letter case counts
};

// ---- File browser (kClassFileBrowser): the folder tree pane ---------------------------------------
enum FileBrowserMessage : uint32_t {
    FBM_SETROOT = 1025,       // lParam = the root folder
    FBM_SETFILTER = 1027,     // lParam = the extensions shown, each with its dot and a dot after all of
                              // them (".bas.bi.rc.txt.fbp.")
    FBM_SETUP = 1029,         // wParam = 1, lParam = 1, sent once after the filter; as the pane's creation
                              // uses it
    FBM_SETBACKCOLOR = 1033,  // lParam = background colour
    FBM_SETTEXTCOLOR = 1035,  // lParam = text colour
    FBM_SETBUTTONTIP = 1038,  // wParam = button number (1 "Up One Level", 2 "File Filter"), lParam = its tip
};
// Code of the browser's WM_NOTIFY (FileBrowserNotify): the user chose a file to open.
inline constexpr uint32_t FBN_OPENFILE = 2;

// ---- Grid (kClassGrid): the editable tables of the dialog editor's option pages --------------------
// Rows and columns count from 0. A row's values, as GRM_ADDROW takes them, are one 32-bit value per
// column: the address of the text for a text column, the number itself for a number column.
enum GridMessage : uint32_t {
    GRM_ADDCOLUMN = 1025,    // lParam = GridColumn*: appends a column
    GRM_ADDROW = 1026,       // lParam = the row's values, or 0 for an empty row: appends it; answers the
                             // new row's index
    GRM_DELETEROW = 1028,    // wParam = row
    GRM_GETCURROW = 1032,    // answers the current row
    GRM_SETCURROW = 1033,    // wParam = row: makes it the current row
    GRM_GETCURSEL = 1036,    // answers the current row, as the pages' Delete buttons ask it
    GRM_GETROWCOUNT = 1039,  // answers the number of rows
    GRM_GETCELL = 1040,      // wParam = row * 65536 + column, lParam = buffer: a text cell copies its text
                             // (at most the column's maximum length and a zero), a number cell stores its
                             // value as a 32-bit integer
    GRM_ENDEDIT = 1051,      // ends an edit in progress in the current row and keeps what was typed
    GRM_COLUMNREPLY = 1059,  // wParam = a column, lParam = 2: how the custom-control and custom-style pages
                             // answer GRN_COLUMN with the record's column; as those pages use it
};
// Column kinds (GridColumn::kind).
enum GridColumnKind : int32_t {
    GRC_TEXT = 0,
    GRC_NUMBER = 1,
    GRC_BROWSE = 10,  // text with a browse button (GRN_BROWSE)
};
// Codes of the grid's WM_NOTIFY (GridNotify).
enum GridNotifyCode : uint32_t {
    GRN_COLUMN = 1,      // carries a column; the custom-control and custom-style pages answer with
                         // GRM_COLUMNREPLY
    GRN_BROWSE = 2,      // a cell's browse button: text is the cell's text, which the handler may replace;
                         // it sets flag to 1 when the user cancelled the file dialog
    GRN_ROWCHANGED = 6,  // the current row changed to row
    GRN_BEFOREEDIT = 7,  // an edit of (row, column) is about to start; setting flag to 1 refuses it
};

#pragma pack(push, 1)
// GRM_ADDCOLUMN.
struct GridColumn {
    int32_t width;        // 0: pixels
    const char* header;   // 4
    int32_t align1;       // 8: the two alignment values, as the pages pass them
    int32_t align2;       // 12
    int32_t kind;         // 16: GridColumnKind
    int32_t maxLength;    // 20: characters a cell takes at most
};
#pragma pack(pop)
#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(GridColumn, kind) == 16);
static_assert(sizeof(GridColumn) == 24);
#endif

// ---- Completion list (kClassCodeComplete): the popup of names offered while typing ----------------
enum CompletionMessage : uint32_t {
    CLM_ADDITEM = 1024,         // WM_USER: wParam = image (CompletionImage), lParam = the item's text
    CLM_GETITEMTEXT = 1026,     // wParam = item index: answers the item's text
    CLM_GETCOUNT = 1027,        // answers the number of items
    CLM_CLEAR = 1028,           // removes every item
    CLM_ENDFILL = 1029,         // sent when the list is filled, after CLM_SETFILLMODE; as filling uses it
    CLM_GETSELINDEX = 1030,     // answers the index of the selected item
    CLM_SETFILLMODE = 1036,     // lParam = 1 after filling, 0 after filling an include or library file list;
                                // as filling uses it
    CLM_SETCOLORS = 1038,       // lParam = CompletionColors*
    CLM_ADDMATCHING = 1039,     // lParam = CompletionMatch*: adds the items of a comma-separated list that
                                // match the word before the caret in the line text
    CLM_GETWIDESTWIDTH = 1040,  // answers the width in pixels that the widest item needs
};
// Images of the list's items.
enum CompletionImage : int32_t {
    kImageOther = 0,          // API calls, namespaces and anything else
    kImageProcedure = 1,
    kImageApiWord = 2,
    kImageConstant = 3,       // also the user's enums in a namespace's member list
    kImageApiStruct = 4,
    kImageType = 5,
    kImageIncludeFile = 6,    // a file of the include folder, or a library name
    kImageProjectFile = 7,    // a file of the project folder
    kImageParameter = 8,
    kImageLocal = 9,
    kImageApiType = 10,
    kImageVariable = 14,      // also enums
    kImageMember = 15,
};
// The low style bit both popups are created with (with WS_POPUP); its meaning is the controls' own.
inline constexpr uint32_t kPopupOwnStyle = 0x0001;

#pragma pack(push, 1)
struct CompletionColors {
    uint32_t back;  // 0
    uint32_t text;  // 4
};
// CLM_ADDMATCHING.
struct CompletionMatch {
    const char* list;       // 0: the comma-separated items
    const char* lineText;   // 4: the caret line up to the caret
    int32_t mode;           // 8: 2, as the constant lists pass it
};
#pragma pack(pop)
static_assert(sizeof(CompletionColors) == 8);
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(CompletionMatch) == 12);
#endif

// ---- Code tip (kClassToolTip): the popup that shows a call's parameters ---------------------------
enum CodeTipMessage : uint32_t {
    CTM_SETTIP = 1024,        // WM_USER: lParam = CodeTip*: takes the tip's content and sizes the window to
                              // it (the caller places and shows it); answers the x offset in pixels of the
                              // highlighted parameter from the tip's left edge
    CTM_SETCOLORS = 1026,     // lParam = CodeTipColors*
    CTM_GETFUNCTION = 1027,   // answers the name of the function the tip shows
    CTM_GETHIGHLIGHT = 1029,  // answers the text of the highlighted parameter
};
#pragma pack(push, 1)
struct CodeTipColors {
    uint32_t back;       // 0
    uint32_t text;       // 4
    uint32_t api;        // 8
    uint32_t highlight;  // 12: the parameter under the caret
};
// CTM_SETTIP.
struct CodeTip {
    const char* name;          // 0: the call's name
    const char* params;        // 4: the overload's parameter list
    const char* detail;        // 8: the overload's second text
    int32_t argument;          // 12: the argument under the caret, from 0 (highlighted)
    int32_t overload;          // 16: the overload shown, from 0
    int32_t overloadCount;     // 20
    const char* description;   // 24: or ""
};
#pragma pack(pop)
static_assert(sizeof(CodeTipColors) == 16);
#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(CodeTip, argument) == 12);
static_assert(sizeof(CodeTip) == 28);
#endif

// ---- Resource editor (kClassResource): the visual editor of resource scripts ----------------------
// It lives as control 1301 of the program's host dialog, which turns the edit messages it receives
// into these. It reports NM_CLICK and NM_DBLCLK to that dialog by WM_NOTIFY; the record starts with an
// NMHDR, the rest is the control's own.
enum ResourceMessage : uint32_t {
    RSM_DELETE = 3026,             // deletes the selected controls (the host's WM_CLEAR)
    RSM_CANUNDO = 3027,            // answers nonzero when there is something to undo
    RSM_UNDO = 3028,
    RSM_CUT = 3029,
    RSM_COPY = 3030,
    RSM_CANPASTE = 3031,           // answers nonzero when the clipboard holds something to paste
    RSM_PASTE = 3032,
    RSM_GETLOCK = 3033,            // answers nonzero while the controls are locked
    RSM_SETLOCK = 3034,            // lParam = nonzero locks the controls, 0 unlocks them
    RSM_QUERYSENDTOBACK = 3035,    // answers 0 when "Send to Back" can act on the selection
    RSM_SENDTOBACK = 3036,
    RSM_QUERYBRINGTOFRONT = 3037,  // answers 0 when "Bring to Front" can act on the selection
    RSM_BRINGTOFRONT = 3038,
    RSM_GETSELECTION = 3039,       // answers 0 when no control is selected, else nonzero; the align, same
                                   // size and renumber commands apply only when it answers 2
    RSM_ALIGN = 3040,              // lParam = ResourceAlign: aligns, sizes or centres the selected controls
    RSM_SETSTATUSBAR = 3045,       // wParam = the status bar window, where sizes and positions show
    RSM_SETGRID = 3046,            // wParam = grid y * 65536 + grid x (2 to 20 each), lParam = grid as lines
                                   // (0 or 1) * 2^24 + grid colour
    RSM_LOADCUSTOMCONTROL = 3047,  // lParam = a custom control: DLL file name, optionally a comma and a style
                                   // mask text; answers the loaded DLL's module handle, or 0
    RSM_SETCOLORS = 3049,          // lParam = ResourceColors*
    RSM_PREVIEW = 3050,            // "Preview Dialog"
    RSM_SETTABINDEX = 3051,        // "Set Tabindex"
    RSM_RENUMBERIDS = 3053,        // "Auto Renumber ID's"
    RSM_GETPANESIZES = 3057,       // lParam = ResourcePaneSizes* that receives the control's pane sizes
    RSM_SETPANESIZES = 3058,       // lParam = ResourcePaneSizes*: the pane sizes to use
    RSM_CANREDO = 3061,            // answers nonzero when there is something to redo
    RSM_REDO = 3062,
    RSM_CLEARCUSTOMSTYLES = 3064,  // forgets every custom style (before they are sent again)
    RSM_ADDCUSTOMSTYLE = 3065,     // lParam = ResourceCustomStyle*
    RSM_LOADSCRIPT = 5025,         // wParam = the script's path, lParam = its whole text: the control takes
                                   // a copy and shows it; the caller frees its own block
    RSM_CLEAR = 5026,              // forgets the script (when its tab closes)
    RSM_GETSCRIPT = 5027,          // wParam = buffer size in bytes, 0 for 262144; lParam = buffer: receives
                                   // the script text, as much as fits with its zero; answers the text's full
                                   // length: an answer of the buffer size or more means it was cut, and the
                                   // caller must ask again with a buffer of answer + 1 bytes before saving
    RSM_GETMODIFY = 5028,          // answers nonzero when the script changed since it was loaded or saved
    RSM_SETMODIFY = 5029,          // wParam = the new modified flag (0: saved)
    RSM_ADDITEM = 5031,            // wParam = ResourceItem, lParam = 1: the Resource menu's add and edit items
    RSM_REMOVE = 5032,             // removes the selected resource
    RSM_UNDOREMOVE = 5034,         // brings the last removed resource back
    RSM_SHOWNAMES = 5036,          // lParam = the output pane (a code editor): "Names"
    RSM_SETEXPORT = 5037,          // wParam = output (ResourceExportOutput) * 65536 + format
                                   // (ResourceExportFormat), lParam = default export file name
    RSM_EXPORTNAMES = 5038,        // lParam = the output pane, where the names go with kExportToOutput:
                                   // exports the names as RSM_SETEXPORT set it
    RSM_HASSCRIPT = 5042,          // answers nonzero when a script is loaded
    RSM_SETRESOURCETYPE = 5047,    // wParam = type index 0 to 31, lParam = ResourceType*
    RSM_GETBUILTINTYPE = 5048,     // wParam = type index 0 to 10: answers the address of the control's
                                   // built-in ResourceType record of that index, 0 for other indexes
    RSM_GETCURRENTWINDOW = 5050,   // answers the window of the control that is current (kept for add-ins)
    RSM_INCREMENTVERSION = 5051,   // increments the version in the loaded script's version resource
    RSM_SETKEYWORDCOLOR = 5052,    // wParam = lParam = the colour value of the resource keywords' group, with
                                   // its style bits
};

// RSM_ALIGN's lParam.
enum ResourceAlign : int32_t {
    kResAlignLeft = 1,
    kResAlignCenter = 2,
    kResAlignRight = 3,
    kResAlignTop = 4,
    kResAlignMiddle = 5,
    kResAlignBottom = 6,
    kResSameWidth = 7,
    kResSameHeight = 8,
    kResSameSize = 9,
    kResCenterVertical = 10,
    kResCenterHorizontal = 11,
};

// RSM_ADDITEM's wParam. A custom resource type of index i (11 to 31) is added with i + 21.
enum ResourceItem : int32_t {
    kResItemIncludes = 2,
    kResItemResources = 3,
    kResItemDialog = 4,
    kResItemMenu = 5,
    kResItemAccelerators = 6,
    kResItemVersion = 7,
    kResItemStringTable = 8,
    kResItemLanguage = 9,
    kResItemManifest = 10,
    kResItemRcData = 11,
    kResItemCustomFirst = 32,  // type index 11
};

enum ResourceExportFormat : int32_t {
    kExportAsmEqu = 0,
    kExportCDefine = 1,
    kExportHla = 2,
    kExportPureBasic = 3,
};
enum ResourceExportOutput : int32_t {
    kExportToFile = 0,
    kExportToClipboard = 1,
    kExportToOutput = 2,
};

// The control's window style, low byte: its options. The program keeps the other style bits.
enum ResourceStyle : uint32_t {
    RSS_SHOWGRID = 0x01,
    RSS_SNAPTOGRID = 0x02,
    RSS_SHOWSIZEPOS = 0x04,
    RSS_STYLESHEX = 0x08,
    RSS_SIZETOFONT = 0x10,     // size the dialog to its font
    RSS_GRIDVALUE10 = 0x20,    // the settings' tenth grid value, which no dialog control sets
    RSS_SIMPLEPROPERTY = 0x40,
    RSS_DEFINESTATIC = 0x80,   // define IDC_STATIC
    RSS_OPTIONMASK = 0xFF,
};

#pragma pack(push, 1)
// RSM_SETCOLORS.
struct ResourceColors {
    uint32_t back;  // 0
    uint32_t text;  // 4
};
// RSM_GETPANESIZES and RSM_SETPANESIZES: the six sizes of the control's own panes, kept in the
// settings as the control gives them.
struct ResourcePaneSizes {
    int32_t size[6];
};
// RSM_ADDCUSTOMSTYLE.
struct ResourceCustomStyle {
    char name[64];   // 0
    uint32_t value;  // 64
    uint32_t mask;   // 68: a style stored without a mask comes with its value here
};
// RSM_SETRESOURCETYPE, and the control's built-in records that RSM_GETBUILTINTYPE answers.
struct ResourceType {
    char name[32];     // 0
    uint32_t value;    // 32
    char filter[64];   // 36: file filter text
    char editor[128];  // 100: command of the outside editor
};
#pragma pack(pop)
static_assert(sizeof(ResourceColors) == 8);
static_assert(sizeof(ResourcePaneSizes) == 24);
static_assert(offsetof(ResourceCustomStyle, value) == 64);
static_assert(sizeof(ResourceCustomStyle) == 72);
static_assert(offsetof(ResourceType, value) == 32);
static_assert(offsetof(ResourceType, filter) == 36);
static_assert(offsetof(ResourceType, editor) == 100);
static_assert(sizeof(ResourceType) == 228);

#if defined(_WIN32)
// ---- Notification records of the pane classes (32-bit layouts) ----
#pragma pack(push, 1)
// PRN_BUTTON.
struct PropertyButtonNotify {
    NMHDR hdr;       // 0
    int32_t button;  // 12: PropertyButton
};
// PRN_GOTO: the double-clicked entry.
struct PropertyGotoNotify {
    NMHDR hdr;        // 0
    uintptr_t owner;  // 12
    int32_t line;     // 16: its line
};
// FBN_OPENFILE.
struct FileBrowserNotify {
    NMHDR hdr;         // 0
    const char* path;  // 12: full path of the chosen file
};
// The grid's notifications (GridNotifyCode); each fills the fields its code names.
struct GridNotify {
    NMHDR hdr;        // 0
    int32_t column;   // 12
    int32_t row;      // 16
    char* text;       // 20: GRN_BROWSE: the cell's text, room for the column's maximum length and a zero
    int32_t flag;     // 24: set by the handler, see GridNotifyCode
};
#pragma pack(pop)
#if !defined(_WIN64)
static_assert(offsetof(PropertyButtonNotify, button) == 12);
static_assert(offsetof(PropertyGotoNotify, owner) == 12);
static_assert(offsetof(PropertyGotoNotify, line) == 16);
static_assert(sizeof(FileBrowserNotify) == 16);
static_assert(offsetof(GridNotify, text) == 20);
static_assert(sizeof(GridNotify) == 28);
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
