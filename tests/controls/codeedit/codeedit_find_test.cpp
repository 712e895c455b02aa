// EM_FINDTEXTEX in both directions with its flags, and EM_FINDWORDBREAK.
#include "controls/codeedit/codeedit_fixture.h"

#include <commdlg.h>

namespace corvane::controls::test_edit {
namespace {

using CodeEditFind = EditorFixture;

// Runs a table of searches over one text in which "count" stands at 4 and 22 and "Count" at 30,
// with the text ending at 39. Each case gives the range, the flags and the expected start, or -1
// for no match.
TEST_F(CodeEditFind, FindsTextWithTheRichEditFlags) {
    //       0         1         2         3
    //       0123456789012345678901234567890123456
    SetText("Dim count As Integer\r\ncount = Count + 1");
    struct Case { const char* what; DWORD flags; LONG from; LONG to; LONG at; };
    // Upwards, the first number is the higher end and the search runs down to the second. A match
    // must lie wholly inside the range: "count" at 4 ends at 9, so a range up to 8 misses it and
    // one up to 9 finds it. A -1 stands for the text's end.
    const Case cases[] = {
        {"count", FR_DOWN, 0, -1, 4},
        {"count", FR_DOWN, 5, -1, 22},
        {"count", FR_DOWN | FR_MATCHCASE, 23, -1, -1},
        {"count", FR_DOWN, 23, -1, 30},                   // case ignored
        {"COUNT", FR_DOWN | FR_MATCHCASE, 0, -1, -1},
        {"coun", FR_DOWN | FR_WHOLEWORD, 0, -1, -1},
        {"count", FR_DOWN | FR_WHOLEWORD, 0, -1, 4},
        {"Integer\r\ncount", FR_DOWN, 0, -1, 13},         // across a line break
        {"count", FR_DOWN, 0, 8, -1},                     // the match must end within the range
        {"count", FR_DOWN, 0, 9, 4},
        {"count", 0, 39, 0, 30},                          // upwards from the end
        {"count", 0, 29, 0, 22},                          // the next search starts before the match
        {"count", 0, 21, 0, 4},
        {"count", 0, 21, 5, -1},                          // not before the range's lower end
        {"count", 0, -1, -1, 30},
        {"", FR_DOWN, 0, -1, -1},
    };
    for (const auto& c : cases) {
        FINDTEXTEXA f{};
        f.chrg = {c.from, c.to};
        f.lpstrText = c.what;
        const LRESULT at = Send(EM_FINDTEXTEX, c.flags, reinterpret_cast<LPARAM>(&f));
        EXPECT_EQ(at, c.at) << c.what << " flags " << c.flags << " " << c.from << "," << c.to;
        // The found range is checked only for hits, because a failed search promises nothing about
        // it here.
        if (c.at >= 0) {
            EXPECT_EQ(f.chrgText.cpMin, c.at) << c.what;
            EXPECT_EQ(f.chrgText.cpMax, c.at + static_cast<LONG>(std::strlen(c.what))) << c.what;
        }
    }
}

TEST_F(CodeEditFind, FindsWordBreaksByTheCharacterTable) {
    //       0         1         2
    //       012345678901234567890123
    SetText("x = my_var(1)  \r\nnext");
    struct Case { int code; LONG pos; LRESULT want; };
    // "my_var" is one word from 4 to 10, since the underscore does not break it. Moving right also
    // skips blanks after a word, so 0 goes to 2, but blanks at a line's end stop at the break: 13
    // goes to 15. The break is a step of its own, 15 to 17, and at the end, 21, the position
    // stays.
    const Case cases[] = {
        {WB_MOVEWORDRIGHT, 0, 2},   {WB_MOVEWORDRIGHT, 2, 4},  {WB_MOVEWORDRIGHT, 4, 10},
        {WB_MOVEWORDRIGHT, 10, 11}, {WB_MOVEWORDRIGHT, 13, 15}, {WB_MOVEWORDRIGHT, 15, 17},
        {WB_MOVEWORDLEFT, 10, 4},   {WB_MOVEWORDLEFT, 4, 2},   {WB_MOVEWORDLEFT, 17, 15},
        {WB_RIGHT, 4, 10},          {WB_LEFT, 8, 4},           {WB_RIGHTBREAK, 5, 10},
        {WB_ISDELIMITER, 1, 1},     {WB_ISDELIMITER, 5, 0},    {WB_MOVEWORDRIGHT, 21, 21},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Send(EM_FINDWORDBREAK, static_cast<WPARAM>(c.code), c.pos), c.want) << c.code << " at " << c.pos;
    // Stepping by words always moves on and ends at the text's end.
    LONG pos = 0;
    // The loop ends when the answer is no longer greater than the position, so an answer that
    // stood still too early would show as a final position below 21. Fewer than 21 steps proves
    // that some steps cover more than one character.
    int steps = 0;
    for (LONG next; (next = static_cast<LONG>(Send(EM_FINDWORDBREAK, WB_MOVEWORDRIGHT, pos))) > pos; pos = next)
        ++steps;
    EXPECT_EQ(pos, 21);
    EXPECT_LT(steps, 21);
}

}  // namespace
}  // namespace corvane::controls::test_edit
