// The hex editor's messages as the program sends them: selection in digit positions, lines of 32
// bytes, find and replace of the hex find dialog, modify flag and undo, bookmarks, split view,
// colours, fonts, clipboard, and the selection-change record.
#include "controls/hexedit/hexedit_fixture.h"

namespace corvane::controls::hextest {
namespace {

// Drives the hex editor control through its window messages and compares the answers, the
// selection and the bytes streamed back out. Each test gets a fresh editor from HexEditTest in a
// host window shared by the suite. Positions in messages count hex digits, so byte n is at 2n,
// while the notification record speaks in bytes. SendMessage calls finish before the next line
// runs; Key and Type post their input and pump it. Range turns a selection into text, so that a
// mismatch prints both ends.
std::string Range(const CHARRANGE& r) { return std::to_string(r.cpMin) + ".." + std::to_string(r.cpMax); }

TEST_F(HexEditTest, SelectionTravelsInDigitPositions) {
    Load(std::string(100, 'a'));
    struct Case { LONG from, to, wantFrom, wantTo; };
    // An empty selection keeps an odd place, so 11 stays 11, but 3..8 starts inside byte 1 and
    // becomes 2..8. Reversed ends are read back in order, -1 as the second end stands for the end
    // of the data, and places past it are cut to 200, two digits for each of the 100 bytes.
    const Case cases[] = {
        {0, 0, 0, 0},     {10, 10, 10, 10},  {11, 11, 11, 11},  // the low digit of byte 5
        {4, 10, 4, 10},   {10, 4, 4, 10},    {3, 8, 2, 8},      // odd ends widen to whole bytes
        {0, -1, 0, 200},  {150, 9999, 150, 200}, {500, 600, 200, 200},
    };
    for (const auto& c : cases) {
        Select(c.from, c.to);
        const CHARRANGE got = Selection();
        EXPECT_EQ(Range(got), Range({c.wantFrom, c.wantTo})) << "set " << Range({c.from, c.to});
    }
    Select(4, 10);
    Select(-1, 0);  // removes the selection, caret at its end
    EXPECT_EQ(Range(Selection()), "10..10");
    DWORD from = 0, to = 0;
    SendMessageA(editor, EM_SETSEL, 6, 20);
    SendMessageA(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 6u);
    EXPECT_EQ(to, 20u);
}

TEST_F(HexEditTest, LinesHoldThirtyTwoBytes) {
    Load(std::string(100, 'a'));  // lines 0 to 3, the last with 4 bytes
    EXPECT_EQ(SendMessageA(editor, EM_GETLINECOUNT, 0, 0), 4);
    struct Case { UINT msg; WPARAM wp; LPARAM lp; LRESULT want; };
    const Case cases[] = {
        {EM_LINEINDEX, 0, 0, 0},          {EM_LINEINDEX, 3, 0, 192},      {EM_LINEINDEX, 4, 0, -1},
        {EM_LINEFROMCHAR, 63, 0, 0},      {EM_LINEFROMCHAR, 64, 0, 1},    {EM_LINEFROMCHAR, 199, 0, 3},
        {EM_EXLINEFROMCHAR, 0, 130, 2},   {EM_LINELENGTH, 0, 0, 64},      {EM_LINELENGTH, 195, 0, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SendMessageA(editor, c.msg, c.wp, c.lp), c.want) << c.msg << " " << c.wp << " " << c.lp;
    }
    Select(140, 140);  // byte 70, line 2
    EXPECT_EQ(SendMessageA(editor, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 2);
    EXPECT_EQ(SendMessageA(editor, EM_LINEINDEX, static_cast<WPARAM>(-1), 0), 128);
}

TEST_F(HexEditTest, FindsBytesAndTextInBothDirections) {
    // The length is passed because the first byte is zero and would otherwise end the literal at
    // once.
    Load(std::string("\x00\x4A\x6F\x00\x4A\x6F\x4A", 7));
    struct Case { const char* text; WPARAM flags; LONG from, to; LRESULT want; };
    // "4A6F" lies at bytes 1 and 4, "4A" also at 6, hence the answers 2, 8 and 12. Downwards, the
    // second number is where a match must have ended: 5 is inside byte 2, the last byte of the
    // first match, so that match is refused. Upwards, the first number is the highest start. There
    // -1 means the end, but -2 is a place before the start and finds nothing.
    const Case cases[] = {
        {"4A6F", HXF_DOWN | HXF_HEX, 0, -1, 2},    {"4a 6f", HXF_DOWN | HXF_HEX, 4, -1, 8},
        {"4A6F", HXF_DOWN | HXF_HEX, 10, -1, -1},  {"4A6F", HXF_DOWN | HXF_HEX, 0, 5, -1},
        {"Jo", HXF_DOWN, 0, -1, 2},                {"jo", HXF_DOWN, 0, -1, -1},  // text matches exactly
        {"4A", HXF_HEX, 14, 0, 12},                {"4A", HXF_HEX, 10, 0, 8},
        {"4A6F", HXF_HEX, 6, 0, 2},                {"4A", HXF_HEX, 0, 0, -1},
        {"4A", HXF_HEX, -2, 0, -1},                {"4A", HXF_HEX, -1, 0, 12},   // -1 is the end
        {"4G", HXF_DOWN | HXF_HEX, 0, -1, -1},     {"", HXF_DOWN, 0, -1, -1},
        {"6", HXF_DOWN | HXF_HEX, 0, -1, 4},       // a lone digit is a high half byte
    };
    for (const auto& c : cases) {
        FINDTEXTEXA ft{};
        ft.chrg = {c.from, c.to};
        ft.lpstrText = c.text;
        const LRESULT got = SendMessageA(editor, EM_FINDTEXTEX, c.flags, reinterpret_cast<LPARAM>(&ft));
        EXPECT_EQ(got, c.want) << "\"" << c.text << "\" flags " << c.flags << " from " << c.from;
        if (got >= 0) {
            EXPECT_EQ(ft.chrgText.cpMin, got) << c.text;
        }
    }
    FINDTEXTEXA ft{};
    ft.chrg = {0, -1};
    ft.lpstrText = "4A6F";
    SendMessageA(editor, EM_FINDTEXTEX, HXF_DOWN | HXF_HEX, reinterpret_cast<LPARAM>(&ft));
    EXPECT_EQ(Range(ft.chrgText), "2..6");
}

TEST_F(HexEditTest, AnswersTheHexFindDialogsStepsAndReplace) {
    Load("abXabXab");
    // The dialog's Step: the selection is the range; after a match it starts one byte on (down)
    // or one byte back (up), rounding the selection start down to a whole byte.
    auto step = [&](WPARAM flags, bool haveLast) {
        CHARRANGE sel = Selection();
        FINDTEXTEXA ft{};
        ft.chrg = sel;
        if (flags & HXF_DOWN) {
            ft.chrg.cpMax = -1;
            if (haveLast) ft.chrg.cpMin = (sel.cpMin & ~1) + 2;
        } else {
            ft.chrg.cpMax = 0;
            // From a match at 0 this gives -2, not -1. The control must read it as before the
            // start; taken as the end, stepping up would wrap to the last match.
            if (haveLast) ft.chrg.cpMin = (sel.cpMin & ~1) - 2;
        }
        ft.lpstrText = "6162";
        const LRESULT hit = SendMessageA(editor, EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&ft));
        if (hit >= 0) {
            SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&ft.chrgText));
            SendMessageA(editor, HXM_SCROLLSEL, 0, 0);
        }
        return hit;
    };
    Select(0, 0);
    EXPECT_EQ(step(HXF_DOWN | HXF_HEX, false), 0) << "the first Find starts at the selection itself";
    EXPECT_EQ(step(HXF_DOWN | HXF_HEX, true), 6);
    EXPECT_EQ(step(HXF_DOWN | HXF_HEX, true), 12);
    EXPECT_EQ(step(HXF_DOWN | HXF_HEX, true), -1);
    EXPECT_EQ(Range(Selection()), "12..16") << "no match leaves the selection";
    EXPECT_EQ(step(HXF_HEX, true), 6);
    EXPECT_EQ(step(HXF_HEX, true), 0);
    EXPECT_EQ(step(HXF_HEX, true), -1);

