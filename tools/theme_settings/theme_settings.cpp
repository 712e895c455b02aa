// Writes the first-run settings file with one of its built-in themes in force, for screenshots of the
// editors in that theme: the theme's colours become [Win] Colors and its keyword groups [Edit] Colors,
// and [Theme] Current names it.
// Usage: theme_settings.exe THEME OUT.INI (THEME 1 to 15, the slot of the default text's [Theme]; 0
// writes the text as it stands, which a program started with it takes as found, without the first
// run's Path Options dialog).
// Exit 0 when written, 1 for a bad argument or an empty slot, 2 when the file could not be written.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/core/default_settings.h"
#include "options/core/record_value.h"
#include "options/core/themes.h"

namespace {

using namespace corvane;

// Replaces the value of `key` in `section` of the settings text; false when either is missing.
bool ReplaceValue(std::string& text, std::string_view section, std::string_view key, const std::string& value) {
    const std::string header = "[" + std::string(section) + "]\r\n";
    const size_t start = text.find(header);
    if (start == std::string::npos) return false;
    const size_t end = text.find("\r\n[", start + header.size());
    const std::string line = "\r\n" + std::string(key) + "=";
    const size_t at = text.find(line, start + header.size() - 2);
    if (at == std::string::npos || (end != std::string::npos && at > end)) return false;
    const size_t valueStart = at + line.size();
    const size_t valueEnd = text.find("\r\n", valueStart);
    text.replace(valueStart, valueEnd - valueStart, value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: theme_settings THEME OUT.INI\n");
        return 1;
    }
    const int slot = std::atoi(argv[1]) - 1;
    std::string text(DefaultSettingsText());
    if (slot != -1) {
        const ThemeTable themes = DefaultThemes();
        if (slot < 0 || slot >= kThemeSlots || themes.slots[slot].Empty()) {
            std::fprintf(stderr, "theme_settings: no built-in theme %s\n", argv[1]);
            return 1;
        }
        const Theme& theme = themes.slots[slot];
        const bool replaced =
            ReplaceValue(text, "Win", "Colors", FormatNumberRecord(kColourDescriptor, &theme.colours)) &&
            ReplaceValue(text, "Edit", "Colors", FormatNumberRecord(kKeywordGroupDescriptor, &theme.groups)) &&
            ReplaceValue(text, "Theme", "Current", std::to_string(slot + 1));
        if (!replaced) {
            std::fprintf(stderr, "theme_settings: the default settings text lacks a key it needs\n");
            return 1;
        }
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 2;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return (std::fclose(out) == 0 && written) ? 0 : 2;
}
