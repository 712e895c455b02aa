// Undo and redo through messages and keys, typing grouped into words, explicit groups.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditUndo = EditorFixture;

TEST_F(CodeEditUndo, TakesTypingBackWordByWord) {
    SetText("");
    Type("Dim total As Long");
    std::vector<std::string> seen;
    while (Send(EM_CANUNDO)) {
        ASSERT_TRUE(Send(EM_UNDO));
        seen.push_back(Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Dim total As ", "Dim total ", "Dim ", ""}));
    EXPECT_FALSE(Send(EM_UNDO));
    EXPECT_TRUE(Send(EM_CANREDO));
    Send(EM_REDO);
    Send(EM_REDO);
    EXPECT_EQ(Text(), "Dim total ");
    EXPECT_EQ(Sel().cpMin, 10);  // the caret after the text done again
    // Typing after an undo ends the redo chain.
    Type("x");
    EXPECT_FALSE(Send(EM_CANREDO));
}

TEST_F(CodeEditUndo, RunsSequencesOfEditsBackAndForth) {
    SetText("a = 1\r\nb = 2");
    struct Step { const char* what; std::function<void()> act; const char* text; };
    const Step steps[] = {
        {"replace", [&] { Select(4, 5); Replace("10"); }, "a = 10\r\nb = 2"},
        {"delete key", [&] { Select(6, 6); Key(VK_DELETE); }, "a = 10b = 2"},
        {"paste-like insert", [&] { Select(0, 0); Replace("' x\r\n"); }, "' x\r\na = 10b = 2"},
        {"cut", [&] { Select(0, 5); Send(WM_CUT); }, "a = 10b = 2"},
        {"typed break", [&] { Select(11, 11); Type("\r"); }, "a = 10b = 2\r\n"},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(Text(), s.text) << s.what;
    }
    for (int i = static_cast<int>(std::size(steps)) - 1; i >= 0; --i) {
        EXPECT_EQ(Text(), steps[i].text) << "undo to " << steps[i].what;
        ASSERT_TRUE(Send(EM_UNDO)) << steps[i].what;
    }
    EXPECT_EQ(Text(), "a = 1\r\nb = 2");
    for (const auto& s : steps) {
        ASSERT_TRUE(Send(EM_REDO)) << s.what;
        EXPECT_EQ(Text(), s.text) << "redo " << s.what;
    }
    // Ctrl+Z and Ctrl+Y on the inner window do the same.
    Key('Z', kCtrl);
    EXPECT_EQ(Text(), steps[3].text);
    Key('Y', kCtrl);
    EXPECT_EQ(Text(), steps[4].text);
}

TEST_F(CodeEditUndo, AGroupOfChangesIsOneStep) {
    SetText("x\r\ny\r\nz");
    Send(EDM_UNDOGROUP, 1);
    for (LONG line = 0; line < 3; ++line) {
        const LONG at = static_cast<LONG>(Send(EM_LINEINDEX, static_cast<WPARAM>(line)));
        Select(at, at);
        Replace("\t");
    }
    Send(EDM_UNDOGROUP, 0);
    Type("!");
    EXPECT_EQ(Text(), "\tx\r\n\ty\r\n\t!z");
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "\tx\r\n\ty\r\n\tz");
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "x\r\ny\r\nz");
    EXPECT_FALSE(Send(EM_CANUNDO));
}

TEST_F(CodeEditUndo, EmptiesTheHistoryAndKeepsTheModifyFlag) {
    SetText("abc");
    EXPECT_FALSE(Send(EM_GETMODIFY));
    Type("d");
    EXPECT_TRUE(Send(EM_GETMODIFY));
    EXPECT_TRUE(Send(EM_CANUNDO));
    Send(EM_EMPTYUNDOBUFFER);
    EXPECT_FALSE(Send(EM_CANUNDO));
    EXPECT_EQ(Text(), "dabc");
    Send(EM_SETMODIFY, 0);
    Send(EM_SETSEL, 0, 0);
    EXPECT_FALSE(Send(EM_GETMODIFY));  // moving the caret changes nothing
    // An edit that is not undoable leaves nothing to undo that would no longer fit.
    Type("e");
    Replace("f", false);
    EXPECT_FALSE(Send(EM_CANUNDO));
    EXPECT_TRUE(Send(EM_GETMODIFY));
    // WM_SETTEXT starts afresh.
    Type("g");
    SetText("new");
    EXPECT_FALSE(Send(EM_CANUNDO));
    EXPECT_FALSE(Send(EM_GETMODIFY));
}

}  // namespace
}  // namespace corvane::controls::test_edit
