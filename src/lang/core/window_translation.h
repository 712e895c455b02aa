// Which language text each dialog control, menu item and tool tip gets; the windows themselves are walked
// by the Win32 layer, which asks here item by item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/core/text_table.h"

namespace corvane {

// Sections of a language file with a fixed purpose.
inline constexpr std::string_view kMainMenuSection = "10000";
inline constexpr std::string_view kContextMenuSection = "20000";
inline constexpr std::string_view kToolTipSection = "Strings";

// The placeholder of empty run-time menus (Tools, Help, recent files); it keeps its text.
inline constexpr std::string_view kEmptyMenuItemText = "(Empty)";

// A dialog's section is its id in decimal.
std::string DialogSection(int dialogId);

// A window's caption, found under the section's own name; empty to keep the caption it has.
std::string CaptionText(const TextTable& texts, std::string_view section);

// The text of a direct child of the window, found under its control id in decimal; empty to keep the
// text it has.
std::string ControlText(const TextTable& texts, std::string_view section, int controlId);

// What becomes of one menu item.
struct MenuItemTranslation {
    bool translate = false;  // false for separators (id 0) and "(Empty)": text and submenu are left alone
    std::string text;        // the new text, empty to keep the item's own; replaces it whole, "\t" included
};

// Decides one menu item. When `translate` is set, the caller replaces the text (when one was found) and
// translates the item's submenu with the same section either way.
MenuItemTranslation TranslateMenuItem(const TextTable& texts, std::string_view section, uint32_t id,
                                      std::string_view currentText);

// A toolbar button's tool tip from the language's [Strings] section; empty means the string table's
// entry of the same number is shown.
std::string ToolTipText(const TextTable& texts, int commandId);

// The menus as the translation walks them; the Win32 layer answers with GetMenuItemInfo/SetMenuItemInfo,
// tests with a tree in memory. Menus and submenus are opaque handles.
struct MenuItemData {
    uint32_t id = 0;
    std::string text;
    uintptr_t submenu = 0;  // 0 when the item opens none
};

class MenuAccess {
public:
    virtual ~MenuAccess() = default;
    // The item at `position` of `menu`; false past the last item (the walk ends there).
    virtual bool ReadItem(uintptr_t menu, int position, MenuItemData& item) = 0;
    // Makes the item a plain string item with `text`, keeping its id and submenu.
    virtual void WriteItemText(uintptr_t menu, int position, const MenuItemData& item,
                               const std::string& text) = 0;
};

// Menus nest only a few levels; a deeper walk would mean a menu that contains itself.
inline constexpr int kMaxMenuDepth = 32;

// Translates every item of `menu` and of its submenus in order of position.
void TranslateMenu(MenuAccess& menus, const TextTable& texts, uintptr_t menu, std::string_view section);

}  // namespace corvane
