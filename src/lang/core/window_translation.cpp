// The per-item rules of translating dialogs, menus and tool tips.
#include "lang/core/window_translation.h"

namespace corvane {

std::string DialogSection(int dialogId) { return std::to_string(dialogId); }

std::string CaptionText(const TextTable& texts, std::string_view section) {
    return texts.Find(section, section);
}

std::string ControlText(const TextTable& texts, std::string_view section, int controlId) {
    return texts.Find(section, std::to_string(controlId));
}

MenuItemTranslation TranslateMenuItem(const TextTable& texts, std::string_view section, uint32_t id,
                                      std::string_view currentText) {
    MenuItemTranslation result;
    if (id == 0 || currentText == kEmptyMenuItemText) return result;
    result.translate = true;
    result.text = texts.Find(section, std::to_string(id));
    return result;
}

std::string ToolTipText(const TextTable& texts, int commandId) {
    return texts.Find(kToolTipSection, std::to_string(commandId));
}

namespace {

void TranslateMenuLevel(MenuAccess& menus, const TextTable& texts, uintptr_t menu, std::string_view section,
                        int depth) {
    if (depth > kMaxMenuDepth) return;
    MenuItemData item;
    for (int position = 0; menus.ReadItem(menu, position, item); ++position) {
        const MenuItemTranslation t = TranslateMenuItem(texts, section, item.id, item.text);
        if (!t.translate) continue;
        if (!t.text.empty()) menus.WriteItemText(menu, position, item, t.text);
        // A popup whose own caption the language leaves alone still has items it may translate.
        if (item.submenu) TranslateMenuLevel(menus, texts, item.submenu, section, depth + 1);
    }
}

}  // namespace

void TranslateMenu(MenuAccess& menus, const TextTable& texts, uintptr_t menu, std::string_view section) {
    if (!texts.Loaded()) return;  // nothing to find: leave the resource texts as they are
    TranslateMenuLevel(menus, texts, menu, section, 0);
}

}  // namespace corvane
