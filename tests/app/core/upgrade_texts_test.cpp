// The texts the upgrade writes into older settings files, checked against the default text they follow.
#include "app/core/upgrade_texts.h"

#include "app/core/default_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Blanks in a row give no empty words. "A  B " runs so: end 1 gives "A", at i = 2 the next blank
// is at 2 and nothing is added, at i = 3 end 4 gives "B", and i = 5 is the size and ends the loop.
std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < list.size()) {
        // find returns npos when no blank follows. Without the cut to the size, end + 1 would wrap
        // to 0 and the loop would start over.
        const size_t end = std::min(list.find(' ', i), list.size());
        if (end > i) words.emplace_back(list.substr(i, end - i));
        i = end + 1;
    }
    return words;
}

// The words between the quotes of a list as the file holds it; fails the test when the form is wrong.
std::string Inner(std::string_view quoted) {
    EXPECT_GE(quoted.size(), 3u);
    EXPECT_EQ(quoted.front(), '"');
    EXPECT_EQ(quoted.back(), '"');
    EXPECT_EQ(quoted[quoted.size() - 2], ' ') << "no trailing blank";
    // Only the quotes come off. The trailing blank stays, so an exact comparison has to include
    // it, while Words drops it.
    return std::string(quoted.substr(1, quoted.size() - 2));
}

TEST(UpgradeTexts, AppendAddsACommaOnlyAfterAValue) {
    struct Case { const char* current; const char* addition; const char* want; };
    const Case cases[] = {
        {"", "$C\\inc", "$C\\inc"},
        {"C:\\Inc", "$C\\inc", "C:\\Inc,$C\\inc"},
        {"a,b", "c", "a,b,c"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppendSettingsListValue(c.current, c.addition), c.want) << c.current;
}

TEST(UpgradeTexts, KeywordListsDifferFromTheDefaultsOnlyAsIntended) {
    auto defaults = [](const char* key) { return Words(DefaultSettingValue("Edit", key)); };

    auto c5 = defaults("C5");
    // Vectors compare element by element, so the upgrade's list must keep the default's order as
    // well, with this one word left out.
    c5.erase(std::find(c5.begin(), c5.end(), "ThreadCall"));
    EXPECT_EQ(Words(Inner(UpgradeKeywordsC5())), c5);

    auto c8 = defaults("C8");
    // The comparison heeds case, so the two words that differ only in capitals have to be
    // respelled before the lists can match.
    c8.erase(std::find(c8.begin(), c8.end(), "Custom"));
    *std::find(c8.begin(), c8.end(), "MkLongInt") = "MkLongint";
    *std::find(c8.begin(), c8.end(), "Overload") = "OverLoad";
    EXPECT_EQ(Words(Inner(UpgradeKeywordsC8())), c8);

    EXPECT_EQ(Inner(UpgradeKeywordsC12()),
              "Any Byte Double Integer Long LongInt Object Ptr Short Single String UByte UInteger ULong ULongInt "
              "UShort WString ZString ");
    // The literal above fixes the order of this list. The default may order its words otherwise,
    // so both sides are sorted and only the words themselves must agree.
    auto c12 = defaults("C12");
    std::sort(c12.begin(), c12.end());
    auto upgraded = Words(Inner(UpgradeKeywordsC12()));
    std::sort(upgraded.begin(), upgraded.end());
    EXPECT_EQ(upgraded, c12);
}

TEST(UpgradeTexts, AdditionsBringTheKeysToTheirDefaults) {
    // An older file whose key lacked the addition ends as the default text has it.
    for (const auto& e : UpgradeApiListAppends()) {
        const std::string def = DefaultSettingValue(e.section, e.key);
        ASSERT_GE(def.size(), e.value.size()) << e.key;
        EXPECT_EQ(def.substr(def.size() - e.value.size()), e.value) << e.key;
        // The comma shows that the addition is a whole entry and not the tail of a longer one.
        // With "a,b,c" and "c" the sizes are 5 and 1, so the character looked at is number 3, the
        // second comma.
        if (def.size() > e.value.size()) {
            EXPECT_EQ(def[def.size() - e.value.size() - 1], ',') << e.key;
        }
    }
    EXPECT_EQ(UpgradeApiListAppends().size(), 5u);

    // The 1076 keys are single entries in the defaults, so an empty key receives exactly the default.
    ASSERT_EQ(UpgradeAdditionAppends().size(), 10u);
    for (const auto& e : UpgradeAdditionAppends())
        EXPECT_EQ(AppendSettingsListValue("", e.value), DefaultSettingValue(e.section, e.key))
            << "[" << e.section << "] " << e.key;
    EXPECT_EQ(UpgradeAdditionAppends()[2].key, "30");
    EXPECT_EQ(UpgradeAdditionAppends()[9].key, "37");

    const auto writes = UpgradeAdditionWrites();
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].value, DefaultSettingValue("Block", "10"));
    EXPECT_EQ(writes[1].value, UpgradeKeywordsC5());
    EXPECT_EQ(writes[2].value, UpgradeKeywordsC8());
    EXPECT_EQ(writes[3].value, UpgradeKeywordsC12());
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(writes[i].section, "Edit");
    EXPECT_EQ(writes[1].key, "C5");
    EXPECT_EQ(writes[2].key, "C8");
    EXPECT_EQ(writes[3].key, "C12");

    EXPECT_EQ(kUpgradeQuickRun, "fbc -s console");
    EXPECT_EQ(kUpgradeApiTool, "Api File Creator,$A\\Tools\\Orlimax.exe \"$A\"");
}

}  // namespace
}  // namespace corvane
