// WM_COMMAND dispatch: registered handlers, the editor-focus rule, the notification-code filter and
// the numbers outside the command table (build option selector, fold buttons, resource items).
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_ui.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "support/ini_text.h"
#include "support/stub_window.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::StubWindow;

// Feeds DispatchCommand hand-made WM_COMMAND values and checks who receives them. Two handlers
// write to g_calls, Recording the plain number and Earlier the negated one, so one list shows who
// ran and in what order. Where a command ends in a window message instead, a stub window logs it.
// Registered handlers, the current editor and the project path are program-wide, so the fixture
// resets them around each test.
std::vector<int> g_calls;
bool g_answer = true;

// g_answer is the reply to the dispatch: true takes the command, false lets it go on to the next
// handler.
bool Recording(HWND, int command, WPARAM, LPARAM) {
    g_calls.push_back(command);
    return g_answer;
}
bool Earlier(HWND, int command, WPARAM, LPARAM) {
    g_calls.push_back(-command);
    return true;
}

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_answer = true;
        Program().currentEditor = nullptr;
        Program().currentFile[0] = '\0';
    }
    // Both handlers are removed whichever of them the test registered, since a registration would
    // otherwise last into the next test and write to its list.
    void TearDown() override {
        UnregisterCommandHandler(Recording);
        UnregisterCommandHandler(Earlier);
        Program().currentEditor = nullptr;
        SetProjectFilePath("");
    }
    test::HostWindow host;
};

// The editor is a container; the keyboard focus sits on its child, as on the real text surface.
TEST_F(DispatchTest, FocusCommandsActOnlyWhileTheFocusIsInsideTheCurrentEditor) {
    StubWindow editor(host.hwnd(), 1200);
    HWND surface = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, editor.hwnd(), nullptr,
                                   nullptr, nullptr);
    HWND elsewhere = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 50, 50, 20, host.hwnd(), nullptr,
                                     nullptr, nullptr);
    RegisterCommandHandler(10002, 10232, Recording);
    SetForegroundWindow(host.hwnd());

    // current may be null for "no editor"; reaches tells whether the handler should see the
    // command with that editor and focus.
    struct Case { const char* name; HWND current; HWND focus; int command; bool reaches; };
    const Case cases[] = {
        {"Find Declare in the editor", editor.hwnd(), surface, 10034, true},
        {"Find Declare in another pane", editor.hwnd(), elsewhere, 10034, false},
        {"Find Declare without a current editor", nullptr, surface, 10034, false},
        {"Comment on the editor itself, not inside", editor.hwnd(), editor.hwnd(), 10040, false},
        {"New file needs no focus", editor.hwnd(), elsewhere, 10005, true},
        {"Block Insert needs no focus", editor.hwnd(), elsewhere, 10049, true},
    };
    for (const auto& c : cases) {
        g_calls.clear();
        Program().currentEditor = c.current;
        SetFocus(c.focus);
        // Checks that the focus really moved; without it a row that expects no call could pass for
        // the wrong reason.
        ASSERT_EQ(GetFocus(), c.focus) << c.name;
        // Only the child surface counts as inside: with the focus on the editor window itself
        // EditorFocused is false, and so it is with no current editor.
        EXPECT_EQ(EditorFocused(), c.current && c.focus == surface) << c.name;
        DispatchCommand(host.hwnd(), static_cast<WPARAM>(c.command), 0);
        EXPECT_EQ(g_calls, c.reaches ? std::vector<int>{c.command} : std::vector<int>{}) << c.name;
    }
    DestroyWindow(elsewhere);
}

TEST_F(DispatchTest, OnlyMenuAndAcceleratorCodesAreCommands) {
    RegisterCommandHandler(10005, 10005, Recording);
    // The notification code travels in the high word: 0 comes from a menu and 1 from an
    // accelerator, and only these two may reach the handler. The larger ones belong to control
    // notifications that happen to carry the same number.
    for (WPARAM code : {0u, 1u, 2u, 0x100u, 0x200u}) {
        g_calls.clear();
        DispatchCommand(host.hwnd(), MAKEWPARAM(10005, code), 0);
        EXPECT_EQ(g_calls.size(), code <= 1 ? 1u : 0u) << "code " << code;
    }
}

