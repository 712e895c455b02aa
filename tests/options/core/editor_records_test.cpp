// The built-in editor records against the default settings text, and repair of broken values.
#include "options/core/editor_records.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/core/default_settings.h"
#include "options/core/code_files.h"
#include "options/core/record_value.h"

namespace corvane {
namespace {

// Checks the built-in editor records in several ways: single elements against known values, whole
// records by formatting them and comparing the result with the default settings text, and records
// into which broken values were stored. A stored value is parsed over a default record, so fields
// it does not reach keep their defaults, and repair afterwards replaces fields that are out of
// range. The last tests cover the style bits packed into colour values and the names shown for
// colours and groups.
TEST(EditorRecordDefaults, ColoursByName) {
    const ColourRecord c = DefaultColourRecord();
    struct Case { int index; int32_t want; };
    const Case cases[] = {
        {kColourBack, 16777215}, {kColourText, 0}, {kColourSelectedBack, 8404992},
        {kColourSelectedText, 16777215}, {kColourComments, 33587200}, {kColourStrings, 0},
        {kColourOperators, 255}, {kColourCommentsBack, 16777215}, {kColourActiveLineBack, 15393755},
        {kColourIndentMarkers, 15329769}, {kColourSelectionBar, 15987699}, {kColourSelectionBarPen, 11184810},
        {kColourLineNumbers, 0}, {kColourNumbers, 0}, {kColourCommentsSecond, 16777215},
        {kColourOperatorsSecond, 16777215}, {kColourLineChanged, 65535}, {kColourSavedLineChange, 65280},
        {kColourToolsBack, 16777215}, {kColourToolsText, 0}, {kColourDialogBack, 16777215},
        {kColourDialogText, 0}, {kColourCodeCompleteBack, 16777215}, {kColourCodeCompleteText, 0},
        {kColourCodeTipBack, 14024703}, {kColourCodeTipText, 0}, {kColourCodeTipApi, 8404992},
        {kColourCodeTipSel, 128}, {kColourPropertiesParameters, 128},
    };
    for (const auto& k : cases) EXPECT_EQ(c[k.index], k.want) << "colour " << k.index;
    // 33587200 = italic green comments
    EXPECT_TRUE(c.Italic(kColourComments));
    EXPECT_FALSE(c.Bold(kColourComments));
    // 33587200 is 0x02008000: the low three bytes are the colour 0x008000, and the italic bit lies
    // in the byte above them.
    EXPECT_EQ(c.Colour(kColourComments), 0x008000);
}

TEST(EditorRecordDefaults, StoreBackAsTheDefaultTextHasThem) {
    const EditorRecords r = DefaultEditorRecords();
    struct Case { const char* section; const char* key; std::string stored; };
    // The records are formatted with their descriptors and must match the default text exactly, so
    // a default changed in only one of the two places fails here.
    const Case cases[] = {
        {"Win", "Colors", FormatNumberRecord(kColourDescriptor, &r.colours)},
        {"Edit", "Colors", FormatNumberRecord(kKeywordGroupDescriptor, &r.groups)},
        {"Edit", "CustColors", FormatNumberRecord(kCustomColoursDescriptor, &r.customColours)},
        {"Edit", "EditOpt", FormatNumberRecord(kEditorOptionsDescriptor, &r.options)},
        {"Edit", "CodeFiles", r.codeFiles},
    };
    for (const auto& c : cases) EXPECT_EQ(c.stored, DefaultSettingValue(c.section, c.key)) << c.key;
    // An empty slot stands for an empty setting and is not formatted. Slots and ThemeKey count
    // from 0, while the message counts from 1.
    for (int i = 0; i < kThemeSlots; ++i)
        EXPECT_EQ(r.themes.slots[i].Empty() ? "" : FormatThemeValue(r.themes.slots[i]),
                  DefaultSettingValue("Theme", ThemeKey(i)))
            << "theme " << i + 1;
    for (size_t i = 0; i < kKeywordListCount; ++i)
        EXPECT_EQ(r.keywords[i], DefaultSettingValue("Edit", KeywordListKey(static_cast<int>(i)))) << i;
}

TEST(EditorRecordDefaults, GroupsCarryTheirStyleBits) {
    const KeywordGroups g = DefaultKeywordGroups();
    for (int i = 0; i < static_cast<int>(kKeywordGroupCount); ++i) {
        // The flags belong to fixed positions: group 10 alone has the RC file bit, and groups 19
        // and 20 have the assembler bit.
        EXPECT_EQ(g.RcFile(i), i == 10) << i;
        EXPECT_EQ(g.InlineAsm(i), i == 19 || i == 20) << i;
        EXPECT_FALSE(g.Bold(i) || g.Italic(i)) << i;
    }
    EXPECT_EQ(g.Colour(10), 0x800000);
    // Colour leaves out the flag bits, while the index operator gives the raw value. Groups 11 and
    // 17 carry no flags, so their raw values are plain colours, 0x800080 and 0xFF0000.
    EXPECT_EQ(g[11], 8388736);
    EXPECT_EQ(g[17], 16711680);
    const CustomColours custom = DefaultCustomColours();
    EXPECT_EQ(custom.values[0], 14024703);
    for (int i = 1; i < 21; ++i) EXPECT_EQ(custom.values[i], 0) << i;
}

TEST(EditorRecordDefaults, OptionsByName) {
    const EditorOptions o = DefaultEditorOptions();
    struct Case { const char* name; int32_t got; int32_t want; };
    // The values are read through the named accessors, which ties each name to its place in the
    // record; the repair test addresses the same record by element number.
    const Case cases[] = {
        {"tab size", o.TabSize(), 3}, {"expand tabs", o.ExpandTabs(), 0},
        {"active line", o.HighlightActiveLine(), 0}, {"auto indent", o.AutoIndent(), 1},
        {"comments", o.HighlightComments(), 0}, {"line numbers", o.LineNumbers(), 1},
        {"backups", o.Backups(), 3}, {"brace matching", o.BraceMatching(), 1}, {"auto brace", o.AutoBrace(), 0},
        {"case", o.CaseConvert(), kCaseMixed}, {"block complete", o.BlockComplete(), 1},
        {"smart indent", o.SmartIndent(), 1}, {"code complete", o.CodeComplete(), 1},
        {"save on make", o.SaveOnMake(), 0}, {"autoload", o.AutoloadProject(), 0},
        {"auto size", o.CompleteListAutoSize(), 1}, {"include", o.CompleteIncludeNames(), 1},
        {"locks", o.CloseOnLocks(), 1}, {"tooltip", o.CodeTooltip(), 1}, {"smart maths", o.SmartMaths(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(EditorRecordDefaults, FontsTakeTheBuiltInWeightWhereTheTextGivesNone) {
    struct Case { EditorFontKind kind; int32_t height; int32_t charset; const char* face; };
    const Case cases[] = {
        {EditorFontKind::Code, -15, 0, "Courier New"},
        {EditorFontKind::LineNumbers, -8, 255, "Terminal"},
        {EditorFontKind::Tools, -11, 0, "Tahoma"},
    };
    for (const auto& c : cases) {
        const FontSetting f = DefaultFont(c.kind);
        EXPECT_EQ(f.height, c.height) << c.face;
        EXPECT_EQ(f.charset, c.charset) << c.face;
        EXPECT_EQ(f.Face(), c.face);
        EXPECT_EQ(f.weight, 400) << c.face;
        EXPECT_EQ(f.italic, 0) << c.face;
    }
    // Fixes the order of the stored fields: height, character set, face, weight, italic. The
    // values in the font repair test are read in this order.
    EXPECT_EQ(FormatFontValue(DefaultFont(EditorFontKind::Code)), "-15,0,Courier New,400,0");
}

TEST(EditorRecordDefaults, ThemesAndCodeFiles) {
    const ThemeTable t = DefaultThemes();
    const char* names[] = {"Default", "Black Night", "Soothe", "Breeze", "BlueFB", "Connexion", "Ember",
                           "Visual Studio"};
    for (int i = 0; i < kThemeSlots; ++i)
        EXPECT_EQ(t.slots[i].Name(), i < 8 ? names[i] : "") << "slot " << i;
    // The current theme counts from 1 and the slots from 0, so 8 is slots[7], "Visual Studio".
    EXPECT_EQ(t.current, 8);
    EXPECT_EQ(t.slots[0].groups[0], 128);
    // A theme has its own colours: 210 here, where the built-in colour record has 128 for the same
    // element.
    EXPECT_EQ(t.slots[0].colours[kColourPropertiesParameters], 210);
    EXPECT_EQ(DefaultCodeFiles(), ".bas.bi.");
}

TEST(EditorRecordRepair, OptionsOutsideTheirRangeTakeTheBuiltInValue) {
    struct Case { int element; int32_t stored; int32_t want; };
    // A value out of range takes the default and is not moved to the nearest limit: a tab size of
    // 21 becomes 3, not 20. Switches have no range, so 7 stays 7 and is not reduced to 1.
    const Case cases[] = {
        {0, 0, 3}, {0, 21, 3}, {0, -4, 3}, {0, 1, 1}, {0, 20, 20},  // tab size 1 to 20
        {6, -1, 3}, {6, 10, 3}, {6, 0, 0}, {6, 9, 9},                 // backups 0 to 9
        {9, 4, 1}, {9, -1, 1}, {9, 0, 0}, {9, 3, 3},                  // case mode 0 to 3
        {1, 7, 7}, {14, -1, -1},                                      // switches: nonzero is on, kept
    };
    for (const auto& c : cases) {
        // Each case starts from a new default record, so only the element under test is broken.
        EditorOptions o = DefaultEditorOptions();
        o.values[c.element] = c.stored;
        RepairEditorOptions(o);
        EXPECT_EQ(o.values[c.element], c.want) << "element " << c.element << " stored " << c.stored;
    }
}

TEST(EditorRecordRepair, BrokenFontFieldsTakeTheBuiltInValue) {
    struct Case { const char* value; int32_t height; int32_t charset; const char* face; int32_t weight; };
    // In "99999,300,Arial,5000,0" the height, the character set and the weight are all out of
    // range, so only the face survives. A positive height such as 12 is valid. The long face is
    // cut to 31 characters, which leaves room for the closing zero in a 32-character field.
    const Case cases[] = {
        {"-13,0,Consolas,700,1", -13, 0, "Consolas", 700},
        {"-13", -13, 0, "Courier New", 400},           // the face is emptied by the short value, then repaired
        {"abc,xyz,,,", -15, 0, "Courier New", 0},       // heights of 0 are broken; weight 0 is "don't care"
        {"99999,300,Arial,5000,0", -15, 0, "Arial", 400},
        {"12,-1,Arial,-5,0", 12, 0, "Arial", 400},
        {"-15,0,A face name far longer than thirty-one characters,400,0", -15, 0,
         "A face name far longer than thi", 400},
    };
    for (const auto& c : cases) {
        FontSetting f = DefaultFont(EditorFontKind::Code);
        // Parsing succeeds even for nonsense and leaves unusable fields behind, so RepairFont has
        // to run after it. The font starts as the default because "-13" gives no weight and the
        // 400 has to come from there.
        ASSERT_TRUE(ParseFontValue(c.value, f)) << c.value;
        RepairFont(f, EditorFontKind::Code);
        EXPECT_EQ(f.height, c.height) << c.value;
        EXPECT_EQ(f.charset, c.charset) << c.value;
        EXPECT_EQ(f.Face(), c.face) << c.value;
        EXPECT_EQ(f.weight, c.weight) << c.value;
    }
}

TEST(EditorRecordRepair, ShortOrBrokenColourValuesKeepTheDefaultsTheyDoNotReach) {
    ColourRecord c = DefaultColourRecord();
    // The value reaches only the first two elements, so the loop below expects the defaults from
    // element 2 on.
    ASSERT_TRUE(ParseNumberRecord(kColourDescriptor, "255,garbage", &c));
    EXPECT_EQ(c[kColourBack], 255);
    EXPECT_EQ(c[kColourText], 0);  // not a number: 0, as the settings reader defines
    ColourRecord rest = DefaultColourRecord();
    for (size_t i = 2; i < kColourCount; ++i) EXPECT_EQ(c.values[i], rest.values[i]) << i;
    // An empty value is reported as not parsed, unlike a short one, so the caller can tell that
    // nothing was stored.
    EXPECT_FALSE(ParseNumberRecord(kColourDescriptor, "", &c));
}

TEST(EditorRecordRepair, CurrentThemeOutsideTheSlotsReadsAsTheFirst) {
    struct Case { int64_t stored; int32_t want; };
    // The stored value has 64 bits and must be checked before it is narrowed: 1 << 40 cut to 32
    // bits would be 0, which is accepted as it is, but the expected result is 1.
    const Case cases[] = {{0, 0}, {1, 1}, {15, 15}, {16, 1}, {-1, 1}, {int64_t{1} << 40, 1}};
    for (const auto& c : cases) EXPECT_EQ(RepairCurrentTheme(c.stored), c.want) << c.stored;
}

TEST(EditorRecords, StyleBitsChangeOnlyTheirBit) {
    ColourRecord c = DefaultColourRecord();
    c.SetBold(kColourStrings, true);
    EXPECT_EQ(c[kColourStrings], kStyleBold);
    // Only the low three bytes are taken, so the 0x12 on top cannot disturb the style bits, and
    // the bold bit set before stays.
    c.SetColour(kColourStrings, 0x12345678);
    EXPECT_EQ(c[kColourStrings], kStyleBold | 0x345678);
    c.SetItalic(kColourStrings, true);
    c.SetBold(kColourStrings, false);
    EXPECT_EQ(c[kColourStrings], kStyleItalic | 0x345678);

    KeywordGroups g = DefaultKeywordGroups();
    g.SetInlineAsm(0, true);
    g.SetRcFile(0, true);
    // 8388608 is 0x800000, the default colour of group 0. Both flags are added to it, and clearing
    // one below must leave the other set.
    EXPECT_EQ(g[0], 8388608 | kKeywordInlineAsm | kKeywordRcFile);
    g.SetRcFile(0, false);
    EXPECT_TRUE(g.InlineAsm(0));
    EXPECT_FALSE(g.RcFile(0));

    for (int i = 0; i < static_cast<int>(kColourCount); ++i)
        EXPECT_EQ(AllowsStyle(i), i == 4 || i == 5 || i == 6 || i == 13) << i;
}

TEST(EditorRecords, NamesOfListsAndGroups) {
    int listed = 0;
    for (const ListedColour& c : kListedColours) {
        // Elements 14 to 17 have no entry in the list, so a position in the list is not the
        // element number; the index field has to be used to reach the colour.
        EXPECT_TRUE(c.index <= 13 || c.index >= 18) << c.name;
        ++listed;
    }
    EXPECT_EQ(listed, 27);
    EXPECT_STREQ(kListedColours[13].name, "Numbers & hex");
    struct Case { int group; const char* want; };
    // Groups without a name of their own are called C and their number, as for 0, 11, 19 and 20. A
    // number outside 0 to 20 gives an empty name.
    const Case cases[] = {{0, "C0"}, {11, "C11"}, {12, "Data types"}, {13, "Api struct"}, {14, "Api const"},
                          {15, "Api calls"}, {16, "Custom1"}, {18, "Custom3"}, {19, "C19"}, {20, "C20"},
                          {21, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(KeywordGroupName(c.group), c.want) << c.group;
}

}  // namespace
}  // namespace corvane
