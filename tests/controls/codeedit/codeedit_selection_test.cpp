// Selection messages and the selection-change notification the program reads.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditSelection = EditorFixture;

TEST_F(CodeEditSelection, SetsAndReadsTheSelection) {
    // The first line takes positions 0 to 15, CR is 16, LF is 17 and "x = 1" starts at 18, so the
    // text ends at 23.
    SetText("Dim x As Integer\r\nx = 1");
    struct Case { LONG from; LONG to; LONG wantMin; LONG wantMax; };
    // A reversed pair comes back in order, and an end of -1 or past the text comes back as 23.
    const Case cases[] = {
        {4, 5, 4, 5},     {5, 4, 4, 5},     {0, -1, 0, 23},  {-1, -1, 23, 23},
        {17, 17, 16, 16},  // between CR and LF: before the break
        {3, 99, 3, 23},
    };
    for (const auto& c : cases) {
        Select(c.from, c.to);
        const CHARRANGE r = Sel();
        EXPECT_EQ(r.cpMin, c.wantMin) << c.from << "," << c.to;
        EXPECT_EQ(r.cpMax, c.wantMax) << c.from << "," << c.to;
    }
    // The edit control's forms agree.
    Send(EM_SETSEL, 2, 6);
    DWORD a = 0, b = 0;
    // The positions are read through the two pointers because the message's return value has only
    // 16 bits for each.
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 6u);
    Select(9, 3);
    const CHARRANGE r = Sel();
    EXPECT_EQ(r.cpMin, 3);
    EXPECT_EQ(r.cpMax, 9);
}

TEST_F(CodeEditSelection, NotifiesTheParentWithTheRecordItReads) {
    SetText("first\r\nsecond\r\nthird");
    // SetText may notify too, so the list is emptied here for the exact counts below.
    host_.ClearReceived();
    Select(9, 12);
    auto notes = Notifications();
    ASSERT_EQ(notes.size(), 1u);
    // This reference points into notes and must not be used once notes is assigned again further
    // down.
    const EditSelChange& n = notes.back();
    EXPECT_EQ(n.hdr.hwndFrom, edit_);
    EXPECT_EQ(n.hdr.idFrom, static_cast<UINT_PTR>(kEditNotifyId));
    EXPECT_EQ(n.selStart, 9);
    EXPECT_EQ(n.selEnd, 12);
    EXPECT_EQ(n.selType, kSelText);
    EXPECT_EQ(n.line, 1);
    EXPECT_EQ(n.lineStart, 7);
    EXPECT_EQ(n.lineCount, 3);
    EXPECT_EQ(n.textChanged, 0);
    // The same selection again tells nothing new.
    Select(9, 12);
    // The list was not cleared, so the one record is still that of the first Select.
    EXPECT_EQ(Notifications().size(), 1u);
    // A text change is reported with its flag, on the caret's line.
    Replace("X\r\n");
    notes = Notifications();
    // Replacing "con" at 9 to 12 puts the caret after the new break, at 12, and adds a single
    // record for both text and caret.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes.back().textChanged, 1);
    EXPECT_EQ(notes.back().selType, kSelEmpty);
    EXPECT_EQ(notes.back().line, 2);
    EXPECT_EQ(notes.back().lineStart, 12);
    EXPECT_EQ(notes.back().selStart, 12);
}

TEST_F(CodeEditSelection, AClickInTheLeftMarginIsSelectionTypeTwo) {
    SetText("a\r\nb\r\nc\r\nd");
    host_.ClearReceived();
    const POINT p = PointOf(6);  // line 2
    // x = 2 lies left of the text, and y is two pixels into the row of "c".
    Click(2, p.y + 2);
    auto notes = Notifications();
    ASSERT_FALSE(notes.empty());
    // The first record is checked, as the number of records a click sends is left open.
    EXPECT_EQ(notes.front().selType, kSelMarginClick);
    EXPECT_EQ(notes.front().line, 2);
    EXPECT_EQ(notes.front().lineStart, 6);
    EXPECT_EQ(Sel().cpMin, 6);
}

TEST_F(CodeEditSelection, HidesTheSelectionWithoutLosingIt) {
    SetText("abcdef");
    Select(1, 4);
    Send(EM_HIDESELECTION, 1);
    EXPECT_EQ(Sel().cpMin, 1);
    EXPECT_EQ(Sel().cpMax, 4);
    // Positions and text are both read while hidden, since each has its own message.
    EXPECT_EQ(SelText(), "bcd");
    Send(EM_HIDESELECTION, 0);
    EXPECT_EQ(SelText(), "bcd");
}

}  // namespace
}  // namespace corvane::controls::test_edit
