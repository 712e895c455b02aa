// Commands through the running program: a recent file list with a deleted entry opens what is left
// under the renumbered command and rewrites the list, and an accelerator closes the document, after
// which the title is the program's name alone.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "support/app_driver.h"
#include "support/ini_text.h"

namespace corvane {
namespace {

using test::AppDriver;
using test::IniValue;

constexpr int kTabStrip = 1004;
constexpr int kRecentFile1 = 15001;
constexpr int kRecentFile2 = 15002;

class CommandsEndToEnd : public ::testing::Test {
protected:
    void TearDown() override {
        if (!app.Running()) return;
        if (HWND w = app.WaitForMainWindow(2000)) PostMessageA(w, WM_CLOSE, 0, 0);
        const DWORD start = GetTickCount();
        while (app.Running() && GetTickCount() - start < 20000) {
            if (auto box = app.WaitForDialog(500, "Corvane")) AppDriver::Press(box->hwnd, IDNO);
        }
        app.WaitForExit(5000);
    }
    void Start(const std::string& settings, const std::string& arguments = "") {
        ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\n" + settings));
        ASSERT_TRUE(app.Start(arguments));
        main = app.WaitForMainWindow();
        ASSERT_NE(main, nullptr);
    }
    int Tabs() const { return static_cast<int>(SendMessageA(GetDlgItem(main, kTabStrip), TCM_GETITEMCOUNT, 0, 0)); }
    std::string Title() const { return test::WindowText(main); }
    bool TitleBecomes(const std::string& title) const {
        return test::PumpUntil([&] { return Title() == title; }, 10000);
    }

    AppDriver app;
    HWND main = nullptr;
};

TEST_F(CommandsEndToEnd, ARecentFileListWithADeletedEntryOpensWhatIsLeftUnderTheFirstNumber) {
    ASSERT_TRUE(app.Write("kept.bas", "Print 1\r\n"));
    const std::string kept = app.Path("kept.bas");
    Start("[MruFile]\r\n1=gone.bas," + app.Path("gone.bas") + "\r\n2=kept.bas," + kept + "\r\n");
    EXPECT_TRUE(TitleBecomes("Corvane+")) << Title();

    app.Command(kRecentFile2);  // the second entry moved up to first place: nothing stands here now
    Sleep(500);
    EXPECT_EQ(Tabs(), 0);
    app.Command(kRecentFile1);
    EXPECT_TRUE(TitleBecomes("Corvane+ - " + kept)) << Title();
    EXPECT_EQ(Tabs(), 1);

    ASSERT_EQ(app.Close(), 0);
    const std::string settings = app.Read("Corvane.ini");
    EXPECT_EQ(IniValue(settings, "MruFile", "1").value_or("<none>"), "kept.bas," + kept);
    EXPECT_EQ(IniValue(settings, "MruFile", "2").value_or("<none>"), "") << "the deleted file is gone for good";
}

// F4 goes through the accelerator table to Close; the title then names no document.
TEST_F(CommandsEndToEnd, F4ClosesTheDocumentAndTheTitleNamesNoneThen) {
    ASSERT_TRUE(app.Write("one.bas", "Print 1\r\n"));
    Start("", "one.bas");
    ASSERT_TRUE(TitleBecomes("Corvane+ - " + app.Path("one.bas"))) << Title();
    AppDriver::Key(main, VK_F4);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 0; }, 10000)) << "F4 did not close the document";
    EXPECT_TRUE(TitleBecomes("Corvane+")) << Title();
    EXPECT_EQ(app.Close(), 0);
}

}  // namespace
}  // namespace corvane
