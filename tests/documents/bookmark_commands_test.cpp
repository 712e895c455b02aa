// Bookmark commands on real editors: toggling leaves other line marks alone, next and previous move the
// caret to a marked line's start, delete all takes only bookmarks; a hex document keeps its own marks
// and its caret lands on the marked line's first byte.
#include "documents/bookmark_commands.h"

#include <richedit.h>

#include "documents_fixture.h"

namespace corvane {
namespace {

using namespace controls;
using test::DocumentsTest;

// Sends commands through the main window's handler, as opposed to calling the bookmark functions
// directly, and reads the outcome back from the editor by messages. The caret helpers serve both
// kinds of editor, but a position is a character in a text document and a hex digit in a hex
// document.
class BookmarkCommandsTest : public DocumentsTest {
protected:
    // Pending messages are handled before returning, so that a check made afterwards sees any work
    // the command posted.
    void Run(int command) {
        HandleDocumentCommand(main, command);
        test::PumpMessages();
    }
    static void PutCaret(HWND editor, LONG position) {
        CHARRANGE caret{position, position};
        SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    }
    // The range starts at -1, so an editor that leaves it unfilled cannot pass for one with its
    // caret at 0. For a selection that is not empty this gives its end.
    static LONG Caret(HWND editor) {
        CHARRANGE selection{-1, -1};
        SendMessageA(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
        return selection.cpMax;
    }
    static LRESULT StateOf(HWND editor, int line) { return SendMessageA(editor, EDM_GETLINESTATE, line, 0); }
    static LONG LineStart(HWND editor, int line) { return static_cast<LONG>(SendMessageA(editor, EM_LINEINDEX, line, 0)); }
    static constexpr char kLines[] = "zero\r\none\r\ntwo\r\nthree\r\nfour\r\nfive\r\n";
};

TEST_F(BookmarkCommandsTest, ToggleTurnsOnlyFreeLinesAndBookmarks) {
    struct Case { int before; int after; const char* what; };
    const Case cases[] = {
        {0, 3, "a free line gets a bookmark"},
        {3, 0, "a bookmark goes"},
        {1, 1, "an open block start is left"},
        {2, 2, "a collapsed block start is left"},
        {7, 7, "an error line is left"},
    };
    HWND editor = OpenFile("marks.bas", kLines);
    ASSERT_TRUE(editor);
    for (const Case& c : cases) {
        // The state is set afresh for each case, so no case depends on what the toggle before it
        // left behind.
        SendMessageA(editor, EDM_SETLINESTATE, 2, c.before);
        // One past the line's start, so the command has to work out the line from a caret inside
        // it.
        PutCaret(editor, LineStart(editor, 2) + 1);
        Run(CMD_TOGGLE_BOOKMARK);
        EXPECT_EQ(StateOf(editor, 2), c.after) << c.what;
        EXPECT_EQ(StateOf(editor, 1), 0) << c.what << ": another line was touched";
    }
}

TEST_F(BookmarkCommandsTest, NextAndPreviousGoToTheMarkedLinesStartAndDeleteAllTakesOnlyBookmarks) {
    HWND editor = OpenFile("walk.txt", kLines);
    ASSERT_TRUE(editor);
    for (int line : {1, 4}) {
        PutCaret(editor, LineStart(editor, line) + 2);
        Run(CMD_TOGGLE_BOOKMARK);
    }
    SendMessageA(editor, EDM_SETLINESTATE, 5, kLineError);
    PutCaret(editor, LineStart(editor, 2) + 1);

    struct Step { int command; int wantLine; const char* what; };
    const Step steps[] = {
        {CMD_NEXT_BOOKMARK, 4, "next from line 2"},
        {CMD_NEXT_BOOKMARK, 4, "next from the last bookmark stays"},
        {CMD_PREVIOUS_BOOKMARK, 1, "previous from line 4"},
        {CMD_PREVIOUS_BOOKMARK, 1, "previous from the first bookmark stays"},
    };
    for (const Step& s : steps) {
        Run(s.command);
        EXPECT_EQ(Caret(editor), LineStart(editor, s.wantLine)) << s.what;
    }

    Run(CMD_DELETE_ALL_BOOKMARKS);
    EXPECT_EQ(SendMessageA(editor, EDM_NEXTLINESTATE, static_cast<WPARAM>(-1), kLineBookmark), -1);
    EXPECT_EQ(StateOf(editor, 5), kLineError) << "the error mark went with the bookmarks";
}

TEST_F(BookmarkCommandsTest, AHexDocumentTogglesWalksAndDeletesItsMarksByLine) {
    std::string bytes;
    for (int k = 0; k < 300; ++k) bytes += static_cast<char>(k * 7);
    ASSERT_TRUE(test::WriteWholeFile(File("data.bin"), bytes));
    OpenDocument(File("data.bin").c_str(), 1);
    test::PumpMessages();
    HWND hex = Current();
    // Stops the test unless the document opened in the hex editor, since the digit positions below
    // would mean something else in a text editor.
    ASSERT_EQ(GetDlgCtrlID(hex), kHexEditorId);
    constexpr LONG kLine = 64;  // digits of a 32-byte line

    for (LONG line : {2, 7}) {
        PutCaret(hex, line * kLine + 9);  // inside the line, on a low digit
        Run(CMD_TOGGLE_BOOKMARK);
    }
    EXPECT_EQ(SendMessageA(hex, HXM_HASBOOKMARKS, 0, 0), 2);

    PutCaret(hex, 4 * kLine + 3);
    struct Step { int command; LONG wantCaret; const char* what; };
    const Step steps[] = {
        {CMD_NEXT_BOOKMARK, 7 * kLine, "next from line 4: the first byte of line 7"},
        {CMD_NEXT_BOOKMARK, 7 * kLine, "nothing after line 7"},
        {CMD_PREVIOUS_BOOKMARK, 2 * kLine, "previous from line 7"},
        {CMD_PREVIOUS_BOOKMARK, 2 * kLine, "nothing before line 2"},
    };
    for (const Step& s : steps) {
        Run(s.command);
        EXPECT_EQ(Caret(hex), s.wantCaret) << s.what;
        // Running out of marks must not move on to another document.
        EXPECT_EQ(Current(), hex) << s.what;
    }

    Run(CMD_TOGGLE_BOOKMARK);  // the caret is on line 2 again: its mark goes
    EXPECT_EQ(SendMessageA(hex, HXM_HASBOOKMARKS, 0, 0), 1);
    Run(CMD_DELETE_ALL_BOOKMARKS);
    EXPECT_EQ(SendMessageA(hex, HXM_HASBOOKMARKS, 0, 0), 0);
    // The file on disk is compared as well, since the modified flag alone would not reveal that
    // something had been written to it.
    EXPECT_EQ(test::ReadWholeFile(File("data.bin")), bytes);
    EXPECT_EQ(SendMessageA(hex, EM_GETMODIFY, 0, 0), 0) << "bookmarks are no change of the bytes";
}

}  // namespace
}  // namespace corvane
