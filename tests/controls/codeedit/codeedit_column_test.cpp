// Column (block) selections by keys and mouse: the rectangle's text on the clipboard, typing and
// deleting on each of its lines, undo of each as one step, and what the edit messages report.
#include "controls/codeedit/codeedit_fixture.h"

#include <vector>

namespace corvane::controls::test_edit {
namespace {

class CodeEditColumns : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Send(EDM_SETTABS, 4, 0);
    }
    void TearDown() override { Send(EDM_SETMODE, 0); }
    // The point of a character at (line, offset).
    POINT At(int line, int offset) const {
        return PointOf(static_cast<LONG>(Send(EM_LINEINDEX, static_cast<WPARAM>(line))) + offset);
    }
    POINT Mid(POINT p) const { return {p.x + 1, p.y + 3}; }
    // What EM_STREAMOUT gives of the selection.
    std::string StreamedSelection() const {
        std::string out;
        EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&out), 0, &Append};
        Send(EM_STREAMOUT, SF_TEXT | SFF_SELECTION, reinterpret_cast<LPARAM>(&es));
        return out;
    }
    static DWORD CALLBACK Append(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
        reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
        *done = size;
        return 0;
    }
};

constexpr const char* kLines = "abcdef\r\nab\r\nabcdefgh";

TEST_F(CodeEditColumns, KeysSelectARectangleThatCopiesTypesAndUndoes) {
    struct Case {
        const char* name;
        const char* text;
        LONG caret;
        std::vector<std::pair<UINT, unsigned>> keys;
        const char* copied;
        const char* typed;  // after typing "XY"
        bool overwrite = false;  // typed with the Insert key's overwrite mode on
    };
    const Case cases[] = {
        {"Alt+Shift+arrows", kLines, 1,
         {{VK_DOWN, kAlt | kShift}, {VK_DOWN, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}},
         "bc\r\nb\r\nbc", "aXYdef\r\naXY\r\naXYdefgh"},
        {"past the short line's end", kLines, 4,
         {{VK_DOWN, kAlt | kShift}, {VK_DOWN, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}},
         "e\r\n\r\ne", "abcdXYf\r\nab  XY\r\nabcdXYfgh"},
        {"a rectangle of no width types on each line", kLines, 0,
         {{VK_DOWN, kAlt | kShift}, {VK_DOWN, kAlt | kShift}}, "\r\n\r\n", "XYabcdef\r\nXYab\r\nXYabcdefgh"},
        {"Alt+Shift+End", kLines, 2, {{VK_END, kAlt | kShift}, {VK_DOWN, kAlt | kShift}}, "cdef\r\n",
         "abXY\r\nabXY\r\nabcdefgh"},
        {"Shift+arrows in block mode", kLines, 1, {{VK_DOWN, kShift}, {VK_RIGHT, kShift}}, "b\r\nb",
         "aXYcdef\r\naXY\r\nabcdefgh"},
        {"tabs count to their stops", "\tab\r\nxxxxxx", 1, {{VK_DOWN, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}},
         "a\r\nx", "\tXYb\r\nxxxxXYx"},
        {"a tab that the left edge cuts", "\tab\r\nxxxxxx", 7,
         {{VK_UP, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}},
         "  a\r\nxxx", "  XYb\r\nxxXYx"},
        {"a tab that the right edge cuts", "ab\tc\r\nxxxxxx", 0,
         {{VK_DOWN, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}},
         "ab \r\nxxx", "XY c\r\nXYxxx"},
        {"overwrite in a thin column, a short line padded", kLines, 3,
         {{VK_DOWN, kAlt | kShift}, {VK_DOWN, kAlt | kShift}}, "\r\n\r\n", "abcXYf\r\nab XY\r\nabcXYfgh", true},
        {"overwrite over a wider rectangle replaces it", kLines, 1,
         {{VK_DOWN, kAlt | kShift}, {VK_DOWN, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}, {VK_RIGHT, kAlt | kShift}},
         "bc\r\nb\r\nbc", "aXYef\r\naXY\r\naXYefgh", true},
    };
    for (const Case& c : cases) {
        SetText(c.text);
        Select(c.caret, c.caret);
        Send(EDM_SETMODE, std::string(c.name).find("block mode") != std::string::npos ? WPARAM{kModeBlock} : WPARAM{0});
        for (const auto& [vk, mods] : c.keys) Key(vk, mods);
        Send(WM_COPY);
        EXPECT_EQ(ClipboardNow(), c.copied) << c.name;
        EXPECT_EQ(SelText(), c.copied) << c.name;
        EXPECT_EQ(StreamedSelection(), c.copied) << c.name;
        if (c.overwrite) Key(VK_INSERT);
        Type("XY");
        if (c.overwrite) Key(VK_INSERT);
        EXPECT_EQ(Text(), c.typed) << c.name;
        Send(EM_UNDO);
        Send(EM_UNDO);
        EXPECT_EQ(Text(), c.text) << c.name << ": each typed character is one step";
    }
}

