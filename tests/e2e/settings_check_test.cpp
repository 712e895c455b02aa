// The settings file at start-up, through Corvane.exe: created on the first run, replaced when too old,
// upgraded by exactly one row of changes, left alone when current, found beside a renamed program, and
// redirected by [Win] AppPath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/default_settings.h"
#include "support/app_driver.h"
#include "support/ini_text.h"

namespace corvane {
namespace {

using test::AppDriver;
using test::IniValue;

// The tests compare these messages whole, including the bare \r between the two sentences. The
// "could not be updated" text is expected in two cases: when no backup can be made and when the
// backup succeeds but the file cannot be replaced.
constexpr char kUpdated[] = "The Corvane.ini file has been updated.\rA backup is saved as CorvaneOld.ini";
constexpr char kTooOld[] = "Your Corvane.ini file was too old to be updated.\rA backup is saved as CorvaneOld.ini";
constexpr char kNotUpdated[] = "The Corvane.ini file could not be updated and is left as it was.";
constexpr char kPathOptions[] = "Corvane Path Options";

// "a,a+1,...,b"
std::string Range(int a, int b) {
    std::string s;
    // The comma goes in only once the string holds something, so Range(1, 3) gives "1,2,3", and a
    // start above the end gives an empty string.
    for (int i = a; i <= b; ++i) s += (s.empty() ? "" : ",") + std::to_string(i);
    return s;
}

// Pieces may carry commas of their own, so a list can be put together from runs and literals:
// Join({Range(1, 2), "9,9", Range(3, 4)}) gives "1,2,9,9,3,4".
std::string Join(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : ",") + p;
    return s;
}

// The file an older version left: every key an upgrade may touch holds a value of its own.
std::string OldSettings(const std::string& versionLine) {
    // versionLine lands inside [Win], so it must be a complete line with its own \r\n; an empty
    // one gives a file without a Version key. Other values are traps for the checks: Block 25 and
    // AutoFormat 39 disappear only if their section is replaced whole, Tools leaves number 3 free,
    // and there is no Api Enum or Edit C8 key.
    return "[Win]\r\n"
           "Winpos=0,0,0,850,600,127,0,0,162,221,514,107,10,10,0,180,150,10,10\r\n"
           "Colors=" + Range(1, 29) + "\r\n" +
           versionLine +
           "[Theme]\r\n"
           "1=Old," + Range(101, 150) + "\r\n"
           "2=,7,7,7\r\n"
           "[Block]\r\n"
           "0=old block,End Old,,,0\r\n"
           "20=old twenty\r\n"
           "25=stale\r\n"
           "[AutoFormat]\r\n"
           "0=old format,0,0,1\r\n"
           "39=stale\r\n"
           "[Make]\r\n"
           "QuickRun=old quick\r\n"
           "[Api]\r\n"
           "Api=fb (FreeBASIC)\r\n"
           "Call=fbCall.api\r\n"
           "[Tools]\r\n"
           "1=&Calculator,calc.exe\r\n"
           "2=&Notepad,notepad.exe\r\n"
           "4=Paint,mspaint.exe\r\n"
           "[Include]\r\n"
           "Path=$C\\inc\r\n"
           "[Edit]\r\n"
           "C5=\"old five \"\r\n"
           "C12=\"old twelve \"\r\n";
}

// Starts the program and answers the message box it shows before its main window, then waits for the
// main window; answers the box's text ("" when none came).
std::string StartAndAnswer(AppDriver& app, const std::string& arguments = "") {
    // Failures come back as texts in angle brackets, which equal none of the expected messages, so
    // the caller's EXPECT_EQ reports them. The ASSERT macros cannot be used here because they need
    // a function that returns void.
    if (!app.Start(arguments)) return "<no start>";
    auto box = app.WaitForDialog(20000, "Corvane+");
    if (!box) return "<no message>";
    // This has to be checked before OK is pressed, because afterwards the main window is free to
    // appear. Callers then wait for that window themselves.
    EXPECT_EQ(app.WaitForMainWindow(0), nullptr) << "the message must come before the main window";
    AppDriver::Press(box->hwnd, IDOK);
    return box->text;
}

TEST(SettingsCheck, FirstRunWritesTheDefaultsAndShowsPathOptionsFirst) {
    AppDriver app;
    ASSERT_TRUE(app.Start());
    auto dialog = app.WaitForDialog(20000, kPathOptions);
    ASSERT_TRUE(dialog.has_value()) << "no Path Options dialog";
    EXPECT_EQ(dialog->caption, kPathOptions);
    EXPECT_EQ(app.WaitForMainWindow(0), nullptr) << "the main window must wait for the dialog";
    // The file is read while the dialog is still open, so the defaults must be on disk before the
    // user answers anything. The second read further down shows that Cancel did not alter them.
    EXPECT_EQ(app.Read("Corvane.ini"), std::string(DefaultSettingsText())) << "not the default text byte for byte";
    AppDriver::Press(dialog->hwnd, IDCANCEL);

    HWND main = app.WaitForMainWindow();
    ASSERT_NE(main, nullptr);
    // The main window is left out of the search, since its own title could match that of a message
    // box.
    for (HWND w : app.TopLevelWindows())
        EXPECT_FALSE(IsWindowVisible(w) && test::WindowText(w) == "Corvane+" && w != main) << "an upgrade message";
    EXPECT_FALSE(app.Exists("CorvaneOld.ini"));
    EXPECT_EQ(app.Read("Corvane.ini"), std::string(DefaultSettingsText())) << "Cancel must change nothing";
    EXPECT_EQ(app.Close(), 0);
}

// The windows must be answered in the order they come: Path Options, then the message, then the
// main window. Each one holds back the next, so waiting for the message first would run into its
// timeout.
TEST(SettingsCheck, AFileWithoutVersionIsMovedAsideAndReplaced) {
    AppDriver app;
    const std::string old = OldSettings("");
    ASSERT_TRUE(app.Write("Corvane.ini", old));
    ASSERT_TRUE(app.Start());
    // The fresh file is written and its Path Options dialog shown before the "too old" message.
    auto dialog = app.WaitForDialog(20000, kPathOptions);
    ASSERT_TRUE(dialog.has_value()) << "no Path Options dialog";
    AppDriver::Press(dialog->hwnd, IDCANCEL);
    auto box = app.WaitForDialog(20000, "Corvane+");
    ASSERT_TRUE(box.has_value()) << "no message";
    EXPECT_EQ(box->text, kTooOld);
    EXPECT_EQ(app.WaitForMainWindow(0), nullptr);
    AppDriver::Press(box->hwnd, IDOK);
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    // The backup must equal the old file byte for byte, and the new file must be the plain
    // defaults with none of the old values carried over.
    EXPECT_EQ(app.Read("CorvaneOld.ini"), old);
    EXPECT_EQ(app.Read("Corvane.ini"), std::string(DefaultSettingsText()));
    EXPECT_EQ(app.Close(), 0);
}

TEST(SettingsCheck, AFileTooOldThatCannotBeMovedAsideIsKeptAndTheProgramEnds) {
    AppDriver app;
    const std::string old = OldSettings("");
    ASSERT_TRUE(app.Write("Corvane.ini", old));
    // A folder with something in it holds the backup's name: it can be neither deleted nor replaced.
    ASSERT_TRUE(CreateDirectoryA(app.Path("CorvaneOld.ini").c_str(), nullptr));
    // The file inside matters: RemoveDirectory would succeed on an empty folder, and the name
    // would then be free for the backup.
    ASSERT_TRUE(app.Write("CorvaneOld.ini\\keep.txt", "x"));
    ASSERT_TRUE(app.Start());
    auto box = app.WaitForDialog(20000, "Corvane+");
    ASSERT_TRUE(box.has_value()) << "no message";
    EXPECT_EQ(box->text, "Error while creating configuration file Corvane.ini\rCorvane+ will now terminate");
    AppDriver::Press(box->hwnd, IDOK);
    // Here the program ends by itself after OK, so the test waits for its exit code instead of
    // closing a main window.
    EXPECT_EQ(app.WaitForExit(), 0);
    EXPECT_EQ(app.WaitForMainWindow(0), nullptr);
    EXPECT_EQ(app.Read("Corvane.ini"), old);
    // The file goes first because RemoveDirectory works only on an empty folder.
    DeleteFileA(app.Path("CorvaneOld.ini\\keep.txt").c_str());
    RemoveDirectoryA(app.Path("CorvaneOld.ini").c_str());
}

// 1077 is the current version, and the other two stand for files of later ones. The content still
// holds the old values in every key an upgrade touches, so any change made by mistake would show
// in the comparison of the whole file.
TEST(SettingsCheck, CurrentAndNewerFilesAreLeftAlone) {
    for (const char* version : {"1077", "1078", "2000"}) {
        AppDriver app;
        const std::string file = OldSettings(std::string("Version=") + version + "\r\n");
        ASSERT_TRUE(app.Write("Corvane.ini", file));
        ASSERT_TRUE(app.Start());
        // Messages and dialogs of the check come before the main window; none may have come.
        ASSERT_NE(app.WaitForMainWindow(), nullptr) << version;
        EXPECT_FALSE(app.WaitForDialog(0).has_value()) << version;
        EXPECT_EQ(app.Read("Corvane.ini"), file) << version;
        EXPECT_FALSE(app.Exists("CorvaneOld.ini")) << version;
        EXPECT_EQ(app.Close(), 0) << version;
    }
}

// Which changes each stored version gets; the rows are not cumulative.
struct UpgradeRow {
    int version;
    const char* colours;  // "AB", "B" or ""
    // True when the whole section is expected to come from the defaults, which also removes keys
    // the defaults lack.
    bool block;
    bool autoFormat;
    bool quickRun;
    // New entries are appended to the lists in [Api], and a tool is put into the free number 3.
    bool apiLists;
    // Keys are added or extended one by one in Include, Block, AutoFormat and Edit, and the rest
    // of those sections stays. Do not set this together with block: the two expect different
    // values for Block 20.
    bool additions;
};

void ExpectUpgraded(const UpgradeRow& row, const std::string& text) {
    const std::string at = "version " + std::to_string(row.version);
    auto value = [&](const char* section, const char* key) { return IniValue(text, section, key).value_or("<none>"); };
    EXPECT_EQ(value("Win", "Version"), "1077") << at;

    // Colour record and themes (the numbers 1..29 and 101..150 follow the moves of steps A and B).
    const std::string colours = std::string(row.colours);
    if (colours == "AB") {
        // Step A puts four copies of the first colour after the 14th, moves 19 and 20 ahead of 15
        // to 18 and drops 26 to 29, so the count stays 29. Step B then inserts 65535,65280 after
        // the 18th entry, which makes 31. The order matters, as B counts positions in A's result.
        EXPECT_EQ(value("Win", "Colors"), Join({Range(1, 14), "1,1,1,1,65535,65280,19,20", Range(15, 18), Range(21, 25)}))
            << at;
        // The same moves apply 21 numbers further on: the copies follow the 35th number, and their
        // value 122 is the 22nd, the theme's counterpart of the first colour. The pair follows the
        // 39th, and 50 numbers become 52.
        EXPECT_EQ(value("Theme", "1"),
                  Join({"Old", Range(101, 135), "122,122,122,122,65535,65280,140,141", Range(136, 139), Range(142, 146)}))
            << at;
    } else if (colours == "B") {
        // Step B alone: the pair goes in after 18 colours, or after 39 theme numbers, and nothing
        // is dropped, so 29 become 31 and 50 become 52.
        EXPECT_EQ(value("Win", "Colors"), Join({Range(1, 18), "65535,65280", Range(19, 29)})) << at;
        EXPECT_EQ(value("Theme", "1"), Join({"Old", Range(101, 139), "65535,65280", Range(140, 150)})) << at;
    } else {
        EXPECT_EQ(value("Win", "Colors"), Range(1, 29)) << at;
        EXPECT_EQ(value("Theme", "1"), "Old," + Range(101, 150)) << at;
    }
    EXPECT_EQ(value("Theme", "2"), ",7,7,7") << at << ": a theme without a name stays";

    if (row.block) {
        EXPECT_EQ(value("Block", "0"), DefaultSettingValue("Block", "0")) << at;
        // A literal is checked beside the default lookup, so the test does not rest on
        // DefaultSettingValue alone. With additions the same text is appended to "old twenty"
        // instead.
        EXPECT_EQ(value("Block", "20"), "class $,End Class,,,4") << at;
        EXPECT_EQ(value("Block", "25"), "<none>") << at << ": the section is replaced whole";
    } else {
        EXPECT_EQ(value("Block", "0"), "old block,End Old,,,0") << at;
        EXPECT_EQ(value("Block", "25"), "stale") << at;
    }
    if (row.autoFormat) {
        EXPECT_EQ(value("AutoFormat", "0"), "if $! then,0,0,1") << at;
        EXPECT_EQ(value("AutoFormat", "39"), "<none>") << at;
    } else {
        EXPECT_EQ(value("AutoFormat", "0"), "old format,0,0,1") << at;
        EXPECT_EQ(value("AutoFormat", "39"), "stale") << at;
    }
    EXPECT_EQ(value("Make", "QuickRun"), row.quickRun ? "fbc -s console" : "old quick") << at;

    if (row.apiLists) {
        const std::string api = value("Api", "Api");
        // rfind with position 0 is a prefix test. The comma in the prefix proves that the old
        // entry stayed first and that something was appended to it.
        EXPECT_EQ(api.rfind("fb (FreeBASIC),", 0), 0u) << at << ": " << api;
        EXPECT_NE(api.find("fmod (fmod Sound)"), std::string::npos) << at << ": " << api;
        const std::string call = value("Api", "Call");
        EXPECT_EQ(call.rfind("fbCall.api,", 0), 0u) << at << ": " << call;
        EXPECT_NE(call.find("fmodCall.api"), std::string::npos) << at << ": " << call;
        EXPECT_EQ(value("Api", "Enum").rfind("fmodEnum.api", 0), 0u) << at << ": a new list has no leading comma";
        // OldSettings uses numbers 1, 2 and 4, so the new tool fills the gap and Paint keeps its
        // place.
        EXPECT_EQ(value("Tools", "3"), "Api File Creator,$A\\Tools\\Orlimax.exe \"$A\"") << at;
        EXPECT_EQ(value("Tools", "4"), "Paint,mspaint.exe") << at;
    } else {
        EXPECT_EQ(value("Api", "Api"), "fb (FreeBASIC)") << at;
        EXPECT_EQ(value("Api", "Call"), "fbCall.api") << at;
        EXPECT_EQ(value("Tools", "3"), "<none>") << at;
    }

    if (row.additions) {
        // The path is appended even though the same one is already there, so the entry appears
        // twice.
        EXPECT_EQ(value("Include", "Path"), "$C\\inc,$C\\inc") << at;
        EXPECT_EQ(value("Block", "10"), "enum,End Enum,,,4") << at;
        // An existing value is extended after a comma, while Block 10, absent before, gets its
        // text without one.
        EXPECT_EQ(value("Block", "20"), "old twenty,class $,End Class,,,4") << at;
        const char* formats[] = {"constructor $,30,0,1", "end constructor,30,0,0", "destructor $,32,0,1",
                                 "end destructor,32,0,0", "enum,34,0,1",          "end enum,34,0,0",
                                 "class $,36,0,1",       "end class,36,0,0"};
        // Entry i belongs to key 30 + i, so "enum,34,0,1" at index 4 is expected under key 34.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(value("AutoFormat", std::to_string(30 + i).c_str()), formats[i]) << at;
        const std::string c5 = value("Edit", "C5");
        EXPECT_EQ(c5.rfind("\"Base Second ", 0), 0u) << at << ": " << c5;
        EXPECT_EQ(c5.find("ThreadCall"), std::string::npos) << at;
        const std::string c8 = value("Edit", "C8");
        EXPECT_NE(c8.find(" MkLongint "), std::string::npos) << at;
        EXPECT_NE(c8.find(" OverLoad "), std::string::npos) << at;
        EXPECT_EQ(c8.find("Custom"), std::string::npos) << at;
        EXPECT_EQ(value("Edit", "C12"),
                  "\"Any Byte Double Integer Long LongInt Object Ptr Short Single String UByte UInteger ULong "
                  "ULongInt UShort WString ZString \"")
            << at;
    } else {
        EXPECT_EQ(value("Include", "Path"), "$C\\inc") << at;
        EXPECT_EQ(value("Edit", "C5"), "\"old five \"") << at;
        EXPECT_EQ(value("Edit", "C12"), "\"old twelve \"") << at;
        // With block set, key 20 already holds the default class entry checked above, so the old
        // text is expected only without it.
        if (!row.block) EXPECT_EQ(value("Block", "20"), "old twenty") << at;
    }
}

TEST(SettingsCheck, EachOlderVersionGetsOnlyItsOwnRowOfChanges) {
    // Version 1075 gets the lists but not the additions, and 1076 the additions but not the lists.
    // For 1072 nothing but the version number changes among the values checked, yet the message
    // and the backup are still expected.
    const UpgradeRow rows[] = {
        {1061, "AB", true, true, true, false, false},  {1064, "AB", true, true, true, false, false},
        {1066, "B", true, true, true, false, false},   {1067, "", true, true, true, false, false},
        {1069, "", true, false, true, false, false},   {1070, "", true, false, false, false, false},
        {1072, "", false, false, false, false, false}, {1075, "", false, false, false, true, false},
        {1076, "", false, false, false, false, true},
    };
    for (const UpgradeRow& row : rows) {
        AppDriver app;
        const std::string old = OldSettings("Version=" + std::to_string(row.version) + "\r\n");
        ASSERT_TRUE(app.Write("Corvane.ini", old));
        EXPECT_EQ(StartAndAnswer(app), kUpdated) << row.version;
        ASSERT_NE(app.WaitForMainWindow(), nullptr) << row.version;
        EXPECT_EQ(app.Read("CorvaneOld.ini"), old) << row.version << ": the backup is the file as it was";
        ExpectUpgraded(row, app.Read("Corvane.ini"));
        EXPECT_EQ(app.Close(), 0) << row.version;
    }
}

TEST(SettingsCheck, AnUpgradeThatCannotKeepABackupChangesNothing) {
    AppDriver app;
    // Version 1070 would normally have its Block section and QuickRun replaced, so an upgrade that
    // went ahead without a backup would show in the file. Unlike the too-old case, the program
    // carries on to its main window.
    const std::string old = OldSettings("Version=1070\r\n");
    ASSERT_TRUE(app.Write("Corvane.ini", old));
    // Something that is not a file holds the backup's name, so no backup can be written.
    ASSERT_TRUE(CreateDirectoryA(app.Path("CorvaneOld.ini").c_str(), nullptr));
    EXPECT_EQ(StartAndAnswer(app), kNotUpdated);
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    EXPECT_EQ(app.Read("Corvane.ini"), old);
    EXPECT_EQ(app.Close(), 0);
    RemoveDirectoryA(app.Path("CorvaneOld.ini").c_str());
}

TEST(SettingsCheck, AnUpgradeThatCannotReplaceTheFileKeepsItAndItsBackup) {
    AppDriver app;
    const std::string old = OldSettings("Version=1070\r\n");
    ASSERT_TRUE(app.Write("Corvane.ini", old));
    // The attribute is set after the file is written, and it blocks changes but not reading, so
    // the backup can still be made and only the replacement fails.
    ASSERT_TRUE(SetFileAttributesA(app.Path("Corvane.ini").c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string answer = StartAndAnswer(app);
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    EXPECT_EQ(answer, kNotUpdated);
    EXPECT_EQ(app.Read("Corvane.ini"), old);
    EXPECT_EQ(app.Read("CorvaneOld.ini"), old);
    EXPECT_EQ(app.Close(), 0);
    // DeleteFile refuses a read-only file, so the attribute has to go before the file can be
    // removed.
    SetFileAttributesA(app.Path("Corvane.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    // No working copy is left behind: the folder holds the program, its library and the two files.
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(app.Path("*.tmp").c_str(), &found);
    // FindFirstFile reports "nothing found" as an invalid handle. The name is printed only when
    // this check fails, and that is when a match has filled the structure.
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST(SettingsCheck, ARenamedProgramUsesTheFileOfItsOwnName) {
    AppDriver app("Other.exe");
    // No settings file is prepared, so this is a first run with Path Options, but under the name
    // Other.ini.
    ASSERT_TRUE(app.Start());
    auto dialog = app.WaitForDialog(20000, kPathOptions);
    ASSERT_TRUE(dialog.has_value());
    AppDriver::Press(dialog->hwnd, IDCANCEL);
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    EXPECT_EQ(app.Read("Other.ini"), std::string(DefaultSettingsText()));
    EXPECT_FALSE(app.Exists("Corvane.ini"));
    EXPECT_EQ(app.Close(), 0);
}

TEST(SettingsCheck, AppPathRedirectsToAFileThatIsTakenAsItIs) {
    AppDriver app;
    test::TempFolder shared;
    // The redirected file is old, but it is neither upgraded nor replaced.
    const std::string redirected = "[Win]\r\nVersion=1000\r\n[Project]\r\nPath=X:\\Shared projects\r\n";
    ASSERT_TRUE(test::WriteWholeFile(shared.File("Corvane.ini"), redirected));
    // The local file is current, so the check has no reason to touch it. The two files hold
    // different project paths, which shows later which one the dialog has read.
    const std::string local = "[Win]\r\nVersion=1077\r\nAppPath=" + shared.path() + "\r\n[Project]\r\nPath=X:\\Local\r\n";
    ASSERT_TRUE(app.Write("Corvane.ini", local));
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    EXPECT_FALSE(app.WaitForDialog(0).has_value());

    // Options > Path Options reads and writes the redirected file.
    app.Command(10164);
    auto dialog = app.WaitForDialog(20000, kPathOptions);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(test::WindowText(GetDlgItem(dialog->hwnd, 1005)), "X:\\Shared projects");
    SendMessageA(GetDlgItem(dialog->hwnd, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Y:\\fbc"));
    AppDriver::Press(dialog->hwnd, IDOK);
    // The program runs in its own process, so the shared file is read only after the dialog has
    // gone.
    ASSERT_TRUE(test::PumpUntil([&] { return !IsWindow(dialog->hwnd); }, 10000));

    const std::string after = test::ReadWholeFile(shared.File("Corvane.ini"));
    EXPECT_EQ(IniValue(after, "Make", "fbcPath").value_or("<none>"), "Y:\\fbc");
    // Saving from the dialog must not raise the old version number either, and the local file must
    // stay as it was.
    EXPECT_EQ(IniValue(after, "Win", "Version").value_or("<none>"), "1000");
    EXPECT_EQ(app.Read("Corvane.ini"), local);
    EXPECT_FALSE(app.Exists("CorvaneOld.ini"));
    EXPECT_EQ(app.Close(), 0);
}

// A redirected file that does not exist is not treated as a first run: no defaults are written and
// no Path Options dialog appears.
TEST(SettingsCheck, AppPathToAnEmptyFolderCreatesNothingThere) {
    AppDriver app;
    test::TempFolder shared;
    ASSERT_TRUE(app.Write("Corvane.ini", "[Win]\r\nVersion=1077\r\nAppPath=" + shared.path() + "\r\n"));
    ASSERT_TRUE(app.Start());
    ASSERT_NE(app.WaitForMainWindow(), nullptr);
    EXPECT_FALSE(app.WaitForDialog(0).has_value());
    EXPECT_FALSE(test::FileExists(shared.File("Corvane.ini")));
    EXPECT_EQ(app.Close(), 0);
}

}  // namespace
}  // namespace corvane