    // Replace: the selection gives way to the replacement, hex digits or text by wParam bit 1.
    Select(6, 10);
    // Digits 6 to 10 are bytes 3 and 4, so three bytes take the place of two and the data grows,
    // although the editor is in overwrite mode.
    SendMessageA(editor, EM_REPLACESEL, 3, reinterpret_cast<LPARAM>("5A5A5A"));
    EXPECT_EQ(Bytes(), "abXZZZXab");
    Select(0, 4);
    SendMessageA(editor, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>("Q"));
    EXPECT_EQ(Bytes(), "QXZZZXab");
    Select(0, 2);
    SendMessageA(editor, EM_REPLACESEL, 3, reinterpret_cast<LPARAM>("not hex"));
    EXPECT_EQ(Bytes(), "QXZZZXab") << "a broken hex text replaces nothing";
    // Two undos suffice because the refused text left no step of its own.
    SendMessageA(editor, EM_UNDO, 0, 0);
    SendMessageA(editor, EM_UNDO, 0, 0);
    EXPECT_EQ(Bytes(), "abXabXab");
}

TEST_F(HexEditTest, SelectedTextIsDigitsOrBytesByPane) {
    Load(std::string("Hi\x00there", 8));
    Select(0, 16);
    char buffer[300];
    EXPECT_EQ(SendMessageA(editor, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 16);
    EXPECT_STREQ(buffer, "4869007468657265");
    Key(VK_TAB);  // to the character pane
    Select(0, 16);
    EXPECT_EQ(SendMessageA(editor, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 2);
    EXPECT_STREQ(buffer, "Hi") << "a text ends at the zero byte";
    // The message has no buffer size: never more than the find field's 255 characters.
    Load(std::string(5000, 'x'));
    Select(0, -1);
    // The filler shows where writing stops: 255 characters, the closing zero at index 255, and '#'
    // still in place at 256.
    std::string big(2000, '#');
    EXPECT_EQ(SendMessageA(editor, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(big.data())), 255);
    EXPECT_EQ(big[255], '\0');
    EXPECT_EQ(big[256], '#');
}

TEST_F(HexEditTest, ModifyFlagUndoAndRedoFollowTheEdits) {
    Load("abcd");
    EXPECT_FALSE(SendMessageA(editor, EM_CANUNDO, 0, 0));
    // Both digits rewrite one byte, 0x61 to 0x41, and form a single undo step, so one EM_UNDO
    // restores the 'a'.
    Type("41");
    EXPECT_EQ(Bytes(), "Abcd");
    EXPECT_TRUE(SendMessageA(editor, EM_GETMODIFY, 0, 0));
    EXPECT_TRUE(SendMessageA(editor, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageA(editor, EM_UNDO, 0, 0));
    EXPECT_EQ(Bytes(), "abcd");
    EXPECT_FALSE(SendMessageA(editor, EM_GETMODIFY, 0, 0)) << "undone back to the saved state";
    EXPECT_TRUE(SendMessageA(editor, EM_CANREDO, 0, 0));
    EXPECT_TRUE(SendMessageA(editor, EM_REDO, 0, 0));
    EXPECT_EQ(Bytes(), "Abcd");
    // Clearing the flag takes the present bytes as unmodified without another edit; setting it to
    // 1 reports a modification with no edit made.
    SendMessageA(editor, EM_SETMODIFY, 0, 0);
    EXPECT_FALSE(SendMessageA(editor, EM_GETMODIFY, 0, 0));
    SendMessageA(editor, EM_SETMODIFY, 1, 0);
    EXPECT_TRUE(SendMessageA(editor, EM_GETMODIFY, 0, 0));
    SendMessageA(editor, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessageA(editor, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessageA(editor, EM_UNDO, 0, 0));
}

TEST_F(HexEditTest, BookmarksAnswerTheProgramsMessages) {
    Load(std::string(320, 'b'));  // lines 0 to 10
    EXPECT_EQ(SendMessageA(editor, HXM_HASBOOKMARKS, 0, 0), 0);
    for (LONG line : {2, 7, 9}) {
        // A line spans 64 digits, so this is byte 5 of the line. The toggle acts on the caret's
        // line and answers the new state, 1 for set.
        Select(line * 64 + 10, line * 64 + 10);
        EXPECT_EQ(SendMessageA(editor, HXM_TOGGLEBOOKMARK, 0, 0), 1) << line;
    }
    EXPECT_EQ(SendMessageA(editor, HXM_HASBOOKMARKS, 0, 0), 3);
    struct Case { UINT msg; int from; LRESULT found; int32_t line; };
    // The search starts beyond the line given and does not wrap: after 9 nothing is found, and the
    // record keeps its preset -5. From -1, next begins at the top and previous at the end.
    const Case cases[] = {
        {HXM_NEXTBOOKMARK, -1, 1, 2}, {HXM_NEXTBOOKMARK, 2, 1, 7},  {HXM_NEXTBOOKMARK, 9, 0, -5},
        {HXM_PREVBOOKMARK, 9, 1, 7},  {HXM_PREVBOOKMARK, 2, 0, -5}, {HXM_PREVBOOKMARK, -1, 1, 9},
    };
    for (const auto& c : cases) {
        HexBookmark record{nullptr, -5};
        EXPECT_EQ(SendMessageA(editor, c.msg, static_cast<WPARAM>(c.from), reinterpret_cast<LPARAM>(&record)), c.found)
            << c.msg << " from " << c.from;
        EXPECT_EQ(record.line, c.line) << c.msg << " from " << c.from;
        if (c.found) {
            EXPECT_EQ(record.editor, editor);
        }
    }
    // Sent the code editors' way (lParam = the state 3), the answer alone tells.
    EXPECT_EQ(SendMessageA(editor, HXM_NEXTBOOKMARK, 2, 3), 1);
    // The caret's line (9) toggles off.
    EXPECT_EQ(SendMessageA(editor, HXM_TOGGLEBOOKMARK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(editor, HXM_HASBOOKMARKS, 0, 0), 2);
    SendMessageA(editor, HXM_CLEARBOOKMARKS, 0, 3);  // as the output pane's Clear sends it
    EXPECT_EQ(SendMessageA(editor, HXM_HASBOOKMARKS, 0, 0), 0);
    Select(0, 0);
    SendMessageA(editor, HXM_TOGGLEBOOKMARK, 0, 0);
    SendMessageA(editor, HXM_CLEARBOOKMARKS, 0, 0);  // Delete All in a hex editor
    EXPECT_EQ(SendMessageA(editor, HXM_HASBOOKMARKS, 0, 0), 0);
}

TEST_F(HexEditTest, SplitsIntoTwoViewsByEitherPairOfMessages) {
    Load(std::string(5000, 'c'));
    HWND upper = View();
    struct Case { UINT set; WPARAM wp; LPARAM lp; UINT get; LRESULT want; bool two; };
    // Both message pairs act on one split: what HXM_SETSPLIT_TAB sets, HXM_GETSPLIT reads. When
    // wParam is 0, a position in lParam counts. Values are held to 0..999, and 0 closes the split.
    // The cases share one editor, so each closing case undoes the split opened before it.
    const Case cases[] = {
        {HXM_SETSPLIT, 500, 0, HXM_GETSPLIT, 500, true},      {HXM_SETSPLIT, 0, 0, HXM_GETSPLIT, 0, false},
        {HXM_SETSPLIT_TAB, 500, 0, HXM_GETSPLIT_TAB, 500, true}, {HXM_SETSPLIT_TAB, 0, 0, HXM_GETSPLIT, 0, false},
        {HXM_SETSPLIT, 0, 300, HXM_GETSPLIT_TAB, 300, true},  {HXM_SETSPLIT, 5000, 0, HXM_GETSPLIT, 999, true},
        {HXM_SETSPLIT, static_cast<WPARAM>(-4), 0, HXM_GETSPLIT, 0, false},
    };
    for (const auto& c : cases) {
        SendMessageA(editor, c.set, c.wp, c.lp);
        EXPECT_EQ(SendMessageA(editor, c.get, 0, 0), c.want) << c.set << " " << c.wp << " " << c.lp;
        int visible = 0;
        for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowVisible(child)) ++visible;
        }
        EXPECT_EQ(visible, c.two ? 2 : 1) << c.set << " " << c.wp << " " << c.lp;
    }
    // Closing the split while the lower view has the focus hands it to the upper one.
    SendMessageA(editor, HXM_SETSPLIT, 500, 0);
    HWND lower = nullptr;
    for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != upper) lower = child;
    }
    ASSERT_NE(lower, nullptr);
    SetFocus(lower);
    SendMessageA(editor, HXM_SETSPLIT, 0, 0);
    EXPECT_EQ(GetFocus(), upper);
    EXPECT_EQ(GetParent(GetFocus()), editor) << "the focus rests on a child of the editor";
}

TEST_F(HexEditTest, KeepsItsColourRecordAndFonts) {
    COLORREF colors[HXC_COUNT];
    // Entry 4 carries a bit above the 24 bits of an RGB colour. The control must keep whole
    // values, as masking them to RGB would lose it.
    for (int i = 0; i < HXC_COUNT; ++i) colors[i] = RGB(i, 2 * i, 3 * i) | (i == 4 ? 0x1000000 : 0);
    SendMessageA(editor, HXM_SETCOLORS, 0, reinterpret_cast<LPARAM>(colors));
    COLORREF back[HXC_COUNT] = {};
    SendMessageA(editor, HXM_GETCOLORS, 0, reinterpret_cast<LPARAM>(back));
    for (int i = 0; i < HXC_COUNT; ++i) EXPECT_EQ(back[i], colors[i]) << i;

    HFONT code = CreateFontA(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Courier New");
    HFONT italic = CreateFontA(-15, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Courier New");
    HFONT numbers = CreateFontA(-8, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, OEM_CHARSET, 0, 0, 0, 0, "Terminal");
    const HFONT two[2] = {code, numbers};
    SendMessageA(editor, HXM_SETFONTS, 0, reinterpret_cast<LPARAM>(two));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(editor, WM_GETFONT, 0, 0)), code);
    const HFONT three[3] = {italic, italic, numbers};  // not a plain/italic pair: read as two
    SendMessageA(editor, HXM_SETFONTS, 0, reinterpret_cast<LPARAM>(three));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(editor, WM_GETFONT, 0, 0)), italic);
    // A plain font followed by an italic one marks a record of three, with the numbers font last.
    // In each shape WM_GETFONT answers the first handle.
    const HFONT record[3] = {code, italic, numbers};
    SendMessageA(editor, HXM_SETFONTS, 0, reinterpret_cast<LPARAM>(record));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(editor, WM_GETFONT, 0, 0)), code);
    Load("paint with these fonts");
    UpdateWindow(editor);
    // The bytes are laid out by the font: a wider font moves the second byte further right.
    auto secondByteX = [&] {
        // View puts the focus on the editor first, since GetCaretPos reports the caret of the
        // window that has it. Digit 2 is the start of byte 1.
        View();
        Select(2, 2);
        POINT p{};
        GetCaretPos(&p);
        return p.x;
    };
    const LONG narrow = secondByteX();
    HFONT wide = CreateFontA(-30, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Courier New");
    const HFONT big[2] = {wide, numbers};
    SendMessageA(editor, HXM_SETFONTS, 0, reinterpret_cast<LPARAM>(big));
    EXPECT_GT(secondByteX(), narrow);
    // The editor does not own fonts it was given.
    DestroyWindow(editor);
    // GetObjectType answers 0 for a deleted handle. The fonts outlive the window and are deleted
    // by the test, after the editor that draws with them is gone.
    EXPECT_EQ(GetObjectType(code), static_cast<DWORD>(OBJ_FONT));
    DeleteObject(code);
    DeleteObject(italic);
    DeleteObject(numbers);
    DeleteObject(wide);
}

