// The menu resources at run time: loading the context menu bar, finding a popup by its number and
// translating the menus into the loaded language.
#include "app/command_ui.h"

#include <string>
#include <vector>

#include "app/command_parts.h"
#include "lang/core/language.h"
#include "lang/core/window_translation.h"

namespace corvane {
namespace {

constexpr int kContextMenuBar = 20000;
constexpr int kMaxPopupDepth = 8;  // the menus nest three deep; more would be a menu inside itself

// Searches depth first and tests a popup before the items inside it, so the first match in menu
// order wins. With depth starting at 0, menus at depths 0 to 8 are searched and anything deeper
// counts as not found.
HMENU FindSubmenuIn(HMENU menu, UINT popupId, int depth) {
    if (!menu || depth > kMaxPopupDepth) return nullptr;
    // GetMenuItemCount answers -1 for an invalid handle; the loop then never runs and the result
    // is null.
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_SUBMENU;
        // Items without a submenu are passed over before the id is compared, so a plain command
        // with the same number is never taken for the popup.
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item) || !item.hSubMenu) continue;
        if (item.wID == popupId) return item.hSubMenu;
        if (HMENU inner = FindSubmenuIn(item.hSubMenu, popupId, depth + 1)) return inner;
    }
    return nullptr;
}

// The menus as the translation walks them.
class WindowsMenus final : public MenuAccess {
public:
    // Answers false when Windows has no item at that position. The text is read in two calls: the
    // first, with no buffer, yields only its length, and the second copies it. If the second
    // fails, the item still counts as read, with empty text.
    bool ReadItem(uintptr_t menu, int position, MenuItemData& data) override {
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE;
        if (!GetMenuItemInfoA(Handle(menu), static_cast<UINT>(position), TRUE, &item)) return false;
        data.id = item.wID;
        data.submenu = reinterpret_cast<uintptr_t>(item.hSubMenu);
        data.text.clear();
        if (!(item.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) && item.cch > 0) {
            // The returned length leaves out the terminating null, while the next call expects the
            // buffer size with it: "Open" gives 4, so 5 bytes are passed.
            std::vector<char> text(item.cch + 1, '\0');
            item.fMask = MIIM_STRING;
            item.dwTypeData = text.data();
            item.cch = static_cast<UINT>(text.size());
            if (GetMenuItemInfoA(Handle(menu), static_cast<UINT>(position), TRUE, &item)) data.text = text.data();
        }
        return true;
    }

    void WriteItemText(uintptr_t menu, int position, const MenuItemData&, const std::string& text) override {
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING;  // id and submenu stay as they are
        item.fType = MFT_STRING;
        // The cast only satisfies the structure's non-const field; setting an item copies the text
        // and does not write to it.
        item.dwTypeData = const_cast<char*>(text.c_str());
        SetMenuItemInfoA(Handle(menu), static_cast<UINT>(position), TRUE, &item);
    }

private:
    static HMENU Handle(uintptr_t menu) { return reinterpret_cast<HMENU>(menu); }
};

}  // namespace

HMENU FindSubmenu(HMENU menu, UINT popupId) { return FindSubmenuIn(menu, popupId, 0); }

HMENU LoadContextMenuBar(HINSTANCE instance) {
    return LoadMenuA(instance ? instance : GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kContextMenuBar));
}

void TranslateMenuTree(HMENU menu, std::string_view section) {
    if (!menu) return;
    WindowsMenus menus;
    TranslateMenu(menus, CurrentLanguage(), reinterpret_cast<uintptr_t>(menu), section);
}

void TranslateMenus(HWND mainWindow, HMENU contextMenuBar) {
    TranslateMenuTree(GetMenu(mainWindow), kMainMenuSection);
    TranslateMenuTree(contextMenuBar, kContextMenuSection);
    // Windows does not redraw the menu bar by itself after its items change, so without this the
    // old captions could stay visible.
    DrawMenuBar(mainWindow);
}

}  // namespace corvane
