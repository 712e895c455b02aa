// The caret in the running program's status bar: keys and typing in a code editor move "Line: %d
// Pos: %d", counted from 1, on the timer's next refresh.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "support/app_driver.h"

namespace corvane {
namespace {

using test::AppDriver;

constexpr int kStatusBar = 1003;

// The first part of another process's status bar: the text comes through a buffer in that process.
std::string StatusCaretText(DWORD processId, HWND status) {
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    // An empty text matches none of the wanted ones, so a caller that polls simply tries again.
    if (!process) return {};
    char text[256] = {};
    // SB_GETTEXTA lies above WM_USER, and Windows does not carry pointers of such messages across
    // processes. The address must therefore be valid in the program that owns the status bar.
    void* remote = VirtualAllocEx(process, nullptr, sizeof text, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote) {
        WriteProcessMemory(process, remote, text, sizeof text, nullptr);
        SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(remote));
        // One byte less than the buffer is read, so the last zero stays and the text is always
        // terminated.
        ReadProcessMemory(process, remote, text, sizeof text - 1, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

// Looks only at visible editors with the id 1200 and at their direct children. It answers null
// while the editor is not yet there, so the test calls it until it finds one.
HWND FindTextView(HWND main) {
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) != 1200 || !IsWindowVisible(child)) continue;
        for (HWND inner = GetWindow(child, GW_CHILD); inner; inner = GetWindow(inner, GW_HWNDNEXT)) {
            char name[32] = {};
            GetClassNameA(inner, name, sizeof name);
            if (std::string(name) == "QzEditText") return inner;
        }
    }
    return nullptr;
}

TEST(CaretStatusEndToEnd, TheStatusBarFollowsKeysAndTypingInACodeEditor) {
    AppDriver app;
    ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\n"));
    ASSERT_TRUE(app.Write("caret.bas", "Dim a As Integer\r\nPrint a\r\nEnd\r\n"));
    ASSERT_TRUE(app.Start("caret.bas"));
    HWND main = app.WaitForMainWindow();
    ASSERT_NE(main, nullptr);
    HWND view = nullptr;
    ASSERT_TRUE(test::PumpUntil([&] { return (view = FindTextView(main)) != nullptr; }, 10000));
    HWND status = GetDlgItem(main, kStatusBar);
    ASSERT_NE(status, nullptr);
    std::string shown;
    // Keeps the last text read in `shown`, so a failed wait can report what stood there instead.
    auto shows = [&](const std::string& want) {
        return test::PumpUntil([&] { return (shown = StatusCaretText(app.processId(), status)) == want; }, 10000);
    };
    struct Step {
        UINT key;           // 0: type the text
        const char* text;
        const char* want;
    };
    // Each row goes on from the caret of the row before. "Dim a As Integer" has 16 characters, so
    // End gives 17. Down lands on "Print a", 7 characters, and stops at its end, 8. The 7 typed
    // characters lead from 1 to 8, and "End" ends at 4.
    const Step steps[] = {
        {VK_END, nullptr, "Line: 1 Pos: 17"},
        {VK_DOWN, nullptr, "Line: 2 Pos: 8"},
        {VK_HOME, nullptr, "Line: 2 Pos: 1"},
        {0, "x = 1: ", "Line: 2 Pos: 8"},
        {VK_DOWN, nullptr, "Line: 3 Pos: 4"},  // a shorter line: its end
    };
    for (const Step& s : steps) {
        if (s.key)
            AppDriver::Key(view, s.key);
        else
            AppDriver::Type(view, s.text);
        EXPECT_TRUE(shows(s.want)) << "want " << s.want << ", shown " << shown;
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    // The typing left the document changed, so closing may ask about it. No discards the edit and
    // lets the program end.
    if (auto box = app.WaitForDialog(5000, "Corvane")) AppDriver::Press(box->hwnd, IDNO);
    EXPECT_EQ(app.WaitForExit(20000), 0);
}

}  // namespace
}  // namespace corvane
