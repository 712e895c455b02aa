// Routing of command numbers to their handlers.
#include "app/core/dispatch.h"

#include "app/core/commands.h"

namespace corvane {

CommandDecision RouteCommand(uint32_t wParam, bool editorFocused) {
    const uint32_t id = wParam & 0xFFFF;
    const uint32_t code = wParam >> 16;
    CommandDecision d;
    // Menus, the toolbar and buttons send 0; accelerators and CBN_SELCHANGE send 1. Everything else
    // (focus changes of the selector and the like) is not a command.
    if (code > 1) return d;

    auto ranged = [&](CommandRoute route, uint32_t first, int indexOfFirst) {
        d.route = route;
        d.index = static_cast<int>(id - first) + indexOfFirst;
        return d;
    };
    if (id >= kFixedCommandFirst && id <= kFixedCommandLast) {
        d.command = FindCommand(id);
        if (!d.command) return d;
        d.route = d.command->needsFocus && !editorFocused ? CommandRoute::FocusMissing : CommandRoute::Fixed;
        return d;
    }
    if (id == ID_BUILD_OPTION_SELECTOR) d.route = CommandRoute::BuildOption;
    if (id == ID_EXPAND_ALL) d.route = CommandRoute::ExpandAll;
    if (id == ID_COLLAPSE_ALL) d.route = CommandRoute::CollapseAll;
    if (d.route != CommandRoute::Ignored) return d;
    if (id >= kToolsItemFirst && id <= kToolsItemLast) return ranged(CommandRoute::ToolsItem, kToolsItemFirst, 1);
    if (id >= kHelpItemFirst && id <= kHelpItemLast) return ranged(CommandRoute::HelpItem, kHelpItemFirst, 1);
    if (id > kRecentProjectBase && id <= kRecentProjectBase + kRecentProjectCount)
        return ranged(CommandRoute::RecentProject, kRecentProjectBase, 0);
    if (id > kRecentFileBase && id <= kRecentFileBase + kRecentFileCount)
        return ranged(CommandRoute::RecentFile, kRecentFileBase, 0);
    if (id >= kResourceItemFirst && id <= kResourceItemLast)
        return ranged(CommandRoute::ResourceItem, kResourceItemOffset, 0);
    return d;  // add-in items and anything else: the add-ins had their turn
}

}  // namespace corvane
