// Keyword colouring: the groups, comments, strings, numbers and operators drawn in the colours of the
// record, block comments that follow typing across lines, comment backgrounds, and settings that one
// editor receives for every editor of the library.
#include "controls/codeedit/codeedit_fixture.h"
#include "controls/codeedit/codeedit_shot.h"

namespace corvane::controls::test_edit {
namespace {

// The tests tell the kinds of text apart by colour alone, so these two must differ from each other
// and from the record's colours set in SetUp.
constexpr COLORREF kKeyword = RGB(0, 0, 220);
constexpr COLORREF kType = RGB(0, 140, 140);

// Gives the editor a colour record, character classes and two keyword groups whose colours the
// tests then look for in pictures of the text window. The record stays in colours_ so that a test
// can name the expected colour by its index.
class CodeEditColour : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // Every entry first gets one pale grey, so an entry not named below cannot be mistaken for
        // one of the colours under test.
        for (int i = 0; i < kEditColorCount; ++i) colours_.color[i] = RGB(250, 250, 250);
        colours_.color[kColorBack] = RGB(255, 255, 255);
        colours_.color[kColorText] = RGB(10, 10, 10);
        colours_.color[kColorComment] = RGB(0, 150, 0);
        colours_.color[kColorString] = RGB(170, 0, 0);
        colours_.color[kColorOperator] = RGB(120, 60, 0);
        colours_.color[kColorNumber] = RGB(150, 0, 150);
        colours_.color[kColorCommentBack] = RGB(230, 255, 230);
        colours_.color[kColorSelBar] = RGB(240, 240, 240);
        Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours_));
        // The classes the program gives every editor at start.
        Send(EDM_SETCHARCLASS, ';', 2);
        Send(EDM_SETCHARCLASS, '@', 2);
        Send(EDM_SETCHARCLASS, '#', 1);
        Send(EDM_SETCHARCLASS, '\'', 4);
        Send(EDM_SETCHARCLASS, '/', 7);
        // Null text empties the keyword lists, and each later message adds a group. Without this,
        // words left by an earlier sender would still be coloured.
        Send(EDM_SETKEYWORDS, 0, 0);
        Send(EDM_SETKEYWORDS, kKeyword, reinterpret_cast<LPARAM>("Sub End Print If Then"));
        Send(EDM_SETKEYWORDS, kType | kGroupBoldBit, reinterpret_cast<LPARAM>("Integer String"));
    }
    void TearDown() override {
        // The lists are the library's: leave them empty for the other tests.
        Send(EDM_SETKEYWORDS, 0, 0);
    }
    // The box of characters [from, to) of the text.
    RECT Box(LONG from, LONG to) const {
        // The right edge is where character "to" begins, so that character is left out. Both
        // offsets must lie on the same line: only the first point's y is used, with a height of 14
        // pixels.
        const POINT a = PointOf(from);
        const POINT b = PointOf(to);
        return {a.x, a.y, b.x, a.y + 14};
    }
    // A COLORREF keeps red, green and blue in its low 24 bits, so this bit travels above them in
    // the same value. The text is still expected in the plain colour, as the case for "Integer"
    // shows with kType.
    static constexpr uint32_t kGroupBoldBit = 0x01000000;
    EditColors colours_{};
};

