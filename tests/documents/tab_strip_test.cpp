// The tab strip as the list of open documents, on a real tab control with real editors: adding and
// finding, activation, closing one and several, locks, moving between tabs, dual pane, the return
// stack, and the strip's mouse.
#include "documents/tab_strip.h"

#include <gtest/gtest.h>

#include "documents/core/tab_image.h"
#include "documents_fixture.h"

namespace corvane {
namespace {

using test::DocumentsTest;

// The three handles stay null until OpenThree has run. Once a test closes a tab its handle names a
// destroyed window, so it is then good only for comparing or for IsWindow.
class TabStripTest : public DocumentsTest {
protected:
    // Three documents a.bas, b.txt, c.rc; c is current.
    void OpenThree() {
        // The order of the three calls fixes the indexes the tests count on: a is tab 0, b is tab
        // 1, c is tab 2. The last one opened is the current one.
        a = OpenFile("a.bas", "' a\r\n");
        b = OpenFile("b.txt", "b\r\n");
        c = OpenFile("c.rc", "// c\r\n");
        ASSERT_TRUE(a && b && c);
        AddLockStandInToAll();
    }
    // The mask asks for the image alone, so the control fills iImage and needs no text buffer. The
    // index counts from 0, from the left.
    int ImageOf(int index) const {
        TCITEMA item{};
        item.mask = TCIF_IMAGE;
        SendMessageA(Strip(), TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }
    HWND a = nullptr, b = nullptr, c = nullptr;
};

TEST_F(TabStripTest, OpenedFilesBecomeTabsOfTheirKind) {
    OpenThree();
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "b.txt", "c.rc"}));
    EXPECT_EQ(Current(), c);
    EXPECT_EQ(SelectedTab(), 2);
    EXPECT_STREQ(Program().currentFile, File("c.rc").c_str());
    EXPECT_TRUE(IsWindowVisible(Strip()));
    EXPECT_FALSE(IsWindowVisible(EmptyPanel()));
    EXPECT_FALSE(IsWindowVisible(a)) << "an editor that is not current is hidden";
    EXPECT_TRUE(IsWindowVisible(c));

    // One row for each tab, in strip order: the loop uses k both as the row and as the tab index,
    // so a new row has to stand where its tab stands.
    struct Case { HWND editor; int id; int image; const char* text; };
    const Case cases[] = {
        {a, 1200, kTabImageBas, "' a\r\n"},
        {b, 1001, kTabImageTxt, "b\r\n"},
        {c, 1001, kTabImageRc, "// c\r\n"},  // scripts open as text for now
    };
    for (int k = 0; k < 3; ++k) {
        const Case& cs = cases[k];
        EXPECT_EQ(GetDlgCtrlID(cs.editor), cs.id) << k;
        EXPECT_EQ(ImageOf(k), cs.image) << k;
        EXPECT_EQ(EditorText(cs.editor), cs.text) << k;
        // Loading a file's text must not count as an edit, or a file just opened would already be
        // marked as changed.
        EXPECT_EQ(SendMessageA(cs.editor, EM_GETMODIFY, 0, 0), 0) << k;
        EXPECT_EQ(TabAt(k)->editor, reinterpret_cast<EditorHandle>(cs.editor)) << k;
        EXPECT_NE(TabAt(k)->lastWrite, FileTime{}) << "the file's time is kept for the outside-change check";
    }
    EXPECT_EQ(GetWindowLongPtrA(a, GWLP_USERDATA), 2) << "a new code editor's outline is due";
}

TEST_F(TabStripTest, APathAlreadyOpenActivatesItsTabWhateverTheLetterCase) {
    OpenThree();
    // The whole path goes to upper case, folder names included, so the match cannot rest on the
    // file name alone. CharUpperA changes the string in place and stops at its terminating zero.
    std::string upper = File("a.bas");
    CharUpperA(upper.data());
    OpenDocument(upper.c_str(), 0);
    EXPECT_EQ(TabCount(), 3);
    EXPECT_EQ(Current(), a);
    EXPECT_EQ(FindDocument(upper.c_str(), false), a);
    EXPECT_EQ(FindDocument(File("nothing.bas").c_str(), false), nullptr);

    // A relative name is made full first, so it finds the same tab.
    char cwd[MAX_PATH];
    // The current folder belongs to the whole process. It is put back right after the open, so
    // later code and later tests do not run in this test's folder.
    GetCurrentDirectoryA(MAX_PATH, cwd);
    SetCurrentDirectoryA(folder.path().c_str());
    OpenDocument("b.txt", 0);
    SetCurrentDirectoryA(cwd);
    EXPECT_EQ(TabCount(), 3);
    EXPECT_EQ(Current(), b);
}

