// Documents through the running program: files from the command line become tabs, edits are saved to
// disk, Save As writes Unicode and back through the real dialog, closing asks about changes, a failed
// save keeps the file and says so, a file changed by another program is asked about once and reloaded,
// recent files reopen, and the tab commands with one tab do nothing.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/app_driver.h"

namespace corvane {
namespace {

using test::AppDriver;

constexpr int kTabStrip = 1004;
constexpr int kCommandSave = 10009;
constexpr int kCommandSaveAs = 10011;
constexpr int kCommandClose = 10012;
constexpr int kCommandNextTab = 10204;
constexpr int kCommandPreviousTab = 10205;
constexpr int kCommandLastTab = 10207;
constexpr int kCommandRecentFile1 = 15001;
constexpr int kUnicodeBox = 1401;

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// The first window below `parent` (at any depth) that satisfies the condition.
template <typename Condition>
HWND FindDescendant(HWND parent, Condition condition) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (condition(child)) return child;
        if (HWND below = FindDescendant(child, condition)) return below;
    }
    return nullptr;
}

// A later last-write time than any the program stored, whatever the file system's resolution.
void WriteFromOutside(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(test::WriteWholeFile(path, bytes));
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER later{{now.dwLowDateTime, now.dwHighDateTime}};
    later.QuadPart += 10'000'000ULL * 60;
    FILETIME stamp{later.LowPart, later.HighPart};
    SetFileTime(file, nullptr, nullptr, &stamp);
    CloseHandle(file);
}

class DocumentsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\n")); }
    void TearDown() override {
        // Any question about unsaved changes is answered No, so the program always ends.
        if (!app.Running()) return;
        if (HWND w = app.WaitForMainWindow(2000)) PostMessageA(w, WM_CLOSE, 0, 0);
        const DWORD start = GetTickCount();
        while (app.Running() && GetTickCount() - start < 20000) {
            if (auto box = app.WaitForDialog(500, "Corvane")) AppDriver::Press(box->hwnd, IDNO);
        }
        EXPECT_EQ(app.WaitForExit(5000), 0);
    }

    void Start(const std::string& arguments) {
        ASSERT_TRUE(app.Start(arguments));
        main = app.WaitForMainWindow();
        ASSERT_NE(main, nullptr);
    }
    int Tabs() const { return static_cast<int>(SendMessageA(GetDlgItem(main, kTabStrip), TCM_GETITEMCOUNT, 0, 0)); }
    std::string Title() const { return test::WindowText(main); }
    bool TitleBecomes(const std::string& path) const {
        return test::PumpUntil([&] { return Title() == "Corvane+ - " + path; }, 10000);
    }
    // The shown editor of the current document and its text window, which takes the typing.
    HWND Editor() const {
        for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            if ((id == 1001 || id == 1200 || id == 1300) && IsWindowVisible(child)) return child;
        }
        return nullptr;
    }
    HWND TextView() const {
        HWND editor = Editor();
        return editor ? FindDescendant(editor, [](HWND w) { return ClassOf(w) == "QzEditText"; }) : nullptr;
    }
    void TypeAndWait(const std::string& text) {
        HWND view = TextView();
        ASSERT_NE(view, nullptr);
        const std::string before = test::WindowText(Editor());
        AppDriver::Type(view, text);
        ASSERT_TRUE(test::PumpUntil([&] { return test::WindowText(Editor()).size() == before.size() + text.size(); }, 10000));
    }
    std::optional<AppDriver::Dialog> Question(int timeoutMs = 10000) const { return app.WaitForDialog(timeoutMs, "Corvane"); }

    // Drives the real Save As dialog: the name, the Unicode box as asked (answers whether it was ticked
    // when the dialog showed), OK.
    bool SaveAsThroughDialog(const std::string& name, bool unicode) {
        app.Command(kCommandSaveAs);
        HWND dialog = app.WaitForWindow("#32770", "Save", 20000);
        EXPECT_NE(dialog, nullptr) << "no Save As dialog";
        if (!dialog) return false;
        HWND box = nullptr;
        test::PumpUntil([&] { return (box = FindDescendant(dialog, [](HWND w) { return GetDlgCtrlID(w) == kUnicodeBox; })) != nullptr; }, 10000);
        EXPECT_NE(box, nullptr) << "no \"Save As Unicode\" box";
        if (!box) return false;
        EXPECT_EQ(test::WindowText(box), "Save As Unicode");
        const bool shownTicked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (shownTicked != unicode) SendMessageA(box, BM_CLICK, 0, 0);
        HWND nameBox = FindDescendant(dialog, [](HWND w) {
            const int id = GetDlgCtrlID(w);
            return ClassOf(w) == "Edit" && (id == 0x480 || GetDlgCtrlID(GetParent(w)) == 0x47c);
        });
        EXPECT_NE(nameBox, nullptr) << "no file name box";
        if (!nameBox) return shownTicked;
        SendMessageA(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(dialog); }, 10000)) << "the dialog stayed";
        return shownTicked;
    }

    AppDriver app;
    HWND main = nullptr;
};

