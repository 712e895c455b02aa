// Settings and looks: colours, fonts, tabs, line numbers, buttons, the inner window's subclass, split
// views, point and character mapping, and printing a page.
#include "controls/codeedit/codeedit_fixture.h"
#include "support/window_shot.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditView = EditorFixture;

using Snapshot = corvane::test::WindowShot;

// Gives each entry its own colour, so a pixel found in a shot points to one role. The filler
// entries all have green 100, which none of the six colours set by name uses, so filler can't pass
// for one of them.
EditColors Colours() {
    EditColors c{};
    for (int i = 0; i < kEditColorCount; ++i) c.color[i] = RGB(i * 10, 100, 200 - i * 5);
    c.color[kColorBack] = RGB(250, 250, 240);
    c.color[kColorText] = RGB(10, 20, 30);
    c.color[kColorSelBack] = RGB(0, 0, 200);
    c.color[kColorSelText] = RGB(255, 255, 0);
    c.color[kColorSelBar] = RGB(220, 230, 240);
    c.color[kColorLineNumber] = RGB(200, 0, 0);
    return c;
}

TEST_F(CodeEditView, PaintsWithTheColourRecord) {
    EditColors set = Colours();
    Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&set));
    EditColors got{};
    Send(EDM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_EQ(std::memcmp(&set, &got, sizeof set), 0);

    SetText("Sub Main\r\n    Print \"hello\"\r\nEnd Sub");
    Select(10, 19);
    // Character 12 is a blank inside the selection 10 to 19, and 28 lies in the line break after
    // the second line, so 200 pixels right of it only background shows. Both points are taken
    // while line numbers are off and hold only for that margin.
    const POINT sel = PointOf(12);
    const POINT after = PointOf(28);
    {
        Snapshot shot(inner_);
        EXPECT_EQ(shot.At(after.x + 200, after.y + 3), set.color[kColorBack]);
        EXPECT_EQ(shot.At(2, 3), set.color[kColorSelBar]);
        EXPECT_TRUE(shot.Holds(set.color[kColorSelBack], {sel.x, sel.y, sel.x + 20, sel.y + 10}));
        EXPECT_TRUE(shot.Holds(set.color[kColorText], {0, 0, 200, 15}));  // "Sub Main" is drawn
        // The line number colour has to be absent here, or finding it once the button is ticked
        // would prove nothing.
        EXPECT_FALSE(shot.Holds(set.color[kColorLineNumber], {0, 0, 40, 40}));
    }
    // Line numbers: the button is ticked and clicked, as the program does.
    const LONG before = PointOf(0).x;
    SendMessageA(GetDlgItem(edit_, kEditButtonLineNumbers), BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK changes the tick without notifying the parent, so the click is sent by hand; the
    // editor acts on this WM_COMMAND.
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kEditButtonLineNumbers), BN_CLICKED), 0);
    EXPECT_GT(PointOf(0).x, before);
    {
        Snapshot shot(inner_);
        EXPECT_TRUE(shot.Holds(set.color[kColorLineNumber], {0, 0, PointOf(0).x, 40}));
    }
    SendMessageA(GetDlgItem(edit_, kEditButtonLineNumbers), BM_SETCHECK, BST_UNCHECKED, 0);
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kEditButtonLineNumbers), BN_CLICKED), 0);
    // The margin must be back at its old width, because the last check below uses sel again.
    EXPECT_EQ(PointOf(0).x, before);
    // Hidden, the selection is not drawn.
    Send(EM_HIDESELECTION, 1);
    Snapshot hidden(inner_);
    EXPECT_FALSE(hidden.Holds(set.color[kColorSelBack], {sel.x, sel.y, sel.x + 20, sel.y + 10}));
}

