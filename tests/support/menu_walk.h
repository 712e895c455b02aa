// Reads a menu and its submenus into a flat list, for tests that compare menus with the command table.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace corvane::test {

struct MenuEntry {
    UINT id = 0;
    std::string path;  // the popups above the item, their captions without "&", joined by " > "
    std::string text;  // the item's own text as the resource gives it
    bool popup = false;
    bool separator = false;
    UINT state = 0;    // MFS_ bits
};

// Depth first, each popup before its items.
std::vector<MenuEntry> WalkMenu(HMENU menu);

// The entry with the id (not a popup), or null.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, UINT id);

}  // namespace corvane::test