TEST_F(DocumentsEndToEnd, FilesOfTheCommandLineBecomeTabsAndTheSameFileInOtherLettersOnlyOne) {
    ASSERT_TRUE(app.Write("a.bas", "' a\r\n"));
    ASSERT_TRUE(app.Write("b.bas", "' b\r\n"));
    Start("a.bas b.bas A.BAS");
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 2; }, 10000)) << Tabs();
    EXPECT_TRUE(TitleBecomes(app.Path("a.bas"))) << "the third name activated the first tab: " << Title();
    EXPECT_EQ(test::WindowText(Editor()), "' a\r\n");
}

TEST_F(DocumentsEndToEnd, AnEditIsSavedToDiskAndTheOwnSaveIsNotAskedAbout) {
    ASSERT_TRUE(app.Write("edit.bas", "Print 1\r\n"));
    Start("edit.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("edit.bas")));
    TypeAndWait("' x");
    app.Command(kCommandSave);
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("edit.bas") == "' xPrint 1\r\n"; }, 10000)) << app.Read("edit.bas");
    EXPECT_FALSE(Question(3500).has_value()) << "the program's own save was taken for an outside change";
}

TEST_F(DocumentsEndToEnd, AFileChangedOutsideIsAskedAboutOnceAndReloaded) {
    ASSERT_TRUE(app.Write("out.bas", "before\r\n"));
    Start("out.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("out.bas")));
    WriteFromOutside(app.Path("out.bas"), "after\r\n");
    auto question = Question(15000);
    ASSERT_TRUE(question.has_value()) << "no question";
    EXPECT_NE(question->text.find(app.Path("out.bas")), std::string::npos) << question->text;
    EXPECT_NE(question->text.find("File changed outside editor!"), std::string::npos) << question->text;
    EXPECT_NE(question->text.find("Reopen the file?"), std::string::npos) << question->text;
    AppDriver::Press(question->hwnd, IDYES);
    EXPECT_TRUE(test::PumpUntil([&] { return test::WindowText(Editor()) == "after\r\n"; }, 10000));
    EXPECT_FALSE(Question(3500).has_value()) << "asked a second time";
}

TEST_F(DocumentsEndToEnd, ClosingWithAnUnsavedChangeAsksToSave) {
    ASSERT_TRUE(app.Write("ask.bas", "keep\r\n"));
    Start("ask.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("ask.bas")));
    TypeAndWait("x");
    app.Command(kCommandClose);
    auto question = Question();
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->text, "Want to save changes?");
    AppDriver::Press(question->hwnd, IDCANCEL);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(question->hwnd); }, 10000));
    EXPECT_EQ(Tabs(), 1) << "Cancel keeps the document";

    app.Command(kCommandClose);
    question = Question();
    ASSERT_TRUE(question.has_value());
    AppDriver::Press(question->hwnd, IDNO);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 0; }, 10000));
    EXPECT_EQ(app.Read("ask.bas"), "keep\r\n");
    EXPECT_TRUE(test::PumpUntil([&] { return Title() == "Corvane+"; }, 10000)) << Title();
}