TEST_F(CodeEditView, TakesFontsAndTabStops) {
    SetText("a\tb\r\nline two");
    HFONT big = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Courier New");
    HFONT italic = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Courier New");
    HFONT small = CreateFontA(-8, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Terminal");
    // Counting a, tab, b, CR and LF as 0 to 4, character 5 starts the second line, so its y grows
    // with the row height.
    const LONG rowBefore = PointOf(5).y;  // the second line
    EditFonts fonts{big, italic, small};
    Send(EDM_SETFONTS, 0, reinterpret_cast<LPARAM>(&fonts));
    const LONG row = PointOf(5).y;
    EXPECT_GT(row, rowBefore);
    EXPECT_EQ(Send(WM_GETFONT), reinterpret_cast<LRESULT>(big));
    // The character after the tab stands at the tab stop: further out with a larger tab size.
    Send(EDM_SETTABS, 2, 0);
    const LONG two = PointOf(2).x - PointOf(0).x;
    Send(EDM_SETTABS, 8, 0);
    const LONG eight = PointOf(2).x - PointOf(0).x;
    // The single letter before the tab is short of either stop, so b stands at column 2 or at
    // column 8. In a fixed pitch font that is exactly four times the distance.
    EXPECT_EQ(eight, two * 4);
    // EM_CHARFROMPOS answers the character at a point, the inverse of EM_POSFROMCHAR.
    for (LONG pos : {0L, 2L, 5L, 9L}) {
        POINTL pt{};
        Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&pt), pos);
        // Moves the point off the cell's corner to inside the character, so that rounding at an
        // edge can't answer a neighbour.
        pt.x += 1;
        pt.y += 2;
        EXPECT_EQ(Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&pt)), pos) << pos;
    }
    SetText("");
    // WM_GETFONT answered the very handle passed in, so the editor is still using these fonts. It
    // has to go before they are deleted.
    DestroyWindow(edit_);
    edit_ = nullptr;
    DeleteObject(big);
    DeleteObject(italic);
    DeleteObject(small);
}

// A window procedure gets no pointer to the test, so what it shares with the test is global. The
// test sets both again before it types.
WNDPROC g_previous = nullptr;
int g_chars = 0;

// Counts a character before deciding to drop it: typing "a#b" gives a count of 3 but leaves the
// text "ab".
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CHAR) ++g_chars;
    if (msg == WM_CHAR && wp == '#') return 0;  // swallowed
    return CallWindowProcA(g_previous, hwnd, msg, wp, lp);
}

TEST_F(CodeEditView, LetsTheProgramSubclassTheInnerWindow) {
    g_chars = 0;
    g_previous = reinterpret_cast<WNDPROC>(Send(EDM_SUBCLASSTEXT, 0, reinterpret_cast<LPARAM>(CountingProc)));
    ASSERT_NE(g_previous, nullptr);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(inner_, GWLP_WNDPROC)), CountingProc);
    Type("a#b");
    EXPECT_EQ(g_chars, 3);
    EXPECT_EQ(Text(), "ab");
    // A second editor answers the same previous procedure.
    HWND other = CreateWindowExA(0, kClassCodeEdit, "", WS_CHILD, 0, 0, 100, 100, host_.hwnd(), nullptr, nullptr,
                                 nullptr);
    // CountingProc has only one g_previous to call on to, so it can serve several editors only if
    // each of them answers the same procedure.
    EXPECT_EQ(reinterpret_cast<WNDPROC>(SendMessageA(other, EDM_SUBCLASSTEXT, 0, reinterpret_cast<LPARAM>(CountingProc))),
              g_previous);
    DestroyWindow(other);
    // A view made by a split gets the same procedure.
    Send(EDM_SETSPLIT, 500);
    int withProc = 0;
    // The editor's buttons are children too, so views are told apart by their procedure: the first
    // one and the one the split made.
    for (HWND child = GetWindow(edit_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(child, GWLP_WNDPROC)) == CountingProc) ++withProc;
    EXPECT_EQ(withProc, 2);
}

