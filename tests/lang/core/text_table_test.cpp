// Numbered texts: the built-in English block, a language text over it, and language texts that are broken.
#include "lang/core/builtin_texts.h"
#include "lang/core/language.h"
#include "lang/core/text_block.h"
#include "lang/core/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace corvane {
namespace {

using namespace std::string_literals;

// Checks number-to-text lookup in layers: a table without a language text answers from the
// built-in English block, a language text overrides single numbers, and a text that cannot be read
// as one leaves the English in place. One array of expected texts serves both the lookup test and
// the exact comparison with the block, so its order has to follow the block. Tables are local to
// their tests except in the last test, which uses the shared current language and therefore frees
// it at the start and at the end.
struct Numbered { int id; const char* text; };
const Numbered kEnglish[] = {
    {1, "Could not find"}, {100, "File"}, {101, "Project"}, {1000, "Find"}, {1001, "Next"},
    {1002, "Previous"}, {1003, "Replace..."}, {1004, "Region searched"}, {1005, "Replacements done."},
    {1006, "Project Files searched"},
    {1007, "Region searched%c%cFind%c  Founds: %d%c  Repeats: %d%c%cBuild%c  Errors: %d%c  Warnings: %d"},
    {1008, "Project Files searched%c%cFind%c  Files: %d%c  Founds: %d%c  Repeats: %d%c%cBuild%c  Errors: %d%c"
           "  Warnings: %d"},
    {1009, "Open Files searched%c%cFind%c  Files: %d%c  Founds: %d%c  Repeats: %d%c%cBuild%c  Errors: %d%c"
           "  Warnings: %d"},
    {1100, "Tools Menu Option"}, {1101, "Help Menu Option"}, {1102, "Build Options"},
    {1103, "Project Build Options"}, {1104, "Import Build Option"}, {1200, "Files"}, {1201, "Template"},
    {1202, "Browse For Folder"}, {1300, "Basic Source"}, {1301, "Include"}, {1302, "Resource"}, {1303, "Misc"},
    {2000, "Add New File"}, {2001, "Add Existing File"}, {2002, "Add New Module"}, {2003, "Add Existing Module"},
    {2004, "Open Project"}, {3000, "File exists in project."}, {3001, "Remove file from project?"},
    {3002, "Failed to create the folder:"}, {3003, "Folder exists. Create project anyway?"},
    {3004, "Project file exists. Create project anyway?"}, {3005, "Failed to create the file:"},
    {3006, "Want to save changes?"}, {3007, "File changed outside editor!"}, {3008, "Reopen the file?"},
    {4010, "Exports"}, {4020, "Behaviour"}, {4030, "Custom controls"}, {4031, "Custom control"},
    {4032, "Style mask"}, {4040, "Custom styles"}, {4041, "Style"}, {4042, "Value"}, {4043, "Mask"},
    {4050, "Resource types"}, {4051, "Name"}, {4052, "Value"}, {4053, "Files"}, {4054, "Editor"},
    {5001, "Changed state"}, {5002, "Splitter Bar"}, {5003, "Show/Hide Linenumbers"}, {5004, "Expand all"},
    {5005, "Collapse all"}, {5006, "Lock/Unlock Tab"}, {5011, "Up One Level"}, {5012, "File Filter"},
    {5021, "Current file"}, {5022, "Open files"}, {5023, "Refresh"},
};

TEST(BuiltInTexts, HoldEverySixtyFourEnglishTexts) {
    // Guards the array itself: the loops check only what it holds, so a text dropped from it would
    // otherwise go unnoticed.
    ASSERT_EQ(std::size(kEnglish), 64u);
    const TextTable none;
    for (const auto& e : kEnglish) EXPECT_EQ(none.GetInternalString(e.id), e.text) << e.id;
    // The unknown numbers sit beside used ones, such as 1010 after 1009 and 5024 after 5023, with
    // a negative one and the first past 16 bits added. A miss gives an empty string, not an error.
    for (int unknown : {0, 2, 99, 102, 1010, 1105, 4000, 5000, 5024, -1, 65536})
        EXPECT_EQ(none.GetInternalString(unknown), "") << unknown;
}

TEST(BuiltInTexts, AreOneInternalSectionThatStartsWithALineBreak) {
    const std::string_view block = kBuiltInTexts;
    // The line break fills bytes 0 and 1, which is why the bracket is expected at 2 below. It has
    // to be there because a section header is found only after a line break.
    ASSERT_TRUE(block.starts_with("\r\n[Internal]\r\n"));
    EXPECT_TRUE(block.ends_with("5023=Refresh\r\n"));
    EXPECT_EQ(block.find('['), 2u);
    EXPECT_EQ(block.rfind('['), 2u);  // no second section
    // Every line after the header is one entry, in the order of the table.
    size_t at = block.find("]\r\n") + 3;
    for (const auto& e : kEnglish) {
        const std::string line = std::to_string(e.id) + "=" + e.text + "\r\n";
        // Stops at the first mismatch, because the position would be wrong for the entries that
        // follow and they would fail as well.
        ASSERT_EQ(block.substr(at, line.size()), line) << e.id;
        at += line.size();
    }
    // Ending exactly at the block's size shows that nothing follows the last expected entry, such
    // as an extra or repeated number.
    EXPECT_EQ(at, block.size());
}

TEST(LanguageTexts, OverrideWhatTheyHaveAndFallBackForTheRest) {
    // The comment line at the top puts a line break before the section headers. In 3007 the text
    // holds a backslash and an n as two characters, and the lookup turns them into one line feed.
    const TextTable german(
        "; Deutsch\r\n"
        "[Lang]\r\n"
        "Lang=Deutsch\r\n"
        "[Internal]\r\n"
        "3006=Änderungen speichern?\r\n"
        "1004=\r\n"
        "3007=Datei\\nwurde geändert\r\n"
        "7777=nur hier\r\n"
        "[Strings]\r\n"
        "1=not a numbered text\r\n");
    struct Case { int id; std::string want; };
    const Case cases[] = {
        {3006, "Änderungen speichern?"},
        {1004, "Region searched"},           // empty counts as missing
        {3007, "Datei\nwurde geändert"},    // two lines in a message box
        {7777, "nur hier"},                  // a number only the language has
        {1, "Could not find"},               // in another section only
        {3008, "Reopen the file?"},
        {4242, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(german.GetInternalString(c.id), c.want) << c.id;
}

TEST(LanguageTexts, HeaderOnTheFirstLineTranslatesNothing) {
    // The header stands at offset 0 with no line break before it, so the section is not found and
    // both numbers fall back to English, although the text has values for them.
    const TextTable table("[Internal]\r\n3006=Speichern?\r\n1=Nicht gefunden\r\n");
    EXPECT_EQ(table.GetInternalString(3006), "Want to save changes?");
    EXPECT_EQ(table.GetInternalString(1), "Could not find");
}

// Files that are not language files at all still load; every lookup then gives the English default.
TEST(LanguageTexts, BrokenTextsGiveTheEnglishDefaults) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string binary(300000, '\0');
    for (auto& c : binary) c = static_cast<char>(random());
    std::string binaryAfterHeader = "\r\n[Internal]\r\n" + binary;
    // A zero byte hides whatever follows it, so the zeros are taken out to let the random bytes be
    // searched as entries of the section.
    binaryAfterHeader.erase(std::remove(binaryAfterHeader.begin(), binaryAfterHeader.end(), '\0'),
                            binaryAfterHeader.end());
    // Cuts the data into lines. The first write hits byte 0, which is a carriage return already,
    // and the next hits byte 997, so the 14 bytes of the header stay whole.
    for (size_t i = 0; i < binaryAfterHeader.size(); i += 997) binaryAfterHeader[i] = '\r';

    struct Case { const char* name; std::string text; };
    // The case with a zero byte needs the s suffix: without it the string would end at the zero
    // and the section behind it would not be in the text at all.
    const Case cases[] = {
        {"empty", ""},
        {"no sections", "3006=Speichern?\r\n1=x\r\n"},
        {"line feeds only", "\n[Internal]\n3006=Speichern?\n"},
        {"carriage returns only", "\r[Internal]\r3006=Speichern?\r"},
        {"broken lines", "\r\n[Internal\r\n3006 Speichern?\r\n=\r\n==\r\n3006\r\n\r\n\r\n["},
        {"zero byte before the section", "\r\n; \0\r\n[Internal]\r\n3006=Speichern?\r\n"s},
        {"binary", binary},
        {"binary after a header", binaryAfterHeader},
        {"huge line", "\r\n[Internal]\r\n;" + std::string(4000000, 'x') + "\r\n"},
        {"huge key", "\r\n[Internal]\r\n" + std::string(2000000, '3') + "=x\r\n"},
        {"only line breaks", std::string(200000, '\r') + std::string(200000, '\n')},
        {"many empty sections", [] { std::string s; for (int i = 0; i < 50000; ++i) s += "\r\n[]"; return s; }()},
    };
    for (const auto& c : cases) {
        const TextTable table{std::string(c.text)};
        // Loaded tells that a text was given, not that it has entries, so it is true even for the
        // empty text.
        EXPECT_TRUE(table.Loaded()) << c.name;
        // The three numbers differ in kind: 3006 occurs in several of the broken texts, 1004 is in
        // English only, and 4242 is in neither.
        EXPECT_EQ(table.GetInternalString(3006), "Want to save changes?") << c.name;
        EXPECT_EQ(table.GetInternalString(1004), "Region searched") << c.name;
        EXPECT_EQ(table.GetInternalString(4242), "") << c.name;
    }
}

TEST(LanguageTexts, HugeValueIsCut) {
    const TextTable table("\r\n[Internal]\r\n3006=" + std::string(1000000, 'y') + "\r\n");
    // An overlong value is shortened to kBlockTextMax bytes; it is neither dropped nor replaced by
    // the English text.
    EXPECT_EQ(table.GetInternalString(3006), std::string(kBlockTextMax, 'y'));
}

TEST(LanguageTexts, BlockForAddinsIsTheWholeText) {
    // A null block means no language, while an empty language text gives a pointer to an empty
    // string, so the two can be told apart.
    EXPECT_EQ(TextTable().Block(), nullptr);
    EXPECT_FALSE(TextTable().Loaded());
    const TextTable empty{std::string()};
    ASSERT_NE(empty.Block(), nullptr);
    EXPECT_STREQ(empty.Block(), "");
    const std::string text = "\r\n[Internal]\r\n1=x\r\n";
    // The table is a temporary, so its block is copied into a string within the same expression,
    // before the pointer goes stale.
    EXPECT_EQ(std::string(TextTable(text).Block()), text);
}

// The index keeps positions, not addresses: short texts live inside the table object itself.
TEST(LanguageTexts, CopiedAndMovedTablesStillAnswer) {
    TextTable original("\r\n[I]\r\n1=a\r\n");
    TextTable copy = original;
    TextTable moved = std::move(original);
    // Giving the source a new text after the copy and the move exposes a table that still reads
    // from it: it would answer b instead of a.
    original = TextTable("\r\n[I]\r\n1=b\r\n");
    EXPECT_EQ(copy.Find("I", "1"), "a");
    EXPECT_EQ(moved.Find("I", "1"), "a");
    EXPECT_EQ(original.Find("I", "1"), "b");
}

TEST(CurrentLanguage, LoadsOnceAndFallsBackAfterItIsFreed) {
    // The language is shared state, so the test first clears whatever an earlier one may have
    // left.
    FreeLanguage();
    EXPECT_EQ(CurrentLanguage().Block(), nullptr);
    EXPECT_EQ(GetInternalString(3006), "Want to save changes?");
    EXPECT_EQ(GetInternalString(9999), "");

    LoadLanguageText("\r\n[Internal]\r\n3006=Speichern?\r\n");
    EXPECT_NE(CurrentLanguage().Block(), nullptr);
    EXPECT_EQ(GetInternalString(3006), "Speichern?");
    EXPECT_EQ(GetInternalString(3007), "File changed outside editor!");

    FreeLanguage();
    EXPECT_EQ(GetInternalString(3006), "Want to save changes?");
}

}  // namespace
}  // namespace corvane
