// Themes: made from and applied to the records, stored as one key each.
#include "options/core/themes.h"

#include <gtest/gtest.h>

#include "app/core/default_settings.h"
#include "options/core/editor_colours.h"

namespace corvane {
namespace {

TEST(Themes, MakeThenApplyGivesTheRecordsBack) {
    KeywordGroups groups = DefaultKeywordGroups();
    ColourRecord colours = DefaultColourRecord();
    groups.SetBold(3, true);
    colours.SetColour(kColourCodeTipSel, 0x123456);
    const Theme theme = MakeTheme("Mine", groups, colours);

    // The targets start zeroed, so a field that the theme failed to carry would show up as a
    // difference in the comparisons below.
    KeywordGroups g2{};
    ColourRecord c2{};
    ApplyTheme(theme, g2, c2);
    EXPECT_EQ(g2, groups);
    EXPECT_EQ(c2, colours);
    EXPECT_EQ(MakeTheme("Mine", g2, c2), theme);
}

TEST(Themes, VisualStudioIsTheDefaultLookButForTheLastTwoColours) {
    const ThemeTable table = DefaultThemes();
    KeywordGroups groups{};
    ColourRecord colours{};
    // Slot 7 is the theme stored under key "8", as keys count from one.
    ApplyTheme(table.slots[7], groups, colours);
    EXPECT_EQ(groups, DefaultKeywordGroups());
    ColourRecord want = DefaultColourRecord();
    want[kColourCodeTipSel] = 16711680;
    want[kColourPropertiesParameters] = 210;
    EXPECT_EQ(colours, want);
}

TEST(Themes, KeyValueRoundTripsAndCutsLongNames) {
    for (const Theme& theme : DefaultThemes().slots) {
        if (theme.Empty()) continue;
        Theme back{};
        ASSERT_TRUE(ParseThemeValue(FormatThemeValue(theme), back)) << theme.Name();
        EXPECT_EQ(back, theme) << theme.Name();
    }

    // The numbers are borrowed from the first theme: cutting the length of "Default" off its
    // formatted value leaves everything from the first comma on, and the long name goes in front.
    // This holds only while slot 0 bears that name. The cut at 31 characters ends the name in
    // "thirt", and the groups must still be read whole after it.
    Theme t = DefaultThemes().slots[0];
    const std::string value = "A theme name of more than thirty-one characters" +
                              FormatThemeValue(t).substr(std::string("Default").size());
    ASSERT_TRUE(ParseThemeValue(value, t));
    EXPECT_EQ(t.Name(), "A theme name of more than thirt");
    EXPECT_EQ(t.Name().size(), kThemeNameMax);
    EXPECT_EQ(t.groups, DefaultThemes().slots[0].groups);

    // An empty value is refused, and the theme passed in must stay as it was.
    Theme untouched = DefaultThemes().slots[1];
    EXPECT_FALSE(ParseThemeValue("", untouched));
    EXPECT_EQ(untouched, DefaultThemes().slots[1]);
}

// The marks 7 and 8 are set first because the reopening descriptor stops short of these two
// fields. Reading must replace the name and the other checked colour with those of the second
// theme and leave both marks alone.
TEST(Themes, ReadingAgainWithFiftyNumbersKeepsTheLastTwoColours) {
    Theme t = DefaultThemes().slots[0];
    t.colours[kColourCodeTipSel] = 7;
    t.colours[kColourPropertiesParameters] = 8;
    ASSERT_TRUE(ParseThemeValue(DefaultSettingValue("Theme", "2"), t, kThemeReopenDescriptor));
    EXPECT_EQ(t.Name(), "Black Night");
    EXPECT_EQ(t.colours[kColourCodeTipSel], 7);
    EXPECT_EQ(t.colours[kColourPropertiesParameters], 8);
    EXPECT_EQ(t.colours[kColourCodeTipApi], DefaultThemes().slots[1].colours[kColourCodeTipApi]);
}

TEST(Themes, ListedSlotsSkipEmptyOnesAndAnEmptyTableGetsDefault) {
    ThemeTable table{};
    const KeywordGroups groups = DefaultKeywordGroups();
    const ColourRecord colours = DefaultColourRecord();
    EXPECT_TRUE(ListedThemeSlots(table).empty());
    // The result tells whether a theme had to be added. The first call fills slot 0 from the given
    // records and the second finds it taken, so it returns false.
    EXPECT_TRUE(EnsureOneTheme(table, groups, colours));
    EXPECT_EQ(table.slots[0], MakeTheme("Default", groups, colours));
    EXPECT_FALSE(EnsureOneTheme(table, groups, colours));

    table.slots[4] = MakeTheme("Fifth", groups, colours);
    table.slots[14] = MakeTheme("Last", groups, colours);
    EXPECT_EQ(ListedThemeSlots(table), (std::vector<int>{0, 4, 14}));
    EXPECT_EQ(ThemeKey(0), "1");
    EXPECT_EQ(ThemeKey(14), "15");
}

}  // namespace
}  // namespace corvane
