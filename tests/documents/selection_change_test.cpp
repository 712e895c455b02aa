// The program's reaction to its editors in a real main window: the caret in the status bar for code and
// hex editors, folding by clicks in the margin with and without Ctrl, the parse flag, undo and redo as
// the program's own edits, the popups on a line change and a scroll, and editors following full screen.
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/core/commands.h"
#include "app/main_window_fixture.h"
#include "controls/codeedit/default_block_rows.h"
#include "corvane_controls.h"
#include "documents/open_document.h"
#include "documents/selection_change.h"
#include "documents/tab_strip.h"

namespace corvane {
namespace {

using namespace controls;

// A procedure holding an If with a For inside, and a While beside it; the lines that open blocks.
const char kCode[] =
    "Sub Main()\r\n"          // 0
    "    If a Then\r\n"       // 1
    "        For i = 1 To 3\r\n"  // 2
    "            Print i\r\n"     // 3
    "        Next\r\n"            // 4
    "    End If\r\n"              // 5
    "    While x\r\n"             // 6
    "    Wend\r\n"                // 7
    "End Sub\r\n"                 // 8
    "Print 1\r\n";                // 9
constexpr int kCodeLines = 10;
constexpr int kBlockStarts[] = {0, 1, 2, 6};

class SelectionChangeTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        stopTimer = true;  // the test ticks the refresh itself
        ASSERT_NE(Open(), nullptr);
        Program().timer.splash = 0;
        ForgetLastSelection();
        Program().busy = 0;
        Program().formatting = false;
    }
    void TearDown() override {
        SetKeyboard(false);
        ForgetLastSelection();
        // The documents close with the window, without questions about the typing.
        for (int k = 0; k < TabCount(); ++k) SendMessageA(EditorOf(TabAt(k)), EM_SETMODIFY, 0, 0);
        MainWindowTest::TearDown();
    }

    HWND OpenFile(const std::string& name, const std::string& bytes, bool hex = false) {
        const std::string path = folder.File(name);
        EXPECT_TRUE(test::WriteWholeFile(path, bytes));
        OpenDocument(path.c_str(), hex ? 1 : 0);
        test::PumpMessages();
        HWND editor = FindDocument(path.c_str(), false);
        EXPECT_EQ(editor, Program().currentEditor);
        return editor;
    }

    // A code editor over kCode whose block starts are marked, as the program marks them once the
    // library knows the block table.
    HWND OpenCode() {
        HWND editor = OpenFile("fold.bas", kCode);
        if (!editor) return nullptr;
        SendMessageA(editor, EDM_SETBLOCKDEF, 0, 0);
        for (const auto& r : test_rows::kDefaultBlockRows) {
            EditBlockDef def{r.start, r.end, *r.middle1 ? r.middle1 : nullptr, *r.middle2 ? r.middle2 : nullptr,
                             r.flags};
            SendMessageA(editor, EDM_SETBLOCKDEF, 0, reinterpret_cast<LPARAM>(&def));
        }
        for (int line : kBlockStarts) SendMessageA(editor, EDM_SETLINESTATE, static_cast<WPARAM>(line), kLineBlockOpen);
        return editor;
    }

    static HWND Inner(HWND editor) {
        for (HWND child = GetWindow(editor, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (std::strcmp(name, "QzEditText") == 0 || std::strcmp(name, "QzHexView") == 0) return child;
        }
        return GetWindow(editor, GW_CHILD);
    }

    static void SetKeyboard(bool ctrl) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }

    static void Key(HWND editor, UINT vk) { SendMessageA(Inner(editor), WM_KEYDOWN, vk, 1); }
    static void Type(HWND editor, const std::string& text) {
        for (char c : text) SendMessageA(Inner(editor), WM_CHAR, static_cast<unsigned char>(c), 1);
    }

