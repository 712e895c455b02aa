// The deferred refresh of the menus and the toolbar: ask the current editor, the panes and the project
// what they allow, compute the states, and set them.
#include "app/command_ui.h"

#include <richedit.h>

#include "app/command_parts.h"
#include "app/program.h"
#include "corvane_controls.h"

namespace corvane {
namespace {

namespace ctl = controls;

constexpr int kToolbarId = 1002;
constexpr int kPropertyPaneId = 1008;
constexpr int kBookmarkState = 3;
constexpr LRESULT kNoLine = -1;

LRESULT Ask(HWND window, UINT msg, WPARAM wp = 0, LPARAM lp = 0) { return SendMessageA(window, msg, wp, lp); }

// Serves the hex editor as well as the text editors: the first questions are common to both, then
// the hex branch returns early and leaves the line-based fields at their initial values. The
// caller must have set in.editor before.
void ReadTextEditor(HWND editor, MenuStateInput& in) {
    in.canUndo = Ask(editor, EM_CANUNDO) != 0;
    in.canRedo = Ask(editor, EM_CANREDO) != 0;
    // Starting from an empty range means that an editor which does not fill it in counts as having
    // no selection.
    CHARRANGE selection{0, 0};
    Ask(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    in.hasSelection = selection.cpMin != selection.cpMax;
    in.canPaste = Ask(editor, EM_CANPASTE, CF_TEXT) != 0;
    if (in.editor == MenuStateInput::Editor::Hex) {
        in.hexBookmarks = Ask(editor, ctl::HXM_HASBOOKMARKS) != 0;
        return;
    }
    in.blockMode = (Ask(editor, ctl::EDM_GETMODE) & ctl::kModeBlock) != 0;
    // The caret line is the line of the selection's start, as everywhere a command starts "from the caret".
    const LRESULT caretLine = Ask(editor, EM_EXLINEFROMCHAR, 0, selection.cpMin);
    in.bookmarkBelow = Ask(editor, ctl::EDM_NEXTLINESTATE, caretLine, kBookmarkState) != kNoLine;
    in.bookmarkAbove = Ask(editor, ctl::EDM_PREVLINESTATE, caretLine, kBookmarkState) != kNoLine;
    in.anyBookmark = Ask(editor, ctl::EDM_NEXTLINESTATE, static_cast<WPARAM>(-1), kBookmarkState) != kNoLine;
    in.anyErrorMark = Ask(editor, ctl::EDM_NEXTERRORLINE, static_cast<WPARAM>(-1), 0) != kNoLine;
}

void ReadResourceEditor(HWND control, MenuStateInput& in) {
    in.resCanUndo = Ask(control, ctl::RSM_CANUNDO) != 0;
    in.resCanRedo = Ask(control, ctl::RSM_CANREDO) != 0;
    in.resSelection = static_cast<int>(Ask(control, ctl::RSM_GETSELECTION));
    in.resCanPaste = Ask(control, ctl::RSM_CANPASTE) != 0;
    in.resAtBack = Ask(control, ctl::RSM_QUERYSENDTOBACK) != 0;
    in.resAtFront = Ask(control, ctl::RSM_QUERYBRINGTOFRONT) != 0;
}

// By command, Windows also looks through the submenus, so handing over the bar is enough to reach
// a nested item. An id that the menu lacks changes nothing.
void SetEnabled(HMENU menu, UINT id, bool on) {
    if (menu) EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

void SetChecked(HMENU menu, UINT id, bool on) {
    if (menu) CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// Only asks and changes nothing. Fields whose source is absent, such as a closed editor or a
// missing pane, keep the initial values of MenuStateInput.
MenuStateInput ReadMenuStateInput(HWND mainWindow) {
    MenuStateInput in;
    in.projectOpen = ProjectIsOpen();
    in.viewFlags = static_cast<uint32_t>(Program().winpos.ViewFlags());

    HWND editor = Program().currentEditor;
    // The stored handle can outlive its window, so it is checked before its control id is turned
    // into the kind of editor.
    if (editor && IsWindow(editor)) in.editor = EditorFromControlId(GetWindowLongA(editor, GWL_ID));
    switch (in.editor) {
        case MenuStateInput::Editor::None:
            break;
        case MenuStateInput::Editor::Resource:
            if (HWND control = ResourceEditorControl(mainWindow)) ReadResourceEditor(control, in);
            break;
        // Every kind except None and Resource comes here, the hex editor included.
        default:
            ReadTextEditor(editor, in);
            if (auto returnTargetsEditor = CommandCalls().returnTargetsEditor)
                in.returnTargetsEditor = returnTargetsEditor();
            // The property pane is looked up among the main window's children, not in the editor;
            // an index of -1 means that no row is selected.
            if (HWND property = GetDlgItem(mainWindow, kPropertyPaneId))
                in.propertySelected = Ask(property, ctl::PRM_GETSELINDEX) != -1;
            break;
    }

    // The resource editor's marks show whatever is current; its host lives as long as the main window.
    if (HWND control = ResourceEditorControl(mainWindow)) {
        in.resLocked = Ask(control, ctl::RSM_GETLOCK) != 0;
        // Grid and snapping are read from the control's style bits, while the lock has a message
        // of its own.
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        in.resGridShown = (style & ctl::RSS_SHOWGRID) != 0;
        in.resSnapToGrid = (style & ctl::RSS_SNAPTOGRID) != 0;
    }
    return in;
}

// The two target bits are tested separately, so one state can go to the main menu, the context
// menu bar or both. Toolbar buttons carry the same command ids as the main menu and follow its
// enabled states; check marks are set on the menus only.
void ApplyMenuStates(HWND mainWindow, HMENU contextMenuBar, const MenuStates& states) {
    HMENU mainMenu = GetMenu(mainWindow);
    HWND toolbar = GetDlgItem(mainWindow, kToolbarId);
    for (const MenuItemState& s : states.enabled) {
        if (s.targets & MENU_MAIN) {
            SetEnabled(mainMenu, s.id, s.on);
            // The message takes the new state from the low word of its last parameter; a command
            // without a button leaves the toolbar unchanged.
            if (toolbar) SendMessageA(toolbar, TB_ENABLEBUTTON, s.id, MAKELPARAM(s.on ? TRUE : FALSE, 0));
        }
        if (s.targets & MENU_CONTEXT) SetEnabled(contextMenuBar, s.id, s.on);
    }
    for (const MenuItemState& s : states.checked) {
        if (s.targets & MENU_MAIN) SetChecked(mainMenu, s.id, s.on);
        if (s.targets & MENU_CONTEXT) SetChecked(contextMenuBar, s.id, s.on);
    }
}

// All the input is gathered before the first item is set, so the states applied in one pass come
// from a single reading.
void RefreshCommandStates(HWND mainWindow, HMENU contextMenuBar) {
    if (!mainWindow) return;
    ApplyMenuStates(mainWindow, contextMenuBar, ComputeMenuStates(ReadMenuStateInput(mainWindow)));
}

}  // namespace corvane
