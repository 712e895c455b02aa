// The deferred refresh on the real menus and a real toolbar: what stand-in editors answer becomes the
// grey and check states of the main menu, the toolbar and the context menu bar; and the toolbar's
// buttons and tool tips.
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <gtest/gtest.h>

#include <string>

#include "app/command_ui.h"
#include "app/core/command_table.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "lang/core/language.h"
#include "support/stub_window.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::StubWindow;

// Puts the menus and toolbar resources of Corvane.exe on a host window, lets a stub window play
// the current editor, runs RefreshCommandStates and reads the resulting states back from the real
// menus and buttons. The stub's answers are thus the input and the grey and check flags the
// output. The later tests leave the refresh aside and look at the toolbar's buttons and at the
// tool tip requests. The instance, view flags, project path and language are program-wide, so
// TearDown sets them again after each test.
class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading as a data file gives access to the resources without running any code of the
        // program.
        module = LoadLibraryExA("Corvane.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << "Corvane.exe not found beside the tests";
        savedInstance = Program().instance;
        // Code that loads resources through Program().instance now finds those of Corvane.exe and
        // not those of the test program.
        Program().instance = reinterpret_cast<HINSTANCE>(module);
        InitCommonControls();
        SetMenu(host.hwnd(), LoadMenuA(module, MAKEINTRESOURCEA(10000)));
        context = LoadContextMenuBar(reinterpret_cast<HINSTANCE>(module));
        ASSERT_NE(context, nullptr);
        toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS,
                                  0, 0, 600, 30, host.hwnd(), reinterpret_cast<HMENU>(1002), nullptr, nullptr);
        ASSERT_NE(toolbar, nullptr);
        SetUpToolbar(toolbar);
        // Three flags are set and the others left clear, 1 + 4 + 32 = 37, so that the first test
        // can see checked and unchecked view items side by side.
        Program().winpos.ViewFlags() = 1 | 4 | 32;
        SetProjectFilePath("");
    }
    void TearDown() override {
        Program().currentEditor = nullptr;
        Program().instance = savedInstance;
        Program().winpos.ViewFlags() = 127;
        SetProjectFilePath("");
        FreeLanguage();
        // The context bar belongs to no window and has to be destroyed by hand; the main menu was
        // attached with SetMenu and goes with the host window.
        if (context) DestroyMenu(context);
        if (module) FreeLibrary(module);
    }
    // For a popup GetMenuState puts the number of its items in the high byte. The grey and check
    // flags sit in the low byte, so these helpers work for popups as well as plain items.
    bool MainEnabled(UINT id) const { return !(GetMenuState(GetMenu(host.hwnd()), id, MF_BYCOMMAND) & MF_GRAYED); }
    bool MainChecked(UINT id) const { return GetMenuState(GetMenu(host.hwnd()), id, MF_BYCOMMAND) & MF_CHECKED; }
    bool ContextEnabled(UINT id) const { return !(GetMenuState(context, id, MF_BYCOMMAND) & MF_GRAYED); }
    bool ButtonEnabled(UINT id) const { return SendMessageA(toolbar, TB_ISBUTTONENABLED, id, 0) != 0; }

    test::HostWindow host;
    HMODULE module = nullptr;
    HINSTANCE savedInstance = nullptr;
    HMENU context = nullptr;
    HWND toolbar = nullptr;
};

// A code editor that can undo but not redo, has text selected from character 2 to 5 on line 4, is in
// block mode, has a bookmark below the caret and one at the top, and no error marks.
LRESULT CodeEditorAnswers(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case EM_CANUNDO: return 1;
        case EM_EXGETSEL: *reinterpret_cast<CHARRANGE*>(lp) = {2, 5}; return 0;
        case EM_EXLINEFROMCHAR: return lp == 2 ? 4 : 0;
        case 2079: return 2;  // block mode
        case 2034: return static_cast<int>(wp) == 4 && lp == 3 ? 7 : static_cast<int>(wp) == -1 && lp == 3 ? 1 : -1;
        case 2035: return -1;
        case 2104: return -1;
        // Questions not listed get 0, EM_CANREDO among them, which is what makes this editor
        // unable to redo.
        default: return 0;
    }
}