TEST_F(CodeEditColumns, DeletingCuttingAndReporting) {
    SetText(kLines);
    Select(1, 1);
    for (int i = 0; i < 2; ++i) Key(VK_DOWN, kAlt | kShift);
    for (int i = 0; i < 3; ++i) Key(VK_RIGHT, kAlt | kShift);
    EXPECT_NE(Send(EDM_NOCOMPLETION), 0) << "no completion into a rectangle";
    // EM_EXGETSEL spans the top left to the bottom right character; the notification says the same.
    const CHARRANGE r = Sel();
    EXPECT_EQ(r.cpMin, 1);
    EXPECT_EQ(r.cpMax, 12 + 4);
    EXPECT_EQ(SelText(), "bcd\r\nb\r\nbcd");
    auto notes = Notifications();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().selStart, 1);
    EXPECT_EQ(notes.back().selEnd, 16);
    Key(VK_DELETE);
    EXPECT_EQ(Text(), "aef\r\na\r\naefgh");
    // Backspace then takes the column before the rectangle on each line that reaches it.
    Type("\b");
    EXPECT_EQ(Text(), "ef\r\n\r\nefgh");
    Send(EM_UNDO);
    Send(EM_UNDO);
    EXPECT_EQ(Text(), kLines);
    // Cut puts the rectangle on the clipboard and takes it away; pasting it at a caret lays it out again.
    Select(0, 0);
    Key(VK_DOWN, kAlt | kShift);
    Key(VK_RIGHT, kAlt | kShift);
    Key(VK_RIGHT, kAlt | kShift);
    Send(WM_CUT);
    EXPECT_EQ(Text(), "cdef\r\n\r\nabcdefgh");
    EXPECT_EQ(ClipboardNow(), "ab\r\nab");
    Select(10, 10);  // line 2, before "cd"
    Send(WM_PASTE);
    EXPECT_EQ(Text(), "cdef\r\n\r\nababcdefgh\r\n  ab") << "a line added, padded to the column";
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "cdef\r\n\r\nabcdefgh") << "the paste is one step";
    // EM_GETSELTEXT never writes past the range EM_EXGETSEL answers: when the blanks of a cut tab would
    // overrun it, the tab comes whole. The stream has no such bound and gives the blanks.
    SetText("a\tc");
    Select(0, 0);
    for (int i = 0; i < 3; ++i) Key(VK_RIGHT, kAlt | kShift);
    EXPECT_EQ(SelText(), "a\t");
    EXPECT_EQ(StreamedSelection(), "a  ");
}

TEST_F(CodeEditColumns, MouseDragsARectangleAndAClickEndsIt) {
    SetText(kLines);
    struct Case {
        const char* name;
        unsigned mods;
        bool blockMode;
        const char* copied;
    };
    const Case cases[] = {
        {"Alt+drag", kAlt, false, "bc\r\nb\r\nbc"},
        {"a drag in block mode", kNoMods, true, "bc\r\nb\r\nbc"},
        {"a plain drag", kNoMods, false, "bcdef\r\nab\r\nabc"},
    };
    for (const Case& c : cases) {
        Send(EDM_SETMODE, c.blockMode ? WPARAM{kModeBlock} : WPARAM{0});
        Drag(Mid(At(0, 1)), Mid(At(2, 3)), c.mods);
        Send(WM_COPY);
        EXPECT_EQ(ClipboardNow(), c.copied) << c.name;
    }
    Send(EDM_SETMODE, 0);
    Drag(Mid(At(0, 1)), Mid(At(2, 3)), kAlt);
    Click(Mid(At(1, 1)).x, Mid(At(1, 1)).y);
    EXPECT_EQ(Sel().cpMin, 9);
    EXPECT_EQ(Sel().cpMax, 9);
    Type("Z");
    EXPECT_EQ(Text(), "abcdef\r\naZb\r\nabcdefgh") << "typing after the click goes to one line";
    // Escape ends a column selection too, the caret staying at its corner.
    Select(0, 0);
    Key(VK_DOWN, kAlt | kShift);
    Key(VK_ESCAPE);
    Type("Q");
    EXPECT_EQ(Text(), "abcdef\r\nQaZb\r\nabcdefgh");
}

TEST_F(CodeEditColumns, BlockInsertAndCaseConversionKeepToTheRectangle) {
    SetText("abc\r\nabc\r\nabc");
    Select(1, 1);
    Key(VK_DOWN, kAlt | kShift);
    Key(VK_RIGHT, kAlt | kShift);
    Send(EDM_CONVERTSEL, 2);  // a plain text editor has no keywords: every letter
    SetWindowLongPtrA(edit_, GWL_STYLE, GetWindowLongPtrA(edit_, GWL_STYLE) | kEditStylePlainText);
    Send(EDM_CONVERTSEL, 2);
    EXPECT_EQ(Text(), "aBc\r\naBc\r\nabc");
    Send(EDM_BLOCKINSERT, 0, reinterpret_cast<LPARAM>("-"));
    EXPECT_EQ(Text(), "a-Bc\r\na-Bc\r\nabc");
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "aBc\r\naBc\r\nabc");
    SetWindowLongPtrA(edit_, GWL_STYLE, GetWindowLongPtrA(edit_, GWL_STYLE) & ~kEditStylePlainText);
}

}  // namespace
}  // namespace corvane::controls::test_edit
