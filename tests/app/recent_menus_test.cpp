// The recent files and projects through a settings file: missing entries drop out at start and the
// rest are renumbered, additions come first without copies and rewrite every key, and opening a
// project follows the close rules.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_ui.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "support/ini_text.h"
#include "support/menu_walk.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::IniValue;
using test::MenuEntry;

// Runs the recent files and projects, project opening and the window title against the real menu
// resource and a settings file in a temporary folder. The list tests write the settings text, call
// BuildRecentMenus to load it, then act and read the result back from the menu or the file. The
// settings path, project path and command call points are program-wide, so TearDown resets them.
class RecentMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = LoadLibraryExA("Corvane.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << "Corvane.exe not found beside the tests";
        SetMenu(host.hwnd(), LoadMenuA(module, MAKEINTRESOURCEA(10000)));
        settings = folder.File("Corvane.ini");
        SetSettingsFilePath(settings.c_str());
        SetProjectFilePath("");
        // Loading keeps an entry only when its file exists. These three do; b.bas and gone.fbp are
        // not created.
        for (const char* name : {"a.bas", "c.bas", "demo.fbp"}) ASSERT_TRUE(test::WriteWholeFile(folder.File(name), "x"));
    }
    void TearDown() override {
        CommandCalls() = CommandCallPoints{};
        SetProjectFilePath("");
        SetSettingsFilePath("");
        if (module) FreeLibrary(module);
    }
    // The items of a menu place other than separators and popups, as "id text".
    std::vector<std::string> Items(const char* path) const {
        std::vector<std::string> items;
        for (const MenuEntry& e : test::WalkMenu(GetMenu(host.hwnd())))
            if (e.path == path && !e.separator && !e.popup) items.push_back(std::to_string(e.id) + " " + e.text);
        return items;
    }
    // Recent projects sit directly among the File items, so they are picked out by the start of
    // their id: "14001 &1 Demo" matches, "10014 E&xit" does not.
    std::vector<std::string> RecentProjectItems() const {
        std::vector<std::string> items;
        for (const std::string& item : Items("File"))
            if (item.rfind("1400", 0) == 0) items.push_back(item);
        return items;
    }
    std::string Key(const char* section, int k) const {
        return IniValue(test::ReadWholeFile(settings), section, std::to_string(k)).value_or("<none>");
    }

    test::TempFolder folder;
    test::HostWindow host;
    HMODULE module = nullptr;
    std::string settings;
};

TEST_F(RecentMenusTest, LoadDropsMissingAndUnusableEntriesAndRenumbers) {
    // Three of the five file keys drop out: b.bas is not on disk, key 3 has no comma and key 4 is
    // empty. Keys 2 and 5 close up to places 1 and 2 and get the ids 15001 and 15002. Demo
    // likewise moves from key 2 to 14001.
    const std::string text = "[MruFile]\r\n1=b.bas," + folder.File("b.bas") + "\r\n2=a.bas," + folder.File("a.bas") +
                             "\r\n3=no comma here\r\n4=\r\n5=c.bas," + folder.File("c.bas") + "\r\n[MruProject]\r\n1=Gone," +
                             folder.File("gone.fbp") + "\r\n2=Demo," + folder.File("demo.fbp") + "\r\n";
    ASSERT_TRUE(test::WriteWholeFile(settings, text));
    BuildRecentMenus(host.hwnd());

    EXPECT_EQ(Items("File > Recent files"), (std::vector<std::string>{"15001 &1 a.bas", "15002 &2 c.bas"}));
    EXPECT_EQ(RecentProjectItems(), (std::vector<std::string>{"14001 &1 Demo"}));
    EXPECT_EQ(test::ReadWholeFile(settings), text) << "loading leaves the keys as they are";
    // The projects follow the separator after Exit.
    const std::vector<std::string> file = Items("File");
    // Guards the size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[file.size() - 2], "10014 E&xit\tAlt+F4");
    EXPECT_EQ(file.back(), "14001 &1 Demo");
}

TEST_F(RecentMenusTest, WithNothingValidTheRecentFilesSubmenuIsEmpty) {
    ASSERT_TRUE(test::WriteWholeFile(settings, "[MruFile]\r\n1=x.bas,C:\\nowhere\\x.bas\r\n"));
    BuildRecentMenus(host.hwnd());
    EXPECT_TRUE(Items("File > Recent files").empty()) << "the placeholder is gone too";
    EXPECT_TRUE(RecentProjectItems().empty());
}

