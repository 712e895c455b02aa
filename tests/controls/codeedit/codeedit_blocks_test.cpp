// Block structure over real FreeBASIC code: the default block table's start patterns against lines
// that must and must not open blocks, block starts marked as the program marks them, block ends,
// statement starts, the kind of text at a position, and folding of nested blocks.
#include "controls/codeedit/codeedit_fixture.h"
#include "controls/codeedit/default_block_rows.h"

#include <vector>

namespace corvane::controls::test_edit {
namespace {

using Row = test_rows::BlockRowText;
constexpr auto& kDefaultRows = test_rows::kDefaultBlockRows;

// Every default row in its common forms, and lines that must open no block (-1).
const char* const kCode[] = {
    /* 0 */ "#macro SWAP_IF(a, b)",
    /* 1 */ "    If a > b Then Swap a, b",
    /* 2 */ "#endmacro",
    /* 3 */ "Type Handle As Integer",
    /* 4 */ "Declare Function Area(ByVal r As Double) As Double",
    /* 5 */ "Type Point",
    /* 6 */ "    x As Integer",
    /* 7 */ "    Declare Constructor()",
    /* 8 */ "    Declare Operator Cast() As String",
    /* 9 */ "End Type",
    /* 10 */ "Constructor Point()",
    /* 11 */ "    x = 0",
    /* 12 */ "End Constructor",
    /* 13 */ "Operator Point.Cast() As String",
    /* 14 */ "    Return Str(x)",
    /* 15 */ "End Operator",
    /* 16 */ "Private Sub Main()",
    /* 17 */ "    Dim i As Integer",
    /* 18 */ "    For i = 1 To 10",
    /* 19 */ "        If i Mod 2 = 0 Then ' even",
    /* 20 */ "            Print \"If x Then\"",
    /* 21 */ "        ElseIf i = 3 Then",
    /* 22 */ "            Do : i += 1 : Loop",
    /* 23 */ "        End If",
    /* 24 */ "        Select Case i",
    /* 25 */ "        Case 1",
    /* 26 */ "        End Select",
    /* 27 */ "    Next i",
    /* 28 */ "    ' Sub inside a comment",
    /* 29 */ "    Do",
    /* 30 */ "        While i > 0 : i -= 1 : Wend",
    /* 31 */ "    Loop Until i = 0",
    /* 32 */ "    Asm mov eax, 1",
    /* 33 */ "    Asm",
    /* 34 */ "        mov eax, 1",
    /* 35 */ "    End Asm",
    /* 36 */ "End Sub",
    /* 37 */ "/' a block comment",
    /* 38 */ "   Sub not_code()",
    /* 39 */ "'/",
    /* 40 */ "Public Function Twice(ByVal n As Integer) As Integer",
    /* 41 */ "    Function = n * 2",
    /* 42 */ "    Dim r As Integer = _",
    /* 43 */ "        n",
    /* 44 */ "End Function",
    /* 45 */ "Enum Colors",
    /* 46 */ "    Red",
    /* 47 */ "End Enum",
    /* 48 */ "Namespace Shapes",
    /* 49 */ "End Namespace",
    /* 50 */ "With p",
    /* 51 */ "End With",
};

// The row each line of kCode opens, or -1.
constexpr int kExpectedRow[] = {11, -1, -1, -1, -1, 2,  -1, -1, -1, -1, 7,  -1, -1, 17, -1, -1, 1,  -1,
                                16, 13, -1, -1, -1, -1, 12, -1, -1, -1, -1, 14, -1, -1, -1, 19, -1, -1,
                                -1, 6,  -1, -1, 0,  -1, -1, -1, -1, 10, -1, -1, 4,  -1, 18, -1};
static_assert(sizeof kExpectedRow / sizeof kExpectedRow[0] == sizeof kCode / sizeof kCode[0]);

class CodeEditBlocks : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Send(EDM_SETBLOCKDEF, 0, 0);
        for (const Row& r : kDefaultRows) {
            EditBlockDef def{r.start, r.end, *r.middle1 ? r.middle1 : nullptr, *r.middle2 ? r.middle2 : nullptr,
                             r.flags};
            Send(EDM_SETBLOCKDEF, 0, reinterpret_cast<LPARAM>(&def));
        }
        Send(EDM_SETCHARCLASS, '\'', 4);
        std::string text;
        for (const char* line : kCode) {
            if (!text.empty()) text += "\r\n";
            text += line;
        }
        SetText(text);
    }
    int Lines() const { return static_cast<int>(sizeof kCode / sizeof kCode[0]); }
    int FirstRow(int line) const {
        for (size_t i = 0; i < sizeof kDefaultRows / sizeof kDefaultRows[0]; ++i)
            if (Send(EDM_MATCHPATTERN, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(kDefaultRows[i].start)) >= 0)
                return static_cast<int>(i);
        return -1;
    }
    // Marks block starts as the program does when the text changed: flag-64 rows claim the lines
    // inside their blocks, which then open none.
    void MarkAll() const {
        for (int line = 0; line < Lines(); ++line) {
            const int row = FirstRow(line);
            bool claimed = false;
            for (const Row& r : kDefaultRows) {
                if (!(r.flags & 64)) continue;
                EditBlockDef def{r.start, r.end, nullptr, nullptr, r.flags};
                claimed |= Send(EDM_TESTBLOCKROW, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&def)) != 0;
            }
            if (row >= 0 && !claimed) {
                Send(EDM_SETLINESTATE, static_cast<WPARAM>(line), kLineBlockOpen);
                Send(EDM_SETSEPARATOR, static_cast<WPARAM>(line), kDefaultRows[row].flags & 2);
            }
        }
    }
    int Visible() const {
        int n = 0;
        for (int line = 0; line < Lines(); ++line) n += Send(EDM_ISHIDDEN, static_cast<WPARAM>(line)) ? 0 : 1;
        return n;
    }
};

