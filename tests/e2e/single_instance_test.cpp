// With the single-instance option on, a second start hands its command line to the running program and
// ends before it creates any window.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "support/app_driver.h"

namespace corvane {
namespace {

using test::AppDriver;

constexpr int kTabStrip = 1004;
constexpr int kCommandNextTab = 10204;
constexpr char kWinposSingleInstance[] = "0,0,0,850,600,127,0,0,162,221,514,107,10,10,1,180,150,10,10";

// The first instance starts with the option off, so it never looks for other programs' windows (other
// tests may run one at the same time); the option is turned on for the second start only. The first
// window is made topmost so that the second start finds it before any other test's window, and a mutex
// shared by the test processes keeps two such topmost windows from standing side by side.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        turn = CreateMutexA(nullptr, FALSE, "CorvaneEndToEndSingleInstance");
        ASSERT_NE(turn, nullptr);
        const DWORD waited = WaitForSingleObject(turn, 300000);
        ASSERT_TRUE(waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) << "no turn";
        ownsTurn = true;
        ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\n"));
        ASSERT_TRUE(app.Start());
        main = app.WaitForMainWindow();
        ASSERT_NE(main, nullptr);
        SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ASSERT_TRUE(WritePrivateProfileStringA("Win", "Winpos", kWinposSingleInstance, app.Path("Corvane.ini").c_str()));
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, app.Path("Corvane.ini").c_str());
    }
    void TearDown() override {
        EXPECT_EQ(app.Close(), 0);
        if (ownsTurn) ReleaseMutex(turn);
        if (turn) CloseHandle(turn);
    }

    // The documents the running program opened: one tab each; the title names the current one.
    int Tabs() const { return static_cast<int>(SendMessageA(GetDlgItem(main, kTabStrip), TCM_GETITEMCOUNT, 0, 0)); }

    HANDLE turn = nullptr;
    bool ownsTurn = false;
    AppDriver app;
    HWND main = nullptr;
};

TEST_F(SingleInstance, ASecondStartHandsItsFilesToTheRunningProgram) {
    EXPECT_EQ(app.RunAnotherInstance("\"C:\\My Files\\a.bas\" b.bas"), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 2; }, 10000)) << Tabs() << " tabs";
    // Names without a folder are the application folder's, where both programs started.
    EXPECT_EQ(test::WindowText(main), "Corvane+ - " + app.Path("b.bas"));
    app.Command(kCommandNextTab);
    EXPECT_TRUE(test::PumpUntil([&] { return test::WindowText(main) == "Corvane+ - C:\\My Files\\a.bas"; }, 10000))
        << test::WindowText(main);
}

TEST_F(SingleInstance, ASecondStartWithoutFilesOnlyRestoresTheRunningWindow) {
    ShowWindow(main, SW_MINIMIZE);
    ASSERT_TRUE(test::PumpUntil([&] { return IsIconic(main) != FALSE; }, 10000));
    EXPECT_EQ(app.RunAnotherInstance(""), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsIconic(main); }, 10000)) << "still minimised";
    EXPECT_EQ(Tabs(), 0);
    EXPECT_EQ(test::WindowText(main), "Corvane+");
}

}  // namespace
}  // namespace corvane