TEST_F(DispatchTest, LaterHandlersComeFirstAndADecliningOnePassesOn) {
    // The ranges overlap at 10142 only. Recording is registered second and so is asked first
    // there, while 10143 belongs to Earlier alone.
    RegisterCommandHandler(10142, 10147, Earlier);
    RegisterCommandHandler(10142, 10142, Recording);
    DispatchCommand(host.hwnd(), 10142, 0);
    EXPECT_EQ(g_calls, (std::vector<int>{10142}));
    g_calls.clear();
    // Recording now declines, so 10142 is logged by it and then, negated, by Earlier.
    g_answer = false;
    DispatchCommand(host.hwnd(), 10142, 0);
    EXPECT_EQ(g_calls, (std::vector<int>{10142, -10142}));
    g_calls.clear();
    DispatchCommand(host.hwnd(), 10143, 0);
    EXPECT_EQ(g_calls, (std::vector<int>{-10143}));
    g_calls.clear();
    UnregisterCommandHandler(Earlier);
    DispatchCommand(host.hwnd(), 10143, 0);
    EXPECT_TRUE(g_calls.empty()) << "a command without a handler does nothing";
}

TEST_F(DispatchTest, ToolsAndHelpItemsReachTheirHandlersAndOtherNumbersNobody) {
    // Being registered first, this handler is asked last, and Recording takes its own ranges
    // before it. A negative number in the first list would therefore mean that a command had
    // slipped past Recording.
    RegisterCommandHandler(0, 0xFFFF, Earlier);  // sees everything the dispatch hands out
    RegisterCommandHandler(11000, 11019, Recording);
    RegisterCommandHandler(12000, 12019, Recording);
    for (int id : {11000, 11004, 11019, 12000, 12019}) DispatchCommand(host.hwnd(), static_cast<WPARAM>(id), 0);
    EXPECT_EQ(g_calls, (std::vector<int>{11000, 11004, 11019, 12000, 12019}));
    g_calls.clear();
    // Earlier covers all of these numbers and would take them, so an empty list shows that the
    // dispatch itself drops them before asking any handler.
    for (int id : {11020, 12020, 21001, 10008, 10061, 9999}) DispatchCommand(host.hwnd(), static_cast<WPARAM>(id), 0);
    EXPECT_TRUE(g_calls.empty()) << g_calls.size() << " numbers without an owner reached a handler";
}

TEST_F(DispatchTest, ExitClosesTheMainWindow) {
    // A stub takes the part of the main window, so that WM_CLOSE is logged and the fixture's host
    // stays open.
    StubWindow main(host.hwnd(), 0);
    DispatchCommand(main.hwnd(), 10014, 0);
    ASSERT_EQ(main.received().size(), 1u);
    EXPECT_EQ(main.received()[0].msg, static_cast<UINT>(WM_CLOSE));
}

// The fold buttons send -3 and -4; the current editor expands or collapses all, then shows the caret.
TEST_F(DispatchTest, FoldButtonsExpandOrCollapseTheCurrentEditor) {
    StubWindow editor(host.hwnd(), 1200);
    Program().currentEditor = editor.hwnd();
    struct Case { WPARAM id; UINT first; };
    // The ids are the negative numbers cut to 16 bits: 65536 - 3 = 65533 expands and 65536 - 4 =
    // 65532 collapses. Only the first of the three messages differs between them.
    for (const Case& c : {Case{65533, 2043}, Case{65532, 2041}}) {
        editor.ClearReceived();
        DispatchCommand(host.hwnd(), c.id, 0);
        ASSERT_EQ(editor.received().size(), 3u) << c.id;
        EXPECT_EQ(editor.received()[0].msg, c.first) << c.id;
        EXPECT_EQ(editor.received()[1].msg, static_cast<UINT>(EM_SCROLLCARET)) << c.id;
        EXPECT_EQ(editor.received()[2].msg, 2057u) << c.id;
    }
    Program().currentEditor = nullptr;
    DispatchCommand(host.hwnd(), 65533, 0);  // no editor: nothing to send to, and no crash
}

