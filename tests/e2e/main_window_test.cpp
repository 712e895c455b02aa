// The main window through the running program: it takes the place and panes of its settings file,
// comes back maximised with its restored rectangle, keeps a dragged splitter within its limits, shows and
// hides panes by the View commands and F6, and takes a document full screen and back.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/commands.h"
#include "app/core/winpos.h"
#include "support/app_driver.h"
#include "support/ini_text.h"

namespace corvane {
namespace {

using test::AppDriver;
using test::IniValue;

constexpr int kToolbar = 1002, kStatusBar = 1003, kTabStrip = 1004, kTabLine = 1005, kFileBrowser = 1006;
constexpr int kOutput = 1007, kProperty = 1008, kProjectSwitch = 1011, kCloseButton = 10012;
constexpr int kEmptyPanel = 1014, kToolbarLine = 1015, kBuildOptions = 1016, kImmediate = 1018;

std::string Winpos(int maximized, int left, int top, int width, int height, int flags, int bottom = 162,
                   int right = 221) {
    return std::to_string(maximized) + "," + std::to_string(left) + "," + std::to_string(top) + "," +
           std::to_string(width) + "," + std::to_string(height) + "," + std::to_string(flags) + ",0,0," +
           std::to_string(bottom) + "," + std::to_string(right) + ",514,107,10,10,0,180,150,10,10";
}

// The Winpos numbers as the settings file holds them after the program ended.
std::vector<int> SavedWinpos(const AppDriver& app) {
    std::vector<int> values;
    const std::string text = IniValue(app.Read("Corvane.ini"), "Win", "Winpos").value_or("");
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t comma = text.find(',', start);
        values.push_back(std::stoi(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

bool Visible(HWND main, int id) { return IsWindowVisible(GetDlgItem(main, id)) != FALSE; }

RECT ClientRectOf(HWND main, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(main, id), &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class MainWindowEndToEnd : public ::testing::Test {
protected:
    HWND Start(const std::string& winpos, const std::string& arguments = "") {
        if (!app.Exists("Corvane.ini"))
            app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\nWinpos=" + winpos + "\r\n");
        if (!app.Start(arguments)) return nullptr;
        main = app.WaitForMainWindow();
        return main;
    }
    void Post(int command) const { PostMessageA(main, WM_COMMAND, MAKEWPARAM(command, 0), 0); }
    bool WaitVisible(int id, bool visible) const {
        return test::PumpUntil([&] { return Visible(main, id) == visible; }, 10000);
    }

    AppDriver app;
    HWND main = nullptr;
};

TEST_F(MainWindowEndToEnd, TheWindowTakesThePlaceAndPanesOfItsSettings) {
    const int flags = kViewAll & ~kViewProperty & ~kViewImmediate;
    ASSERT_NE(Start(Winpos(0, 60, 40, 760, 540, flags)), nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return Visible(main, kOutput); }, 10000));
    RECT r;
    GetWindowRect(main, &r);
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 760);
    EXPECT_EQ(r.bottom - r.top, 540);
    for (int id : {kToolbar, kBuildOptions, kStatusBar, kProjectSwitch, kFileBrowser, kOutput, kEmptyPanel})
        EXPECT_TRUE(Visible(main, id)) << id;
    for (int id : {kProperty, kImmediate, kTabStrip}) EXPECT_FALSE(Visible(main, id)) << id;
    // Only the output pane below: it has the editing area's whole width.
    EXPECT_EQ(ClientRectOf(main, kOutput).right, ClientRectOf(main, kEmptyPanel).right);
    EXPECT_EQ(app.Close(), 0);
}

// Twice round: the stored maximised state and restored rectangle survive a close while maximised, and
// the window comes back maximised over that rectangle.
TEST_F(MainWindowEndToEnd, AMaximisedWindowComesBackMaximisedWithItsRestoredRectangle) {
    ASSERT_NE(Start(Winpos(1, 40, 30, 700, 500, kViewAll)), nullptr);
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_NE(Start(""), nullptr);
        }
        ASSERT_TRUE(test::PumpUntil([&] { return IsZoomed(main) != FALSE; }, 10000)) << round;
        // Un-maximising returns to the restored rectangle. (Asked of another process's window, Wine's
        // virtual desktop reports the maximised rectangle as the normal one, so the test restores.)
        ShowWindow(main, SW_RESTORE);
        ASSERT_TRUE(test::PumpUntil([&] { return IsZoomed(main) == FALSE; }, 10000)) << round;
        RECT normal;
        GetWindowRect(main, &normal);
        ShowWindow(main, SW_MAXIMIZE);
        ASSERT_TRUE(test::PumpUntil([&] { return IsZoomed(main) != FALSE; }, 10000)) << round;
        EXPECT_EQ(normal.left, 40) << round;
        EXPECT_EQ(normal.top, 30) << round;
        EXPECT_EQ(normal.right - normal.left, 700) << round;
        EXPECT_EQ(normal.bottom - normal.top, 500) << round;
        // The panes are laid out for the maximised size, not the restored one.
        RECT client;
        GetClientRect(main, &client);
        EXPECT_TRUE(test::PumpUntil([&] { return ClientRectOf(main, kStatusBar).right == client.right; }, 10000));
        ASSERT_EQ(app.Close(), 0) << round;
        const std::vector<int> saved = SavedWinpos(app);
        ASSERT_EQ(saved.size(), 19u);
        EXPECT_EQ(saved[0], 1) << round;
        EXPECT_EQ(saved[1], 40) << round;
        EXPECT_EQ(saved[2], 30) << round;
        EXPECT_EQ(saved[3], 700) << round;
        EXPECT_EQ(saved[4], 500) << round;
    }
}

// The drags go far beyond the window, so that a mouse move the system makes up on its own (as it may
// when the capture changes) ends at the same limit.
TEST_F(MainWindowEndToEnd, DraggingASplitterPastItsLimitStopsThereAndIsSaved) {
    ASSERT_NE(Start(Winpos(0, 20, 20, 900, 640, kViewAll, 162, 221)), nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return Visible(main, kOutput); }, 10000));
    RECT client;
    GetClientRect(main, &client);
    const int W = client.right, H = client.bottom;
    auto drag = [&](POINT from, POINT to) {
        POINT screen = from;
        ClientToScreen(main, &screen);
        SetCursorPos(screen.x, screen.y);
        PostMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        PostMessageA(main, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x & 0xFFFF, to.y & 0xFFFF));
        PostMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(to.x & 0xFFFF, to.y & 0xFFFF));
    };

    RECT panel = ClientRectOf(main, kEmptyPanel);
    ASSERT_EQ(panel.right, W - 221);
    drag({panel.right + 1, panel.top + 40}, {-3000, panel.top + 40});
    EXPECT_TRUE(test::PumpUntil([&] { return ClientRectOf(main, kEmptyPanel).right == 100; }, 10000))
        << "right panes " << W - ClientRectOf(main, kEmptyPanel).right << " wide, not W - 100";

    panel = ClientRectOf(main, kEmptyPanel);
    drag({40, panel.bottom + 1}, {40, -3000});
    auto outputHeight = [&] { return ClientRectOf(main, kOutput).bottom - ClientRectOf(main, kOutput).top; };
    EXPECT_TRUE(test::PumpUntil([&] { return outputHeight() == H - 150 - 2; }, 10000))
        << "bottom panes " << outputHeight() + 2 << " high, not H - 150";
    ASSERT_EQ(app.Close(), 0);
    const std::vector<int> saved = SavedWinpos(app);
    ASSERT_EQ(saved.size(), 19u);
    EXPECT_EQ(saved[9], W - 100);
    EXPECT_EQ(saved[8], H - 150);
}