TEST_F(CodeEditView, SplitsIntoTwoViewsOfOneDocument) {
    SetText("one\r\ntwo");
    EXPECT_EQ(Send(EDM_GETSPLIT), 0);
    Send(EDM_SETSPLIT, 500);
    EXPECT_EQ(Send(EDM_GETSPLIT), 500);
    std::vector<HWND> views;
    for (HWND child = GetWindow(edit_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::strcmp(name, "QzEditText") == 0) views.push_back(child);
    }
    ASSERT_EQ(views.size(), 2u);
    // The order of the children isn't relied on; the new view is whichever one isn't inner_.
    HWND lower = views[0] == inner_ ? views[1] : views[0];
    RECT a, b;
    GetWindowRect(inner_, &a);
    GetWindowRect(lower, &b);
    EXPECT_NE(a.top, b.top);
    // Typed into the lower view, the text is the one document's.
    SendMessageA(lower, WM_KEYDOWN, VK_END, 1);
    SendMessageA(lower, WM_CHAR, '!', 1);
    EXPECT_EQ(Text(), "one!\r\ntwo");
    EXPECT_EQ(SendMessageA(inner_, WM_GETTEXTLENGTH, 0, 0), 9);
    Send(EDM_SETSPLIT, 0);
    EXPECT_EQ(Send(EDM_GETSPLIT), 0);
    // Closing the split destroys the added view and keeps inner_. What was typed in the lower view
    // stays, since the text belongs to the document.
    EXPECT_FALSE(IsWindow(lower));
    EXPECT_EQ(Text(), "one!\r\ntwo");
}

TEST_F(CodeEditView, PassesTheFoldButtonsToItsParent) {
    host_.ClearReceived();
    SendMessageA(GetDlgItem(edit_, kEditButtonExpandAll), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(edit_, kEditButtonCollapseAll), BM_CLICK, 0, 0);
    std::vector<WORD> ids;
    for (const auto& r : host_.received())
        if (r.msg == WM_COMMAND) ids.push_back(LOWORD(r.wp));
    // BM_CLICK makes the button notify the editor, which passes the command on to the host. LOWORD
    // gives the ids as unsigned 16-bit values, in the order of the clicks.
    EXPECT_EQ(ids, (std::vector<WORD>{65533, 65532}));
    // Tool tips for the six buttons are taken without fuss, also out of range ones.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(Send(EDM_SETBUTTONTIP, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>("tip")), 0);
    EXPECT_EQ(Send(EDM_SETBUTTONTIP, 1, 0), 0);
}

TEST_F(CodeEditView, RendersAPageAndAnswersTheFirstCharacterLeftOver) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Print " + std::to_string(i) + "\r\n";
    SetText(text);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's DC, since a new memory DC holds a monochrome bitmap and a bitmap
    // compatible with it would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 600);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    TEXTMETRICA tm{};
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(Send(WM_GETFONT)));
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, oldFont);
    // Room for exactly five rows.
    FORMATRANGE fr{};
    fr.hdc = dc;
    fr.hdcTarget = dc;
    // The rectangle is in twips, 1440 to the inch. With rows of 16 pixels at 96 dpi, five rows are
    // 80 pixels or 1200 twips; the 5 extra absorb rounding and are far too few for a sixth row.
    fr.rc = {0, 0, 8000, MulDiv(5 * tm.tmHeight, 1440, dpi) + 5};
    fr.rcPage = fr.rc;
    fr.chrg = {0, -1};
    const LRESULT next = Send(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&fr));
    EXPECT_EQ(next, Send(EM_LINEINDEX, 5));
    fr.chrg = {static_cast<LONG>(next), -1};
    EXPECT_EQ(Send(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&fr)), Send(EM_LINEINDEX, 10));
    // The whole rest fits on a tall page: the answer is the end.
    fr.rc.bottom = 1440 * 40;
    EXPECT_EQ(Send(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&fr)), Send(WM_GETTEXTLENGTH));
    EXPECT_EQ(Send(EM_FORMATRANGE, 0, 0), 0);
    // A bitmap can't be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace
}  // namespace corvane::controls::test_edit
