// Cut, copy, paste and clear through the clipboard.
#include "controls/codeedit/codeedit_fixture.h"

namespace corvane::controls::test_edit {
namespace {

using CodeEditClipboard = EditorFixture;

// The block is one byte longer than the text because CF_TEXT ends at a zero byte. After
// SetClipboardData succeeds the system owns the memory, so it is not freed here. The assertion
// leaves only this helper when the clipboard cannot be opened; the calling test runs on.
void SetClipboardText(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(mem), text.c_str(), text.size() + 1);
    GlobalUnlock(mem);
    SetClipboardData(CF_TEXT, mem);
    CloseClipboard();
}

TEST_F(CodeEditClipboard, CutsCopiesPastesAndClears) {
    SetText("Sub A\r\nEnd Sub");
    // A line break counts as two positions, so 4 to 9 is "A", the break and "En", five characters.
    // That is why the caret stands at 5 after the paste at 0.
    Select(4, 9);
    Send(WM_COPY);
    EXPECT_EQ(ClipboardNow(), "A\r\nEn");
    EXPECT_EQ(Text(), "Sub A\r\nEnd Sub");
    Send(WM_CUT);
    EXPECT_EQ(Text(), "Sub d Sub");
    Select(0, 0);
    Send(WM_PASTE);
    EXPECT_EQ(Text(), "A\r\nEnSub d Sub");
    EXPECT_EQ(Sel().cpMin, 5);
    Select(0, 3);
    Send(WM_CLEAR);
    EXPECT_EQ(Text(), "EnSub d Sub");
    // Text from elsewhere with bare line feeds is pasted with the editor's breaks.
    SetClipboardText("x\ny");
    EXPECT_TRUE(Send(EM_CANPASTE, 0));
    EXPECT_TRUE(Send(EM_CANPASTE, CF_TEXT));
    EXPECT_FALSE(Send(EM_CANPASTE, CF_BITMAP));
    Select(0, 0);
    Key('V', kCtrl);
    EXPECT_EQ(Text(), "x\r\nyEnSub d Sub");
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "EnSub d Sub");
    // A read-only editor copies but does not change.
    Send(EM_SETREADONLY, 1);
    // The clipboard still holds "x\ny" after this cut, so a refused cut must not copy either; only
    // WM_COPY replaces it with "En".
    Select(0, 2);
    Send(WM_CUT);
    Send(WM_PASTE);
    Type("z");
    EXPECT_EQ(Text(), "EnSub d Sub");
    EXPECT_EQ(ClipboardNow(), "x\ny");
    Send(WM_COPY);
    EXPECT_EQ(ClipboardNow(), "En");
}

TEST_F(CodeEditClipboard, AnEmptyClipboardPastesNothing) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(Send(EM_CANPASTE, 0));
    SetText("abc");
    Select(1, 1);
    Send(WM_PASTE);
    EXPECT_EQ(Text(), "abc");
    EXPECT_FALSE(Send(EM_CANUNDO));
}

}  // namespace
}  // namespace corvane::controls::test_edit