TEST_F(MainWindowEndToEnd, EachViewCommandHidesAndShowsItsWindowsAndSetsTheFlags) {
    struct Case { int command; int32_t flag; std::vector<int> windows; };
    const Case cases[] = {
        {CMD_VIEW_OUTPUT, kViewOutput, {kOutput}},
        {CMD_VIEW_IMMEDIATE, kViewImmediate, {kImmediate}},
        {CMD_VIEW_PROJECT, kViewProject, {kProjectSwitch, kFileBrowser}},
        {CMD_VIEW_PROPERTY, kViewProperty, {kProperty}},
        {CMD_VIEW_TOOLBAR, kViewToolbar, {kToolbar, kBuildOptions, kToolbarLine}},
        {CMD_VIEW_TABSELECT, kViewTabStrip, {kCloseButton, kTabLine}},
        {CMD_VIEW_STATUSBAR, kViewStatusBar, {kStatusBar}},
    };
    ASSERT_NE(Start(Winpos(0, 20, 20, 850, 600, kViewAll)), nullptr);
    for (const Case& c : cases) {
        for (int id : c.windows) ASSERT_TRUE(WaitVisible(id, true)) << c.command << " " << id;
        Post(c.command);
        for (int id : c.windows) EXPECT_TRUE(WaitVisible(id, false)) << c.command << " hides " << id;
    }
    ASSERT_EQ(app.Close(), 0);
    EXPECT_EQ(SavedWinpos(app).at(5), 0) << "every flag cleared";

    // The next start shows none of them; each command brings its windows back.
    ASSERT_NE(Start(""), nullptr);
    for (const Case& c : cases) {
        for (int id : c.windows) EXPECT_FALSE(Visible(main, id)) << c.command << " " << id;
        Post(c.command);
        for (int id : c.windows) EXPECT_TRUE(WaitVisible(id, true)) << c.command << " shows " << id;
    }
    ASSERT_EQ(app.Close(), 0);
    EXPECT_EQ(SavedWinpos(app).at(5), kViewAll);
}

