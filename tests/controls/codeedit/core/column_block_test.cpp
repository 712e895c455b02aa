// Column selections over a document (display columns with tabs, lines shorter than the rectangle,
// folded lines left out) and the searches of the per-line data in both directions.
#include <gtest/gtest.h>

#include "codeedit/core/column_block.h"
#include "codeedit/core/line_search.h"
#include "codeedit/core/view.h"

namespace corvane::controls::edit {
namespace {

constexpr int kTab = 4;

TEST(ColumnBlock, TextOfTheRectangle) {
    struct Case { const char* text; ColumnBlock block; const char* want; };
    const Case cases[] = {
        {"abcdef\r\nab\r\nabcdefgh", {0, 1, 2, 3}, "bc\r\nb\r\nbc"},
        {"abcdef\r\nab\r\nabcdefgh", {2, 3, 0, 1}, "bc\r\nb\r\nbc"},  // corners either way round
        {"\tab\r\nxxxxxx", {0, 4, 1, 5}, "a\r\nx"},
        {"\tab\r\nxxxxxx", {0, 2, 1, 5}, "  a\r\nxxx"},  // a tab that the left edge cuts: its blanks inside
        {"ab\tc\r\nxxxxxx", {0, 0, 1, 3}, "ab \r\nxxx"},  // the same at the right edge
        {"\tab", {0, 1, 0, 3}, "  "},                    // both edges in one tab
        {"a\r\nb", {0, 3, 1, 6}, "\r\n"},
    };
    for (const Case& c : cases) {
        Document doc;
        doc.SetText(c.text);
        EXPECT_EQ(ColumnText(doc, kTab, c.block), c.want) << c.text;
    }
}

TEST(ColumnBlock, ReplacesOnEachLineAsOneStep) {
    struct Case { const char* text; ColumnBlock block; std::vector<std::string> pieces; const char* want; int column; };
    const Case cases[] = {
        {"abcdef\r\nab\r\nabcdefgh", {0, 1, 2, 3}, {"X"}, "aXdef\r\naX\r\naXdefgh", 2},
        {"abcdef\r\nab\r\nabcdefgh", {0, 4, 2, 5}, {"X"}, "abcdXf\r\nab  X\r\nabcdXfgh", 5},
        {"abcdef\r\nab\r\nabcdefgh", {0, 4, 2, 5}, {""}, "abcdf\r\nab\r\nabcdfgh", 4},
        {"abc\r\nabc", {0, 1, 1, 2}, {"1", "2"}, "a1c\r\na2c", 2},
        {"abc", {0, 1, 0, 1}, {"1", "2", "3"}, "a1bc\r\n 2\r\n 3", 2},  // a block paste runs on down
        // A tab that an edge cuts becomes its blanks first; the undo step takes that back too.
        {"\tab\r\nxxxxxx", {0, 2, 1, 5}, {"X"}, "  Xb\r\nxxXx", 3},
        {"ab\tc", {0, 1, 0, 3}, {"X"}, "aX c", 2},
        {"\tab", {0, 2, 0, 2}, {"X"}, "  X  ab", 3},
    };
    for (const Case& c : cases) {
        Document doc;
        doc.SetText(c.text);
        const ColumnEdit done = ReplaceColumns(doc, kTab, c.block, c.pieces, {});
        EXPECT_EQ(doc.Text(0, doc.Length()), c.want) << c.text;
        if (c.pieces.size() == 1) {
            EXPECT_EQ(done.column, c.column) << c.text;
        }
        Selection sel;
        EXPECT_TRUE(doc.Undo(&sel));
        EXPECT_EQ(doc.Text(0, doc.Length()), c.text) << c.text << ": one undo step";
        EXPECT_TRUE(doc.Verify());
    }
}

TEST(ColumnBlock, FoldedLinesTakeNoPart) {
    Document doc;
    doc.SetText("abc\r\nabc\r\nabc");
    doc.UpdateLine(1, [](LineData& d) { d.flags |= kLineHidden; });
    const ColumnBlock block{0, 1, 2, 2};
    EXPECT_EQ(ColumnText(doc, kTab, block), "b\r\nb");
    ReplaceColumns(doc, kTab, block, {"-"}, {});
    EXPECT_EQ(doc.Text(0, doc.Length()), "a-c\r\nabc\r\na-c");
}

TEST(ColumnBlock, ViewMovesTheCaretCornerAndReportsTheCorners) {
    Document doc;
    doc.SetText("abcdef\r\nab\r\nabcdefgh");
    View v(doc);
    TextMetrics m;
    m.tabSize = kTab;
    v.SetMetrics(m);
    v.SetSelection(1, 1);
    v.MoveColumnCaret(Move::kDown);
    v.MoveColumnCaret(Move::kDown);
    v.MoveColumnCaret(Move::kRight);
    ASSERT_TRUE(v.columnMode());
    EXPECT_EQ(v.ColumnText(), "b\r\nb\r\nb");
    EXPECT_EQ(v.ReportedSelection().anchor, 1);
    EXPECT_EQ(v.ReportedSelection().caret, 14);
    // Past the end of a line the caret corner keeps its column.
    for (int i = 0; i < 6; ++i) v.MoveColumnCaret(Move::kRight);
    v.MoveColumnCaret(Move::kUp);
    EXPECT_EQ(v.column().caretCol, 8);
    EXPECT_EQ(v.sel().caret, 10);  // clamped to the short line's end
    // A plain edit at the selection takes nothing between the corners: it goes in at the caret.
    v.ReplaceSelection("Q", UndoMode::kRecord);
    EXPECT_FALSE(v.columnMode());
    EXPECT_EQ(doc.Text(0, doc.Length()), "abcdef\r\nabQ\r\nabcdefgh");
    // An edit the column operations did not make ends it.
    v.MoveColumnCaret(Move::kDown);
    ASSERT_TRUE(v.columnMode());
    doc.Replace(EditRequest{0, 0, "z", {}, UndoMode::kRecord, Typing::kNone});
    EXPECT_FALSE(v.columnMode());
}

TEST(LineSearch, FindsTheNearestLineEachWayAcrossLongStretches) {
    Document doc;
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "x\r\n";
    doc.SetText(text);
    for (int line : {3, 9000, 39999}) doc.UpdateLine(line, [](LineData& d) { d.state = 3; });
    auto marked = [](const LineData& d) { return d.state == 3; };
    struct Case { int from; bool down; int want; };
    const Case cases[] = {
        {0, true, 3},     {4, true, 9000},  {9001, true, 39999}, {40000, true, -1}, {-5, true, 3},
        {8999, false, 3}, {9000, false, 9000}, {39998, false, 9000}, {2, false, -1}, {99999, false, 39999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.down ? FindLineDown(doc, c.from, marked) : FindLineUp(doc, c.from, marked), c.want)
            << c.from << (c.down ? " down" : " up");
}

}  // namespace
}  // namespace corvane::controls::edit