TEST_F(HexEditTest, CopiesAndPastesExactBytesAndReadableText) {
    Load(std::string("\x4A\x00\x6F\x20", 4));
    Select(0, 8);
    SendMessageA(editor, WM_COPY, 0, 0);
    ASSERT_TRUE(OpenClipboard(host.hwnd()));
    HANDLE text = GetClipboardData(CF_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "4A 00 6F 20");
    GlobalUnlock(text);
    CloseClipboard();
    EXPECT_TRUE(SendMessageA(editor, EM_CANPASTE, CF_TEXT, 0));
    // Insert mode, at the end: the private format brings back the zero byte.
    Key(VK_INSERT);
    Select(8, 8);
    SendMessageA(editor, WM_PASTE, 0, 0);
    EXPECT_EQ(Bytes(), std::string("\x4A\x00\x6F\x20\x4A\x00\x6F\x20", 8));
    // A text of digits pasted in the hexadecimal pane gives its bytes; in overwrite mode over
    // the bytes from the caret on.
    ASSERT_TRUE(OpenClipboard(host.hwnd()));
    // Emptying drops the private format too, so the next paste has only the text to go by, and it
    // gives the host window the ownership that SetClipboardData needs.
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(block), "41 42", 6);
    GlobalUnlock(block);
    // On success the system owns the block, so the test does not free it.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
    Key(VK_INSERT);
    // Position 2 is byte 1, so 0x41 and 0x42 go over 0x00 and 0x6F and the length stays 8.
    Select(2, 2);
    SendMessageA(editor, WM_PASTE, 0, 0);
    EXPECT_EQ(Bytes(), std::string("\x4A\x41\x42\x20\x4A\x00\x6F\x20", 8));
    // Cut and clear remove the selection.
    Select(0, 4);
    // Cut takes 4A 41 and the clear below takes 42, which leaves five bytes. Both close the gap
    // even in overwrite mode.
    SendMessageA(editor, WM_CUT, 0, 0);
    Select(0, 2);
    SendMessageA(editor, WM_CLEAR, 0, 0);
    EXPECT_EQ(Bytes(), std::string("\x20\x4A\x00\x6F\x20", 5));
}