TEST_F(DocumentsEndToEnd, ASaveOntoAReadOnlyFileKeepsItAndSaysSo) {
    ASSERT_TRUE(app.Write("ro.bas", "original\r\n"));
    ASSERT_TRUE(SetFileAttributesA(app.Path("ro.bas").c_str(), FILE_ATTRIBUTE_READONLY));
    Start("ro.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("ro.bas")));
    TypeAndWait("x");
    app.Command(kCommandSave);
    auto message = Question();
    ASSERT_TRUE(message.has_value()) << "the failure passed silently";
    EXPECT_NE(message->text.find(app.Path("ro.bas")), std::string::npos) << message->text;
    EXPECT_NE(message->text.find("read-only"), std::string::npos) << message->text;
    AppDriver::Press(message->hwnd, IDOK);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(message->hwnd); }, 10000));
    EXPECT_EQ(app.Read("ro.bas"), "original\r\n");
    SetFileAttributesA(app.Path("ro.bas").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(DocumentsEndToEnd, SaveAsUnicodeAndBackThroughTheDialog) {
    ASSERT_TRUE(app.Write("text.txt", "one\r\n"));
    Start("text.txt");
    ASSERT_TRUE(TitleBecomes(app.Path("text.txt")));
    EXPECT_FALSE(SaveAsThroughDialog(app.Path("wide.txt"), true)) << "the box showed ticked for an ANSI text";
    const std::string wide("\xFF\xFEo\0n\0e\0\r\0\n\0", 12);
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("wide.txt") == wide; }, 10000)) << app.Read("wide.txt").size();
    EXPECT_TRUE(TitleBecomes(app.Path("wide.txt"))) << Title();

    EXPECT_TRUE(SaveAsThroughDialog(app.Path("narrow.txt"), false)) << "the box did not show the Unicode form";
    EXPECT_TRUE(test::PumpUntil([&] { return app.Read("narrow.txt") == "one\r\n"; }, 10000)) << app.Read("narrow.txt");
}

TEST_F(DocumentsEndToEnd, ClosingTheRightmostAndAMiddleTab) {
    for (const char* name : {"a.bas", "b.bas", "c.bas", "d.bas"}) ASSERT_TRUE(app.Write(name, ""));
    Start("a.bas b.bas c.bas d.bas");
    ASSERT_TRUE(test::PumpUntil([&] { return Tabs() == 4; }, 10000));
    ASSERT_TRUE(TitleBecomes(app.Path("d.bas")));
    app.Command(kCommandClose);
    EXPECT_TRUE(TitleBecomes(app.Path("c.bas"))) << "the left neighbour of the rightmost: " << Title();
    app.Command(kCommandPreviousTab);
    ASSERT_TRUE(TitleBecomes(app.Path("b.bas")));
    app.Command(kCommandClose);
    EXPECT_TRUE(TitleBecomes(app.Path("c.bas"))) << "the tab that slid in: " << Title();
    EXPECT_EQ(Tabs(), 2);
}

TEST_F(DocumentsEndToEnd, WithOneTabCtrlTabAndF12DoNothingAndARecentFileReopens) {
    ASSERT_TRUE(app.Write("one.bas", "1\r\n"));
    Start("one.bas");
    ASSERT_TRUE(TitleBecomes(app.Path("one.bas")));
    app.Command(kCommandNextTab);
    app.Command(kCommandPreviousTab);
    app.Command(kCommandLastTab);
    Sleep(500);
    EXPECT_EQ(Tabs(), 1);
    EXPECT_EQ(Title(), "Corvane+ - " + app.Path("one.bas"));

    app.Command(kCommandClose);
    ASSERT_TRUE(test::PumpUntil([&] { return Tabs() == 0; }, 10000));
    app.Command(kCommandRecentFile1);
    EXPECT_TRUE(test::PumpUntil([&] { return Tabs() == 1; }, 10000)) << "the recent file did not open";
    EXPECT_TRUE(TitleBecomes(app.Path("one.bas")));
}

}  // namespace
}  // namespace corvane
