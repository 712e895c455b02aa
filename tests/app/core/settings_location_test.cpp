// Where the settings file and its backup lie, before and after [Win] AppPath.
#include "app/core/settings_location.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The folder carries no trailing backslash, so a program in the root gives "C:". The settings file
// takes the program's base name, with the extension replaced whatever its case, while the backup
// keeps one fixed name.
TEST(SettingsLocation, FollowsTheProgramFile) {
    struct Case { const char* program; const char* folder; const char* settings; const char* backup; };
    const Case cases[] = {
        {"X:\\Dir\\Corvane.exe", "X:\\Dir", "X:\\Dir\\Corvane.ini", "X:\\Dir\\CorvaneOld.ini"},
        {"X:\\Dir\\Other.exe", "X:\\Dir", "X:\\Dir\\Other.ini", "X:\\Dir\\CorvaneOld.ini"},
        {"C:\\Corvane.EXE", "C:", "C:\\Corvane.ini", "C:\\CorvaneOld.ini"},
    };
    for (const auto& c : cases) {
        const SettingsLocation l = LocationFromProgramPath(c.program);
        EXPECT_EQ(l.appFolder, c.folder) << c.program;
        EXPECT_EQ(l.settingsFile, c.settings) << c.program;
        EXPECT_EQ(l.backupFile, c.backup) << c.program;
    }
}

// An empty AppPath changes nothing. Otherwise the settings file is named Corvane.ini, even for
// Other.exe, and a trailing backslash is dropped before the name is joined: "D:\" becomes "D:" and
// then "D:\Corvane.ini".
TEST(SettingsLocation, AppPathMovesTheFolderAndTheFileButNotTheBackup) {
    const SettingsLocation start = LocationFromProgramPath("X:\\Dir\\Other.exe");
    struct Case { const char* appPath; const char* folder; const char* settings; };
    const Case cases[] = {
        {"", "X:\\Dir", "X:\\Dir\\Other.ini"},
        {"D:\\Shared", "D:\\Shared", "D:\\Shared\\Corvane.ini"},
        {"D:\\Shared\\", "D:\\Shared", "D:\\Shared\\Corvane.ini"},
        {"D:\\", "D:", "D:\\Corvane.ini"},
    };
    for (const auto& c : cases) {
        const SettingsLocation l = RedirectLocation(start, c.appPath);
        EXPECT_EQ(l.appFolder, c.folder) << c.appPath;
        EXPECT_EQ(l.settingsFile, c.settings) << c.appPath;
        // The backup stays beside the program in all four cases, so it is compared with a constant
        // and not with a column of the table.
        EXPECT_EQ(l.backupFile, "X:\\Dir\\CorvaneOld.ini") << c.appPath;
    }
}

// On Windows "C:" alone means the current directory of that drive, not its root. The folder form
// used above drops the backslash, so it has to come back before the text serves as a directory.
TEST(SettingsLocation, ADriveAloneBecomesItsRoot) {
    EXPECT_EQ(CurrentDirectoryForm("C:"), "C:\\");
    EXPECT_EQ(CurrentDirectoryForm("C:\\Tools"), "C:\\Tools");
}

}  // namespace
}  // namespace corvane