TEST_F(MainWindowEndToEnd, F6TogglesTheOutputPane) {
    ASSERT_NE(Start(Winpos(0, 20, 20, 850, 600, kViewAll)), nullptr);
    ASSERT_TRUE(WaitVisible(kOutput, true));
    AppDriver::Key(main, VK_F6);
    EXPECT_TRUE(WaitVisible(kOutput, false));
    AppDriver::Key(main, VK_F6);
    EXPECT_TRUE(WaitVisible(kOutput, true));
    EXPECT_EQ(app.Close(), 0);
}

// The editor of a document opened from the command line goes into the full-screen frame and back.
TEST_F(MainWindowEndToEnd, FullScreenAndBack) {
    ASSERT_TRUE(app.Write("shown.bas", "Print \"full screen\"\r\n"));
    ASSERT_NE(Start(Winpos(0, 20, 20, 850, 600, kViewAll), "shown.bas"), nullptr);
    ASSERT_TRUE(test::PumpUntil(
        [&] { return SendMessageA(GetDlgItem(main, kTabStrip), TCM_GETITEMCOUNT, 0, 0) == 1; }, 10000))
        << "the document did not open";
    Post(CMD_FULL_SCREEN);
    HWND frame = app.WaitForWindow("FULLSCREENCLASS", nullptr, 10000);
    ASSERT_NE(frame, nullptr) << "no full-screen frame";
    EXPECT_EQ(GetWindow(frame, GW_OWNER), main);
    // The frame comes first, then the editor moves in and fills it: another process sees the steps.
    HWND editor = nullptr;
    EXPECT_TRUE(test::PumpUntil(
        [&] {
            editor = GetWindow(frame, GW_CHILD);
            if (!editor) return false;
            RECT frameRect, editorRect;
            GetClientRect(frame, &frameRect);
            GetWindowRect(editor, &editorRect);
            return editorRect.right - editorRect.left == frameRect.right &&
                   editorRect.bottom - editorRect.top == frameRect.bottom;
        },
        10000))
        << "the frame holds no editor that fills it";
    ASSERT_NE(editor, nullptr);

    Post(CMD_FULL_SCREEN);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(frame); }, 10000)) << "the frame stayed";
    EXPECT_TRUE(test::PumpUntil([&] { return GetParent(editor) == main; }, 10000)) << "the editor did not come back";
    // Back in its place beside the right panes.
    EXPECT_TRUE(test::PumpUntil(
        [&] {
            RECT r{};
            GetWindowRect(editor, &r);
            MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
            return r.right == ClientRectOf(main, kEmptyPanel).right;
        },
        10000));
    EXPECT_EQ(app.Close(), 0);
}

}  // namespace
}  // namespace corvane
