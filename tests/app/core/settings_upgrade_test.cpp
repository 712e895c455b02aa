// The choice of upgrade steps by stored version, and the colour record moves of steps A and B.
#include "app/core/settings_upgrade.h"

#include <gtest/gtest.h>

#include <numeric>

namespace corvane {
namespace {

// The rows sit on both sides of each boundary. Up to 1060 the file is replaced and from 1077 it is
// kept. Step A ends after 1064, B after 1066, format after 1067, quickrun after 1069 and block
// after 1070. The last two steps do not add up over versions: api belongs to 1075 alone and
// additions to 1076 alone, so 1061 gets neither.
TEST(SettingsUpgrade, EachVersionGetsOnlyItsOwnRow) {
    using A = SettingsFileAction;
    struct Case { int64_t version; A action; const char* steps; };  // steps: A B block format quickrun api add
    const Case cases[] = {
        {0, A::Replace, "-------"},    {-5, A::Replace, "-------"},   {1060, A::Replace, "-------"},
        {1061, A::Upgrade, "ABbfq--"}, {1064, A::Upgrade, "ABbfq--"}, {1065, A::Upgrade, "-Bbfq--"},
        {1066, A::Upgrade, "-Bbfq--"}, {1067, A::Upgrade, "--bfq--"}, {1068, A::Upgrade, "--b-q--"},
        {1069, A::Upgrade, "--b-q--"}, {1070, A::Upgrade, "--b----"}, {1071, A::Upgrade, "-------"},
        {1074, A::Upgrade, "-------"}, {1075, A::Upgrade, "-----a-"}, {1076, A::Upgrade, "------n"},
        {1077, A::Keep, "-------"},    {1078, A::Keep, "-------"},    {99999, A::Keep, "-------"},
    };
    for (const auto& c : cases) {
        const SettingsUpgradePlan p = PlanSettingsUpgrade(c.version);
        // Builds one letter or dash per flag, in the column order of the table, so a failure shows
        // the whole plan at once.
        std::string steps;
        steps += p.coloursStepA ? 'A' : '-';
        steps += p.coloursStepB ? 'B' : '-';
        steps += p.replaceBlock ? 'b' : '-';
        steps += p.replaceAutoFormat ? 'f' : '-';
        steps += p.setQuickRun ? 'q' : '-';
        steps += p.apiLists ? 'a' : '-';
        steps += p.additions ? 'n' : '-';
        EXPECT_EQ(p.action, c.action) << c.version;
        EXPECT_EQ(steps, c.steps) << c.version;
    }
}

TEST(SettingsUpgrade, StepAMakesRoomForTheSecondColours) {
    std::array<int32_t, 33> in;
    // Each value is 100 plus its index, so an expected number names the place it came from: 114 at
    // index 20 means the colour moved from 14 to 20.
    std::iota(in.begin(), in.end(), 100);
    const std::array<int32_t, 33> want = {
        100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,  // editor colours stay
        100, 100, 100, 100,                                                    // second colours: the back
        118, 119,                                                              // kept
        114, 115, 116, 117,                                                    // from 14..17
        120, 121, 122, 123, 124, 125, 126,                                     // from 20..26
        131, 132,                                                              // spare, untouched
    };
    EXPECT_EQ(ColoursStepA(in), want);
}

// Two fixed values go in at 18 and 19 and the rest moves up by two, so old index 18 lands at 20
// and old 28 at 30. The array grows from 29 to 31 and no colour is lost.
TEST(SettingsUpgrade, StepBInsertsTheLineChangeMarks) {
    std::array<int32_t, 29> in;
    std::iota(in.begin(), in.end(), 100);
    const std::array<int32_t, 31> want = {
        100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
        65535, 65280,
        118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128,
    };
    EXPECT_EQ(ColoursStepB(in), want);
}

TEST(SettingsUpgrade, ThemeStepsMoveTheColourPartAfterTheKeywordGroups) {
    std::array<int32_t, 50> in;
    std::iota(in.begin(), in.end(), 1000);

    std::array<int32_t, 50> wantA;
    std::iota(wantA.begin(), wantA.end(), 1000);     // 0..34: groups and colours 0..13 stay
    // Places 35..38 are colours 14..17 counted from 21, the ones step A fills with the back
    // colour. Places 39 and 40 are left out of the assignments because they keep their values.
    for (int i = 35; i <= 38; ++i) wantA[i] = 1021;  // number 21 is the theme's back colour
    wantA[41] = 1035, wantA[42] = 1036, wantA[43] = 1037, wantA[44] = 1038;
    // The record step moves seven colours here, but a theme ends at 49, so only the first five
    // have a place.
    wantA[45] = 1041, wantA[46] = 1042, wantA[47] = 1043, wantA[48] = 1044, wantA[49] = 1045;
    EXPECT_EQ(ThemeColoursStepA(in), wantA);

    std::array<int32_t, 52> wantB{};
    // The first 39 places are the 21 group values and colours 0..17, which stay. The two new
    // values follow at 39 and 40, which is 21 + 18 and 21 + 19.
    std::iota(wantB.begin(), wantB.begin() + 39, 1000);
    wantB[39] = 65535;
    wantB[40] = 65280;
    std::iota(wantB.begin() + 41, wantB.end(), 1039);  // 41..51 from 39..49
    EXPECT_EQ(ThemeColoursStepB(in), wantB);
    // The last old value, from place 49, must arrive at 51: the theme grows by two and nothing
    // falls off its end.
    EXPECT_EQ(wantB[51], 1049);
}

TEST(SettingsUpgrade, ThemeStepsMatchTheRecordStepsShiftedBy21) {
    // The theme's colour part must move exactly as [Win] Colors does, wherever the two overlap.
    std::array<int32_t, 50> theme;
    std::iota(theme.begin(), theme.end(), 7);
    // A theme has 50 - 21 = 29 colours but the record has 33, so the last four stay zero. They
    // cannot affect the comparison: results 0..28 draw on source places no higher than 24.
    std::array<int32_t, 33> colours{};
    for (size_t i = 0; i < 29; ++i) colours[i] = theme[kThemeColourBase + i];
    const auto a = ColoursStepA(colours);
    const auto ta = ThemeColoursStepA(theme);
    for (size_t i = 0; i < 29; ++i) EXPECT_EQ(ta[kThemeColourBase + i], a[i]) << i;

    // Step B takes exactly 29 colours, so no padding is needed, and all 31 results can be
    // compared: 21 + 31 is the full 52 of the new theme.
    std::array<int32_t, 29> colours29{};
    for (size_t i = 0; i < 29; ++i) colours29[i] = theme[kThemeColourBase + i];
    const auto b = ColoursStepB(colours29);
    const auto tb = ThemeColoursStepB(theme);
    for (size_t i = 0; i < 31; ++i) EXPECT_EQ(tb[kThemeColourBase + i], b[i]) << i;
}

}  // namespace
}  // namespace corvane