TEST_F(CodeEditColour, EachKindOfTextTakesItsColour) {
    SetText("Sub Main ' note\r\n  Dim x As Integer = 42 + Len(\"Mom\")\r\nEnd Sub");
    const LONG l1 = static_cast<LONG>(Send(EM_LINEINDEX, 1));
    Shot shot(inner_);
    struct Case {
        const char* what;
        LONG from, to;
        COLORREF colour;
    };
    const Case cases[] = {
        {"keyword", 0, 3, kKeyword},
        {"plain word", 4, 8, colours_.color[kColorText]},
        {"line comment", 9, 15, colours_.color[kColorComment]},
        {"bold type keyword", l1 + 11, l1 + 18, kType},
        {"number", l1 + 21, l1 + 23, colours_.color[kColorNumber]},
        {"operator", l1 + 24, l1 + 25, colours_.color[kColorOperator]},
        {"string", l1 + 30, l1 + 35, colours_.color[kColorString]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(shot.Holds(c.colour, Box(c.from, c.to)));
        // Finding the right colour is not enough: a box that also held a neighbour's colour would
        // mean that a run starts or ends at the wrong character. Cases of the same colour are
        // skipped, which includes the case itself.
        for (const Case& other : cases) {
            if (other.colour != c.colour) {
                EXPECT_FALSE(shot.Holds(other.colour, Box(c.from, c.to))) << other.what;
            }
        }
    }
}

TEST_F(CodeEditColour, BlockCommentsFollowTypingAcrossLines) {
    SetText("Print 1\r\nPrint 2\r\nPrint 3");
    // Both line starts are read before any typing, 9 and 18 here, and are not read again. The
    // boxes below therefore add the number of characters typed so far: 2 after the opening pair, 4
    // on the last line after the closing pair.
    const LONG l1 = static_cast<LONG>(Send(EM_LINEINDEX, 1));
    const LONG l2 = static_cast<LONG>(Send(EM_LINEINDEX, 2));
    const COLORREF comment = colours_.color[kColorComment];
    Select(0, 0);
    Type("/'");  // opens a comment over every line below
    {
        Shot shot(inner_);
        EXPECT_TRUE(shot.Holds(comment, Box(l1 + 2, l1 + 7)));
        EXPECT_TRUE(shot.Holds(comment, Box(l2 + 2, l2 + 7)));
        EXPECT_FALSE(shot.Holds(kKeyword, Box(l2 + 2, l2 + 7)));
    }
    Select(l1 + 7 + 2, l1 + 7 + 2);  // the end of the second line, after the two characters typed
    Type("'/");
    {
        Shot shot(inner_);
        EXPECT_TRUE(shot.Holds(comment, Box(l1 + 2, l1 + 7)));
        EXPECT_TRUE(shot.Holds(kKeyword, Box(l2 + 4, l2 + 9)));
        EXPECT_FALSE(shot.Holds(comment, Box(l2 + 4, l2 + 9)));
    }
    // Two undos must take back both typed pairs, so each pair has to be one step. If each
    // character were a step, the opening pair would still stand and the last line would still be a
    // comment. With the text restored, the boxes use the first offsets without any shift.
    Send(EM_UNDO);
    Send(EM_UNDO);
    Shot back(inner_);
    EXPECT_TRUE(back.Holds(kKeyword, Box(l2, l2 + 5)));
    EXPECT_FALSE(back.Holds(comment, Box(0, 5)));
}

TEST_F(CodeEditColour, CommentBackgroundFollowsTheStyleBit) {
    // The comment starts at offset 6, so 7 to 16 lies wholly inside it and 0 to 5 holds only code.
    // The second range shows that the background stays behind the comment and does not fill the
    // line.
    SetText("x = 1 ' a comment here");
    const COLORREF back = colours_.color[kColorCommentBack];
    EXPECT_FALSE(Shot(inner_).Holds(back, Box(7, 16)));
    SetWindowLongPtrA(edit_, GWL_STYLE, GetWindowLongPtrA(edit_, GWL_STYLE) | kEditStyleHighlightComments);
    EXPECT_TRUE(Shot(inner_).Holds(back, Box(7, 16)));
    EXPECT_FALSE(Shot(inner_).Holds(back, Box(0, 5)));
}

TEST_F(CodeEditColour, LibrarySettingsReachEveryEditor) {
    HWND other = host_.CreateControl(kClassCodeEdit, 1001, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
    ASSERT_NE(other, nullptr);
    // The colours are sent to the second editor itself, while the keywords and comment delimiters
    // further down go only to the fixture's editor. What changes in the second editor's picture
    // must then have come through the shared settings.
    SendMessageA(other, EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&colours_));
    SendMessageA(other, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Foo 1 (* Mom *) y"));
    HWND otherInner = GetWindow(other, GW_CHILD);
    // The text is drawn in a child window of the control, and the control has other children, so
    // the child is picked by class name. If none matches, the loop ends with null and the
    // assertion below stops the test.
    while (otherInner) {
        char name[32] = {};
        GetClassNameA(otherInner, name, sizeof name);
        if (std::strcmp(name, "QzEditText") == 0) break;
        otherInner = GetWindow(otherInner, GW_HWNDNEXT);
    }
    ASSERT_NE(otherInner, nullptr);
    POINTL a{}, b{};
    SendMessageA(other, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&a), 0);
    SendMessageA(other, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&b), 3);
    POINT pa{a.x, a.y}, pb{b.x, b.y};
    // EM_POSFROMCHAR was answered by the outer control, but the picture is of the inner window, so
    // the points must be moved into its coordinates before they can form a box.
    MapWindowPoints(other, otherInner, &pa, 1);
    MapWindowPoints(other, otherInner, &pb, 1);
    const RECT foo{pa.x, pa.y, pb.x, pa.y + 14};
    EXPECT_FALSE(Shot(otherInner).Holds(kKeyword, foo));
    Send(EDM_SETKEYWORDS, kKeyword, reinterpret_cast<LPARAM>("Foo"));  // to this editor only
    EXPECT_TRUE(Shot(otherInner).Holds(kKeyword, foo));
    // New comment delimiters and a character class, sent here, reach the other editor too.
    Send(EDM_SETCOMMENTBLOCK, reinterpret_cast<WPARAM>("(*"), reinterpret_cast<LPARAM>("*)"));
    // Offset 9 is the "M" of "Mom", inside the new delimiters, which start at 6. The box is 24
    // pixels wide and begins in the middle of the comment, so the word itself must be coloured,
    // not just the delimiters.
    SendMessageA(other, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&a), 9);
    POINT pc{a.x, a.y};
    MapWindowPoints(other, otherInner, &pc, 1);
    EXPECT_TRUE(Shot(otherInner).Holds(colours_.color[kColorComment], {pc.x, pc.y, pc.x + 24, pc.y + 14}));
    // Putting the former delimiters back turns the same text into code again, and also keeps the
    // changed pair from reaching later tests, since the setting is shared.
    Send(EDM_SETCOMMENTBLOCK, reinterpret_cast<WPARAM>("/'"), reinterpret_cast<LPARAM>("'/"));
    EXPECT_FALSE(Shot(otherInner).Holds(colours_.color[kColorComment], {pc.x, pc.y, pc.x + 24, pc.y + 14}));
    DestroyWindow(other);
}

