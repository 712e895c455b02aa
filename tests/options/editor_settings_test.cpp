// The editor records through a real settings file, and the fonts made from them.
#include "options/editor_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/core/default_settings.h"
#include "app/settings_file.h"
#include "options/core/code_files.h"
#include "support/test_windows.h"

namespace corvane {
namespace {

using test::ReadWholeFile;
using test::TempFolder;
using test::WriteWholeFile;

// Each test gets a fresh temporary folder and starts with a settings path whose file does not
// exist yet. TearDown runs before the folder member is destroyed, so by then the program's path no
// longer points into it.
class EditorSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Use("Corvane.ini"); }
    void TearDown() override { SetSettingsFilePath(""); }
    void Use(const char* name) { SetSettingsFilePath(folder.File(name).c_str()); }
    std::string Value(const char* section, const char* key) {
        char text[8192] = {};
        GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, SettingsFilePath());
        return text;
    }
    TempFolder folder;
};

// Compares raw memory, so it suits only flat records without pointers or padding. The fonts,
// keyword lists, themes and the code file list are compared with their own operator instead.
template <typename T>
bool SameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Goes field by field so that a failure names the record or list at fault. Themes are reported by
// number from one, like their keys in the file.
void ExpectSameRecords(const EditorRecords& got, const EditorRecords& want) {
    EXPECT_TRUE(SameBytes(got.colours, want.colours));
    EXPECT_TRUE(SameBytes(got.groups, want.groups));
    EXPECT_TRUE(SameBytes(got.customColours, want.customColours));
    EXPECT_TRUE(SameBytes(got.options, want.options));
    for (EditorFontKind kind : kEditorFontKinds) EXPECT_EQ(got.Font(kind), want.Font(kind)) << FontKey(kind);
    for (size_t i = 0; i < kKeywordListCount; ++i) EXPECT_EQ(got.keywords[i], want.keywords[i]) << "C" << i;
    for (int i = 0; i < kThemeSlots; ++i) EXPECT_EQ(got.themes.slots[i], want.themes.slots[i]) << "theme " << i + 1;
    EXPECT_EQ(got.themes.current, want.themes.current);
    EXPECT_EQ(got.codeFiles, want.codeFiles);
}

// Every field away from its default, with style bits, negative numbers and the text edge cases.
EditorRecords ChangedRecords() {
    EditorRecords r = DefaultEditorRecords();
    // Each colour gets its own value, 0x00010203 for the first and 0x00020406 for the second, so
    // entries that were swapped or shifted on the way through the file would be noticed.
    for (size_t i = 0; i < kColourCount; ++i) r.colours.values[i] = static_cast<int32_t>(0x00010203 * (i + 1));
    r.colours.SetBold(kColourComments, true);
    r.colours.SetItalic(kColourNumbers, true);
    r.colours[kColourCodeTipSel] = -1;
    for (size_t i = 0; i < kKeywordGroupCount; ++i) r.groups.values[i] = static_cast<int32_t>(0x000F0000 + i);
    r.groups.SetRcFile(10, true);
    r.groups.SetInlineAsm(19, true);
    r.groups.SetBold(2, true);
    r.customColours.values[15] = 0x00ABCDEF;
    r.options.TabSize() = 8;
    r.options.Backups() = 9;
    r.options.CaseConvert() = kCaseUpper;
    r.options.SmartMaths() = 0;
    // The values stand in the order of the file's font keys: height, character set, face, weight
    // and italic.
    r.codeFont = FontSetting{-13, 0, "Consolas", 700, 1};
    r.lineNumberFont = FontSetting{-10, 238, "Lucida Console", 400, 0};
    r.toolFont = FontSetting{-12, 0, "Segoe UI", 600, 0};
    r.keywords[0] = "Abs ";
    r.keywords[5] = "";
    r.keywords[kOnHoldList] = "Goto GoSub ";
    // This name has exactly 31 characters, the longest that is kept without a cut.
    r.themes.slots[2] = MakeTheme("A name of exactly thirty-one ch", r.groups, r.colours);
    r.themes.slots[9] = MakeTheme("Tenth", r.groups, DefaultColourRecord());
    // The first slot is emptied on purpose. Its key must then be absent from the file, and loading
    // must empty the slot even where the target held a default theme before. The current number 3
    // counts from one and means slots[2].
    r.themes.slots[0] = Theme{};
    r.themes.current = 3;
    r.codeFiles = ".bas.bi.inc.";
    return r;
}

