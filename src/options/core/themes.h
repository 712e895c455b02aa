// Colour themes [Theme] 1 to 15 and [Theme] Current: a name, the keyword group values and the colours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "options/core/editor_colours.h"

namespace corvane {

inline constexpr int kThemeSlots = 15;
inline constexpr size_t kThemeNameMax = 31;
// The name, then 21 keyword group values and the 31 colours.
inline constexpr char kThemeDescriptor[] = "04444444444444444444444444444444444444444444444444444";
// The options dialog reads the themes again when it opens, but only names and the first 50 numbers: the
// last two colours keep the values read at start-up.
inline constexpr char kThemeReopenDescriptor[] = "044444444444444444444444444444444444444444444444444";
static_assert(sizeof(kThemeDescriptor) - 1 == 53);
static_assert(sizeof(kThemeReopenDescriptor) - 1 == 51);

// The key's layout. In the 32-bit program `name` holds the address of a buffer of at least 256 bytes.
#pragma pack(push, 1)
struct ThemeRecord {
    uint32_t name;  // text reference
    KeywordGroups groups;
    ColourRecord colours;
};
#pragma pack(pop)
static_assert(sizeof(ThemeRecord) == 212);
static_assert(offsetof(ThemeRecord, groups) == 4);
static_assert(offsetof(ThemeRecord, colours) == 88);

// A theme as the program keeps it. A slot whose name is empty holds no theme.
struct Theme {
    char name[kThemeNameMax + 1];
    KeywordGroups groups;
    ColourRecord colours;

    std::string_view Name() const { return name; }
    void SetName(std::string_view text);  // cut to 31 characters
    bool Empty() const { return name[0] == '\0'; }
};
static_assert(sizeof(Theme) == 240);
bool operator==(const Theme& a, const Theme& b);

struct ThemeTable {
    std::array<Theme, kThemeSlots> slots;  // slot 0 is [Theme] 1
    int32_t current;                       // [Theme] Current: the dialog's theme list index, 1 = the first theme
};

// The key of a slot: "1" ... "15".
std::string ThemeKey(int slot);

// A theme from the current records, and the records from a theme. The colour record is taken whole: the
// 27 listed colours and the four second colours.
Theme MakeTheme(std::string_view name, const KeywordGroups& groups, const ColourRecord& colours);
void ApplyTheme(const Theme& theme, KeywordGroups& groups, ColourRecord& colours);

// The stored form with its name behind the given reference, and back (the name cut to 31 characters).
ThemeRecord StoredTheme(const Theme& theme, uint32_t nameRef);
Theme ThemeFromStored(const ThemeRecord& record, std::string_view name);

// The key's value, and a theme from one as LoadSettingsArray fills it under the given descriptor.
// False and nothing changed for an empty value.
std::string FormatThemeValue(const Theme& theme);
bool ParseThemeValue(std::string_view value, Theme& theme, std::string_view descriptor = kThemeDescriptor);

// The slots of the stored themes in slot order: the options dialog lists them after "New Theme".
std::vector<int> ListedThemeSlots(const ThemeTable& table);

// With no theme stored at all, slot 1 gets a theme "Default" made from the current records. Answers
// whether it made one.
bool EnsureOneTheme(ThemeTable& table, const KeywordGroups& groups, const ColourRecord& colours);

// [Theme] Current outside 0 to 15 reads as 1.
int32_t RepairCurrentTheme(int64_t current);

// The built-in themes of the default settings text (the others empty) with its Current.
ThemeTable DefaultThemes();
inline constexpr int32_t kDefaultCurrentTheme = 1;  // when the key is missing

}  // namespace corvane
