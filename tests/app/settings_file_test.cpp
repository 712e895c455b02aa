// Settings records through the real profile functions, and dialog centring on real windows.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_windows.h"

namespace corvane {
namespace {

using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

// Saves and loads records by descriptor strings, resolves folder settings with macros, and centres
// a dialog over its owner. A descriptor has one character per field: 4 for a 32-bit integer, 0 for
// a pointer to text. The settings and project paths are program-wide, so the fixture points them
// into a temporary folder for each test and empties them afterwards.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSettingsFilePath(folder.File("Corvane.ini").c_str());
        SetProjectFilePath(folder.File("Test.fbp").c_str());
    }
    void TearDown() override {
        SetSettingsFilePath("");
        SetProjectFilePath("");
    }
    // Reads with the Windows call instead of LoadSettingsArray, so a save is checked without
    // relying on the load.
    std::string Value(const char* section, const char* key, int project = 0) {
        char text[8192] = {};
        GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, SettingsTarget(project));
        return text;
    }
    TempFolder folder;
};

#pragma pack(push, 1)
// Laid out for the descriptor "44044": two integers, a text pointer, two integers. Packing keeps
// the fields free of gaps.
struct FontRecord {
    int32_t height;
    int32_t charset;
    char* face;
    int32_t weight;
    int32_t italic;
};
#pragma pack(pop)
// Five fields of 4 bytes each, which holds only where a pointer has 4 bytes, as in a 32-bit build.
static_assert(sizeof(FontRecord) == 20);

TEST_F(SettingsFileTest, FontRecordRoundTripsThroughTheFile) {
    char face[256] = "Courier New";
    FontRecord font{-15, 0, face, 400, 0};
    ASSERT_TRUE(SaveSettingsArray("Edit", "EditFont", "44044", &font, 0));
    EXPECT_EQ(Value("Edit", "EditFont"), "-15,0,Courier New,400,0");

    char back[256] = "x";
    // The start values differ from the saved ones, so a field that the load leaves unfilled fails
    // its check.
    FontRecord loaded{1, 1, back, 1, 1};
    ASSERT_TRUE(LoadSettingsArray("Edit", "EditFont", "44044", &loaded, 0));
    EXPECT_EQ(loaded.height, -15);
    EXPECT_EQ(loaded.charset, 0);
    EXPECT_STREQ(back, "Courier New");
    EXPECT_EQ(loaded.weight, 400);
    EXPECT_EQ(loaded.italic, 0);
}

TEST_F(SettingsFileTest, MissingOrEmptyKeysLeaveTheRecordAlone) {
    WriteWholeFile(folder.File("Corvane.ini"), "[Win]\r\nEmpty=\r\n");
    int32_t record[3] = {7, 8, 9};
    for (const char* key : {"Empty", "Missing"}) {
        EXPECT_FALSE(LoadSettingsArray("Win", key, "444", record, 0)) << key;
        EXPECT_EQ(record[0], 7);
        EXPECT_EQ(record[2], 9);
    }
    EXPECT_FALSE(LoadSettingsArray("NoSection", "Winpos", "444", record, 0));
    SetSettingsFilePath(folder.File("missing\\nowhere.ini").c_str());
    EXPECT_FALSE(LoadSettingsArray("Win", "Winpos", "444", record, 0));
}

TEST_F(SettingsFileTest, EmptyDescriptorWritesAnEmptyValue) {
    ASSERT_TRUE(SaveSettingsArray("Win", "Nothing", "", nullptr, 0));
    EXPECT_NE(ReadWholeFile(folder.File("Corvane.ini")).find("Nothing="), std::string::npos);
    WriteWholeFile(folder.File("Corvane.ini"), "[Win]\r\nText=abc\r\n");
    // The key has a value but the descriptor names no field, so there is nothing to store through
    // the null record and the load still succeeds.
    EXPECT_TRUE(LoadSettingsArray("Win", "Text", "", nullptr, 0));
}