TEST_F(CodeEditColour, TheApostropheCommentsOnlyWhileItsClassSaysSo) {
    SetText("x ' Print");
    const COLORREF comment = colours_.color[kColorComment];
    EXPECT_TRUE(Shot(inner_).Holds(comment, Box(4, 9)));
    // The text is not set again between these messages, so a change of class must recolour what is
    // already there: "Print" at 4 to 9 goes from comment to keyword and back.
    Send(EDM_SETCHARCLASS, '\'', 2);
    EXPECT_TRUE(Shot(inner_).Holds(kKeyword, Box(4, 9)));
    Send(EDM_SETCHARCLASS, '\'', 4);
    EXPECT_TRUE(Shot(inner_).Holds(comment, Box(4, 9)));
    // A resource script edited as text: C comments, and the apostrophe is no comment there.
    Send(EDM_SETTEXTKIND, 0, 2);
    SetText("x // note");
    EXPECT_TRUE(Shot(inner_).Holds(comment, Box(4, 9)));
    // Only the kind changes here and the text stays, so the comment colour must go without a new
    // WM_SETTEXT.
    Send(EDM_SETTEXTKIND, 0, 15);
    EXPECT_FALSE(Shot(inner_).Holds(comment, Box(4, 9)));
}

// A folded, coloured file with bookmarks and an error mark, its margin marks checked; with
// CORVANE_SHOT set to a file name the picture is written there to be looked at.
TEST_F(CodeEditColour, FoldedFileWithMarks) {
    EditColors look{};
    // The values are matched to the colour indices by position alone, so a change in the order of
    // those indices needs the same change here.
    const COLORREF theme[kEditColorCount] = {
        RGB(255, 255, 255), RGB(36, 41, 46),   RGB(200, 225, 255), RGB(36, 41, 46),   RGB(106, 115, 125),
        RGB(3, 47, 98),     RGB(215, 58, 73),  RGB(246, 248, 250), RGB(255, 251, 221), RGB(225, 228, 232),
        RGB(246, 248, 250), RGB(225, 228, 232), RGB(149, 157, 165), RGB(0, 92, 197),  RGB(106, 115, 125),
        RGB(3, 47, 98),     RGB(0, 92, 197),   RGB(215, 58, 73),  RGB(249, 197, 19),  RGB(40, 167, 69)};
    for (int i = 0; i < kEditColorCount; ++i) look.color[i] = theme[i];
    // This must follow the copying loop, which would otherwise overwrite the added bit.
    look.color[kColorComment] |= 0x02000000;  // italic comments
    Send(EDM_SETCOLORS, 0, reinterpret_cast<LPARAM>(&look));
    Send(EDM_SETKEYWORDS, 0, 0);
    Send(EDM_SETKEYWORDS, RGB(111, 66, 193) | kGroupBoldBit,
         reinterpret_cast<LPARAM>("Sub End Function Dim As Print If Then Else For To Next Return Type Declare Private"));
    Send(EDM_SETKEYWORDS, RGB(0, 92, 197), reinterpret_cast<LPARAM>("Integer String Double"));
    // The flags are used again when the starts are marked: 6 & 2 is 2, so subs and functions get a
    // separator, while 0 & 2 leaves For and If without one.
    const EditBlockDef rows[] = {{"%private %public sub $", "End Sub", nullptr, nullptr, 6},
                                 {"%private %public function $", "End Function", nullptr, nullptr, 6},
                                 {"for $ !next", "Next", nullptr, nullptr, 0},
                                 {"if $! then", "EndIf|End If", nullptr, nullptr, 0}};
    Send(EDM_SETBLOCKDEF, 0, 0);
    for (const EditBlockDef& r : rows) Send(EDM_SETBLOCKDEF, 0, reinterpret_cast<LPARAM>(&r));
    Send(EDM_SETSELBARWIDTH, 14);  // as the program sends it
    // BM_SETCHECK changes the button's look but sends no notification, so the click is reported to
    // the editor by hand in the next line.
    SendMessageA(GetDlgItem(edit_, kEditButtonLineNumbers), BM_SETCHECK, BST_CHECKED, 0);
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kEditButtonLineNumbers), BN_CLICKED), 0);
    SetWindowLongPtrA(edit_, GWL_STYLE, GetWindowLongPtrA(edit_, GWL_STYLE) | kEditStyleHighlightComments);
    SetText("/' Shapes: a small example\r\n   of folding '/\r\nDeclare Function Area(ByVal r As Double) As Double\r\n\r\n"
            "Function Area(ByVal r As Double) As Double\r\n    Return 3.14159 * r * r\r\nEnd Function\r\n\r\n"
            "Private Sub Main()\r\n    Dim i As Integer\r\n    For i = 1 To 10\r\n        If i Mod 2 = 0 Then\r\n"
            "            Print \"even\"; i  ' half of them\r\n        End If\r\n    Next i\r\n"
            "    Print \"Area: \" & Area(2.5)\r\n    Print &HFF + 1e3\r\nEnd Sub\r\n\r\nMain()");
    for (int line = 0; line < static_cast<int>(Send(EM_GETLINECOUNT)); ++line)
        for (const EditBlockDef& r : rows)
            if (Send(EDM_MATCHPATTERN, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(r.start)) >= 0) {
                Send(EDM_SETLINESTATE, static_cast<WPARAM>(line), kLineBlockOpen);
                Send(EDM_SETSEPARATOR, static_cast<WPARAM>(line), r.flags & 2);
            }
    Send(EDM_COLLAPSE, 4);  // Function Area
    Send(EDM_SETLINESTATE, 2, kLineBookmark);
    Send(EDM_SETLINESTATE, 15, kLineBookmark);
    Send(EDM_SETLINESTATE, 12, kLineError);
    Send(EDM_SETERRORID, 12, 3);
    EXPECT_EQ(Send(EDM_GETLINESTATE, 4), kLineBlockCollapsed);
    EXPECT_EQ(Send(EDM_GETLINESTATE, 8), kLineBlockOpen);
    EXPECT_TRUE(Send(EDM_ISHIDDEN, 5));
    Shot shot(inner_);
    // The fold above moves the later lines up, so their heights are asked for, not worked out from
    // line numbers. Each box runs from the window's left edge to the first character, which is the
    // margin, and the two mark colours are not in the theme.
    const POINT error = PointOf(static_cast<LONG>(Send(EM_LINEINDEX, 12)));
    const POINT mark = PointOf(static_cast<LONG>(Send(EM_LINEINDEX, 15)));
    EXPECT_TRUE(shot.Holds(RGB(220, 50, 47), {0, error.y, error.x, error.y + 14}));
    EXPECT_TRUE(shot.Holds(RGB(66, 133, 244), {0, mark.y, mark.x, mark.y + 14}));
    char path[MAX_PATH] = {};
    // The call returns 0 when the variable is not set, so a normal run writes no picture.
    if (GetEnvironmentVariableA("CORVANE_SHOT", path, sizeof path)) shot.Save(path);
    SetWindowLongPtrA(edit_, GWL_STYLE, GetWindowLongPtrA(edit_, GWL_STYLE) & ~kEditStyleHighlightComments);
}

}  // namespace
}  // namespace corvane::controls::test_edit