    // A click in the left margin of a line, with Ctrl held or not.
    static void MarginClick(HWND editor, int line, bool ctrl) {
        POINTL at{};
        const LRESULT start = SendMessageA(editor, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), start);
        POINT p{at.x, at.y};
        HWND inner = Inner(editor);
        MapWindowPoints(editor, inner, &p, 1);
        SetKeyboard(ctrl);
        const WPARAM keys = MK_LBUTTON | (ctrl ? MK_CONTROL : 0);
        SendMessageA(inner, WM_LBUTTONDOWN, keys, MAKELPARAM(2, p.y + 2));
        SendMessageA(inner, WM_LBUTTONUP, keys & ~MK_LBUTTON, MAKELPARAM(2, p.y + 2));
        SetKeyboard(false);
    }

    // The status bar's caret part after the next timer tick ran the deferred refresh.
    std::string StatusText(int part) {
        SendMessageA(main, WM_TIMER, kMainTimerId, 0);
        char text[128] = {};
        SendMessageA(Child(IDC_STATUSBAR), SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::string CaretText() { return StatusText(0); }

    static LONG_PTR ParseFlag(HWND editor) { return GetWindowLongPtrA(editor, GWLP_USERDATA); }
    static void SetParseFlag(HWND editor, LONG_PTR flag) { SetWindowLongPtrA(editor, GWLP_USERDATA, flag); }
    static void Select(HWND editor, LONG from, LONG to) {
        CHARRANGE r{from, to};
        SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
    }
};

TEST_F(SelectionChangeTest, TheStatusBarFollowsTheCaretOfACodeEditor) {
    HWND editor = OpenFile("caret.bas", "abc\r\nabcde\r\nij\r\n");  // the same start: the same column below
    ASSERT_NE(editor, nullptr);
    SetFocus(Inner(editor));
    struct Step {
        UINT key;
        const char* want;
    };
    const Step steps[] = {
        {VK_RIGHT, "Line: 1 Pos: 2"}, {VK_RIGHT, "Line: 1 Pos: 3"}, {VK_DOWN, "Line: 2 Pos: 3"},
        {VK_END, "Line: 2 Pos: 6"},   {VK_DOWN, "Line: 3 Pos: 3"},  {VK_HOME, "Line: 3 Pos: 1"},
        {VK_UP, "Line: 2 Pos: 1"},
    };
    for (const Step& s : steps) {
        Key(editor, s.key);
        EXPECT_EQ(CaretText(), s.want) << "after key " << s.key;
    }
    // Typing moves it too.
    Type(editor, "xy");
    EXPECT_EQ(CaretText(), "Line: 2 Pos: 3");
    // The Insert key switches to overwriting, and the mode part follows at once.
    EXPECT_EQ(StatusText(1), "  INS");
    Key(editor, VK_INSERT);
    EXPECT_EQ(StatusText(1), "");
    Key(editor, VK_INSERT);
    EXPECT_EQ(StatusText(1), "  INS");
}

TEST_F(SelectionChangeTest, TheStatusBarShowsTheHexEditorsLineAndColumnOfThirtyTwo) {
    HWND editor = OpenFile("data.bin", std::string(100, '\x5A'), true);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(GetDlgCtrlID(editor), kHexEditorId);
    struct Case {
        int byte;
        const char* want;
    };
    const Case cases[] = {{0, "Line: 1 Pos: 1"}, {31, "Line: 1 Pos: 32"}, {32, "Line: 2 Pos: 1"},
                          {40, "Line: 2 Pos: 9"}, {99, "Line: 4 Pos: 4"}};
    for (const Case& c : cases) {
        Select(editor, 2 * c.byte, 2 * c.byte);  // positions count two digits a byte
        EXPECT_EQ(CaretText(), c.want) << "byte " << c.byte;
    }
    // A key moves a line of 32 bytes.
    Select(editor, 2 * 5, 2 * 5);
    SetFocus(Inner(editor));
    Key(editor, VK_DOWN);
    EXPECT_EQ(CaretText(), "Line: 2 Pos: 6");
    // A hex editor starts writing over bytes; the Insert key switches, and the status bar follows.
    EXPECT_EQ(StatusText(1), "");
    Key(editor, VK_INSERT);
    EXPECT_EQ(StatusText(1), "  INS");
}

// States of the block starts 0, 1, 2 and 6 after a click in the margin of a block start.
TEST_F(SelectionChangeTest, MarginClicksFoldOneBlockOrWithCtrlEveryBlockInsideIt) {
    struct Case {
        const char* name;
        std::vector<int> collapsedFirst;  // folded before the click, in this order
        int line;
        bool ctrl;
        int want[4];
        int hidden;
    };
    const std::vector<int> all = {2, 1, 6, 0};
    const Case cases[] = {
        {"plain click collapses the clicked block only", {}, 0, false, {2, 1, 1, 1}, 8},
        {"Ctrl+click collapses every nested block, innermost included", {}, 0, true, {2, 2, 2, 2}, 8},
        {"Ctrl+click on an inner block stays inside it", {}, 1, true, {1, 2, 2, 1}, 4},
        {"plain click expands the clicked block, the inner ones stay folded", all, 0, false, {1, 2, 2, 2}, 5},
        {"Ctrl+click expands every block inside", all, 0, true, {1, 1, 1, 1}, 0},
        {"Ctrl+click expands an inner block with its own inner one", {2, 1}, 1, true, {1, 1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        HWND editor = OpenCode();
        ASSERT_NE(editor, nullptr) << c.name;
        for (int line : c.collapsedFirst) SendMessageA(editor, EDM_COLLAPSE, static_cast<WPARAM>(line), 0);
        MarginClick(editor, c.line, c.ctrl);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(SendMessageA(editor, EDM_GETLINESTATE, static_cast<WPARAM>(kBlockStarts[k]), 0), c.want[k])
                << c.name << ", line " << kBlockStarts[k];
        int hidden = 0;
        for (int line = 0; line < kCodeLines; ++line)
            hidden += SendMessageA(editor, EDM_ISHIDDEN, static_cast<WPARAM>(line), 0) ? 1 : 0;
        EXPECT_EQ(hidden, c.hidden) << c.name;
        SendMessageA(editor, EM_SETMODIFY, 0, 0);
        CloseCurrentDocument();
    }
}

TEST_F(SelectionChangeTest, AClickOnALineThatOpensNoBlockOrWhileBusyFoldsNothing) {
    HWND editor = OpenCode();
    ASSERT_NE(editor, nullptr);
    MarginClick(editor, 3, true);
    for (int line : kBlockStarts) EXPECT_EQ(SendMessageA(editor, EDM_GETLINESTATE, static_cast<WPARAM>(line), 0), 1);
    EXPECT_EQ(CaretText(), "Line: 4 Pos: 1") << "the click moved the caret to the line's start";
    // While the program changes the text itself, a notification only moves the caret.
    Program().busy = 1;
    MarginClick(editor, 0, true);
    Program().busy = 0;
    for (int line : kBlockStarts) EXPECT_EQ(SendMessageA(editor, EDM_GETLINESTATE, static_cast<WPARAM>(line), 0), 1);
    EXPECT_EQ(CaretText(), "Line: 1 Pos: 1");
}

// The parse flag: 0 becomes 1 when the text changes, 1 becomes 2 when the caret leaves the line.
TEST_F(SelectionChangeTest, TheParseFlagFollowsTypingAndLineChanges) {
    HWND editor = OpenFile("parse.bas", "a\r\nb\r\nc\r\n");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ParseFlag(editor), 2) << "a new code editor is due for parsing";
    SetFocus(Inner(editor));
    struct Step {
        const char* name;
        LONG_PTR before;  // -1: as the last step left it
        UINT key;         // 0: type "x"
        LONG_PTR want;
    };
    const Step steps[] = {
        {"typing on a parsed document", 0, 0, 1},
        {"typing again on the same line", -1, 0, 1},
        {"leaving the changed line", -1, VK_DOWN, 2},
        {"typing while due", -1, 0, 2},
        {"moving on a parsed document", 0, VK_DOWN, 0},
        {"moving along the line", 1, VK_LEFT, 1},
    };
    for (const Step& s : steps) {
        if (s.before >= 0) SetParseFlag(editor, s.before);
        if (s.key)
            Key(editor, s.key);
        else
            Type(editor, "x");
        EXPECT_EQ(ParseFlag(editor), s.want) << s.name;
    }
}

TEST_F(SelectionChangeTest, ATextEditorHasNoParseFlag) {
    HWND editor = OpenFile("notes.txt", "a\r\nb\r\n");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetDlgCtrlID(editor), kTextEditorId);
    SetFocus(Inner(editor));
    Type(editor, "x");
    Key(editor, VK_DOWN);
    EXPECT_EQ(ParseFlag(editor), 0);
    EXPECT_EQ(CaretText(), "Line: 2 Pos: 2");
}

// Undo and redo are the program's own edits: their notifications only track the caret.
TEST_F(SelectionChangeTest, UndoAndRedoLeaveTheParseFlagAndRestoreTheBusyFlag) {
    HWND editor = OpenFile("undo.bas", "a\r\nb\r\n");
    ASSERT_NE(editor, nullptr);
    SetFocus(Inner(editor));
    Type(editor, "xyz");
    for (UINT msg : {static_cast<UINT>(EM_UNDO), static_cast<UINT>(EM_REDO)}) {
        SetParseFlag(editor, 0);
        ASSERT_NE(SendMessageA(editor, msg, 0, 0), 0) << msg;
        EXPECT_EQ(ParseFlag(editor), 0) << msg;
        EXPECT_EQ(Program().busy, 0) << msg;
    }
    // A flag already up stays up.
    Program().busy = 1;
    SendMessageA(editor, EM_UNDO, 0, 0);
    EXPECT_EQ(Program().busy, 1);
    Program().busy = 0;
    // The caret was still tracked meanwhile.
    Type(editor, "q");
    EXPECT_EQ(ParseFlag(editor), 1);
    EXPECT_EQ(CaretText(), "Line: 1 Pos: 2");
}

TEST_F(SelectionChangeTest, TheCodeTipAndListHideWhenTheCaretChangesLine) {
    HWND editor = OpenFile("popups.bas", "abc\r\ndef\r\n");
    ASSERT_NE(editor, nullptr);
    HWND tip = MainWindow().codeTip, list = MainWindow().codeComplete;
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(list, nullptr);
    SetFocus(Inner(editor));
    for (HWND w : {tip, list}) ShowWindow(w, SW_SHOWNA);
    Key(editor, VK_RIGHT);
    EXPECT_TRUE(IsWindowVisible(tip)) << "the caret stayed on its line";
    EXPECT_TRUE(IsWindowVisible(list));
    Key(editor, VK_DOWN);
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_FALSE(IsWindowVisible(list));
}

TEST_F(SelectionChangeTest, AHorizontalScrollTakesTheShownTipAlongToTheCaret) {
    HWND editor = OpenFile("scroll.bas", std::string(400, 'a') + "\r\n");
    ASSERT_NE(editor, nullptr);
    SetFocus(Inner(editor));
    Select(editor, 150, 150);
    HWND tip = MainWindow().codeTip;
    ASSERT_NE(tip, nullptr);
    SetWindowPos(tip, nullptr, 0, 0, 40, 16, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    HWND bar = nullptr;
    for (HWND child = GetWindow(editor, GW_CHILD); child && !bar; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, "ScrollBar") == 0 && !(GetWindowLongA(child, GWL_STYLE) & SBS_VERT)) bar = child;
    }
    ASSERT_NE(bar, nullptr);
    SendMessageA(editor, WM_HSCROLL, SB_PAGERIGHT, reinterpret_cast<LPARAM>(bar));
    POINTL at{};
    SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 150);
    POINT caret{at.x, at.y};
    ClientToScreen(editor, &caret);
    RECT r{};
    GetWindowRect(tip, &r);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(r.left, caret.x);
    EXPECT_EQ(r.top, caret.y + 20);
    ShowWindow(tip, SW_HIDE);
}