TEST_F(TabStripTest, ClosingTheRightmostActivatesItsLeftNeighbourAndAMiddleOneTheTabThatSlidIn) {
    OpenThree();
    ActivateDocument(c);
    // c is tab 2 of 0 to 2. After the close index 2 names nothing, so the choice falls on tab 1,
    // which is b.
    EXPECT_TRUE(CloseCurrentDocument());
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "b.txt"}));
    EXPECT_EQ(Current(), b);
    EXPECT_FALSE(IsWindow(c)) << "the closed editor is destroyed";

    // The strip is now a, b, d. Closing b at index 1 moves d from 2 to 1, and that same index
    // stays selected, so d becomes current and not a.
    HWND d = OpenFile("d.bi", "");
    ActivateDocument(b);
    EXPECT_TRUE(CloseCurrentDocument());
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "d.bi"}));
    EXPECT_EQ(Current(), d);
    EXPECT_TRUE(IsWindowVisible(d));
}

TEST_F(TabStripTest, ClosingTheLastDocumentLeavesNothingCurrent) {
    HWND only = OpenFile("only.bas", "x\r\n");
    ASSERT_TRUE(only);
    // The close goes through the main window's command handling here, not through a direct call.
    // SendMessage returns only when the command has been handled, so the checks can follow at
    // once.
    SendMessageA(main, WM_COMMAND, CMD_CLOSE, 0);
    EXPECT_EQ(TabCount(), 0);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_STREQ(Program().currentFile, "");
    EXPECT_FALSE(IsWindowVisible(Strip()));
    EXPECT_TRUE(IsWindowVisible(EmptyPanel()));
    EXPECT_FALSE(CloseCurrentDocument()) << "nothing left to close";
}

TEST_F(TabStripTest, ALockedTabStaysThroughCloseAndCloseAll) {
    OpenThree();
    ActivateDocument(b);
    SendMessageA(main, WM_COMMAND, CMD_LOCK_TAB, 0);
    EXPECT_TRUE(EditorTabLocked(b));
    // False means the document stayed open; the lock refuses a close of this one tab just as it
    // holds out against Close All below.
    EXPECT_FALSE(CloseCurrentDocument());
    EXPECT_EQ(TabCount(), 3);

    // a and c go and b slides from index 1 to 0, so the current document has to be found by its
    // editor and not by its old index.
    SendMessageA(main, WM_COMMAND, CMD_CLOSE_ALL, 0);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"b.txt"});
    EXPECT_EQ(Current(), b);
    EXPECT_TRUE(IsWindowVisible(b));

    // The same Close All is sent again after the unlock. It empties the strip now, which shows
    // that the lock alone had kept b.
    SendMessageA(main, WM_COMMAND, CMD_UNLOCK_ALL_TABS, 0);
    EXPECT_FALSE(EditorTabLocked(b));
    SendMessageA(main, WM_COMMAND, CMD_CLOSE_ALL, 0);
    EXPECT_EQ(TabCount(), 0);
}

TEST_F(TabStripTest, CloseAllButCurrentKeepsTheCurrentDocument) {
    OpenThree();
    ActivateDocument(b);
    SendMessageA(main, WM_COMMAND, CMD_CLOSE_ALL_BUT_CURRENT, 0);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"b.txt"});
    EXPECT_EQ(Current(), b);
}

TEST_F(TabStripTest, ExitClosesLockedTabsOnlyWithCloseOnLocks) {
    OpenThree();
    SetEditorTabLock(a, true);
    // With the option at 0 the exit still closes the unlocked b and c, but it reports NotAllClosed
    // because a is left. The second call, with the option at 1, therefore starts from a alone.
    ProgramEditorRecords().options.CloseOnLocks() = 0;
    EXPECT_EQ(CloseDocumentsFor(CloseCaller::Exit), CloseResult::NotAllClosed);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"a.bas"});
    EXPECT_EQ(Current(), a);
    ProgramEditorRecords().options.CloseOnLocks() = 1;
    EXPECT_EQ(CloseDocumentsFor(CloseCaller::Exit), CloseResult::AllClosed);
    EXPECT_EQ(TabCount(), 0);
}

