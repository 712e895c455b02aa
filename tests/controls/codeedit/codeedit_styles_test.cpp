// The editor's own style bits and the selection bar width: a document's editor shows its buttons and a
// pane does not, a plain text file is never coloured, a file the program writes refuses typing; and a
// column selection drawn as a rectangle (written as a picture when CORVANE_SHOT_COLUMNS names a file).
#include "controls/codeedit/codeedit_fixture.h"
#include "controls/codeedit/codeedit_shot.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditStyles = EditorFixture;

void SetStyleBit(HWND window, uint32_t bit, bool on) {
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    SetWindowLongPtrA(window, GWL_STYLE, on ? (style | bit) : (style & ~static_cast<LONG_PTR>(bit)));
}

bool ShowsButtons(HWND editor) {
    HWND b = GetDlgItem(editor, kEditButtonLineNumbers);
    return b && (GetWindowLongPtrA(b, GWL_STYLE) & WS_VISIBLE) != 0;
}

TEST_F(CodeEditStyles, ADocumentsEditorShowsItsButtonsAndAPaneNone) {
    EXPECT_TRUE(ShowsButtons(edit_));
    HWND pane = host_.CreateControl(kClassCodeEdit, 1007, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(ShowsButtons(pane));
    // The bits are read when they change, as the program may set them after creation.
    SetStyleBit(pane, 0x8000, true);
    EXPECT_TRUE(ShowsButtons(pane));
    DestroyWindow(pane);
}

TEST_F(CodeEditStyles, APlainTextFileIsNeverColoured) {
    EditColors colours{};
    for (auto& c : colours.color) c = RGB(250, 250, 250);
    colours.color[kColorBack] = RGB(255, 255, 255);
    colours.color[kColorText] = RGB(10, 10, 10);
    colours.color[kColorString] = RGB(170, 0, 0);
    Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    Send(EDM_SETKEYWORDS, 0, 0);
    Send(EDM_SETKEYWORDS, RGB(0, 0, 220), reinterpret_cast<LPARAM>("Print"));
    SetText("Print \"hello\"");
    const POINT a = PointOf(0);
    const POINT b = PointOf(13);
    const RECT line{a.x, a.y, b.x, a.y + 14};
    struct Case { bool plain; bool coloured; };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, true}}) {
        SetStyleBit(edit_, kEditStylePlainText, c.plain);
        const Shot shot(inner_);
        EXPECT_EQ(shot.Holds(RGB(0, 0, 220), line), c.coloured) << "keyword, plain " << c.plain;
        EXPECT_EQ(shot.Holds(RGB(170, 0, 0), line), c.coloured) << "string, plain " << c.plain;
    }
    Send(EDM_SETKEYWORDS, 0, 0);
}

TEST_F(CodeEditStyles, AFileTheProgramWritesRefusesTyping) {
    SetText("Const IDC_OK = 1");
    Select(0, 0);
    SetStyleBit(edit_, kEditStyleGenerated, true);
    Type("x");
    Key(VK_DELETE);
    Send(WM_CUT);
    EXPECT_EQ(Text(), "Const IDC_OK = 1");
    SetText("Const IDC_NO = 2");  // the program writes it again
    EXPECT_EQ(Text(), "Const IDC_NO = 2");
    SetStyleBit(edit_, kEditStyleGenerated, false);
    Select(0, 0);
    Type("x");
    EXPECT_EQ(Text(), "xConst IDC_NO = 2");
}

TEST_F(CodeEditStyles, TheSelectionBarTakesTheWidthItIsGiven) {
    SetText("abc");
    struct Case { WPARAM width; int textLeft; };
    const Case cases[] = {{14, 14 + 2 + 4}, {2, 8 + 2 + 4}, {500, 64 + 2 + 4}};
    for (const Case& c : cases) {
        Send(EDM_SETSELBARWIDTH, c.width);
        EXPECT_EQ(PointOf(0).x, c.textLeft) << c.width;
    }
}

TEST_F(CodeEditStyles, AColumnSelectionIsDrawnAsARectangle) {
    EditColors colours{};
    for (auto& c : colours.color) c = RGB(250, 250, 250);
    colours.color[kColorBack] = RGB(255, 255, 255);
    colours.color[kColorText] = RGB(36, 41, 46);
    colours.color[kColorSelBack] = RGB(200, 225, 255);
    colours.color[kColorSelText] = RGB(36, 41, 46);
    colours.color[kColorSelBar] = RGB(246, 248, 250);
    colours.color[kColorLineNumber] = RGB(149, 157, 165);
    colours.color[kColorOperator] = RGB(215, 58, 73);
    colours.color[kColorNumber] = RGB(0, 92, 197);
    colours.color[kColorComment] = RGB(106, 115, 125);
    Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    Send(EDM_SETTABS, 4, 0);
    SetText("Dim As Integer alpha = 1\r\nDim As Long b = 2\r\nx\r\nDim As Double gamma = 3.5\r\n' column edits");
    // From line 0, column 7 ("Integer") down to line 3, column 13.
    Select(7, 7);
    for (int i = 0; i < 3; ++i) Key(VK_DOWN, kAlt | kShift);
    for (int i = 0; i < 6; ++i) Key(VK_RIGHT, kAlt | kShift);
    const Shot shot(inner_);
    const POINT top = PointOf(7);
    const POINT end = PointOf(13);
    const LONG shortLine = static_cast<LONG>(Send(EM_LINEINDEX, 2));
    const POINT x = PointOf(shortLine);
    // The rectangle covers line 2 past its end, and nothing left of its column.
    EXPECT_TRUE(shot.Holds(RGB(200, 225, 255), {top.x + 1, x.y + 2, end.x - 1, x.y + 10}));
    EXPECT_FALSE(shot.Holds(RGB(200, 225, 255), {0, top.y, top.x - 1, x.y + 10}));
    char path[MAX_PATH] = {};
    if (GetEnvironmentVariableA("CORVANE_SHOT_COLUMNS", path, sizeof path)) shot.Save(path);
}

}  // namespace
}  // namespace corvane::controls::test_edit