TEST_F(SettingsFileTest, GarbageAndOverlongValuesLoadSafely) {
    std::string garbage = "[Win]\r\nColors=";
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>(1 + (i * 37) % 250);  // no NUL, few commas
    garbage += "\r\nLong=" + std::string(6000, '7') + "\r\n";
    WriteWholeFile(folder.File("Corvane.ini"), garbage);

    int32_t colors[31];
    std::memset(colors, 0x55, sizeof colors);
    EXPECT_TRUE(LoadSettingsArray("Win", "Colors", "4444444444444444444444444444444", colors, 0));

    char text[256];
    // A 0 field is a pointer to the buffer, so the record is rec, not text itself. Of the 6000
    // sevens 255 remain, which with the NUL just fill text.
    char* rec[1] = {text};
    EXPECT_TRUE(LoadSettingsArray("Win", "Long", "0", rec, 0));
    EXPECT_EQ(std::strlen(text), 255u);  // the value is cut, then the text field
}

TEST_F(SettingsFileTest, ProjectFlagSelectsTheProjectFileByItsLowByte) {
    int32_t value[1] = {42};
    // 0x101 has the low byte 1 and selects the project file. 0x100 further down is not zero as a
    // whole, yet its low byte 0 selects the settings file.
    ASSERT_TRUE(SaveSettingsArray("FileInfo", "1", "4", value, 0x101));
    EXPECT_EQ(Value("FileInfo", "1", 1), "42");
    EXPECT_EQ(Value("FileInfo", "1", 0), "<none>");
    ASSERT_TRUE(SaveSettingsArray("FileInfo", "2", "4", value, 0x100));  // low byte 0: the settings file
    EXPECT_EQ(Value("FileInfo", "2", 0), "42");
}

TEST_F(SettingsFileTest, FolderSettingsResolveWithMacros) {
    WriteWholeFile(folder.File("Corvane.ini"),
                   "[Project]\r\nPath=$A\\Projects\r\n[Make]\r\nfbcPath=\\FB\r\n[Include]\r\nPath=$C\\inc\r\n");
    // Has to be set before resolving, since $A stands for it and \FB, which names no drive, ends
    // up on its drive. $C stands for the resolved C:\FB, so the include folder depends on the
    // compiler folder.
    Folders().app = "C:\\Corvane";
    ResolveFolderSettings();
    EXPECT_EQ(Folders().projects, "C:\\Corvane\\Projects");
    EXPECT_EQ(Folders().compiler, "C:\\FB");
    EXPECT_EQ(Folders().help, "");
    EXPECT_EQ(Folders().include, "C:\\FB\\inc");

    // Macro letters are case-sensitive: $C is replaced and $a stays.
    char buffer[260] = "$C\\bin\\fbc.exe $a";
    ExpandPathMacros(buffer);
    EXPECT_STREQ(buffer, "C:\\FB\\bin\\fbc.exe $a");
    char full[260];
    std::memset(full, 'x', 258);
    // The text is $A and 256 x. With the 10 characters of C:\Corvane in place of $A it would be
    // 266 long, so it is cut to 259 and the NUL to fit the 260 bytes.
    std::memcpy(full, "$A", 2);
    full[258] = '\0';
    ExpandPathMacros(full);
    EXPECT_EQ(std::strlen(full), 259u);
}

TEST(CenterDialog, CentresOverTheOwnerKeepingTheSize) {
    test::HostWindow owner(600, 400);
    // The odd sizes leave odd gaps: 601 - 200 = 401 has no even half, so twice the offset may
    // differ from dx by 1, which the checks below allow.
    SetWindowPos(owner.hwnd(), nullptr, 100, 50, 601, 401, SWP_NOZORDER);
    HWND dialog = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 200, 100, owner.hwnd(), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    CenterDialog(dialog);
    RECT o, d;
    GetWindowRect(owner.hwnd(), &o);
    GetWindowRect(dialog, &d);
    EXPECT_EQ(d.right - d.left, 200);
    EXPECT_EQ(d.bottom - d.top, 100);
    const int dx = (o.right - o.left) - 200, dy = (o.bottom - o.top) - 100;
    EXPECT_LE(std::abs((d.left - o.left) * 2 - dx), 1);
    EXPECT_LE(std::abs((d.top - o.top) * 2 - dy), 1);
    DestroyWindow(dialog);
}

}  // namespace
}  // namespace corvane