TEST_F(TabStripTest, NextPreviousAndLastUsedTab) {
    OpenThree();
    struct Step { int command; HWND want; };
    // Each row starts where the one before ended, beginning at c, index 2. The indexes run 2 to 0,
    // 0 to 1, 1 to 0 and 0 to 2, so both wraps are covered. Reordering the rows changes what each
    // must expect.
    const Step steps[] = {
        {CMD_NEXT_TAB, a},      // from the last to the first
        {CMD_NEXT_TAB, b},
        {CMD_PREVIOUS_TAB, a},
        {CMD_PREVIOUS_TAB, c},  // from the first to the last
    };
    for (const Step& s : steps) {
        SendMessageA(main, WM_COMMAND, s.command, 0);
        EXPECT_EQ(Current(), s.want) << s.command;
    }
    // The index is set by hand, so the test does not wait for the timer. 1 names b while c is
    // current, so a command that did nothing would fail here.
    Program().timer.previousTab = 1;
    SendMessageA(main, WM_COMMAND, CMD_LAST_TAB, 0);
    EXPECT_EQ(Current(), b) << "F12 goes to the timer's previous tab";
    // Three tabs have the indexes 0 to 2, so 7 lies past the end and must not be used to look up a
    // tab.
    Program().timer.previousTab = 7;
    SendMessageA(main, WM_COMMAND, CMD_LAST_TAB, 0);
    EXPECT_EQ(Current(), b) << "an index that names no tab does nothing";
}

TEST_F(TabStripTest, WithOneTabCtrlTabAndF12DoNothing) {
    HWND only = OpenFile("only.bas", "");
    // Index 0 is the only tab itself: a valid index, yet going there changes nothing.
    Program().timer.previousTab = 0;
    for (int command : {CMD_NEXT_TAB, CMD_PREVIOUS_TAB, CMD_LAST_TAB}) {
        SendMessageA(main, WM_COMMAND, command, 0);
        EXPECT_EQ(Current(), only) << command;
        EXPECT_EQ(TabCount(), 1);
    }
}

TEST_F(TabStripTest, AReturnEntryOfAClosedEditorIsNeverUsed) {
    OpenThree();
    ReturnStack& stack = DocumentReturnStack();
    // b is pushed last and so lies on top. Closing b must spoil that entry without touching the
    // one for a below it.
    stack.Push(reinterpret_cast<EditorHandle>(a), 3);
    stack.Push(reinterpret_cast<EditorHandle>(b), 5);
    ActivateDocument(b);
    ASSERT_TRUE(CloseCurrentDocument());
    EXPECT_FALSE(stack.TopHoldsEditor()) << "the top named the closed editor";
    // The first Return gives no place but still takes the dead entry off the stack. That is why
    // the second one reaches a at position 3.
    EXPECT_FALSE(stack.Return().has_value());
    const auto back = stack.Return();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->editor, reinterpret_cast<EditorHandle>(a));
    EXPECT_EQ(back->position, 3);
}

TEST_F(TabStripTest, DualPaneKeepsThePinnedEditorShown) {
    OpenThree();
    ActivateDocument(a);
    // The pinned editor is set directly in the program's state. It is done while a is current, so
    // the next activation fills the lower half.
    Program().pinnedEditor = a;
    ActivateDocument(b);
    EXPECT_TRUE(IsWindowVisible(a)) << "the pinned editor stays in the upper half";
    EXPECT_TRUE(IsWindowVisible(b));
    EXPECT_EQ(Program().lowerEditor, b);
    ActivateDocument(c);
    EXPECT_FALSE(IsWindowVisible(b)) << "the former lower editor is hidden";
    EXPECT_EQ(Program().lowerEditor, c);

    // The pinned editor has to be made current first, since CloseCurrentDocument acts on the
    // current document only.
    ActivateDocument(a);
    ASSERT_TRUE(CloseCurrentDocument());
    EXPECT_EQ(Program().pinnedEditor, nullptr) << "closing the pinned editor ends Dual Pane";

    // A pinned editor closed by Close All leaves no handle behind either.
    ActivateDocument(b);
    Program().pinnedEditor = b;
    SendMessageA(main, WM_COMMAND, CMD_CLOSE_ALL, 0);
    EXPECT_EQ(Program().pinnedEditor, nullptr);
    EXPECT_EQ(Program().lowerEditor, nullptr);
}

// ---- The strip's mouse -----------------------------------------------------------------------------