// While full screen is on, the editor shown is the one in the frame, and every other one is back in
// the main window; an editor made meanwhile comes into the frame too.
TEST_F(SelectionChangeTest, EditorsShownWhileFullScreenMoveIntoTheFrame) {
    HWND first = OpenFile("one.bas", "1\r\n");
    HWND second = OpenFile("two.bas", "2\r\n");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Command(CMD_FULL_SCREEN);
    HWND frame = Program().fullScreenFrame;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GetParent(second), frame);

    ActivateDocument(first);
    EXPECT_EQ(GetParent(first), frame);
    EXPECT_EQ(GetParent(second), main) << "hidden: back in the main window";
    RECT client{}, shown{};
    GetClientRect(frame, &client);
    GetWindowRect(first, &shown);
    EXPECT_EQ(shown.right - shown.left, client.right) << "it fills the frame";

    HWND third = OpenFile("three.bas", "3\r\n");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(GetParent(third), frame);
    EXPECT_EQ(GetParent(first), main);
    EXPECT_FALSE(MainWindow().fullScreenGuard);

    // A hex document follows full screen as any other does.
    HWND hex = OpenFile("four.bin", std::string("\x01\x02", 2), true);
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(GetParent(hex), frame);
    ActivateDocument(third);
    EXPECT_EQ(GetParent(hex), main);
    ActivateDocument(hex);
    EXPECT_EQ(GetParent(hex), frame);

    Command(CMD_FULL_SCREEN);
    EXPECT_EQ(Program().fullScreenFrame, nullptr);
    for (HWND editor : {first, second, third, hex}) EXPECT_EQ(GetParent(editor), main);
}

}  // namespace
}  // namespace corvane
