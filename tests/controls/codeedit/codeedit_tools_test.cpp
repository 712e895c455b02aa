// The smaller tools the program drives by message: tab lock, word at the caret and word replacement,
// trailing blanks, case and indentation conversion, block insert, auto indent and bracket matching.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditTools = EditorFixture;

TEST_F(CodeEditTools, TabLockFollowsTheButton) {
    EXPECT_EQ(Send(EDM_GETTABLOCK), 0);
    Send(EDM_SETTABLOCK, 1);
    EXPECT_EQ(Send(EDM_GETTABLOCK), 1);
    EXPECT_EQ(IsDlgButtonChecked(edit_, kEditButtonLock), BST_CHECKED);
    Send(EDM_SETTABLOCK, 0);
    EXPECT_EQ(Send(EDM_GETTABLOCK), 0);
}

TEST_F(CodeEditTools, WordsAtTheCaretAndBeforeAPosition) {
    SetText("Print myValue + 1");
    Select(9, 9);
    char word[64] = {};
    EXPECT_EQ(Send(EDM_GETWORD, sizeof word, reinterpret_cast<LPARAM>(word)), 7);
    EXPECT_STREQ(word, "myValue");
    char tiny[4] = {};
    Send(EDM_GETWORD, sizeof tiny, reinterpret_cast<LPARAM>(tiny));
    EXPECT_STREQ(tiny, "myV");  // cut to the buffer
    char before[256] = {};
    EXPECT_EQ(Send(EDM_WORDBEFORE, 6, reinterpret_cast<LPARAM>(before)), 0);  // "Print " typed up to the blank
    EXPECT_STREQ(before, "Print");
    Send(EDM_REPLACEWORD, 2, reinterpret_cast<LPARAM>("PRINT"));
    EXPECT_EQ(Text(), "PRINT myValue + 1");
    EXPECT_EQ(Sel().cpMin, 9);
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "Print myValue + 1");
}

TEST_F(CodeEditTools, LinesAreTrimmedConvertedAndInsertedInto) {
    Send(EDM_SETTABS, 4, 0);
    struct Case {
        const char* text;
        LONG from, to;
        UINT msg;
        WPARAM wp;
        const char* param;
        const char* want;
    };
    const Case cases[] = {
        {"a  \t\r\nb ", 0, 0, EDM_TRIMLINE, 0, nullptr, "a\r\nb "},
        {"\tx\r\n  y\r\nz", 0, 9, EDM_CONVERTSEL, 0, nullptr, "    x\r\n  y\r\nz"},
        {"      x\r\n    y", 0, 15, EDM_CONVERTSEL, 1, nullptr, "\t  x\r\n\ty"},
        {"abc\r\nd\r\nefgh", 2, 13, EDM_BLOCKINSERT, 0, "|", "ab|c\r\nd |\r\nef|gh"},
    };
    for (const Case& c : cases) {
        SetText(c.text);
        Select(c.from, c.to);
        Send(c.msg, c.wp, reinterpret_cast<LPARAM>(c.param));
        EXPECT_EQ(Text(), c.want) << c.text;
        Send(EM_UNDO);
        EXPECT_EQ(Text(), c.text) << "undone as one step";
    }
}

// Uppercase and Lowercase change the keywords of the selection: names, strings and comments keep
// the case they were written in, and a word listed with "^" keeps its spelling. A plain text editor
// has no keywords, so there every letter changes.
TEST_F(CodeEditTools, CaseConversionChangesKeywordsOnly) {
    Send(EDM_SETKEYWORDS, 0, 0);
    Send(EDM_SETCHARCLASS, '\'', 4);  // the apostrophe starts a comment, as the program sets it
    Send(EDM_SETKEYWORDS, RGB(0, 0, 200), reinterpret_cast<LPARAM>("Dim As Integer Print ^MessageBox"));
    struct Case {
        const char* text;
        LONG from, to;
        WPARAM wp;
        bool plain;
        const char* want;
    };
    const Case cases[] = {
        {"dim myDim as integer ' dim as\r\nprint \"dim\", MessageBox, messagebox", 0, -1, 2, false,
         "DIM myDim AS INTEGER ' dim as\r\nPRINT \"dim\", MessageBox, messagebox"},
        {"DIM X AS INTEGER /' DIM '/ Print", 0, -1, 3, false, "dim X as integer /' DIM '/ print"},
        {"dim x as integer", 4, 16, 2, false, "dim x AS INTEGER"},
        {"DIM X\r\nDIM Y", 0, 0, 3, false, "dim X\r\nDIM Y"},  // the caret line without a selection
        {"dim x as Text", 0, -1, 2, true, "DIM X AS TEXT"},
    };
    for (const Case& c : cases) {
        const LONG_PTR style = GetWindowLongPtrA(edit_, GWL_STYLE);
        SetWindowLongPtrA(edit_, GWL_STYLE, c.plain ? (style | kEditStylePlainText) : (style & ~kEditStylePlainText));
        SetText(c.text);
        Select(c.from, c.to);
        Send(EDM_CONVERTSEL, c.wp);
        EXPECT_EQ(Text(), c.want) << c.text;
        Send(EM_UNDO);
        EXPECT_EQ(Text(), c.text) << "undone as one step";
    }
    SetWindowLongPtrA(edit_, GWL_STYLE, GetWindowLongPtrA(edit_, GWL_STYLE) & ~kEditStylePlainText);
    Send(EDM_SETKEYWORDS, 0, 0);
}

TEST_F(CodeEditTools, EnterKeepsTheIndentWhileAutoIndentIsOn) {
    SetText("    x = 1");
    Select(9, 9);
    Type("\r");
    EXPECT_EQ(Text(), "    x = 1\r\n    ");
    Send(EDM_SETAUTOINDENT, 0, 0);
    Type("\r");
    EXPECT_EQ(Text(), "    x = 1\r\n    \r\n");
    Send(EDM_SETAUTOINDENT, 0, 1);
}

TEST_F(CodeEditTools, BlockModeFlagAndBrackets) {
    Send(EDM_SETMODE, kModeBlock);
    EXPECT_EQ(Send(EDM_GETMODE) & kModeBlock, static_cast<LRESULT>(kModeBlock));
    EXPECT_NE(Send(EDM_NOCOMPLETION), 0);
    Send(EDM_SETMODE, 0);
    EXPECT_EQ(Send(EDM_GETMODE) & kModeBlock, 0);
    // Matching is drawn; the set and the no-argument form are taken without harm at any caret.
    Send(EDM_MATCHBRACKETS, 0, reinterpret_cast<LPARAM>("({[,)}],_"));
    SetText("f(a(b), c)");
    for (LONG at : {0, 1, 2, 6, 10}) {
        Select(at, at);
        Send(EDM_MATCHBRACKETS, 0, 0);
    }
    Send(EDM_MATCHBRACKETS, 0, reinterpret_cast<LPARAM>(""));
    Send(EDM_MATCHBRACKETS, 0, 0);
    EXPECT_EQ(Text(), "f(a(b), c)");
}

}  // namespace
}  // namespace corvane::controls::test_edit
