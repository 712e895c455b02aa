// Themes: stored form, apply and make, and the built-in set.
#include "options/core/themes.h"

#include <cstring>

#include "app/core/default_settings.h"
#include "app/core/settings_record.h"
#include "options/core/record_value.h"

namespace corvane {

// Converts themes between the in-memory Theme, which holds its name inline, the packed
// ThemeRecord, which holds a text reference instead, and the settings text. Formatting goes
// through StoredTheme to the descriptor walk; parsing comes back through ThemeFromStored and
// MakeTheme, so a parsed name is cut here as well. Zeroing the whole array before the copy leaves
// a terminator even after a name of full length.
void Theme::SetName(std::string_view text) {
    const size_t n = text.size() < kThemeNameMax ? text.size() : kThemeNameMax;
    std::memset(name, 0, sizeof name);
    std::memcpy(name, text.data(), n);
}

bool operator==(const Theme& a, const Theme& b) {
    return a.Name() == b.Name() && a.groups == b.groups && a.colours == b.colours;
}

std::string ThemeKey(int slot) { return std::to_string(slot + 1); }

Theme MakeTheme(std::string_view name, const KeywordGroups& groups, const ColourRecord& colours) {
    Theme theme{};
    theme.SetName(name);
    theme.groups = groups;
    theme.colours = colours;
    return theme;
}

void ApplyTheme(const Theme& theme, KeywordGroups& groups, ColourRecord& colours) {
    groups = theme.groups;
    colours = theme.colours;
}

ThemeRecord StoredTheme(const Theme& theme, uint32_t nameRef) {
    return ThemeRecord{nameRef, theme.groups, theme.colours};
}

Theme ThemeFromStored(const ThemeRecord& record, std::string_view name) {
    return MakeTheme(name, record.groups, record.colours);
}

std::string FormatThemeValue(const Theme& theme) {
    SingleTextField texts;
    texts.text = std::string(theme.Name());
    const ThemeRecord record = StoredTheme(theme, SingleTextField::kRef);
    return FormatSettingsRecord(kThemeDescriptor, reinterpret_cast<const uint8_t*>(&record), texts);
}

bool ParseThemeValue(std::string_view value, Theme& theme, std::string_view descriptor) {
    if (value.empty()) return false;
    SingleTextField texts;
    // Starting from the theme's present values keeps the numbers that the value or a shorter
    // descriptor does not reach. The name is not kept that way: it comes from texts, which starts
    // empty.
    ThemeRecord record = StoredTheme(theme, SingleTextField::kRef);
    ParseSettingsRecord(descriptor, value, reinterpret_cast<uint8_t*>(&record), texts);
    theme = ThemeFromStored(record, texts.text);
    return true;
}

std::vector<int> ListedThemeSlots(const ThemeTable& table) {
    std::vector<int> slots;
    for (int i = 0; i < kThemeSlots; ++i)
        if (!table.slots[i].Empty()) slots.push_back(i);
    return slots;
}

bool EnsureOneTheme(ThemeTable& table, const KeywordGroups& groups, const ColourRecord& colours) {
    // A named theme in any slot counts, so slot 0 is filled only when it is empty itself.
    if (!ListedThemeSlots(table).empty()) return false;
    table.slots[0] = MakeTheme("Default", groups, colours);
    return true;
}

int32_t RepairCurrentTheme(int64_t current) {
    // The test runs on 64 bits before narrowing, so 4294967298 becomes 1 and does not wrap to 2.
    // Slots count from 1 here, so 15 is kept and 16 is not; 0 is kept too.
    return current < 0 || current > kThemeSlots ? kDefaultCurrentTheme : static_cast<int32_t>(current);
}

ThemeTable DefaultThemes() {
    ThemeTable table{};
    // An empty value leaves its slot zeroed, which is what Empty() tests for, so the result needs
    // no check.
    for (int i = 0; i < kThemeSlots; ++i) ParseThemeValue(DefaultSettingValue("Theme", ThemeKey(i)), table.slots[i]);
    const std::string current = DefaultSettingValue("Theme", "Current");
    table.current = current.empty() ? kDefaultCurrentTheme
                                    : RepairCurrentTheme(ReadSettingsNumber(current));
    return table;
}

}  // namespace corvane
