// The text messages: whole text, lines, ranges, and the line-end rules.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditText = EditorFixture;

TEST_F(CodeEditText, SetsAndGetsTheWholeText) {
    SetText("Sub Main\nEnd Sub");
    EXPECT_EQ(Text(), "Sub Main\r\nEnd Sub");  // a lone LF is reported as the edit controls do
    EXPECT_EQ(Send(WM_GETTEXTLENGTH), 17);
    // A buffer too small takes what fits and a zero.
    char small[5];
    EXPECT_EQ(Send(WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 4);
    EXPECT_STREQ(small, "Sub ");
    EXPECT_EQ(Send(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(small)), 0);
    // The inner window answers the same messages.
    EXPECT_EQ(SendMessageA(inner_, WM_GETTEXTLENGTH, 0, 0), 17);
    EXPECT_FALSE(Send(EM_GETMODIFY));
    EXPECT_FALSE(Send(EM_CANUNDO));
}

TEST_F(CodeEditText, CountsLinesSoTheNextAppendedLineLandsAtTheCount) {
    struct Case { const char* text; LRESULT count; };
    const Case cases[] = {{"", 0}, {"a", 1}, {"a\r", 1}, {"a\r\nb", 2}, {"a\r\nb\r\n", 2}, {"\r\n\r\n", 2}};
    for (const auto& c : cases) {
        SetText(c.text);
        EXPECT_EQ(Send(EM_GETLINECOUNT), c.count) << c.text;
    }
    // The output pane's way of appending: caret to the end, then a line and "\r".
    SetText("");
    for (int i = 0; i < 3; ++i) {
        const LRESULT landing = Send(EM_GETLINECOUNT);
        Select(-1, -1);
        Replace("line " + std::to_string(i) + "\r", false);
        char buffer[32] = {};
        *reinterpret_cast<WORD*>(buffer) = sizeof buffer - 1;
        const LRESULT n = Send(EM_GETLINE, static_cast<WPARAM>(landing), reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), "line " + std::to_string(i));
    }
    EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
}

TEST_F(CodeEditText, AnswersLineIndexLengthAndLineOfACharacter) {
    SetText("first\r\nsecond line\r\n\r\nlast");
    struct Case { int line; LRESULT index; };
    const Case index[] = {{0, 0}, {1, 7}, {2, 20}, {3, 22}, {4, -1}, {-2, -1}};
    for (const auto& c : index) EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(c.line)), c.index) << c.line;
    struct At { LONG pos; LRESULT line; LRESULT length; };
    const At at[] = {{0, 0, 5}, {5, 0, 5}, {7, 1, 11}, {18, 1, 11}, {20, 2, 0}, {25, 3, 4}, {26, 3, 4}};
    for (const auto& c : at) {
        EXPECT_EQ(Send(EM_EXLINEFROMCHAR, 0, c.pos), c.line) << c.pos;
        EXPECT_EQ(Send(EM_LINEFROMCHAR, static_cast<WPARAM>(c.pos)), c.line) << c.pos;
        EXPECT_EQ(Send(EM_LINELENGTH, static_cast<WPARAM>(c.pos)), c.length) << c.pos;
    }
    EXPECT_EQ(Send(EM_LINELENGTH, 99), 0);
    // -1: the caret's line, and the unselected characters of the selection's lines.
    Select(9, 9);
    EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(-1)), 7);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 1);
    Select(2, 9);
    EXPECT_EQ(Send(EM_LINELENGTH, static_cast<WPARAM>(-1)), 2 + 9);
}

TEST_F(CodeEditText, CopiesLinesRangesAndTheSelection) {
    SetText("Dim a As Integer\r\nPrint a");
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    *reinterpret_cast<WORD*>(buffer) = 5;
    EXPECT_EQ(Send(EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer)), 5);  // cut to the buffer's size
    EXPECT_EQ(std::string(buffer, 5), "Dim a");
    *reinterpret_cast<WORD*>(buffer) = 60;
    EXPECT_EQ(Send(EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 7);
    EXPECT_STREQ(buffer, "Print a");  // room left: a zero follows, no line break
    EXPECT_EQ(Send(EM_GETLINE, 7, reinterpret_cast<LPARAM>(buffer)), 0);

    struct Case { LONG from; LONG to; const char* want; };
    const Case ranges[] = {{4, 5, "a"}, {14, 20, "er\r\nPr"}, {18, -1, "Print a"}, {20, 99, "int a"}, {3, 3, ""}};
    for (const auto& c : ranges) {
        TEXTRANGEA r{{c.from, c.to}, buffer};
        const LRESULT n = Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), c.want) << c.from << "," << c.to;
        EXPECT_EQ(buffer[n], '\0');
    }
    Select(9, 16);
    EXPECT_EQ(SelText(), "Integer");
}

TEST_F(CodeEditText, ReplacesTheSelection) {
    SetText("Print x");
    Select(6, 7);
    Replace("y + 1\r\nSleep");
    EXPECT_EQ(Text(), "Print y + 1\r\nSleep");
    const CHARRANGE r = Sel();
    EXPECT_EQ(r.cpMin, 18);  // the caret after the inserted text
    EXPECT_EQ(r.cpMax, 18);
    EXPECT_TRUE(Send(EM_GETMODIFY));
    EXPECT_TRUE(Send(EM_CANUNDO));
    Send(EM_SETMODIFY, 0);
    EXPECT_FALSE(Send(EM_GETMODIFY));
}

}  // namespace
}  // namespace corvane::controls::test_edit
