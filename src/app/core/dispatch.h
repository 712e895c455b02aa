// Where a WM_COMMAND goes once the add-ins have declined it: the pure part of the main window's
// command dispatch.
#pragma once

#include "app/core/command_table.h"

#include <cstdint>

namespace corvane {

enum class CommandRoute : uint8_t {
    Ignored,        // notification code other than 0 and 1, or a number nobody owns
    FocusMissing,   // an editing command while the keyboard focus is outside the current editor
    Fixed,          // a fixed command: `command` names its entry and owner
    BuildOption,    // the build option selector changed: store its selection + 1 as [Make] Current
    ExpandAll,      // the code editor's fold button: 2043 to the current editor, then EM_SCROLLCARET, 2057
    CollapseAll,    // likewise with 2041
    ToolsItem,      // `index` is the [Tools] key
    HelpItem,       // `index` is the [Help] key
    RecentProject,  // `index` is the entry, from 1
    RecentFile,     // `index` is the entry, from 1
    ResourceItem,   // `index` is the wParam of message 5031 to the resource editor control (lParam 1)
};

struct CommandDecision {
    CommandRoute route = CommandRoute::Ignored;
    int index = 0;
    const CommandInfo* command = nullptr;
};

// wParam as WM_COMMAND carries it: the number in the low word, the notification code in the high word.
// `editorFocused`: the parent of the window with the keyboard focus is the current editor.
CommandDecision RouteCommand(uint32_t wParam, bool editorFocused);

}  // namespace corvane
