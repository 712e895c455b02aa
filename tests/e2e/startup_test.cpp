// Corvane.exe starts from its own folder, shows its main window and ends cleanly.
#include <gtest/gtest.h>

#include "support/app_driver.h"

namespace corvane {
namespace {

using test::AppDriver;

TEST(Startup, ShowsTheMainWindowAndExitsWithZero) {
    AppDriver app;
    // A current settings file, so that no first-run dialog comes before the main window.
    ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\n"));
    ASSERT_TRUE(app.Start());
    HWND main = app.WaitForMainWindow();
    ASSERT_NE(main, nullptr) << "no main window appeared";
    EXPECT_NE(test::WindowText(main).find("Corvane"), std::string::npos);
    EXPECT_EQ(app.Close(), 0);
}

TEST(Startup, TheStoredPlacementIsTaken) {
    struct Case { const char* winpos; bool maximized; };
    const Case cases[] = {
        {"1,0,0,850,600,127,0,0,162,221,514,107,10,10,0,180,150,10,10", true},
        {"0,40,30,700,500,127,0,0,162,221,514,107,10,10,0,180,150,10,10", false},
    };
    for (const Case& c : cases) {
        AppDriver app;
        ASSERT_TRUE(app.Write("Corvane.ini", std::string("[Win]\r\nVersion=1077\r\nWinpos=") + c.winpos + "\r\n"));
        ASSERT_TRUE(app.Start());
        HWND main = app.WaitForMainWindow();
        ASSERT_NE(main, nullptr) << c.winpos;
        // The template's window is visible from its creation; start-up maximises it right after.
        if (c.maximized) test::PumpUntil([&] { return IsZoomed(main) != FALSE; }, 10000);
        EXPECT_EQ(IsZoomed(main) != FALSE, c.maximized) << c.winpos;
        if (!c.maximized) {
            RECT r;
            GetWindowRect(main, &r);
            EXPECT_EQ(r.left, 40) << c.winpos;
            EXPECT_EQ(r.top, 30) << c.winpos;
            EXPECT_EQ(r.right - r.left, 700) << c.winpos;
            EXPECT_EQ(r.bottom - r.top, 500) << c.winpos;
        }
        EXPECT_EQ(app.Close(), 0) << c.winpos;
    }
}

TEST(Startup, MissingControlsLibraryIsReported) {
    AppDriver app("Corvane.exe", /*withLibrary=*/false);
    ASSERT_TRUE(app.Start());
    auto box = app.WaitForDialog();
    ASSERT_TRUE(box.has_value()) << "no message box appeared";
    EXPECT_EQ(box->caption, "Corvane");
    EXPECT_EQ(box->text, "Could not find Corvane.dll");
    AppDriver::Press(box->hwnd, IDOK);
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_EQ(app.WaitForMainWindow(0), nullptr);
}

}  // namespace
}  // namespace corvane
