// Enabling and check-mark rules of the menus and the toolbar.
#include "app/core/enabling.h"

#include "app/core/commands.h"

#include <algorithm>

namespace corvane {
namespace {

// Turns a snapshot of the editor, the project and the panes into two lists of item states, one for
// enabling and one for check marks, without touching a window. ComputeMenuStates picks a rule set
// by editor kind, adds the project rules, and then fills the check list whatever the editor is.
// The rule functions write through StateList, and the finished lists are searched by id. An id
// that no rule names has no entry, which is not the same as an entry that is off.
constexpr uint8_t kMain = MENU_MAIN;
constexpr uint8_t kBoth = MENU_MAIN | MENU_CONTEXT;
constexpr uint8_t kContext = MENU_CONTEXT;

// Appends to a vector it does not own, so that vector must outlive it. It does not look for an
// earlier entry: a second Set for an id leaves both in the list and FindIn returns the first, so
// the rules must name an id once per list.
class StateList {
public:
    explicit StateList(std::vector<MenuItemState>& out) : out_(out) {}
    void Set(uint16_t id, bool on, uint8_t targets = kMain) { out_.push_back({id, targets, on}); }
    void Range(uint16_t first, uint16_t last, bool on, uint8_t targets = kMain) {
        // The counter is wider than the ids because a 16-bit one would wrap from 65535 to 0 and
        // never pass a last of 65535. Both ends are included.
        for (uint32_t id = first; id <= last; ++id) Set(static_cast<uint16_t>(id), on, targets);
    }
    void Set(std::initializer_list<uint16_t> ids, bool on, uint8_t targets = kMain) {
        for (uint16_t id : ids) Set(id, on, targets);
    }

private:
    std::vector<MenuItemState>& out_;
};

void ResourceEditorRules(const MenuStateInput& in, StateList& s) {
    s.Set({CMD_PRINT, CMD_GOTO_LINE}, false);
    s.Range(CMD_FIND, CMD_RETURN, false);
    s.Set(CMD_EXPAND_COLLAPSE, false);
    s.Range(CMD_INDENT, CMD_TRIM_TRAILING_SPACES, false);
    s.Range(CMD_INDENT_TO_SPACES, CMD_BLOCK_INSERT, false);
    s.Set({CMD_EMPTY_UNDO_BUFFER, CMD_SELECT_ALL}, false);
    s.Range(CMD_TOGGLE_BOOKMARK, CMD_DELETE_ALL_BOOKMARKS, false);
    s.Set({CMD_NEXT_ERROR, CMD_CLEAR_ERRORS, CMD_CASE_CONVERT, CMD_FORMAT_INDENT}, false);
    s.Set(CMD_INSERT_INCLUDE, false, kBoth);
    s.Set({CMD_SPLIT_SCREEN, CMD_QUICK_RUN}, false);

    const bool selected = in.resSelection != 0;
    // 0 sets neither flag, 1 sets only `selected`, and 2 sets both, so a single control can be cut
    // or centered but not aligned or renumbered.
    const bool several = in.resSelection == 2;
    s.Set(CMD_UNDO, in.resCanUndo);
    s.Set(CMD_REDO, in.resCanRedo);
    s.Set({CMD_CUT, CMD_COPY, CMD_DELETE, POPUP_CENTER_IN_DIALOG}, selected, kBoth);
    s.Set({POPUP_ALIGN_CONTROLS, POPUP_SAME_SIZE, CMD_AUTO_RENUMBER_IDS}, several, kBoth);
    s.Set(CMD_PASTE, in.resCanPaste, kBoth);
    s.Set(CMD_SEND_TO_BACK, !in.resAtBack, kBoth);
    s.Set(CMD_BRING_TO_FRONT, !in.resAtFront, kBoth);

    s.Set({CMD_LOCK_CONTROLS, CMD_SHOW_GRID, CMD_SNAP_TO_GRID, CMD_SET_TABINDEX}, true, kBoth);
    s.Set({CMD_PREVIEW_DIALOG, CMD_FULL_SCREEN, CMD_DUAL_PANE}, true);
    s.Range(CMD_ADD_DIALOG, CMD_RES_UNDO_REMOVE, true);
    s.Range(kResourceItemFirst, kResourceItemLast, true);
    s.Set({CMD_PROPERTY_GOTO_DECLARE, CMD_PROPERTY_COPY_TO_CODE}, false, kContext);
}

// The rules for code, text and hex editors; with no document every item they name is switched off.
void TextEditorRules(const MenuStateInput& in, StateList& s) {
    // With no document both flags are false, so the `!hex` items below come out enabled here;
    // ComputeMenuStates switches them off afterwards.
    const bool hex = in.editor == MenuStateInput::Editor::Hex;
    const bool code = in.editor == MenuStateInput::Editor::Code;

    s.Set({CMD_PRINT, CMD_GOTO_LINE}, true);
    s.Range(CMD_FIND, CMD_REPLACE, true);
    s.Set({CMD_SELECT_ALL, CMD_TOGGLE_BOOKMARK}, true);
    s.Set(CMD_EMPTY_UNDO_BUFFER, !hex);
    s.Set({CMD_SPLIT_SCREEN, CMD_FULL_SCREEN, CMD_DUAL_PANE}, true);
    s.Set(CMD_RETURN, in.returnTargetsEditor);
    s.Set({CMD_FIND_DECLARE, CMD_QUICK_RUN, CMD_EXPAND_COLLAPSE, CMD_FORMAT_INDENT, CMD_CASE_CONVERT}, code);
    s.Set(CMD_INSERT_INCLUDE, code, kBoth);
    s.Range(CMD_INDENT, CMD_UNCOMMENT, !hex);
    s.Set(CMD_BLOCK_MODE, !hex);
    s.Set(CMD_UNDO, in.canUndo);
    s.Set(CMD_REDO, in.canRedo);
    s.Set({CMD_CUT, CMD_COPY, CMD_DELETE}, in.hasSelection);
    // Having a selection is not enough here: a hex editor with one gets Cut, Copy and Delete but
    // none of the text conversions.
    s.Set(CMD_TRIM_TRAILING_SPACES, in.hasSelection && !hex);
    s.Range(CMD_INDENT_TO_SPACES, CMD_LOWERCASE, in.hasSelection && !hex);
    s.Set(CMD_PASTE, in.canPaste);
    if (hex) {
        s.Set(CMD_BLOCK_INSERT, false);
        // The hex editor gives one answer for all its bookmarks, so moving and deleting share it;
        // the other editors have a flag for each direction.
        s.Range(CMD_NEXT_BOOKMARK, CMD_DELETE_ALL_BOOKMARKS, in.hexBookmarks);
        s.Set({CMD_NEXT_ERROR, CMD_CLEAR_ERRORS}, false);
    } else {
        s.Set(CMD_BLOCK_INSERT, in.blockMode);
        s.Set(CMD_NEXT_BOOKMARK, in.bookmarkBelow);
        s.Set(CMD_PREVIOUS_BOOKMARK, in.bookmarkAbove);
        s.Set(CMD_DELETE_ALL_BOOKMARKS, in.anyBookmark);
        s.Set({CMD_NEXT_ERROR, CMD_CLEAR_ERRORS}, in.anyErrorMark);
    }
    s.Range(CMD_LOCK_CONTROLS, POPUP_ALIGN_CONTROLS, false);
    s.Set({POPUP_SAME_SIZE, POPUP_CENTER_IN_DIALOG, CMD_SET_TABINDEX, CMD_AUTO_RENUMBER_IDS, CMD_PREVIEW_DIALOG}, false);
    s.Range(CMD_ADD_DIALOG, CMD_RES_UNDO_REMOVE, false);
    s.Range(kResourceItemFirst, kResourceItemLast, false);
    s.Set({CMD_PROPERTY_GOTO_DECLARE, CMD_PROPERTY_COPY_TO_CODE}, in.propertySelected, kContext);
}

void ProjectRules(const MenuStateInput& in, StateList& s) {
    s.Set({CMD_CLOSE_PROJECT, CMD_ADD_NEW_FILE, CMD_ADD_NEW_MODULE, CMD_ADD_EXISTING_FILES,
           CMD_ADD_EXISTING_MODULES, CMD_SET_MAIN_FILE, CMD_TOGGLE_MODULE, CMD_REMOVE_SELECTED,
           CMD_RENAME_SELECTED, CMD_PROJECT_OPTIONS},
          in.projectOpen, kBoth);
    // Kept apart from the list above because it goes to the main menu target only.
    s.Set(CMD_CREATE_TEMPLATE, in.projectOpen);
}

void CheckMarks(const MenuStateInput& in, StateList& s) {
    struct ViewCheck { uint16_t id; uint32_t flag; };
    constexpr ViewCheck kViews[] = {
        {CMD_VIEW_OUTPUT, 1},  {CMD_VIEW_IMMEDIATE, 64}, {CMD_VIEW_PROJECT, 2},   {CMD_VIEW_PROPERTY, 4},
        {CMD_VIEW_TOOLBAR, 8}, {CMD_VIEW_TABSELECT, 16}, {CMD_VIEW_STATUSBAR, 32},
    };
    // A cleared flag still adds an entry, so the mark is removed rather than left standing. With
    // viewFlags 5 (1 + 4), Output and Property are checked and the other five are unchecked.
    for (const auto& v : kViews) s.Set(v.id, (in.viewFlags & v.flag) != 0);
    s.Set(CMD_LOCK_CONTROLS, in.resLocked, kBoth);
    s.Set(CMD_SHOW_GRID, in.resGridShown, kBoth);
    s.Set(CMD_SNAP_TO_GRID, in.resSnapToGrid, kBoth);
}

const MenuItemState* FindIn(const std::vector<MenuItemState>& list, uint16_t id) {
    // A linear search that stops at the first match. The pointer it leads to points into the
    // vector and is valid only while that vector lives and does not grow.
    auto it = std::find_if(list.begin(), list.end(), [id](const MenuItemState& s) { return s.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const MenuItemState* MenuStates::FindEnabled(uint16_t id) const { return FindIn(enabled, id); }
const MenuItemState* MenuStates::FindChecked(uint16_t id) const { return FindIn(checked, id); }

MenuStateInput::Editor EditorFromControlId(int id) {
    using E = MenuStateInput::Editor;
    // The cases repeat the enum's values because a plain cast would let unknown ids through, and
    // would cut an int to 16 bits: 66736 would become 1200 and pass for a code editor.
    switch (id) {
        case 1001: return E::Text;
        case 1100: return E::Resource;
        case 1200: return E::Code;
        case 1300: return E::Hex;
        default: return E::None;
    }
}

MenuStates ComputeMenuStates(const MenuStateInput& input) {
    MenuStates states;
    // Only saves reallocations; a longer list still grows as needed.
    states.enabled.reserve(160);
    StateList enabled(states.enabled);
    switch (input.editor) {
        case MenuStateInput::Editor::Resource:
            ResourceEditorRules(input, enabled);
            break;
        case MenuStateInput::Editor::Code:
        case MenuStateInput::Editor::Text:
        case MenuStateInput::Editor::Hex:
            TextEditorRules(input, enabled);
            break;
        case MenuStateInput::Editor::None:
            TextEditorRules(input, enabled);
            // This must run before ProjectRules, which appends to the same vector: run later, it
            // would also switch off the project commands, which depend on an open project and not
            // on a document.
            for (auto& item : states.enabled) item.on = false;
            break;
    }
    ProjectRules(input, enabled);

    StateList checked(states.checked);
    CheckMarks(input, checked);
    return states;
}

}  // namespace corvane