TEST_F(RefreshTest, CodeEditorAnswersBecomeMenuAndButtonStates) {
    StubWindow editor(host.hwnd(), 1200, CodeEditorAnswers);
    Program().currentEditor = editor.hwnd();
    RefreshCommandStates(host.hwnd(), context);

    struct Case { UINT id; bool on; };
    // Some items are off for reasons outside the editor's answers: 10004 and 10111 need an open
    // project, and 10062 and 10067 belong to the resource editor.
    const Case cases[] = {
        {10022, true},  {10023, false}, {10024, true},  {10025, true},  {10027, true},  {10026, false},
        {10049, true},  {10052, true},  {10053, false}, {10054, true},  {10056, false}, {10057, false},
        {10034, true},  {10083, true},  {10029, true},  {10016, true},  {10046, true},  {10004, false},
        {10111, false}, {10122, false}, {10062, false}, {10067, false}, {10095, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MainEnabled(c.id), c.on) << c.id;
    // The toolbar keeps its own button states apart from the menu, so the same commands are
    // checked there again.
    for (UINT id : {10022u, 10024u, 10052u, 10054u}) EXPECT_TRUE(ButtonEnabled(id)) << id;
    for (UINT id : {10023u, 10026u, 10053u}) EXPECT_FALSE(ButtonEnabled(id)) << id;
    // the context bar: project items off without a project
    for (UINT id : {10004u, 10103u, 10110u}) EXPECT_FALSE(ContextEnabled(id)) << id;
    EXPECT_TRUE(ContextEnabled(10086)) << "Insert as #Include for a code file";
    // view flags 1, 4 and 32
    for (UINT id : {10092u, 10094u, 10059u}) EXPECT_TRUE(MainChecked(id)) << id;
    for (UINT id : {10085u, 10093u, 10020u, 10058u}) EXPECT_FALSE(MainChecked(id)) << id;
}

TEST_F(RefreshTest, HexEditorAndNoDocumentSwitchTheirItemsOff) {
    // This stub differs from the code editor in its id and in answering 2 to message 2031. That is
    // enough to turn off 10049 and 10034, which the code editor had on.
    StubWindow hex(host.hwnd(), 1300, [](UINT msg, WPARAM, LPARAM) -> LRESULT { return msg == 2031 ? 2 : 0; });
    Program().currentEditor = hex.hwnd();
    RefreshCommandStates(host.hwnd(), context);
    for (UINT id : {10049u, 10056u, 10057u, 10087u, 10038u, 10048u, 10034u}) EXPECT_FALSE(MainEnabled(id)) << id;
    for (UINT id : {10052u, 10053u, 10054u, 10030u}) EXPECT_TRUE(MainEnabled(id)) << id;

    // The same menus are refreshed a second time, so 10052 and 10030, just seen enabled, must be
    // actively switched off again.
    Program().currentEditor = nullptr;
    RefreshCommandStates(host.hwnd(), context);
    for (UINT id : {10052u, 10030u, 10016u, 10022u}) EXPECT_FALSE(MainEnabled(id)) << id;
    for (UINT id : {10221u, 10222u}) EXPECT_FALSE(ContextEnabled(id)) << id;
    EXPECT_FALSE(ButtonEnabled(10030));
    EXPECT_TRUE(MainEnabled(10005)) << "New file is never switched off";
}

// "Align Controls" is a popup: the number of the popup item itself is switched.
TEST_F(RefreshTest, ResourceEditorSelectionSwitchesPopupsInBothMenus) {
    StubWindow resourceHost(host.hwnd(), 1100);
    // The stub's lambda captures this by reference, so changing it later alters the answer to 3039
    // without building a new control.
    int selection = 2;
    StubWindow control(resourceHost.hwnd(), 1301, [&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        return msg == 3039 ? selection : msg == 3033 ? 1 : 0;
    }, WS_CHILD | WS_VISIBLE | 0x01);  // grid shown
    // The current editor is the host window, not the control; the refresh has to find the control
    // as its child 1301.
    Program().currentEditor = resourceHost.hwnd();

    RefreshCommandStates(host.hwnd(), context);
    for (UINT id : {10067u, 10074u, 10078u, 10024u, 10082u}) {
        EXPECT_TRUE(MainEnabled(id)) << id;
        EXPECT_TRUE(ContextEnabled(id)) << id;
    }
    EXPECT_FALSE(MainEnabled(10030)) << "no Find in the resource editor";
    EXPECT_TRUE(MainChecked(10062)) << "locked";
    EXPECT_TRUE(MainChecked(10065)) << "grid shown";
    EXPECT_FALSE(MainChecked(10066)) << "no snapping";
    EXPECT_TRUE(GetMenuState(context, 10065, MF_BYCOMMAND) & MF_CHECKED);

    // With one control selected 10067 and 10074 go off, though two had them on, while Cut needs
    // just one.
    selection = 1;
    RefreshCommandStates(host.hwnd(), context);
    for (UINT id : {10067u, 10074u}) EXPECT_FALSE(ContextEnabled(id)) << id;
    EXPECT_TRUE(ContextEnabled(10024)) << "Cut with one control selected";
}

TEST_F(RefreshTest, AnOpenProjectSwitchesTheProjectItemsOn) {
    // The test creates no such file: a path that is set is enough to count as an open project.
    SetProjectFilePath("C:\\P\\demo.fbp");
    RefreshCommandStates(host.hwnd(), context);
    for (UINT id : {10004u, 10103u, 10108u, 10110u, 10111u}) EXPECT_TRUE(MainEnabled(id)) << id;
    for (UINT id : {10004u, 10103u, 10108u, 10110u}) EXPECT_TRUE(ContextEnabled(id)) << id;
}

TEST_F(RefreshTest, ToolbarHasItsButtonsImagesAndCheckButtons) {
    const auto want = ToolbarButtons();
    ASSERT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), static_cast<LRESULT>(want.size()));
    for (int i = 0; i < static_cast<int>(want.size()); ++i) {
        TBBUTTON b{};
        ASSERT_TRUE(SendMessageA(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b))) << i;
        // Command 0 marks a separator in the wanted list. Its number and image are not compared,
        // only its style.
        if (want[i].command == 0) {
            EXPECT_TRUE(b.fsStyle & BTNS_SEP) << "position " << i;
            continue;
        }
        EXPECT_EQ(b.idCommand, want[i].command) << "position " << i;
        EXPECT_EQ(b.iBitmap, want[i].image) << "position " << i;
        EXPECT_EQ((b.fsStyle & BTNS_CHECK) != 0, want[i].check) << "position " << i;
        EXPECT_TRUE(b.fsState & TBSTATE_ENABLED) << "position " << i;
    }
    auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(images), 30);
}

