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
