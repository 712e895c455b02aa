// Recent files and projects.
#include "app/core/recent_list.h"

#include <algorithm>

namespace corvane {
namespace {

// Holds a numbered list of "name,path" texts in a fixed number of slots, where unused slots are
// empty strings. Loading and adding both keep the slot count unchanged, because it also serves as
// the capacity. The free functions split an entry at its first comma, and lookups and menu texts
// rely on that split. Position k, counted from 1, ties a slot to its command number.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

const std::string kNoEntry;

}  // namespace

std::string_view RecentEntryName(std::string_view entry) { return entry.substr(0, entry.find(',')); }

bool RecentEntryUsable(std::string_view entry) { return entry.find(',') != std::string_view::npos; }

std::string_view RecentEntryPath(std::string_view entry) {
    size_t comma = entry.find(',');
    return comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
}

std::string_view RecentFileName(std::string_view path) {
    size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool SamePath(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// A negative capacity becomes 0, since converted to an unsigned size it would ask for a huge
// vector.
RecentList::RecentList(uint16_t base, int capacity) : base_(base), entries_(std::max(capacity, 0)) {}

void RecentList::Load(std::span<const std::string> keyValues,
                      const std::function<bool(std::string_view path)>& exists) {
    std::fill(entries_.begin(), entries_.end(), std::string());
    size_t j = 0;
    for (size_t i = 0; i < keyValues.size() && i < entries_.size(); ++i) {
        const std::string& value = keyValues[i];
        // Skipped values leave no gap, because j advances only for a kept one: if the second of
        // three values is empty, the third lands in slot 2.
        if (value.empty() || !RecentEntryUsable(value) || !exists(RecentEntryPath(value))) continue;
        entries_[j++] = value;
    }
}

bool RecentList::Add(std::string_view name, std::string_view path) {
    // The 1 is the comma. This test also keeps the subtraction below from wrapping: a path of 258
    // characters leaves 0 for the name, one of 259 is refused.
    if (entries_.empty() || path.size() + 1 > kRecentEntryMax) return false;
    std::string entry(name.substr(0, kRecentEntryMax - 1 - path.size()));
    std::replace(entry.begin(), entry.end(), ',', ' ');
    entry += ',';
    entry += path;

    // A removal moves the next entry into the position just checked, so that position is checked
    // again: a list that came with the same path twice keeps neither copy.
    for (size_t k = 0; k < entries_.size();) {
        if (RecentEntryUsable(entries_[k]) && SamePath(RecentEntryPath(entries_[k]), path)) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(k));
            // An empty slot at the end makes up for the erased one, so the size stays the
            // capacity. The loop still ends, as empty slots have no comma and are stepped over.
            entries_.emplace_back();
        } else {
            ++k;
        }
    }
    // Drops the oldest entry of a full list, or just an empty slot when there is room or a
    // duplicate was removed.
    entries_.pop_back();
    entries_.insert(entries_.begin(), std::move(entry));
    return true;
}

const std::string& RecentList::Entry(int k) const {
    return k >= 1 && k <= Capacity() ? entries_[static_cast<size_t>(k - 1)] : kNoEntry;
}

std::string_view RecentList::PathForCommand(uint32_t command) const {
    // Entry 1 is base + 1, so the base itself opens nothing, and smaller commands must stop here
    // before the unsigned subtraction wraps.
    if (command <= base_) return {};
    const std::string& entry = Entry(static_cast<int>(command - base_));
    return RecentEntryPath(entry);
}

std::vector<RecentMenuItem> RecentList::MenuItems() const {
    std::vector<RecentMenuItem> items;
    for (int k = 1; k <= Capacity(); ++k) {
        const std::string& entry = Entry(k);
        if (!RecentEntryUsable(entry)) continue;
        items.push_back({static_cast<uint16_t>(base_ + k),
                         "&" + std::to_string(k) + " " + std::string(RecentEntryName(entry))});
    }
    return items;
}

}  // namespace corvane