TEST_F(CodeEditBlocks, DefaultRowsMatchTheStatementsThatOpenBlocks) {
    for (int line = 0; line < Lines(); ++line) EXPECT_EQ(FirstRow(line), kExpectedRow[line]) << kCode[line];
    // The offset answered is where the statement begins.
    EXPECT_EQ(Send(EDM_MATCHPATTERN, 18, reinterpret_cast<LPARAM>("for $ !next")), 4);
    EXPECT_EQ(Send(EDM_MATCHPATTERN, 999, reinterpret_cast<LPARAM>("for $")), -1);
    EXPECT_EQ(Send(EDM_MATCHPATTERN, 18, 0), -1);
}

TEST_F(CodeEditBlocks, BlockEndsNestAndClaimedLinesOpenNone) {
    MarkAll();
    struct Case {
        int line;
        int end;
    };
    const Case cases[] = {{0, 2}, {5, 9}, {10, 12}, {13, 15}, {16, 36}, {18, 27}, {19, 23}, {24, 26},
                          {29, 31}, {33, 35}, {37, 39}, {40, 44}, {45, 47}, {48, 49}, {50, 51}, {1, -1}};
    for (const Case& c : cases) EXPECT_EQ(Send(EDM_BLOCKEND, static_cast<WPARAM>(c.line)), c.end) << kCode[c.line];
    EXPECT_EQ(Send(EDM_GETLINESTATE, 34), 0);  // inside the Asm block
    EXPECT_EQ(Send(EDM_GETLINESTATE, 33), kLineBlockOpen);
    EXPECT_EQ(Send(EDM_STATEMENTSTART, 43), 42);
    EXPECT_EQ(Send(EDM_STATEMENTSTART, 42), 42);
    // The kinds of text: code, a line comment, a string, a block comment spanning lines.
    auto at = [&](int line, int column) {
        return Send(EDM_TEXTKINDAT, static_cast<WPARAM>(Send(EM_LINEINDEX, static_cast<WPARAM>(line)) + column));
    };
    EXPECT_EQ(at(19, 8), kTextCode);
    EXPECT_EQ(at(19, 32), kTextComment);
    EXPECT_EQ(at(20, 20), kTextString);
    EXPECT_EQ(at(38, 5), kTextComment);
}

TEST_F(CodeEditBlocks, NestedBlocksFoldAndUnfold) {
    MarkAll();
    // Ctrl+click on Sub Main: every open block start inside, from the end back, then Sub Main itself.
    const int end = static_cast<int>(Send(EDM_BLOCKEND, 16));
    for (int line = static_cast<int>(Send(EDM_PREVLINESTATE, static_cast<WPARAM>(end), kLineBlockOpen)); line >= 16;
         line = static_cast<int>(Send(EDM_PREVLINESTATE, static_cast<WPARAM>(line), kLineBlockOpen)))
        EXPECT_EQ(Send(EDM_COLLAPSE, static_cast<WPARAM>(line)), 1) << line;
    EXPECT_EQ(Send(EDM_GETLINESTATE, 16), kLineBlockCollapsed);
    EXPECT_EQ(Send(EDM_GETLINESTATE, 19), kLineBlockCollapsed);
    EXPECT_EQ(Visible(), Lines() - 20);
    // Expanding the outer block keeps the inner ones folded.
    Send(EDM_EXPAND, 16);
    EXPECT_FALSE(Send(EDM_ISHIDDEN, 18));
    EXPECT_TRUE(Send(EDM_ISHIDDEN, 19));  // inside the folded For
    EXPECT_FALSE(Send(EDM_ISHIDDEN, 28));
    EXPECT_FALSE(Send(EDM_ISHIDDEN, 36));
    // The caret sent into a folded line: 2056 opens what hides it.
    Select(static_cast<LONG>(Send(EM_LINEINDEX, 20)), static_cast<LONG>(Send(EM_LINEINDEX, 20)));
    Send(EDM_SHOWCARET);
    EXPECT_FALSE(Send(EDM_ISHIDDEN, 20));
    // Collapse all and expand all.
    Send(EDM_COLLAPSEALL);
    EXPECT_EQ(Send(EDM_NEXTLINESTATE, static_cast<WPARAM>(-1), kLineBlockOpen), -1);
    EXPECT_TRUE(Send(EDM_ISHIDDEN, 17));
    Send(EDM_EXPANDALL);
    EXPECT_EQ(Visible(), Lines());
    EXPECT_EQ(Send(EDM_NEXTLINESTATE, static_cast<WPARAM>(-1), kLineBlockCollapsed), -1);
    // Deleting a collapsed block's start line brings its hidden lines back into sight.
    Send(EDM_COLLAPSE, 45);  // Enum Colors
    EXPECT_TRUE(Send(EDM_ISHIDDEN, 46));
    Select(static_cast<LONG>(Send(EM_LINEINDEX, 44)), static_cast<LONG>(Send(EM_LINEINDEX, 45)) + 11);
    Replace("");
    EXPECT_FALSE(Send(EDM_ISHIDDEN, 45));  // "    Red" follows the joined line
    // A block that is never closed cannot fold.
    SetText("Sub Open()\r\n  x = 1");
    Send(EDM_SETLINESTATE, 0, kLineBlockOpen);
    EXPECT_EQ(Send(EDM_COLLAPSE, 0), 0);
    EXPECT_EQ(Send(EDM_BLOCKEND, 0), -1);
}

}  // namespace
}  // namespace corvane::controls::test_edit