std::string ToolTip(int command) {
    NMTTDISPINFOA info{};
    info.hdr.idFrom = static_cast<UINT_PTR>(command);
    info.hdr.code = TTN_NEEDTEXTA;
    if (!HandleToolTipText(&info) || !info.lpszText) return "<none>";
    return info.lpszText;
}

TEST_F(RefreshTest, ToolTipsComeFromTheLanguageFirstThenTheStringTable) {
    EXPECT_EQ(ToolTip(10142), "Compile");
    EXPECT_EQ(ToolTip(10085), "Show / Hide Immediate window");
    EXPECT_EQ(ToolTip(10011), "<none>") << "Save As has no button and no tip";
    // Each entry is a case of its own: 10142 has a text, 10143 is empty, and 10144 stands in
    // another section. Only the first may replace the built-in tip.
    LoadLanguageText("\r\n[Strings]\r\n10142=Kompilieren\r\n10143=\r\n[Other]\r\n10144=Los\r\n");
    EXPECT_EQ(ToolTip(10142), "Kompilieren");
    EXPECT_EQ(ToolTip(10143), "Run") << "an empty entry counts as missing";
    EXPECT_EQ(ToolTip(10144), "Go") << "only [Strings] holds tool tips";
}

// A toolbar asks in Unicode when its parent answers so; the routed text is the same.
TEST_F(RefreshTest, WideToolTipRequestsGetTheSameText) {
    NMTTDISPINFOW info{};
    info.hdr.idFrom = 10030;
    info.hdr.code = TTN_NEEDTEXTW;
    RouteNotify(host.hwnd(), &info.hdr);
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_STREQ(info.lpszText, L"Find");
}

}  // namespace
}  // namespace corvane
