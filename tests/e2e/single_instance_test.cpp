// With the single-instance option on, a second start hands its command line to the running program and
// ends before it creates any window.
#include <gtest/gtest.h>

#include <string>

#include "support/app_driver.h"

namespace corvane {
namespace {

using test::AppDriver;

constexpr int kOutputPane = 1007;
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

    // The documents the running program was asked to open, one per line of its output pane.
    std::string Opened() const { return test::WindowText(GetDlgItem(main, kOutputPane)); }

    HANDLE turn = nullptr;
    bool ownsTurn = false;
    AppDriver app;
    HWND main = nullptr;
};

TEST_F(SingleInstance, ASecondStartHandsItsFilesToTheRunningProgram) {
    EXPECT_EQ(app.RunAnotherInstance("\"C:\\My Files\\a.bas\" b.bas"), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return !Opened().empty(); }, 10000));
    EXPECT_EQ(Opened(), "C:\\My Files\\a.bas\r\nb.bas");
    EXPECT_EQ(test::WindowText(main), "Corvane+ - b.bas");
}

TEST_F(SingleInstance, ASecondStartWithoutFilesOnlyRestoresTheRunningWindow) {
    ShowWindow(main, SW_MINIMIZE);
    ASSERT_TRUE(test::PumpUntil([&] { return IsIconic(main) != FALSE; }, 10000));
    EXPECT_EQ(app.RunAnotherInstance(""), 0);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsIconic(main); }, 10000)) << "still minimised";
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(test::WindowText(main), "Corvane+");
}

}  // namespace
}  // namespace corvane
