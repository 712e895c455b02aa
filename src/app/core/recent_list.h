// The recent files and recent projects lists: entries "name,path", newest first, without duplicates.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// An entry is stored under one settings key and read back into a buffer of this many characters.
inline constexpr size_t kRecentEntryMax = 259;

struct RecentMenuItem {
    uint16_t command;
    std::string text;  // "&" + position + " " + name
};

// The name of an entry: the text before its first comma (the whole text when it has none).
std::string_view RecentEntryName(std::string_view entry);
// Whether an entry can be opened: it has a comma.
bool RecentEntryUsable(std::string_view entry);
// The path of an entry: the text after its first comma; empty when it has none.
std::string_view RecentEntryPath(std::string_view entry);
// The name a file is listed under: the text after the last backslash of its path.
std::string_view RecentFileName(std::string_view path);
// Paths are equal when they differ only in the case of ASCII letters.
bool SamePath(std::string_view a, std::string_view b);

class RecentList {
public:
    // `base` + k is the command of entry k; `capacity` entries (9 files, 4 projects).
    RecentList(uint16_t base, int capacity);

    // Start-up: the values of keys 1 to capacity. Empty values, values without a comma and values
    // whose path does not exist are skipped; the survivors are renumbered from 1.
    void Load(std::span<const std::string> keyValues, const std::function<bool(std::string_view path)>& exists);

    // Puts "name,path" at the top, removing every older entry with the same path and dropping the
    // oldest entry when the list is full. Commas in the name would make the path unreadable, so they
    // become blanks; a long name is shortened so the entry fits kRecentEntryMax characters. A path too
    // long for any entry to hold is not added (false).
    bool Add(std::string_view name, std::string_view path);

    // Entry k from 1, empty when there is none. Entries() are what keys 1 to capacity hold after Add.
    const std::string& Entry(int k) const;
    std::span<const std::string> Entries() const { return entries_; }

    // The path that a command opens; empty when the command is not this list's or its entry is unusable.
    std::string_view PathForCommand(uint32_t command) const;

    // The menu items as the list shows them now: one per usable entry, numbered by its position.
    std::vector<RecentMenuItem> MenuItems() const;

    uint16_t Base() const { return base_; }
    int Capacity() const { return static_cast<int>(entries_.size()); }

private:
    uint16_t base_;
    std::vector<std::string> entries_;
};

}  // namespace corvane