TEST_F(DispatchTest, ResourceItemsGoToTheResourceEditorControl) {
    // The control is reached through its parent, so the stubs repeat the real nesting: host 1100
    // inside the main window, control 1301 inside the host.
    StubWindow resourceHost(host.hwnd(), 1100);
    StubWindow control(resourceHost.hwnd(), 1301);
    DispatchCommand(host.hwnd(), 22000, 0);
    DispatchCommand(host.hwnd(), 22032, 0);
    ASSERT_EQ(control.received().size(), 2u);
    // The item number is passed on less 21968: 22000 arrives as 32 and 22032 as 64.
    EXPECT_EQ(control.received()[0].msg, 5031u);
    EXPECT_EQ(control.received()[0].wp, 32u);
    EXPECT_EQ(control.received()[0].lp, 1);
    EXPECT_EQ(control.received()[1].wp, 64u);
}

// [Make] Current is the selection + 1, in the project file while a project is open.
TEST_F(DispatchTest, BuildOptionSelectorStoresTheChosenOption) {
    test::TempFolder folder;
    const std::string settings = folder.File("Corvane.ini");
    const std::string project = folder.File("demo.fbp");
    // Both files start with the same value, so a write to the wrong one shows up in the checks
    // below.
    ASSERT_TRUE(test::WriteWholeFile(settings, "[Make]\r\nCurrent=1\r\n"));
    ASSERT_TRUE(test::WriteWholeFile(project, "[Make]\r\nCurrent=1\r\n"));
    SetSettingsFilePath(settings.c_str());
    HWND selector = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 100, 200,
                                    host.hwnd(), reinterpret_cast<HMENU>(1016), nullptr, nullptr);
    for (const char* option : {"Windows GUI", "Windows Console", "Windows dll"})
        SendMessageA(selector, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(option));
    auto current = [](const std::string& file) {
        return test::IniValue(test::ReadWholeFile(file), "Make", "Current").value_or("<none>");
    };

    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so each step dispatches the notification
    // itself. Index 2 is stored as 3, and with no project open it goes to the settings file.
    SendMessageA(selector, CB_SETCURSEL, 2, 0);
    DispatchCommand(host.hwnd(), MAKEWPARAM(1016, CBN_SELCHANGE), reinterpret_cast<LPARAM>(selector));
    EXPECT_EQ(current(settings), "3");
    EXPECT_EQ(current(project), "1");

    SetProjectFilePath(project.c_str());
    SendMessageA(selector, CB_SETCURSEL, 1, 0);
    DispatchCommand(host.hwnd(), MAKEWPARAM(1016, CBN_SELCHANGE), reinterpret_cast<LPARAM>(selector));
    EXPECT_EQ(current(project), "2");
    EXPECT_EQ(current(settings), "3") << "the settings file keeps its own choice";

    // Index -1 clears the selection. Adding 1 would give 0, which must not be stored as an option.
    SendMessageA(selector, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    DispatchCommand(host.hwnd(), MAKEWPARAM(1016, CBN_SELCHANGE), reinterpret_cast<LPARAM>(selector));
    EXPECT_EQ(current(project), "2") << "no selection writes nothing";

    // Index 0 would be stored as 1 if this notification were taken for a choice, so a project
    // value still at 2 proves that it was ignored.
    SendMessageA(selector, CB_SETCURSEL, 0, 0);
    DispatchCommand(host.hwnd(), MAKEWPARAM(1016, CBN_DROPDOWN), reinterpret_cast<LPARAM>(selector));
    EXPECT_EQ(current(project), "2") << "other notifications of the selector are no choice";
    DestroyWindow(selector);
    // TearDown clears the project path but not the settings path, so the test does that itself.
    SetSettingsFilePath("");
}

}  // namespace
}  // namespace corvane
