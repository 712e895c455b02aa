// The texts the upgrade of an older settings file writes into it, as data the start-up code walks.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvane {

// One key the upgrade touches: either the value to append to the key's list or the value to write.
struct SettingsEdit {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// Appending to a comma-separated list: the current value, a comma and the addition; the addition alone
// when the key has no value yet.
std::string AppendSettingsListValue(std::string_view current, std::string_view addition);

// [Make] QuickRun for files written before version 1070.
inline constexpr std::string_view kUpgradeQuickRun = "fbc -s console";

// Version 1075: entries appended to the [Api] lists (keys without additions are not listed) ...
std::span<const SettingsEdit> UpgradeApiListAppends();
// ... and the tool that goes into the first empty [Tools] number, counting from 1.
inline constexpr std::string_view kUpgradeApiTool = "Api File Creator,$A\\Tools\\Orlimax.exe \"$A\"";

// Version 1076: the list appends ([Include] Path, [Block] 20, [AutoFormat] 30 to 37), in order ...
std::span<const SettingsEdit> UpgradeAdditionAppends();
// ... and the keys written outright: [Block] 10 and the keyword groups [Edit] C5, C8 and C12.
std::span<const SettingsEdit> UpgradeAdditionWrites();

// The keyword lists of the 1076 upgrade in the form the file holds them (in double quotes, so that the
// trailing blank is kept): C5 and C8 as in the default text but for a few words, C12 reordered.
std::string_view UpgradeKeywordsC5();
std::string_view UpgradeKeywordsC8();
std::string_view UpgradeKeywordsC12();

}  // namespace corvane
