// Keys and the mouse, sent to the inner text window as real messages.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditInput = EditorFixture;

TEST_F(CodeEditInput, MovesTheCaretWithTheKeys) {
    SetText("    Dim value As Integer\r\nx = value + 1\r\n\r\nEnd");
    struct Case { LONG start; UINT vk; unsigned mods; LONG caret; LONG anchor; };
    const Case cases[] = {
        {5, VK_RIGHT, kNoMods, 6, 6},
        {5, VK_LEFT, kNoMods, 4, 4},
        {26, VK_LEFT, kNoMods, 24, 24},     // from a line start over the break
        {24, VK_RIGHT, kNoMods, 26, 26},
        {10, VK_HOME, kNoMods, 4, 4},       // smart Home: the first non-blank
        {4, VK_HOME, kNoMods, 0, 0},        // then the line start
        {0, VK_HOME, kNoMods, 4, 4},
        {6, VK_END, kNoMods, 24, 24},
        {4, VK_RIGHT, kCtrl, 8, 8},         // "Dim " -> "value"
        {8, VK_RIGHT, kCtrl, 14, 14},
        {14, VK_LEFT, kCtrl, 8, 8},
        {24, VK_RIGHT, kCtrl, 26, 26},      // a line end is a stop of its own
        {6, VK_DOWN, kNoMods, 32, 32},      // same x on the next line
        {32, VK_UP, kNoMods, 6, 6},
        {30, VK_DOWN, kNoMods, 41, 41},     // the empty line
        {41, VK_DOWN, kNoMods, 43, 43},
        {10, VK_END, kCtrl, 46, 46},
        {30, VK_HOME, kCtrl, 0, 0},
        {4, VK_RIGHT, kShift, 5, 4},
        {8, VK_RIGHT, kShift | kCtrl, 14, 8},
        {10, VK_END, kShift, 24, 10},
    };
    for (const auto& c : cases) {
        Select(c.start, c.start);
        Key(c.vk, c.mods);
        DWORD a = 0, b = 0;
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
        const CHARRANGE r = Sel();
        EXPECT_EQ(std::min(c.caret, c.anchor), r.cpMin) << c.start << " key " << c.vk << " mods " << c.mods;
        EXPECT_EQ(std::max(c.caret, c.anchor), r.cpMax) << c.start << " key " << c.vk << " mods " << c.mods;
    }
    // Up and down keep the column they started from across a shorter line.
    Select(20, 20);
    Key(VK_DOWN);
    EXPECT_EQ(Sel().cpMin, 26 + 13);  // "x = value + 1" is shorter: its end
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_UP);
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(Sel().cpMin, 20);
    // Page down and up move by the rows that fit.
    std::string many;
    for (int i = 0; i < 200; ++i) many += "line " + std::to_string(i) + "\r\n";
    SetText(many);
    Select(0, 0);
    Key(VK_NEXT);
    const LRESULT line = Send(EM_EXLINEFROMCHAR, 0, Sel().cpMin);
    EXPECT_GT(line, 5);
    EXPECT_GT(Send(EM_GETFIRSTVISIBLELINE), 5);
    Key(VK_PRIOR);
    EXPECT_EQ(Send(EM_EXLINEFROMCHAR, 0, Sel().cpMin), 0);
}

TEST_F(CodeEditInput, TypesDeletesAndOverwrites) {
    SetText("");
    Type("Dim a\rPrint a");
    EXPECT_EQ(Text(), "Dim a\r\nPrint a");
    Type("\b\bb");
    EXPECT_EQ(Text(), "Dim a\r\nPrintb");
    Select(7, 7);
    Key(VK_DELETE);
    EXPECT_EQ(Text(), "Dim a\r\nrintb");
    Select(5, 5);
    Key(VK_DELETE);  // the line break
    EXPECT_EQ(Text(), "Dim arintb");
    Select(4, 4);
    Key(VK_INSERT);
    EXPECT_EQ(Send(EDM_GETMODE) & kModeOverwrite, static_cast<LRESULT>(kModeOverwrite));
    Type("xyz");
    EXPECT_EQ(Text(), "Dim xyzntb");
    Key(VK_INSERT);
    EXPECT_EQ(Send(EDM_GETMODE) & kModeOverwrite, 0);
    Type("!");
    EXPECT_EQ(Text(), "Dim xyz!ntb");
    // Ctrl+Backspace and Ctrl+Delete take words.
    SetText("one two three");
    Select(7, 7);
    SendMessageA(inner_, WM_CHAR, 127, 1);
    EXPECT_EQ(Text(), "one  three");
    Key(VK_DELETE, kCtrl);
    EXPECT_EQ(Text(), "one three");
    // Control characters of Ctrl+letter shortcuts type nothing.
    Type("\x01\x03\x16");
    EXPECT_EQ(Text(), "one three");
}