class TabMouseTest : public TabStripTest {
protected:
    // The rectangle is in the strip's client coordinates, the same ones the mouse messages carry.
    // It has to be read again after a reorder, because tabs with different texts can differ in
    // width.
    RECT ItemRect(int index) const {
        RECT r{};
        SendMessageA(Strip(), TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    // The message is posted and the queue is then run, so it reaches the strip through the message
    // loop as real mouse input does, and has been handled before the next check.
    void Post(UINT msg, WPARAM wp, int x, int y) {
        PostMessageA(Strip(), msg, wp, MAKELPARAM(x, y));
        test::PumpMessages();
    }
    static int MidY(const RECT& r) { return (r.top + r.bottom) / 2; }
};

TEST_F(TabMouseTest, DraggingPastHalfOfTheNeighbourReordersTheTabs) {
    OpenThree();
    const RECT first = ItemRect(0);
    const RECT second = ItemRect(1);
    const int y = MidY(first);
    // The middle of the second tab, with an odd width rounded up. With left 60 and right 121 it is
    // 60 + 62 / 2 = 91. The moves below stop one pixel short of it and one past it, so the middle
    // pixel itself is left open.
    const int half = second.left + (second.right - second.left + 1) / 2;
    Post(WM_LBUTTONDOWN, MK_LBUTTON, first.left + 3, y);
    EXPECT_EQ(Current(), a) << "the button press activates the tab";
    Post(WM_MOUSEMOVE, MK_LBUTTON, half - 1, y);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "b.txt", "c.rc"})) << "less than half: no move";
    Post(WM_MOUSEMOVE, MK_LBUTTON, half + 1, y);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"b.txt", "a.bas", "c.rc"}));
    EXPECT_EQ(EditorOf(TabAt(1)), a) << "the document moves with its tab";
    EXPECT_EQ(SelectedTab(), 1);
    // The release ends the first drag, so the second one starts from a fresh press.
    Post(WM_LBUTTONUP, 0, half + 1, y);

    // Back to the left: the pointer has to pass the middle of the tab on the left.
    const RECT left = ItemRect(0);
    const int leftHalf = left.left + (left.right - left.left + 1) / 2;
    Post(WM_LBUTTONDOWN, MK_LBUTTON, ItemRect(1).left + 3, y);
    Post(WM_MOUSEMOVE, MK_LBUTTON, leftHalf + 1, y);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"b.txt", "a.bas", "c.rc"}));
    Post(WM_MOUSEMOVE, MK_LBUTTON, leftHalf - 2, y);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "b.txt", "c.rc"}));
    Post(WM_LBUTTONUP, 0, leftHalf - 2, y);

    // A move without the button pressed drags nothing.
    Post(WM_MOUSEMOVE, 0, ItemRect(2).right - 2, y);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "b.txt", "c.rc"}));
}

TEST_F(TabMouseTest, MiddleClickClosesTheTabUnderThePointer) {
    OpenThree();
    const RECT second = ItemRect(1);
    // The press only makes the tab current; the close comes with the release. Between the two b
    // must still exist.
    Post(WM_MBUTTONDOWN, MK_MBUTTON, second.left + 3, MidY(second));
    EXPECT_EQ(Current(), b);
    Post(WM_MBUTTONUP, 0, second.left + 3, MidY(second));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.bas", "c.rc"}));
    EXPECT_FALSE(IsWindow(b));
}

TEST_F(TabMouseTest, DoubleClickTogglesTheLockAndRightClickActivatesBeforeTheMenu) {
    OpenThree();
    const RECT first = ItemRect(0);
    // The double click is posted without a single press before it, so its own handling has to
    // activate the tab as well as turn the lock.
    Post(WM_LBUTTONDBLCLK, MK_LBUTTON, first.left + 3, MidY(first));
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(EditorTabLocked(a));
    Post(WM_LBUTTONDBLCLK, MK_LBUTTON, first.left + 3, MidY(first));
    EXPECT_FALSE(EditorTabLocked(a));

    const RECT second = ItemRect(1);
    // The property is cleared first, so a value left from earlier cannot end the wait below. It
    // holds the window that the menu request came from.
    RemovePropA(main, "ContextMenuFrom");
    Post(WM_RBUTTONDOWN, MK_RBUTTON, second.left + 3, MidY(second));
    EXPECT_EQ(Current(), b);
    Post(WM_RBUTTONUP, 0, second.left + 3, MidY(second));
    EXPECT_TRUE(test::PumpUntil([&] { return GetPropA(main, "ContextMenuFrom") != nullptr; }, 5000))
        << "the strip's context menu request reaches the main window";
    EXPECT_EQ(reinterpret_cast<HWND>(GetPropA(main, "ContextMenuFrom")), Strip());
}

}  // namespace
}  // namespace corvane
