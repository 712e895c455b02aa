// Which changes an older settings file needs, and the moves of its colour records between layouts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvane {

// The settings version this program writes as [Win] Version, and the oldest one it can still upgrade.
inline constexpr int64_t kSettingsVersion = 1077;
inline constexpr int64_t kOldestUpgradableVersion = 1061;

enum class SettingsFileAction {
    Replace,   // too old: move it to the backup file and write the defaults
    Upgrade,   // back it up, apply the steps below, write the current version
    Keep,      // current or newer: leave it alone
};

// Each stored version gets only the steps of its own row; the steps are not cumulative.
struct SettingsUpgradePlan {
    SettingsFileAction action = SettingsFileAction::Keep;
    bool coloursStepA = false;      // ColoursStepA on [Win] Colors and the themes
    bool coloursStepB = false;      // ColoursStepB on [Win] Colors and the themes
    bool replaceBlock = false;      // [Block] from DefaultSectionBlock("Block")
    bool replaceAutoFormat = false; // [AutoFormat] from DefaultSectionBlock("AutoFormat")
    bool setQuickRun = false;       // [Make] QuickRun = kUpgradeQuickRun
    bool apiLists = false;          // UpgradeApiListAppends and kUpgradeApiTool
    bool additions = false;         // UpgradeAdditionAppends and UpgradeAdditionWrites
};

// The plan for a stored [Win] Version (0 when the key is missing).
SettingsUpgradePlan PlanSettingsUpgrade(int64_t storedVersion);

// Colour record [Win] Colors, step A: read as 33 numbers, written back as 33. Elements 20..26 move to
// 24..30, 14..17 to 20..23, 14..17 take the value of element 0; the others stay.
std::array<int32_t, 33> ColoursStepA(const std::array<int32_t, 33>& record);

// Step B: read as 29 numbers, written back as 31. Elements 18..28 move to 20..30; 18 becomes 65535 and
// 19 65280 (the line-changed and saved-change marks).
std::array<int32_t, 31> ColoursStepB(const std::array<int32_t, 29>& record);

// A theme record is its name and then numbers: 21 keyword group values and the colour record from number
// 21 on. These take and give the numbers after the name.
inline constexpr size_t kThemeColourBase = 21;

// Step A on a theme: read and written back with 50 numbers, so what the move carries past number 49
// does not survive.
std::array<int32_t, 50> ThemeColoursStepA(const std::array<int32_t, 50>& numbers);

// Step B on a theme: read with 50 numbers, written back with 52.
std::array<int32_t, 52> ThemeColoursStepB(const std::array<int32_t, 50>& numbers);

}  // namespace corvane