// Loading goes into default records, which differ from the saved ones, so the match has to come
// from the file.
TEST_F(EditorSettingsTest, RecordsRoundTripThroughTheFileUnchanged) {
    const EditorRecords saved = ChangedRecords();
    ASSERT_TRUE(SaveEditorSettings(saved));
    EditorRecords loaded = DefaultEditorRecords();
    LoadEditorSettings(loaded);
    ExpectSameRecords(loaded, saved);

    // Saving what was loaded writes the same file again, byte for byte.
    const std::string first = ReadWholeFile(folder.File("Corvane.ini"));
    // Saving under a second name starts from no file, so the comparison covers everything that one
    // save writes.
    Use("Again.ini");
    ASSERT_TRUE(SaveEditorSettings(loaded));
    EXPECT_EQ(ReadWholeFile(folder.File("Again.ini")), first);

    EXPECT_EQ(Value("Theme", "1"), "<none>");  // an empty slot is not written
    EXPECT_EQ(Value("Theme", "Current"), "3");
}

TEST_F(EditorSettingsTest, TheDefaultFileLoadsAsTheBuiltInRecordsAndKeepsItsValues) {
    ASSERT_TRUE(WriteWholeFile(folder.File("Corvane.ini"), std::string(DefaultSettingsText())));
    // Here the target starts with changed values, the reverse of the round trip test. A field that
    // loading skipped would keep its changed value and fail.
    EditorRecords loaded = ChangedRecords();
    LoadEditorSettings(loaded);
    ExpectSameRecords(loaded, DefaultEditorRecords());

    ASSERT_TRUE(SaveEditorSettings(loaded));
    struct Case { const char* section; const char* key; };
    const Case unchanged[] = {{"Win", "Colors"}, {"Edit", "Colors"}, {"Edit", "CustColors"}, {"Edit", "EditOpt"},
                              {"Edit", "CodeFiles"}, {"Edit", "C0"}, {"Edit", "C13"}, {"Edit", "C19"},
                              {"Theme", "1"}, {"Theme", "8"}, {"Theme", "Current"}};
    // These keys are compared as text with the built-in settings, so a mere change of number
    // format or separators fails too.
    for (const auto& c : unchanged) EXPECT_EQ(Value(c.section, c.key), DefaultSettingValue(c.section, c.key)) << c.key;
    // The fonts gain the weight and italic the default text leaves out.
    EXPECT_EQ(Value("Edit", "EditFont"), "-15,0,Courier New,400,0");
    EXPECT_EQ(Value("Edit", "LnrFont"), "-8,255,Terminal,400,0");
    EXPECT_EQ(Value("Edit", "ToolFont"), "-11,0,Tahoma,400,0");
    // The lists stand in quotes in the file, so the trailing blank survives.
    EXPECT_NE(ReadWholeFile(folder.File("Corvane.ini")).find("C0=\"Abs ACos"), std::string::npos);
}

