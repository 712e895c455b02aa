// Hex and text patterns and the byte search forwards and backwards.
#include "hexedit/core/byte_find.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::controls {
namespace {

// Exercises the search layer without a window: hex text becomes byte values with parallel masks,
// and such patterns are looked for in a ByteDocument forwards and backwards, with -1 as the answer
// for no match. Load must call BeginLoad first, then LoadRoom and LoadCommit in turns, then
// FinishLoad. A room can be shorter than the length asked for, so the loop asks again for what is
// left.
void Load(ByteDocument& doc, const std::string& bytes) {
    doc.BeginLoad();
    auto room = doc.LoadRoom(bytes.size());
    size_t done = 0;
    while (done < bytes.size()) {
        room = doc.LoadRoom(bytes.size() - done);
        std::copy(bytes.begin() + done, bytes.begin() + done + room.length, room.data);
        doc.LoadCommit(room.length);
        done += room.length;
    }
    doc.FinishLoad();
}

TEST(HexPattern, ReadsDigitsSkipsSeparatorsAndRefusesOtherText) {
    struct Case { const char* text; bool ok; std::vector<uint8_t> values; std::vector<uint8_t> masks; };
    // A lone last digit fills the high half: "4A6" ends in 0x60 with mask 0xF0, which leaves the
    // low half free. A blank may also split a byte, as in "4 A".
    const Case cases[] = {
        {"4A6f", true, {0x4A, 0x6F}, {0xFF, 0xFF}},
        {"4a 6F\r\n20,00", true, {0x4A, 0x6F, 0x20, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"4A6", true, {0x4A, 0x60}, {0xFF, 0xF0}},
        {"4 A", true, {0x4A}, {0xFF}},
        {"", true, {}, {}},
        {"4G", false, {}, {}},
        {"0x4A", false, {}, {}},
    };
    for (const auto& c : cases) {
        BytePattern p;
        EXPECT_EQ(ParseHexPattern(c.text, &p), c.ok) << c.text;
        EXPECT_EQ(p.values, c.values) << c.text;
        EXPECT_EQ(p.masks, c.masks) << c.text;
    }
}

TEST(HexText, FormatsCompactSpacedAndOffsets) {
    const uint8_t bytes[] = {0x00, 0x4A, 0xFF};
    EXPECT_EQ(FormatHex(bytes, 3, false), "004AFF");
    EXPECT_EQ(FormatHex(bytes, 3, true), "00 4A FF");
    EXPECT_EQ(FormatHex(bytes, 3, true, 2), "00 4A\r\nFF");
    EXPECT_EQ(FormatOffset(0x1F, 8), "0000001F");
    // The width is a minimum: nine digits stay whole when eight are asked for.
    EXPECT_EQ(FormatOffset(0x123456789, 8), "123456789");
    EXPECT_EQ(DisplayChar('A'), 'A');
    EXPECT_EQ(DisplayChar(0), '.');
    EXPECT_EQ(DisplayChar(0x7F), '.');
    EXPECT_EQ(DisplayChar(0xE9), '.');
}

TEST(ByteFind, FindsForwardsAndBackwardsWithinTheirBounds) {
    ByteDocument doc;
    Load(doc, "abcabcXabc");
    const BytePattern abc = TextPattern("abc");
    struct Case { bool forward; int64_t from; int64_t bound; int64_t want; };
    // The text matches at 0, 3 and 7. Forwards, the bound is the end a match may not pass: from 3,
    // bound 6 admits 3..6 and bound 5 does not. Backwards, from is the highest start and bound the
    // lowest, so 6 down to 4 misses the match at 3. A negative from means the start forwards and
    // the end backwards.
    const Case cases[] = {
        {true, 0, -1, 0},   {true, 1, -1, 3},   {true, 4, -1, 7},  {true, 8, -1, -1},
        {true, 0, 2, -1},   {true, 3, 6, 3},    {true, 3, 5, -1},  {true, -5, -1, 0},
        {false, -1, 0, 7},  {false, 9, 0, 7},   {false, 6, 0, 3},  {false, 2, 0, 0},
        {false, 6, 4, -1},  {false, -2, 0, 7},  {false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const int64_t got = c.forward ? FindForward(doc, abc, c.from, c.bound) : FindBackward(doc, abc, c.from, c.bound);
        EXPECT_EQ(got, c.want) << (c.forward ? "forward" : "backward") << " from " << c.from << " bound " << c.bound;
    }
    BytePattern half;
    ParseHexPattern("635", &half);  // 'c' then a byte whose high digit is 5 ('X' is 0x58)
    EXPECT_EQ(FindForward(doc, half, 0), 5);
    EXPECT_EQ(FindBackward(doc, half, -1), 5);
    EXPECT_EQ(FindForward(doc, BytePattern{}, 0), -1);
}

TEST(ByteFind, FindsMatchesAcrossPiecesAndSearchWindows) {
    ByteDocument doc;
    std::string big(3 << 20, 'x');
    Load(doc, big);
    // Matches that straddle the edges of the search windows (every 256 KiB) and of pieces.
    const int64_t places[] = {(1 << 18) - 2, (1 << 19) - 1, (2 << 20) + 5, (3 << 20) - 4};
    // Four bytes replace four, so the later places keep their offsets.
    for (int64_t at : places) doc.Replace(at, 4, reinterpret_cast<const uint8_t*>("NEED"), 4);
    const BytePattern need = TextPattern("NEED");
    int64_t from = 0;
    for (int64_t at : places) {
        from = FindForward(doc, need, from);
        EXPECT_EQ(from, at);
        ++from;
    }
    EXPECT_EQ(FindForward(doc, need, from), -1);
    from = -1;
    for (int i = 3; i >= 0; --i) {
        from = FindBackward(doc, need, from);
        EXPECT_EQ(from, places[i]);
        // Stepping below the match keeps it from being found again. The lowest place is 262142, so
        // from does not come down to -1, which would restart at the end.
        --from;
    }
    EXPECT_EQ(FindBackward(doc, need, from), -1);
}

}  // namespace
}  // namespace corvane::controls
