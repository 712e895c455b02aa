// A view's geometry with fixed widths: tab stops, hit testing, rows around hidden lines, the plan
// of a row's runs and selection, and scrolling the caret into view.
#include <gtest/gtest.h>

#include "codeedit/core/view.h"

namespace corvane::controls::edit {
namespace {

TextMetrics Fixed() {
    TextMetrics m;
    m.lineHeight = 10;
    m.widths.fill(8);
    m.widths['i'] = 4;  // one narrow character, as a proportional font has
    m.tabSize = 4;
    return m;
}

TEST(View, LaysOutTabsAndNarrowCharacters) {
    Document doc;
    doc.SetText("a\tb\r\n\t\tx\r\niii\tz");
    View v(doc);
    v.SetMetrics(Fixed());
    struct Case { Pos pos; int x; };
    const Case cases[] = {{0, 0}, {1, 8}, {2, 32}, {3, 40}, {5, 0}, {6, 32}, {7, 64}, {10, 0}, {13, 12}, {14, 32}};
    for (const auto& c : cases) EXPECT_EQ(v.XOfPos(c.pos), c.x) << c.pos;
    // A point takes the nearer character edge.
    struct Hit { int line; int x; Pos pos; };
    const Hit hits[] = {{0, 3, 0}, {0, 5, 1}, {0, 19, 1}, {0, 21, 2}, {0, 99, 3}, {2, 5, 11}, {2, 13, 13}, {2, -5, 10}};
    for (const auto& h : hits) EXPECT_EQ(v.PosAtX(h.line, h.x), h.pos) << h.line << "," << h.x;
}

TEST(View, PlansARowWithItsSelection) {
    Document doc;
    doc.SetText("ab\tcd\r\nnext");
    View v(doc);
    v.SetMetrics(Fixed());
    v.SetSelection(1, 9);  // "b\tcd", the break and "ne"
    RowPlan plan;
    v.PlanRow(0, 0, 1000, plan);
    ASSERT_TRUE(plan.valid);
    EXPECT_EQ(plan.chars, "abcd");  // the tab is a gap, not a glyph
    ASSERT_EQ(plan.runs.size(), 3u);
    EXPECT_EQ(plan.runs[0].style, RowPlan::kNormal);
    EXPECT_EQ(plan.runs[0].count, 1);
    EXPECT_EQ(plan.runs[1].style, RowPlan::kSelected);
    EXPECT_EQ(plan.runs[1].x, 8);
    EXPECT_EQ(plan.runs[2].x, 32);  // after the tab stop
    EXPECT_EQ(plan.runs[2].style, RowPlan::kSelected);
    EXPECT_EQ(plan.selFrom, 8);
    EXPECT_EQ(plan.selTo, 48 + 8);  // the line's end and one blank for the selected break
    v.PlanRow(1, 0, 1000, plan);
    EXPECT_EQ(plan.selFrom, 0);
    EXPECT_EQ(plan.selTo, 16);
    // Only the span asked for is planned.
    v.PlanRow(0, 30, 40, plan);
    EXPECT_EQ(plan.chars, "c");
    v.PlanRow(2, 0, 1000, plan);
    EXPECT_FALSE(plan.valid);
    // A hidden selection is not planned.
    v.set_hideSelection(true);
    v.PlanRow(0, 0, 1000, plan);
    EXPECT_EQ(plan.selTo, plan.selFrom);
}

TEST(View, CountsRowsPastHiddenLines) {
    Document doc;
    doc.SetText("0\r\n1\r\n2\r\n3\r\n4");
    doc.UpdateLine(1, [](LineData& d) { d.flags |= kLineHidden; });
    doc.UpdateLine(2, [](LineData& d) { d.flags |= kLineHidden; });
    EXPECT_EQ(doc.RowCount(), 3);
    const int lineOfRow[] = {0, 3, 4};
    for (int row = 0; row < 3; ++row) EXPECT_EQ(doc.LineOfRow(row), lineOfRow[row]) << row;
    EXPECT_EQ(doc.RowOfLine(3), 1);
    EXPECT_EQ(doc.LineOfRow(9), 4);
    View v(doc);
    v.SetMetrics(Fixed());
    RowPlan plan;
    v.PlanRow(1, 0, 100, plan);
    EXPECT_EQ(plan.line, 3);
    // Down from line 0 skips the hidden lines.
    v.SetSelection(0, 0);
    v.MoveCaret(Move::kDown, false);
    EXPECT_EQ(v.sel().caret, doc.LineStart(3));
    int x = 0;
    int y = 0;
    EXPECT_FALSE(v.PointOfPos(doc.LineStart(2), &x, &y));
    EXPECT_TRUE(v.PointOfPos(doc.LineStart(4), &x, &y));
    EXPECT_EQ(y, 20);
}

TEST(View, ScrollsTheCaretIntoViewAndKeepsTheTopOnItsText) {
    Document doc;
    std::string text;
    for (int i = 0; i < 100; ++i) text += std::string(static_cast<size_t>(i % 7) * 10, 'x') + "\r\n";
    doc.SetText(text);
    View v(doc);
    v.SetMetrics(Fixed());
    v.SetTextArea(100, 50);  // five rows, 100 pixels
    EXPECT_EQ(v.PageRows(), 5);
    v.SetSelection(doc.LineStart(40), doc.LineStart(40));
    EXPECT_TRUE(v.ScrollToCaret());
    EXPECT_EQ(v.topRow(), 36);
    v.SetSelection(doc.LineEnd(41), doc.LineEnd(41));  // 60 characters: 480 pixels out
    v.ScrollToCaret();
    EXPECT_GT(v.xOffset(), 480 - 100);
    EXPECT_LE(v.xOffset(), 480);
    EXPECT_FALSE(v.ScrollToCaret());
    // Lines inserted above the top keep the same text at the top.
    const std::string topText = doc.LineText(doc.LineOfRow(v.topRow()));
    View other(doc);
    other.SetSelection(0, 0);
    other.ReplaceSelection("new\r\nlines\r\n", UndoMode::kRecord);
    EXPECT_EQ(doc.LineText(doc.LineOfRow(v.topRow())), topText);
    // The caret of the first view stayed on its text too.
    EXPECT_EQ(v.CaretLine(), 43);
    EXPECT_EQ(doc.LineFromPos(v.PosFromPoint(0, 0)), 39);  // the caret line 41 was last of five, now 43
}

TEST(View, SelectsWordsAndLines) {
    Document doc;
    doc.SetText("Dim my_var As Integer\r\n  x += 1");
    View v(doc);
    struct Case { Pos at; const char* word; };
    const Case cases[] = {{5, "my_var"}, {4, "my_var"}, {10, "my_var"}, {3, "Dim"}, {11, "As"}, {25, "x"}, {27, "+="}, {23, "  "}};
    for (const auto& c : cases) {
        v.SelectWordAt(c.at);
        EXPECT_EQ(doc.Text(v.sel().Min(), v.sel().Max() - v.sel().Min()), c.word) << c.at;
    }
    v.SelectLines(1, 0);
    EXPECT_EQ(v.sel().Min(), 0);
    EXPECT_EQ(v.sel().Max(), doc.Length());
    EXPECT_EQ(v.sel().caret, 0);  // dragged upwards: the caret at the top
}

}  // namespace
}  // namespace corvane::controls::edit