TEST_F(HexEditTest, ReadOnlyRefusesEveryEdit) {
    Load("fixed");
    SendMessageA(editor, EM_SETREADONLY, 1, 0);
    EXPECT_TRUE(GetWindowLongA(editor, GWL_STYLE) & ES_READONLY);
    Type("41");
    Key(VK_DELETE);
    Select(0, 4);
    SendMessageA(editor, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>("x"));
    SendMessageA(editor, WM_CLEAR, 0, 0);
    EXPECT_FALSE(SendMessageA(editor, EM_CANPASTE, 0, 0));
    EXPECT_EQ(Bytes(), "fixed");
    // The flag is looked at as well as the bytes, since a refused edit must not mark the data
    // modified.
    EXPECT_FALSE(SendMessageA(editor, EM_GETMODIFY, 0, 0));
    SendMessageA(editor, EM_SETREADONLY, 0, 0);
    Select(0, 0);
    Type("46");
    EXPECT_EQ(Bytes(), "Fixed");
}

TEST_F(HexEditTest, NotifiesTheCaretOffsetAtTwelveAndItsLineAtTwentyFour) {
    Load(std::string(200, 'n'));
    host.ClearReceived();
    Select(150, 150);  // byte 75
    const HexSelChange* n = LastNotice();
    ASSERT_NE(n, nullptr);
    const auto* raw = reinterpret_cast<const uint8_t*>(n);
    int32_t at12, at24;
    // Raw reads pin the record's layout: if a field moved, n->caret would still compile and match,
    // but the bytes at 12 and 24 would not.
    std::memcpy(&at12, raw + 12, 4);
    std::memcpy(&at24, raw + 24, 4);
    EXPECT_EQ(at12, 75);
    EXPECT_EQ(at24, 2);
    EXPECT_EQ(n->hdr.idFrom, 1300u);
    EXPECT_EQ(n->column, 75 % 32);
    EXPECT_EQ(n->textChanged, 0);
    // Typing reports the change and the caret's new place.
    host.ClearReceived();
    // LastNotice points into the host's received list, so clearing that list ends the old n, and
    // it is fetched again below. One digit fills only the high half of byte 75, so the caret stays
    // there with nibble 1.
    Type("4");
    n = LastNotice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->caret, 75);
    EXPECT_EQ(n->nibble, 1);
    EXPECT_NE(n->textChanged, 0);
    // A selection made upwards puts the caret at its start.
    Select(200, 64);
    n = LastNotice();
    EXPECT_EQ(n->caret, 32);
    EXPECT_EQ(n->line, 1);
    EXPECT_EQ(n->selStart, 32);
    EXPECT_EQ(n->selEnd, 100);
}

}  // namespace
}  // namespace corvane::controls::hextest
