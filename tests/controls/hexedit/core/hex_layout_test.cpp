// Line arithmetic, digit positions and hit testing of a hex editor line.
#include "hexedit/core/hex_layout.h"

#include <gtest/gtest.h>

namespace corvane::controls {
namespace {

// Checks the editor's arithmetic without a window: byte offsets to lines of 32, offsets to digit
// positions at two per byte, and a mouse x to pane, column and digit.
TEST(HexLines, ThirtyTwoBytesALine) {
    struct Case { int64_t offset; int64_t line; int64_t start; };
    const Case cases[] = {{0, 0, 0}, {31, 0, 0}, {32, 1, 32}, {100, 3, 96}, {209715199, 6553599, 209715168}};
    for (const auto& c : cases) {
        EXPECT_EQ(LineOfOffset(c.offset), c.line) << c.offset;
        EXPECT_EQ(LineStartOffset(c.line), c.start) << c.offset;
    }
    EXPECT_EQ(LineCountFor(0), 1);
    EXPECT_EQ(LineCountFor(31), 1);
    EXPECT_EQ(LineCountFor(32), 2);  // the append place starts a line
    EXPECT_EQ(LineCountFor(33), 2);
}

TEST(HexLines, DigitPositionsCountTwoPerByte) {
    EXPECT_EQ(DigitPosition(5, 0), 10);
    EXPECT_EQ(DigitPosition(5, 1), 11);
    struct Case { int64_t digit; int64_t offset; int nibble; };
    // With 10 bytes, digit 20 is the append place. That place has no low digit, so 21 falls back
    // to nibble 0, and -1 also gives the end.
    const Case cases[] = {{0, 0, 0}, {11, 5, 1}, {19, 9, 1}, {20, 10, 0}, {21, 10, 0}, {-1, 10, 0}};
    for (const auto& c : cases) {
        const BytePlace p = PlaceOfDigit(c.digit, 10);
        EXPECT_EQ(p.offset, c.offset) << c.digit;
        EXPECT_EQ(p.nibble, c.nibble) << c.digit;
    }
    // Eight digits are the least shown: 200 MiB is 0xC800000, only seven. 2^32 needs nine.
    EXPECT_EQ(OffsetDigitsFor(200 << 20), 8);
    EXPECT_EQ(OffsetDigitsFor(int64_t{1} << 32), 9);
}

TEST(HexLineLayout, HitsTheCellUnderTheMouse) {
    HexLineLayout l;
    l.cellWidth = 10;
    l.gutter = 10;
    l.offsetWidth = 80;
    l.gap = 20;
    l.byteGap = 5;
    l.groupGap = 10;
    ASSERT_EQ(l.HexX(), 110);
    EXPECT_EQ(l.HexCellX(1), 135);
    EXPECT_EQ(l.HexCellX(8), 110 + 8 * 25 + 10);  // the group gap
    EXPECT_EQ(l.HexEnd(), l.HexCellX(31) + 20);
    struct Case { int x; HexPane pane; int column; int nibble; };
    // Column 7's digits end at 305 and column 8 begins at 320, after the byte gap and the group
    // gap; 314 still hits column 7, and 316 already hits column 8. Left of the bytes the column is
    // -1, while right of the last character it stays 31.
    const Case cases[] = {
        {0, HexPane::kHex, -1, 0},        {110, HexPane::kHex, 0, 0},    {121, HexPane::kHex, 0, 1},
        {133, HexPane::kHex, 0, 1},       {135, HexPane::kHex, 1, 0},    {314, HexPane::kHex, 7, 1},
        {316, HexPane::kHex, 8, 0},       {l.HexCellX(31) + 15, HexPane::kHex, 31, 1},
        {l.CharX(), HexPane::kChars, 0, 0}, {l.CharCellX(5) + 3, HexPane::kChars, 5, 0},
        {l.CharCellX(31) + 50, HexPane::kChars, 31, 0},
    };
    for (const auto& c : cases) {
        const auto hit = l.HitTest(c.x);
        EXPECT_EQ(hit.pane, c.pane) << c.x;
        EXPECT_EQ(hit.column, c.column) << c.x;
        EXPECT_EQ(hit.nibble, c.nibble) << c.x;
    }
}

}  // namespace
}  // namespace corvane::controls
