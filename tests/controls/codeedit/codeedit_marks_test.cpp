// Line states, line ids, error marks and changed marks: per-line data that the program sets and
// searches, which stays with its line while lines are inserted and removed above it.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditMarks = EditorFixture;

TEST_F(CodeEditMarks, StatesAreSetReadAndSearchedBothWays) {
    SetText("a\r\nb\r\nc\r\nd\r\ne\r\nf");
    Send(EDM_SETLINESTATE, 1, kLineBookmark);
    Send(EDM_SETLINESTATE, 4, kLineBookmark);
    Send(EDM_SETLINESTATE, 2, kLineBlockOpen);
    struct Case {
        UINT msg;
        int from;
        int state;
        LRESULT want;
    };
    const Case cases[] = {
        {EDM_NEXTLINESTATE, -1, kLineBookmark, 1},     {EDM_NEXTLINESTATE, 1, kLineBookmark, 4},
        {EDM_NEXTLINESTATE, 4, kLineBookmark, -1},     {EDM_NEXTLINESTATE, -1, kLineBlockOpen, 2},
        {EDM_PREVLINESTATE, 5, kLineBookmark, 4},      {EDM_PREVLINESTATE, 4, kLineBookmark, 1},
        {EDM_PREVLINESTATE, 1, kLineBookmark, -1},     {EDM_PREVLINESTATE, 6, kLineBlockOpen, 2},
        {EDM_PREVLINESTATE, 100, kLineBookmark, 4},    {EDM_NEXTLINESTATE, -1, kLineError, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Send(c.msg, static_cast<WPARAM>(c.from), c.state), c.want)
            << (c.msg == EDM_NEXTLINESTATE ? "next" : "prev") << " from " << c.from << " state " << c.state;
    EXPECT_EQ(Send(EDM_GETLINESTATE, 2), kLineBlockOpen);
    EXPECT_EQ(Send(EDM_GETLINESTATE, 99), 0);  // no such line
    Send(EDM_SETLINESTATE, 99, kLineBookmark);   // ignored
    // Delete All bookmarks: state 3 goes, the block start stays.
    Send(EDM_CLEARLINESTATE, 0, kLineBookmark);
    EXPECT_EQ(Send(EDM_NEXTLINESTATE, static_cast<WPARAM>(-1), kLineBookmark), -1);
    EXPECT_EQ(Send(EDM_GETLINESTATE, 2), kLineBlockOpen);
}

TEST_F(CodeEditMarks, DataMovesWithItsLineThroughEdits) {
    SetText("one\r\ntwo\r\nthree\r\nfour");
    Send(EDM_SETLINESTATE, 2, kLineError);
    Send(EDM_SETLINEID, 2, 77);
    Send(EDM_SETERRORID, 3, 5);
    // Two lines inserted above, then the first line removed.
    Select(0, 0);
    Replace("new\r\nnewer\r\n");
    EXPECT_EQ(Send(EDM_GETLINESTATE, 4), kLineError);
    EXPECT_EQ(Send(EDM_GETLINEID, 4), 77);
    EXPECT_EQ(Send(EDM_FINDLINEID, 77), 4);
    EXPECT_EQ(Send(EDM_NEXTERRORLINE, static_cast<WPARAM>(-1)), 5);
    Select(0, 5);
    Replace("");
    EXPECT_EQ(Send(EDM_FINDLINEID, 77), 3);
    EXPECT_EQ(Send(EDM_GETERRORID, 4), 5);
    EXPECT_EQ(Send(EDM_NEXTERRORLINE, 4), -1);
    EXPECT_EQ(Send(EDM_FINDLINEID, 12345), -1);
    // Undo puts the line back with its data.
    Send(EM_UNDO);
    EXPECT_EQ(Send(EDM_FINDLINEID, 77), 4);
    // Removing the mark, as ClearErrorMarks does.
    Send(EDM_SETERRORID, 5, 0);
    EXPECT_EQ(Send(EDM_NEXTERRORLINE, static_cast<WPARAM>(-1)), -1);
}

TEST_F(CodeEditMarks, ChangedLinesBecomeSavedOrUnchanged) {
    SetText("a\r\nb\r\nc");
    Send(EDM_RESETCHANGES, 0);
    Select(3, 3);
    Type("x");
    // The changed mark shows in the margin once the Changed state button is on.
    SendMessageA(GetDlgItem(edit_, kEditButtonChanged), BM_SETCHECK, BST_CHECKED, 0);
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kEditButtonChanged), BN_CLICKED), 0);
    EditColors colours{};
    Send(EDM_GETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    colours.color[kColorLineChanged] = RGB(255, 0, 0);
    colours.color[kColorLineSaved] = RGB(0, 255, 0);
    Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    auto marginHolds = [&](COLORREF c, int line) {
        const POINT p = PointOf(static_cast<LONG>(Send(EM_LINEINDEX, static_cast<WPARAM>(line))));
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bm = CreateCompatibleBitmap(screen, 200, 200);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, bm);
        SendMessageA(inner_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        bool found = false;
        for (int y = p.y; y < p.y + 10 && !found; ++y)
            for (int x = 0; x < p.x && !found; ++x) found = GetPixel(dc, x, y) == c;
        SelectObject(dc, old);
        DeleteObject(bm);
        DeleteDC(dc);
        return found;
    };
    EXPECT_TRUE(marginHolds(RGB(255, 0, 0), 1));
    EXPECT_FALSE(marginHolds(RGB(255, 0, 0), 0));
    Send(EDM_RESETCHANGES, 1);
    EXPECT_TRUE(marginHolds(RGB(0, 255, 0), 1));
    EXPECT_FALSE(marginHolds(RGB(255, 0, 0), 1));
    Send(EDM_RESETCHANGES, 0);
    EXPECT_FALSE(marginHolds(RGB(0, 255, 0), 1));
    // The active-line colour: on the caret line while 2112 is on, and on a line marked with 2029.
    colours.color[kColorActiveLine] = RGB(1, 2, 250);
    Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours));
    auto lineHolds = [&](COLORREF c, int line) {
        const POINT p = PointOf(static_cast<LONG>(Send(EM_LINEINDEX, static_cast<WPARAM>(line))));
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bm = CreateCompatibleBitmap(screen, 400, 200);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc, bm);
        SendMessageA(inner_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        const bool found = GetPixel(dc, p.x + 100, p.y + 3) == c;
        SelectObject(dc, old);
        DeleteObject(bm);
        DeleteDC(dc);
        return found;
    };
    Select(0, 0);
    EXPECT_FALSE(lineHolds(RGB(1, 2, 250), 0));
    Send(EDM_SETACTIVELINE, 0, 2);
    EXPECT_TRUE(lineHolds(RGB(1, 2, 250), 0));
    Send(EDM_SETACTIVELINE, 0, 0);
    Send(EDM_LINEMARK, 1, 2);
    EXPECT_TRUE(lineHolds(RGB(1, 2, 250), 1));
    Send(EDM_LINEMARK, 1, 0);
    EXPECT_FALSE(lineHolds(RGB(1, 2, 250), 1));
    // An error mark draws in the margin.
    Send(EDM_SETLINESTATE, 2, kLineError);
    EXPECT_TRUE(marginHolds(RGB(220, 50, 47), 2));
}

}  // namespace
}  // namespace corvane::controls::test_edit
