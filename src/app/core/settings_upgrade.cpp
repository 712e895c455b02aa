// Which changes an older settings file needs, and the moves of its colour records between layouts.
#include "app/core/settings_upgrade.h"

#include <cstddef>

namespace corvane {
namespace {

// The record layouts are the same for [Win] Colors and for the colour part of a theme; only where the
// colour record starts differs. The working copy must reach base + 30.
template <size_t N>
void MoveColoursA(std::array<int32_t, N>& w, size_t base) {
    static_assert(N >= 31);
    // Downwards, because the source 20..26 and the target 24..30 overlap.
    for (size_t i = 26; i >= 20; --i) w[base + i + 4] = w[base + i];
    for (size_t i = 14; i <= 17; ++i) w[base + i + 6] = w[base + i];
    for (size_t i = 14; i <= 17; ++i) w[base + i] = w[base];
}

template <size_t N>
void MoveColoursB(std::array<int32_t, N>& w, size_t base) {
    static_assert(N >= 31);
    for (size_t i = 28; i >= 18; --i) w[base + i + 2] = w[base + i];
    w[base + 18] = 65535;
    w[base + 19] = 65280;
}

template <size_t To, size_t From>
std::array<int32_t, To> Resized(const std::array<int32_t, From>& from) {
    std::array<int32_t, To> to{};
    for (size_t i = 0; i < To && i < From; ++i) to[i] = from[i];
    return to;
}

}  // namespace

SettingsUpgradePlan PlanSettingsUpgrade(int64_t v) {
    SettingsUpgradePlan p;
    if (v < kOldestUpgradableVersion) {
        p.action = SettingsFileAction::Replace;
        return p;
    }
    if (v >= kSettingsVersion) return p;
    p.action = SettingsFileAction::Upgrade;
    p.coloursStepA = v <= 1064;
    p.coloursStepB = v <= 1066;
    p.replaceBlock = v <= 1070;
    p.replaceAutoFormat = v <= 1067;
    p.setQuickRun = v <= 1069;
    p.apiLists = v == 1075;
    p.additions = v == 1076;
    return p;
}

std::array<int32_t, 33> ColoursStepA(const std::array<int32_t, 33>& record) {
    std::array<int32_t, 33> w = record;
    MoveColoursA(w, 0);
    return w;
}

std::array<int32_t, 31> ColoursStepB(const std::array<int32_t, 29>& record) {
    auto w = Resized<31>(record);
    MoveColoursB(w, 0);
    return w;
}

std::array<int32_t, 50> ThemeColoursStepA(const std::array<int32_t, 50>& numbers) {
    auto w = Resized<52>(numbers);
    MoveColoursA(w, kThemeColourBase);
    return Resized<50>(w);
}

std::array<int32_t, 52> ThemeColoursStepB(const std::array<int32_t, 50>& numbers) {
    auto w = Resized<52>(numbers);
    MoveColoursB(w, kThemeColourBase);
    return w;
}

}  // namespace corvane
