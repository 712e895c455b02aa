// The Path Options dialog through Corvane.exe: shown on the first run before the main window and from
// the main window later, it shows the stored folder settings unchanged and writes them as typed.
#include <gtest/gtest.h>

#include <string>

#include "support/app_driver.h"
#include "support/ini_text.h"

namespace corvane {
namespace {

using test::AppDriver;
using test::IniValue;

constexpr char kPathOptions[] = "Corvane Path Options";
constexpr int kCommandPathOptions = 10164;

struct Row {
    int edit;
    const char* section;
    const char* key;
    const char* stored;  // in the default settings
    const char* typed;
};
const Row kRows[] = {
    {1005, "Project", "Path", "$A\\Projects", "$A\\My Projects"},
    {1003, "Make", "fbcPath", "\\FreeBASIC", "D:\\fbc"},
    {5402, "Help", "Path", "\\FreeBASIC\\Help", ""},
    {5405, "Include", "Path", "$C\\inc", "$C\\inc\\extra"},
};

void SetText(HWND edit, const char* text) { SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

TEST(PathOptions, FirstRunShowsTheStoredTextsAndOkWritesWhatWasTyped) {
    AppDriver app;
    ASSERT_TRUE(app.Start());
    auto dialog = app.WaitForDialog(20000, kPathOptions);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(GetWindow(dialog->hwnd, GW_OWNER), nullptr) << "no main window owns it yet";
    for (const Row& row : kRows) {
        HWND edit = GetDlgItem(dialog->hwnd, row.edit);
        EXPECT_EQ(test::WindowText(edit), row.stored) << row.edit << ": shown as stored, not completed";
        SetText(edit, row.typed);
    }
    AppDriver::Press(dialog->hwnd, IDOK);
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    const std::string text = app.Read("Corvane.ini");
    for (const Row& row : kRows)
        EXPECT_EQ(IniValue(text, row.section, row.key).value_or("<none>"), row.typed) << row.section << " " << row.key;
    EXPECT_EQ(app.Close(), 0);
}

// Presses a browse button and waits for the folder browser over the dialog.
HWND OpenBrowser(const AppDriver& app, HWND dialog, int button) {
    AppDriver::Press(dialog, button);
    HWND browser = nullptr;
    test::PumpUntil(
        [&] {
            for (HWND w : app.TopLevelWindows()) {
                char name[64] = {};
                GetClassNameA(w, name, sizeof name);
                if (w != dialog && IsWindowVisible(w) && std::string(name) == "#32770") browser = w;
            }
            return browser != nullptr;
        },
        20000);
    return browser;
}

TEST(PathOptions, BrowseReplacesTheEditOnlyWhenAFolderIsTakenAndCancelKeepsTheFile) {
    AppDriver app;
    const std::string settings = "[Win]\r\nVersion=1077\r\n[Project]\r\nPath=$A\\Projects\r\n";
    ASSERT_TRUE(app.Write("Corvane.ini", settings));
    ASSERT_TRUE(CreateDirectoryA(app.Path("Projects").c_str(), nullptr));
    ASSERT_TRUE(app.Start());
    HWND main = app.WaitForMainWindow();
    ASSERT_NE(main, nullptr);

    app.Command(kCommandPathOptions);
    auto dialog = app.WaitForDialog(20000, kPathOptions);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(GetWindow(dialog->hwnd, GW_OWNER), main);
    HWND edit = GetDlgItem(dialog->hwnd, 1005);
    EXPECT_EQ(test::WindowText(edit), "$A\\Projects");

    // Cancelling the folder browser keeps the edit; taking a folder puts that folder's path into it.
    // (Which folder the browser opens at is the shell's business: it is handed the completed path.)
    HWND browser = OpenBrowser(app, dialog->hwnd, 1007);
    ASSERT_NE(browser, nullptr) << "no folder browser";
    EXPECT_EQ(GetWindow(browser, GW_OWNER), dialog->hwnd);
    AppDriver::Press(browser, IDCANCEL);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(browser); }, 10000));
    EXPECT_EQ(test::WindowText(edit), "$A\\Projects");

    browser = OpenBrowser(app, dialog->hwnd, 1007);
    ASSERT_NE(browser, nullptr) << "no folder browser";
    AppDriver::Press(browser, IDOK);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(browser); }, 10000));
    EXPECT_TRUE(test::PumpUntil([&] { return test::WindowText(edit) != "$A\\Projects"; }, 5000));
    const DWORD chosen = GetFileAttributesA(test::WindowText(edit).c_str());
    EXPECT_TRUE(chosen != INVALID_FILE_ATTRIBUTES && (chosen & FILE_ATTRIBUTE_DIRECTORY)) << test::WindowText(edit);

    AppDriver::Press(dialog->hwnd, IDCANCEL);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(dialog->hwnd); }, 10000));
    EXPECT_EQ(app.Read("Corvane.ini"), settings) << "Cancel writes nothing";
    EXPECT_EQ(app.Close(), 0);
}

}  // namespace
}  // namespace corvane