TEST_F(EditorSettingsTest, MissingAndBrokenKeysFallBackSoundly) {
    // The words Word0 to Word4999, each with its blank, make 43890 characters, far more than a
    // list may hold. The closing quote therefore lies well beyond the cut.
    std::string huge = "C1=\"";
    for (int i = 0; i < 5000; ++i) huge += "Word" + std::to_string(i) + " ";
    huge += "\"\r\n";
    // Broken values of several kinds stand in one file: lists that stop early, numbers out of
    // range, empty fields, empty keys and an overlong name. What a short value does not reach
    // keeps its built-in value for colours and options, while the face name of the line number
    // font is emptied and then repaired.
    const std::string file = "[Win]\r\nColors=255\r\n[Edit]\r\nEditOpt=0,1,0,1,0,1,99\r\nEditFont=,,,\r\n"
                             "LnrFont=-9\r\nC0=\r\n" + huge + "CodeFiles=\r\n[Theme]\r\nCurrent=77\r\n"
                             "2=" + std::string(300, 'N') + ",1,2\r\n";
    ASSERT_TRUE(WriteWholeFile(folder.File("Corvane.ini"), file));
    EditorRecords r = DefaultEditorRecords();
    LoadEditorSettings(r);
    const EditorRecords d = DefaultEditorRecords();

    EXPECT_EQ(r.colours[kColourBack], 255);
    EXPECT_EQ(r.colours[kColourText], d.colours[kColourText]);   // beyond the short value: built in
    EXPECT_TRUE(SameBytes(r.groups, d.groups));                   // no key: built in
    EXPECT_EQ(r.options.TabSize(), 3);                            // 0 is no tab size
    EXPECT_EQ(r.options.ExpandTabs(), 1);
    EXPECT_EQ(r.options.Backups(), 3);                            // 99 backups is not an option
    EXPECT_EQ(r.options.SmartMaths(), d.options.SmartMaths());
    EXPECT_EQ(r.codeFont, d.codeFont);
    EXPECT_EQ(r.lineNumberFont.height, -9);
    EXPECT_EQ(r.lineNumberFont.Face(), "Terminal");               // emptied by the short value, then repaired
    EXPECT_EQ(r.keywords[0], "");                                 // an empty list stays empty
    EXPECT_EQ(r.keywords[1].size(), kKeywordListMax);             // cut, not overrun
    EXPECT_EQ(r.keywords[2], d.keywords[2]);                      // missing: built in
    EXPECT_EQ(r.codeFiles, "");
    EXPECT_FALSE(IsCodeFile("main.bas", r.codeFiles));
    // No theme has the number 77, so the current one becomes 1, although slot 0 itself stays empty
    // for lack of a key.
    EXPECT_EQ(r.themes.current, 1);
    EXPECT_TRUE(r.themes.slots[0].Empty());                       // no key: no theme
    // Cutting the name must not disturb what follows: after 300 letters the numbers 1 and 2 still
    // land in the first two groups.
    EXPECT_EQ(r.themes.slots[1].Name(), std::string(kThemeNameMax, 'N'));
    EXPECT_EQ(r.themes.slots[1].groups[0], 1);
    EXPECT_EQ(r.themes.slots[1].groups[1], 2);
}

// Without a file every key is missing. Most records then fall back to their built-in values, but a
// missing theme key means an empty slot, so all themes of the changed records must go and the
// current number becomes 1.
TEST_F(EditorSettingsTest, NoFileAtAllGivesTheBuiltInRecordsWithoutThemes) {
    EditorRecords r = ChangedRecords();
    LoadEditorSettings(r);
    EditorRecords want = DefaultEditorRecords();
    want.themes = ThemeTable{};
    want.themes.current = 1;
    ExpectSameRecords(r, want);
}

// The marks 1 and 2 sit in the two colours that the reopening descriptor does not read, so they
// survive. The mark 3 sits in one that it does read and is replaced from the file. The current
// number is read as well and becomes 8.
TEST_F(EditorSettingsTest, ReopeningTheDialogReadsFiftyNumbersOfEachTheme) {
    ASSERT_TRUE(WriteWholeFile(folder.File("Corvane.ini"), std::string(DefaultSettingsText())));
    ThemeTable table = DefaultThemes();
    table.slots[0].colours[kColourCodeTipSel] = 1;
    table.slots[0].colours[kColourPropertiesParameters] = 2;
    table.slots[0].colours[kColourCodeTipApi] = 3;
    LoadThemes(table, kThemeReopenDescriptor);
    EXPECT_EQ(table.slots[0].colours[kColourCodeTipSel], 1);
    EXPECT_EQ(table.slots[0].colours[kColourPropertiesParameters], 2);
    EXPECT_EQ(table.slots[0].colours[kColourCodeTipApi], DefaultThemes().slots[0].colours[kColourCodeTipApi]);
    EXPECT_EQ(table.current, 8);
}

TEST_F(EditorSettingsTest, CodeFileTestUsesTheProgramsList) {
    EditorRecords& program = ProgramEditorRecords();
    // The list belongs to the whole program, so it is kept here and put back at the end for later
    // tests.
    const std::string kept = program.codeFiles;
    program.codeFiles = ".bas.bi.";
    // The extension matches without regard to case, and a null path simply counts as no code file.
    EXPECT_TRUE(IsCodeFilePath("C:\\Work\\Main.BAS"));
    EXPECT_FALSE(IsCodeFilePath("C:\\Work\\Main.rc"));
    EXPECT_FALSE(IsCodeFilePath(nullptr));
    program.codeFiles = kept;
}

