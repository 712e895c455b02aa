// Menu walking for tests.
#include "support/menu_walk.h"

#include "app/core/menu_popups.h"

namespace corvane::test {
namespace {

// Flattens a menu tree by recursion: Walk appends an item and then goes straight into its submenu,
// handing down the path so far and the one output list. WalkMenu starts it at the top with an
// empty path, and FindEntry searches the finished list.
void Walk(HMENU menu, const std::string& path, std::vector<MenuEntry>& out, int depth) {
    // Bounds the recursion: the top menu is depth 0, and menus below depth 8 are left out.
    if (!menu || depth > 8) return;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[512] = {};
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
        item.dwTypeData = text;
        item.cch = sizeof text;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item)) continue;
        MenuEntry e;
        e.id = item.wID;
        e.path = path;
        e.text = (item.fType & MFT_SEPARATOR) ? "" : text;
        e.popup = item.hSubMenu != nullptr;
        e.separator = (item.fType & MFT_SEPARATOR) != 0;
        e.state = item.fState;
        out.push_back(e);
        if (item.hSubMenu) {
            const std::string step = MenuPathStep(e.text);
            // Under "File", a step "Recent" makes the path "File > Recent"; at the top the step
            // stands alone.
            Walk(item.hSubMenu, path.empty() ? step : path + " > " + step, out, depth + 1);
        }
    }
}

}  // namespace

std::vector<MenuEntry> WalkMenu(HMENU menu) {
    std::vector<MenuEntry> entries;
    Walk(menu, "", entries, 0);
    return entries;
}

const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, UINT id) {
    for (const MenuEntry& e : entries)
        if (!e.popup && !e.separator && e.id == id) return &e;
    return nullptr;
}

}  // namespace corvane::test
