// Which menu items and toolbar buttons are enabled and which menu items carry a check mark, as a pure
// function of what the deferred refresh reads from the editors, the project and the panes.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

// What the refresh found. The Win32 layer asks the windows; nothing here knows them.
struct MenuStateInput {
    // The current editor's control id (GWL_ID); None when no document is shown.
    enum class Editor : uint16_t { None = 0, Text = 1001, Resource = 1100, Code = 1200, Hex = 1300 };
    Editor editor = Editor::None;
    bool projectOpen = false;

    // Code, text and hex editors.
    bool canUndo = false;              // EM_CANUNDO
    bool canRedo = false;              // EM_CANREDO
    bool hasSelection = false;         // EM_EXGETSEL: start differs from end
    bool canPaste = false;             // EM_CANPASTE with format 1
    bool returnTargetsEditor = false;  // the return stack's top entry holds an editor
    bool propertySelected = false;     // the property pane has a selected entry (1059 does not answer -1)
    // Code and text editors.
    bool blockMode = false;            // message 2079 answers flags, 1 = block mode
    bool bookmarkBelow = false;        // 2034 from the caret line with state 3 finds a line
    bool bookmarkAbove = false;        // 2035 likewise
    bool anyBookmark = false;          // 2034 from line -1 with state 3 finds a line
    bool anyErrorMark = false;         // 2104 from line -1 finds a marked line
    // Hex editor.
    bool hexBookmarks = false;         // message 2031 answers nonzero

    // Resource editor (asked only while it is current).
    bool resCanUndo = false;           // 3027
    bool resCanRedo = false;           // 3061
    int resSelection = 0;              // 3039: 0 nothing selected, 2 several controls, other values one
    bool resCanPaste = false;          // 3031
    bool resAtBack = false;            // 3035 answers nonzero: Send to Back has nothing to do
    bool resAtFront = false;           // 3037 answers nonzero: Bring to Front has nothing to do

    // Check marks, shown whatever is current.
    uint32_t viewFlags = 0;            // [Win] Winpos element 5
    bool resLocked = false;            // 3033
    bool resGridShown = false;         // the resource editor control's style bit for the grid
    bool resSnapToGrid = false;        // its style bit for snapping
};

// Where a state is applied. The main menu target includes the toolbar button of the same number.
enum MenuTarget : uint8_t {
    MENU_MAIN = 1,     // EnableMenuItem / CheckMenuItem on menu 10000, TB_ENABLEBUTTON on the toolbar
    MENU_CONTEXT = 2,  // the same on the context menu bar 20000
};

struct MenuItemState {
    uint16_t id;
    uint8_t targets;  // MenuTarget bits
    bool on;          // enabled, or checked
};

struct MenuStates {
    std::vector<MenuItemState> enabled;  // each id at most once
    std::vector<MenuItemState> checked;  // each id at most once

    // The entry for an id, or nullptr when the refresh leaves the item as it is.
    const MenuItemState* FindEnabled(uint16_t id) const;
    const MenuItemState* FindChecked(uint16_t id) const;
};

// Everything the deferred refresh sets. Items not listed keep the state their resource gave them.
MenuStates ComputeMenuStates(const MenuStateInput& input);

// The editor kind of a control id; unknown ids count as no document.
MenuStateInput::Editor EditorFromControlId(int id);

}  // namespace corvane