LOGFONTA FontOf(HFONT font) {
    LOGFONTA lf = {};
    // GetObjectA returns the number of bytes it wrote, and 0 for a handle that is no longer valid.
    EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    return lf;
}

TEST(EditorFontsTest, FontsAreMadeFromTheRecordsAndFreed) {
    EditorRecords r = DefaultEditorRecords();
    r.toolFont = FontSetting{-12, 0, "Arial", 700, 0};
    EditorFonts fonts = CreateEditorFonts(r);
    ASSERT_TRUE(fonts.code && fonts.codeItalic && fonts.lineNumbers && fonts.tools);

    // The upright and the italic code font come from the same record and differ only in the italic
    // flag. The other two take height, face, weight and character set from records of their own.
    struct Case { HFONT font; LONG height; const char* face; BYTE italic; LONG weight; BYTE charset; };
    const Case cases[] = {
        {fonts.code, -15, "Courier New", FALSE, 400, 0},
        {fonts.codeItalic, -15, "Courier New", TRUE, 400, 0},
        {fonts.lineNumbers, -8, "Terminal", FALSE, 400, 255},
        {fonts.tools, -12, "Arial", FALSE, 700, 0},
    };
    for (const auto& c : cases) {
        const LOGFONTA lf = FontOf(c.font);
        EXPECT_EQ(lf.lfHeight, c.height) << c.face;
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_EQ(lf.lfItalic, c.italic) << c.face;
        EXPECT_EQ(lf.lfWeight, c.weight) << c.face;
        EXPECT_EQ(lf.lfCharSet, c.charset) << c.face;
    }

    // The handle is copied first because deleting also empties the struct. GetObjectType gives 0
    // for a handle that no longer names an object, which shows that the font was really freed.
    const HFONT code = fonts.code;
    DeleteEditorFonts(fonts);
    EXPECT_EQ(GetObjectType(code), 0u);
    DeleteEditorFonts(fonts);  // empty handles: nothing to free
}

// A code font whose face the system lacks still lines code up in columns.
TEST(EditorFontsTest, ACodeFontOfAMissingFaceIsFixedPitch) {
    EditorRecords r = DefaultEditorRecords();
    // Windows does not fail on an unknown face but picks a substitute, so both handles are valid
    // and only the metrics tell what was chosen.
    r.codeFont = FontSetting{-15, 0, "No Such Face Anywhere", 400, 0};
    EditorFonts fonts = CreateEditorFonts(r);
    ASSERT_TRUE(fonts.code && fonts.codeItalic);
    // Text metrics describe the font selected into a device context, so each font has to be
    // selected before it can be measured.
    HDC dc = GetDC(nullptr);
    for (HFONT font : {fonts.code, fonts.codeItalic}) {
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(dc, &tm));
        // The bit is named the wrong way round: set, it means variable pitch.
        EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
        // The former font goes back in before the fonts are deleted, as a font that is still
        // selected cannot be freed.
        SelectObject(dc, old);
    }
    ReleaseDC(nullptr, dc);
    const HFONT code = fonts.code;
    DeleteEditorFonts(fonts);
    EXPECT_EQ(fonts.code, nullptr);
    EXPECT_EQ(fonts.tools, nullptr);
    EXPECT_EQ(GetObjectType(code), 0u);
    DeleteEditorFonts(fonts);  // empty handles: nothing to free
}

// The italic form is made by setting the flag, not by flipping it, so a record that is already
// italic gives two italic fonts.
TEST(EditorFontsTest, AnItalicCodeFontStaysItalicInBothForms) {
    EditorRecords r = DefaultEditorRecords();
    r.codeFont.italic = 1;
    EditorFonts fonts = CreateEditorFonts(r);
    EXPECT_TRUE(FontOf(fonts.code).lfItalic);
    EXPECT_TRUE(FontOf(fonts.codeItalic).lfItalic);
    DeleteEditorFonts(fonts);
}

}  // namespace
}  // namespace corvane