TEST_F(RecentMenusTest, AddingPutsTheFileFirstWithoutACopyAndRewritesEveryKey) {
    ASSERT_TRUE(test::WriteWholeFile(settings, ""));
    BuildRecentMenus(host.hwnd());
    // Nine entries, the third the same file as the one added next in other letter case.
    for (int k = 9; k >= 1; --k) {
        // Each addition goes to the front, so counting down from 9 leaves f1 first and the path
        // made for k at key k.
        const std::string path = k == 3 ? "c:\\a\\X.BAS" : "C:\\A\\f" + std::to_string(k) + ".bas";
        AddRecentFile(host.hwnd(), path);
    }
    EXPECT_EQ(Key("MruFile", 3), "X.BAS,c:\\a\\X.BAS");

    AddRecentFile(host.hwnd(), "C:\\A\\x.bas");
    // The new spelling takes X.BAS out of place 3 and goes first, so f1 and f2 move down one while
    // f4 to f9 stay where they were. The count stays nine and nothing falls off the end.
    const std::vector<std::string> want = {
        "x.bas,C:\\A\\x.bas", "f1.bas,C:\\A\\f1.bas", "f2.bas,C:\\A\\f2.bas", "f4.bas,C:\\A\\f4.bas",
        "f5.bas,C:\\A\\f5.bas", "f6.bas,C:\\A\\f6.bas", "f7.bas,C:\\A\\f7.bas", "f8.bas,C:\\A\\f8.bas",
        "f9.bas,C:\\A\\f9.bas"};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Key("MruFile", k), want[k - 1]) << "key " << k;
    const std::vector<std::string> items = Items("File > Recent files");
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0], "15001 &1 x.bas");
    EXPECT_EQ(items[3], "15004 &4 f4.bas");

    // Fewer than nine: the rest of the keys are written empty.
    ASSERT_TRUE(test::WriteWholeFile(settings, ""));
    // Loading the emptied file again clears the nine entries of the first half.
    BuildRecentMenus(host.hwnd());
    AddRecentFile(host.hwnd(), folder.File("a.bas"));
    EXPECT_EQ(Key("MruFile", 1), "a.bas," + folder.File("a.bas"));
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(Key("MruFile", k), "") << "key " << k;
    EXPECT_EQ(Items("File > Recent files"), (std::vector<std::string>{"15001 &1 a.bas"}));
}

// Existence is checked when loading, not when adding, so gone.fbp stays although it is not on
// disk. The last project added comes first: Demo takes 14001 and pushes Gone to 14002.
TEST_F(RecentMenusTest, AddedProjectsAreShownByPositionWhetherTheyExistOrNot) {
    ASSERT_TRUE(test::WriteWholeFile(settings, ""));
    BuildRecentMenus(host.hwnd());
    AddRecentProject(host.hwnd(), "Gone", "C:\\nowhere\\gone.fbp");
    AddRecentProject(host.hwnd(), "Demo", folder.File("demo.fbp"));
    EXPECT_EQ(RecentProjectItems(), (std::vector<std::string>{"14001 &1 Demo", "14002 &2 Gone"}));
    EXPECT_EQ(Key("MruProject", 2), "Gone,C:\\nowhere\\gone.fbp");
    EXPECT_EQ(Key("MruProject", 4), "");
}

// Handlers for the close and open calls that log their order in steps. They are static functions
// without an object, so their state is static too and carries over between runs: clear steps and
// set refuse before each one. With refuse set, both closes answer false.
struct Opening {
    static inline std::vector<std::string> steps;
    static inline bool refuse = false;
    static bool CloseProject(HWND) { steps.push_back("close project"); return !refuse; }
    static bool CloseAll(HWND) { steps.push_back("close documents"); return !refuse; }
    static void Open(HWND, const char* path) { steps.push_back(std::string("open ") + path); }
};

TEST_F(RecentMenusTest, OpeningAProjectClosesFirstAndStopsWhenThatIsRefused) {
    const std::string demo = folder.File("demo.fbp");
    ASSERT_TRUE(test::WriteWholeFile(settings, "[MruProject]\r\n1=Demo," + demo + "\r\n"));
    BuildRecentMenus(host.hwnd());
    CommandCalls().closeProject = Opening::CloseProject;
    CommandCalls().closeAllDocuments = Opening::CloseAll;
    CommandCalls().openProject = Opening::Open;

    struct Case { const char* name; const char* project; bool refuse; std::vector<std::string> steps; };
    const Case cases[] = {
        {"no project: documents close, then it opens", "", false, {"close documents", "open " + demo}},
        {"no project, a save question cancelled", "", true, {"close documents"}},
        {"a project open: it closes, then this one opens", "C:\\P\\other.fbp", false, {"close project", "open " + demo}},
        {"a project that stays open", "C:\\P\\other.fbp", true, {"close project"}},
    };
    for (const auto& c : cases) {
        Opening::steps.clear();
        Opening::refuse = c.refuse;
        // The project path decides which close runs: an empty one leads to closing the documents,
        // a filled one to closing the project. A false answer ends the command there, so no open
        // step follows.
        SetProjectFilePath(c.project);
        DispatchCommand(host.hwnd(), 14001, 0);
        EXPECT_EQ(Opening::steps, c.steps) << c.name;
    }
    Opening::steps.clear();
    SetProjectFilePath("");
    // The list holds only Demo, at 14001, so the second place is empty and not even a close may
    // run.
    DispatchCommand(host.hwnd(), 14002, 0);
    EXPECT_TRUE(Opening::steps.empty()) << "an empty entry opens nothing";
}

TEST_F(RecentMenusTest, TitleTakesItsFourForms) {
    auto description = []() -> const char* { return "Demo"; };
    // The call point stays set for all four cases, so the description must appear only when a
    // project path is set as well.
    CommandCalls().projectDescription = description;
    struct Case { const char* file; const char* project; const char* want; };
    const Case cases[] = {
        {"C:\\P\\main.bas", "C:\\P\\demo.fbp", "Corvane+ - Demo - [C:\\P\\main.bas]"},
        {"C:\\P\\main.bas", "", "Corvane+ - C:\\P\\main.bas"},
        {"", "C:\\P\\demo.fbp", "Corvane+ - Demo"},
        {"", "", "Corvane+"},
    };
    for (const auto& c : cases) {
        lstrcpynA(Program().currentFile, c.file, MAX_PATH);
        SetProjectFilePath(c.project);
        UpdateWindowTitle(host.hwnd());
        EXPECT_EQ(test::WindowText(host.hwnd()), c.want);
    }
    // TearDown does not reset currentFile, so it is cleared here.
    Program().currentFile[0] = '\0';
}

}  // namespace
}  // namespace corvane