TEST_F(CodeEditInput, TypesTabsAsTabsOrBlanks) {
    Send(EDM_SETTABS, 4, 0);
    SetText("ab");
    Select(1, 1);
    Type("\t");
    EXPECT_EQ(Text(), "a\tb");
    Send(EDM_SETTABS, 4, 1);
    SetText("ab");
    Select(1, 1);
    Type("\t");
    EXPECT_EQ(Text(), "a   b");  // blanks up to the next stop
    Type("\t");
    EXPECT_EQ(Text(), "a       b");
}

TEST_F(CodeEditInput, SelectsWithTheMouse) {
    SetText("Dim value As Integer\r\nPrint value\r\nEnd");
    const POINT v = PointOf(6);  // inside "value"
    Click(v.x + 1, v.y + 2);
    EXPECT_EQ(Sel().cpMin, 6);
    EXPECT_EQ(Sel().cpMax, 6);
    // Shift+click extends from the anchor.
    const POINT e = PointOf(12);
    Click(e.x + 1, e.y + 2, kShift);
    EXPECT_EQ(Sel().cpMin, 6);
    EXPECT_EQ(Sel().cpMax, 12);
    // A double click takes the word by the character table, a third click the line.
    Click(v.x + 1, v.y + 2);
    Click(v.x + 1, v.y + 2, kNoMods, true);
    EXPECT_EQ(SelText(), "value");
    Click(v.x + 1, v.y + 2);
    EXPECT_EQ(SelText(), "Dim value As Integer\r\n");
    // Dragging selects.
    const POINT a = PointOf(22);
    const POINT b = PointOf(27);
    SendMessageA(inner_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a.x + 1, a.y + 2));
    SendMessageA(inner_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.x + 1, b.y + 2));
    SendMessageA(inner_, WM_LBUTTONUP, 0, MAKELPARAM(b.x + 1, b.y + 2));
    EXPECT_EQ(SelText(), "Print");
    // A click past a line's end puts the caret at that end; below the text, on the last line.
    Click(700, a.y + 2);
    EXPECT_EQ(Sel().cpMin, 33);
    Click(700, 500);
    EXPECT_EQ(Sel().cpMin, 38);
}

TEST_F(CodeEditInput, TheWheelAndTheScrollBarScroll) {
    std::string many;
    for (int i = 0; i < 300; ++i) many += "line " + std::to_string(i) + "\r\n";
    SetText(many);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    SendMessageA(inner_, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    const LRESULT afterWheel = Send(EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(afterWheel, 0);
    SendMessageA(inner_, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(Send(EM_GETFIRSTVISIBLELINE), afterWheel);
    SendMessageA(inner_, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    // EM_SCROLLCARET brings a far caret into view.
    Select(static_cast<LONG>(Send(EM_LINEINDEX, 250)), static_cast<LONG>(Send(EM_LINEINDEX, 250)));
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    Send(EM_SCROLLCARET);
    const LRESULT top = Send(EM_GETFIRSTVISIBLELINE);
    EXPECT_LE(top, 250);
    EXPECT_GT(top, 200);
}

TEST_F(CodeEditInput, TheFocusRestsOnTheInnerWindowWithTheCaret) {
    SetText("Print 1\r\nPrint 2");
    Select(12, 12);
    SetFocus(edit_);
    EXPECT_EQ(GetFocus(), inner_);
    EXPECT_EQ(GetParent(GetFocus()), edit_);
    EXPECT_TRUE(SendMessageA(inner_, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
    // The caret stands at the character, once the message loop has come round.
    test::PumpMessages();
    POINT caret{};
    GetCaretPos(&caret);
    const POINT at = PointOf(12);
    EXPECT_EQ(caret.x, at.x);
    EXPECT_EQ(caret.y, at.y);
    Key(VK_END);
    test::PumpMessages();
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, PointOf(16).x);
}

}  // namespace
}  // namespace corvane::controls::test_edit
