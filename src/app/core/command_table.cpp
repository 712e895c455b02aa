// The fixed commands, the accelerator table and the toolbar as data.
#include "app/core/command_table.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

using O = CommandOwner;
// Fills needsFocus, the third column of kCommands, so that a row reads as a word instead of a bare
// true or false. A row with kFocus describes a command that acts only while the keyboard focus is
// inside the current editor.
constexpr bool kFocus = true;
// The row asks for no editor focus. Neighbouring commands can differ, so the value has to be set
// row by row: CMD_BLOCK_MODE needs the focus, while CMD_BLOCK_INSERT, the next row, does not.
constexpr bool kAny = false;

// Rows are ascending by number; FindCommand relies on it.
constexpr CommandInfo kCommands[] = {
    {CMD_NEW_PROJECT, O::ProjectWizard, kAny, "File", "New Project\tShift+Ctrl+N", "Project", "New Project\tShift+Ctrl+N"},
    {CMD_OPEN_PROJECT, O::ProjectLifecycle, kAny, "File", "Open Project\tShift+Ctrl+O", "Project", "Open Project\tShift+Ctrl+O"},
    {CMD_CLOSE_PROJECT, O::ProjectLifecycle, kAny, "File", "Close Project\tShift+Ctrl+F4", "Project", "Close Project\tShift+Ctrl+F4"},
    {CMD_NEW_CODE_FILE, O::Files, kAny, "File", "&New Code File\tCtrl+N", nullptr, nullptr},
    {CMD_NEW_RESOURCE_FILE, O::Files, kAny, "File", "New &Resource File\tCtrl+Alt+N", nullptr, nullptr},
    {CMD_OPEN, O::Files, kAny, "File", "&Open\tCtrl+O", nullptr, nullptr},
    {CMD_SAVE, O::Files, kAny, "File", "&Save\tCtrl+S", nullptr, nullptr},
    {CMD_SAVE_ALL, O::Files, kAny, "File", "Save &All\tShift+Ctrl+S", nullptr, nullptr},
    {CMD_SAVE_AS, O::Files, kAny, "File", "Save As\tCtrl+Alt+S", nullptr, nullptr},
    {CMD_CLOSE, O::Tabs, kAny, "File", "&Close\tF4", "TabTool", "Close Current Tab\tF4"},
    {CMD_CLOSE_ALL, O::Tabs, kAny, "File", "Close All\tCtrl+F4", "TabTool", "Close All Tabs\tCtrl+F4"},
    {CMD_EXIT, O::Shell, kAny, "File", "E&xit\tAlt+F4", nullptr, nullptr},
    {CMD_PAGE_SETUP, O::Printing, kAny, "File", "Page Setup", nullptr, nullptr},
    {CMD_PRINT, O::Printing, kAny, "File", "&Print", nullptr, nullptr},
    {CMD_LANGUAGE, O::Language, kAny, "Options", "&Language", nullptr, nullptr},
    {CMD_SET_MAIN_FILE, O::ProjectPane, kAny, "Project", "Set Selected as &Main File", "Project", "Set Selected as &Main File"},
    {CMD_TOGGLE_MODULE, O::ProjectPane, kAny, "Project", "Toggle Selected as Module / File", "Project", "Toggle Selected as Module / File"},
    {CMD_VIEW_TOOLBAR, O::Shell, kAny, "View", "Toolbar", nullptr, nullptr},
    {CMD_UNDO, O::Editing, kAny, "Edit", "Und&o\tCtrl+Z", "Format", "&Undo\tCtrl+Z"},
    {CMD_REDO, O::Editing, kAny, "Edit", "R&edo\tCtrl+Y", nullptr, nullptr},
    {CMD_CUT, O::Editing, kAny, "Edit", "C&ut\tCtrl+X", "Format", "C&ut\tCtrl+X"},
    {CMD_COPY, O::Editing, kAny, "Edit", "&Copy\tCtrl+C", "Format", "&Copy\tCtrl+C"},
    {CMD_PASTE, O::Editing, kAny, "Edit", "&Paste\tCtrl+V", "Format", "&Paste\tCtrl+V"},
    {CMD_DELETE, O::Editing, kAny, "Edit", "&Delete\tDel", "Format", "&Delete\tDel"},
    {CMD_SELECT_ALL, O::Editing, kAny, "Edit", "Select &All\tCtrl+A", nullptr, nullptr},
    {CMD_GOTO_LINE, O::Editing, kAny, "Edit", "&Goto Line\tCtrl+G", nullptr, nullptr},
    {CMD_FIND, O::Find, kAny, "Edit", "&Find\tCtrl+F", nullptr, nullptr},
    {CMD_FIND_NEXT, O::Find, kAny, "Edit", "Find &Next\tF3", nullptr, nullptr},
    {CMD_FIND_PREVIOUS, O::Find, kAny, "Edit", "Find Pre&vious\tCtrl+F3", nullptr, nullptr},
    {CMD_REPLACE, O::Find, kAny, "Edit", "&Replace\tCtrl+R", nullptr, nullptr},
    {CMD_FIND_DECLARE, O::Navigation, kFocus, "Edit", "Find Declare\tF2", nullptr, nullptr},
    {CMD_RETURN, O::Navigation, kFocus, "Edit", "Return\tCtrl+F2", nullptr, nullptr},
    {CMD_EXPAND_COLLAPSE, O::Editing, kFocus, "Edit", "Expand / Collapse\tCtrl+E", nullptr, nullptr},
    {CMD_INDENT, O::Editing, kFocus, "Edit > Block", "Indent\tTab", nullptr, nullptr},
    {CMD_OUTDENT, O::Editing, kFocus, "Edit > Block", "Outdent\tShift+Tab", nullptr, nullptr},
    {CMD_COMMENT, O::Editing, kFocus, "Edit > Block", "Comment\tF9", nullptr, nullptr},
    {CMD_UNCOMMENT, O::Editing, kFocus, "Edit > Block", "Uncomment\tCtrl+F9", nullptr, nullptr},
    {CMD_TRIM_TRAILING_SPACES, O::Editing, kFocus, "Edit > Block", "Trim Trailing Spaces", nullptr, nullptr},
    {CMD_INDENT_TO_SPACES, O::Editing, kFocus, "Edit > Block > Convert", "Indent to Spaces", nullptr, nullptr},
    {CMD_INDENT_TO_TABS, O::Editing, kFocus, "Edit > Block > Convert", "Indent to Tabs", nullptr, nullptr},
    {CMD_UPPERCASE, O::Editing, kFocus, "Edit > Block > Convert", "Uppercase\tCtrl+U", nullptr, nullptr},
    {CMD_LOWERCASE, O::Editing, kFocus, "Edit > Block > Convert", "Lowercase\tCtrl+L", nullptr, nullptr},
    {CMD_BLOCK_MODE, O::Editing, kFocus, "Edit > Block", "Block Mode\tShift+Ctrl+B", nullptr, nullptr},
    {CMD_BLOCK_INSERT, O::Editing, kAny, "Edit > Block", "Block Insert\tCtrl+B", nullptr, nullptr},
    {CMD_TOGGLE_BOOKMARK, O::Editing, kFocus, "Edit > Bookmark", "Toggle\tShift+F8", nullptr, nullptr},
    {CMD_NEXT_BOOKMARK, O::Editing, kFocus, "Edit > Bookmark", "Next\tF8", nullptr, nullptr},
    {CMD_PREVIOUS_BOOKMARK, O::Editing, kFocus, "Edit > Bookmark", "Previous\tCtrl+F8", nullptr, nullptr},
    {CMD_DELETE_ALL_BOOKMARKS, O::Editing, kFocus, "Edit > Bookmark", "Delete All\tShift+Ctrl+F8", nullptr, nullptr},
    {CMD_NEXT_ERROR, O::BuildErrors, kFocus, "Edit > Error", "&Next error\tShift+F9", nullptr, nullptr},
    {CMD_CLEAR_ERRORS, O::BuildErrors, kFocus, "Edit > Error", "&Clear errors\tShift+Ctrl+F9", nullptr, nullptr},
    {CMD_VIEW_TABSELECT, O::Shell, kAny, "View", "Tabselect", nullptr, nullptr},
    {CMD_VIEW_STATUSBAR, O::Shell, kAny, "View", "Statusbar", nullptr, nullptr},
    {CMD_OPEN_AS_HEX, O::Files, kAny, "File", "Open as &Hex", nullptr, nullptr},
    {CMD_LOCK_CONTROLS, O::ResourceEditor, kAny, "Format", "&Lock controls", "Format", "&Lock controls"},
    {CMD_SEND_TO_BACK, O::ResourceEditor, kAny, "Format", "&Send to Back", "Format", "&Send to Back"},
    {CMD_BRING_TO_FRONT, O::ResourceEditor, kAny, "Format", "&Bring to Front", "Format", "&Bring to Front"},
    {CMD_SHOW_GRID, O::ResourceEditor, kAny, "Format", "Show &Grid", "Format", "Show &Grid"},
    {CMD_SNAP_TO_GRID, O::ResourceEditor, kAny, "Format", "&Snap to Grid", "Format", "&Snap to Grid"},
    {CMD_ALIGN_LEFT, O::ResourceEditor, kAny, "Format > Align Controls", "&Left", "Format > Align Controls", "&Left"},
    {CMD_ALIGN_CENTER, O::ResourceEditor, kAny, "Format > Align Controls", "&Center", "Format > Align Controls", "&Center"},
    {CMD_ALIGN_RIGHT, O::ResourceEditor, kAny, "Format > Align Controls", "&Right", "Format > Align Controls", "&Right"},
    {CMD_ALIGN_TOP, O::ResourceEditor, kAny, "Format > Align Controls", "&Top", "Format > Align Controls", "&Top"},
    {CMD_ALIGN_MIDDLE, O::ResourceEditor, kAny, "Format > Align Controls", "&Middle", "Format > Align Controls", "&Middle"},
    {CMD_ALIGN_BOTTOM, O::ResourceEditor, kAny, "Format > Align Controls", "&Bottom", "Format > Align Controls", "&Bottom"},
    {CMD_SAME_WIDTH, O::ResourceEditor, kAny, "Format > Same Size", "&Width", "Format > Same Size", "&Width"},
    {CMD_SAME_HEIGHT, O::ResourceEditor, kAny, "Format > Same Size", "&Height", "Format > Same Size", "&Height"},
    {CMD_SAME_SIZE_BOTH, O::ResourceEditor, kAny, "Format > Same Size", "&Both", "Format > Same Size", "&Both"},
    {CMD_CENTER_HORIZONTAL, O::ResourceEditor, kAny, "Format > Center in Dialog", "&Horizontal", "Format > Center in Dialog", "&Horizontal"},
    {CMD_CENTER_VERTICAL, O::ResourceEditor, kAny, "Format > Center in Dialog", "&Vertical", "Format > Center in Dialog", "&Vertical"},
    {CMD_SET_TABINDEX, O::ResourceEditor, kAny, "Format", "Set Tabindex", "Format", "Set Tabindex"},
    {CMD_AUTO_RENUMBER_IDS, O::ResourceEditor, kAny, "Format", "Auto Renumber ID's", "Format", "Auto Renumber ID's"},
    {CMD_CASE_CONVERT, O::CaseConversion, kFocus, "Format", "&Case Convert\tCtrl+F12", nullptr, nullptr},
    {CMD_FORMAT_INDENT, O::Formatting, kFocus, "Format", "&Indent\tShift+Ctrl+F12", nullptr, nullptr},
    {CMD_VIEW_IMMEDIATE, O::Shell, kAny, "View", "&Immediate", "Immediate", "Hide"},
    {CMD_INSERT_INCLUDE, O::ProjectPane, kAny, "Project", "Insert selected as #Include", "Project", "Insert selected as #Include"},
    {CMD_EMPTY_UNDO_BUFFER, O::Editing, kAny, "Edit", "Empty Undo Buffer", nullptr, nullptr},
    {CMD_VIEW_OUTPUT, O::Shell, kAny, "View", "&Output\tF6", "Output", "Hide"},
    {CMD_VIEW_PROJECT, O::Shell, kAny, "View", "&Project", nullptr, nullptr},
    {CMD_VIEW_PROPERTY, O::Shell, kAny, "View", "Property", nullptr, nullptr},
    {CMD_PREVIEW_DIALOG, O::ResourceEditor, kAny, "View", "Preview &Dialog", nullptr, nullptr},
    {CMD_SPLIT_SCREEN, O::Shell, kAny, "View", "Split Screen", nullptr, nullptr},
    {CMD_FULL_SCREEN, O::Shell, kAny, "View", "Full Screen\tCtrl+W", nullptr, nullptr},
    {CMD_DUAL_PANE, O::Shell, kAny, "View", "Dual Pane\tShift+Ctrl+D", nullptr, nullptr},
    {CMD_ADD_NEW_FILE, O::ProjectPane, kAny, "Project > Add New", "&File", "Project > Add New", "&File"},
    {CMD_ADD_NEW_MODULE, O::ProjectPane, kAny, "Project > Add New", "&Module", "Project > Add New", "&Module"},
    {CMD_ADD_EXISTING_FILES, O::ProjectPane, kAny, "Project > Add Existing", "&Files", "Project > Add Existing", "&Files"},
    {CMD_ADD_EXISTING_MODULES, O::ProjectPane, kAny, "Project > Add Existing", "&Modules", "Project > Add Existing", "&Modules"},
    {CMD_REMOVE_SELECTED, O::ProjectPane, kAny, "Project", "&Remove Selected", "Project", "&Remove Selected"},
    {CMD_RENAME_SELECTED, O::ProjectPane, kAny, "Project", "Rename Selected", "Project", "Rename Selected"},
    {CMD_PROJECT_OPTIONS, O::ProjectOptions, kAny, "Project", "Project &Options", "Project", "Project &Options"},
    {CMD_CREATE_TEMPLATE, O::ProjectWizard, kAny, "Project", "Create &Template", nullptr, nullptr},
    {CMD_ADD_DIALOG, O::ResourceEditor, kAny, "Resource", "Add &Dialog", nullptr, nullptr},
    {CMD_ADD_MENU, O::ResourceEditor, kAny, "Resource", "Add &Menu", nullptr, nullptr},
    {CMD_ADD_ACCELERATORS, O::ResourceEditor, kAny, "Resource", "Add Acceleratortable", nullptr, nullptr},
    {CMD_ADD_STRINGTABLE, O::ResourceEditor, kAny, "Resource", "Add Stringtable", nullptr, nullptr},
    {CMD_ADD_VERSIONINFO, O::ResourceEditor, kAny, "Resource", "Add Versioninfo", nullptr, nullptr},
    {CMD_ADD_XP_MANIFEST, O::ResourceEditor, kAny, "Resource", "Add XP Manifest", nullptr, nullptr},
    {CMD_ADD_RCDATA, O::ResourceEditor, kAny, "Resource", "Add RCData", nullptr, nullptr},
    {CMD_RES_LANGUAGE, O::ResourceEditor, kAny, "Resource", "Language", nullptr, nullptr},
    {CMD_RES_INCLUDE_FILES, O::ResourceEditor, kAny, "Resource", "Include files", nullptr, nullptr},
    {CMD_RES_RESOURCES, O::ResourceEditor, kAny, "Resource", "Resources", nullptr, nullptr},
    {CMD_RES_NAMES, O::ResourceEditor, kAny, "Resource", "Names", nullptr, nullptr},
    {CMD_RES_EXPORT_NAMES, O::ResourceEditor, kAny, "Resource", "Export Names", nullptr, nullptr},
    {CMD_RES_REMOVE, O::ResourceEditor, kAny, "Resource", "Remove", nullptr, nullptr},
    {CMD_RES_UNDO_REMOVE, O::ResourceEditor, kAny, "Resource", "Undo Remove", nullptr, nullptr},
    {CMD_COMPILE, O::Build, kAny, "Make", "&Compile\tF5", nullptr, nullptr},
    {CMD_RUN, O::Running, kAny, "Make", "&Run\tShift+F5", nullptr, nullptr},
    {CMD_GO, O::Running, kAny, "Make", "&Go\tCtrl+F5", nullptr, nullptr},
    {CMD_RUN_WITH_DEBUG, O::Running, kAny, "Make", "Run With Debug", nullptr, nullptr},
    {CMD_COMPILE_MODULES, O::ModuleBuild, kAny, "Make", "Compile &Modules", nullptr, nullptr},
    {CMD_QUICK_RUN, O::Running, kAny, "Make", "&Quick Run\tShift+Ctrl+F5", nullptr, nullptr},
    {CMD_EXPORT_PROPERTIES, O::ExportProperties, kAny, "Tools", "&Export properties", nullptr, nullptr},
    {CMD_OPTIONS_CODE_EDITOR, O::CodeEditorOptions, kAny, "Options", "&Code Editor", nullptr, nullptr},
    {CMD_OPTIONS_DIALOG_EDITOR, O::ResourceEditor, kAny, "Options", "&Dialog Editor", nullptr, nullptr},
    {CMD_OPTIONS_PATHS, O::PathOptions, kAny, "Options", "&Path Options", nullptr, nullptr},
    {CMD_OPTIONS_DEBUG, O::PathOptions, kAny, "Options", "Deb&ug / &Quick run Option", nullptr, nullptr},
    {CMD_OPTIONS_BUILD, O::MenuEditor, kAny, "Options", "&Build Options", nullptr, nullptr},
    {CMD_OPTIONS_EXTERNAL_FILES, O::PathOptions, kAny, "Options", "&External Files", nullptr, nullptr},
    {CMD_ADDIN_MANAGER, O::Addins, kAny, "Options", "&Addin Manager", nullptr, nullptr},
    {CMD_OPTIONS_TOOLS_MENU, O::MenuEditor, kAny, "Options", "&Tools Menu", nullptr, nullptr},
    {CMD_OPTIONS_HELP_MENU, O::MenuEditor, kAny, "Options", "&Help Menu", nullptr, nullptr},
    {CMD_ABOUT, O::About, kAny, "Help", "&About", nullptr, nullptr},
    {CMD_LOCK_TAB, O::Tabs, kAny, nullptr, nullptr, "TabTool", "Lock / Unlock Tab"},
    {CMD_UNLOCK_ALL_TABS, O::Tabs, kAny, nullptr, nullptr, "TabTool", "Unlock All Tabs"},
    {CMD_CLOSE_ALL_BUT_CURRENT, O::Tabs, kAny, nullptr, nullptr, "TabTool", "Close All But Current"},
    {CMD_NEXT_TAB, O::Tabs, kAny, nullptr, nullptr, "TabTool", "Next Tab\tCtrl+Tab"},
    {CMD_PREVIOUS_TAB, O::Tabs, kAny, nullptr, nullptr, "TabTool", "Previous Tab\tShift+Ctrl+Tab"},
    {CMD_SPLIT_TAB, O::EditorWindows, kAny, nullptr, nullptr, "TabTool", "Split / Close Split"},
    {CMD_LAST_TAB, O::Tabs, kAny, nullptr, nullptr, nullptr, nullptr},
    {CMD_OUTPUT_CLEAR, O::Shell, kAny, nullptr, nullptr, "Output", "Clear"},
    {CMD_OUTPUT_SELECT_ALL, O::Shell, kAny, nullptr, nullptr, "Output", "Select All"},
    {CMD_OUTPUT_COPY, O::Shell, kAny, nullptr, nullptr, "Output", "Copy"},
    {CMD_PROPERTY_GOTO_DECLARE, O::Outline, kAny, nullptr, nullptr, "Property", "&Goto Declare"},
    {CMD_PROPERTY_COPY_TO_CODE, O::Outline, kAny, nullptr, nullptr, "Property", "&Copy to code"},
    {CMD_HIGHLIGHT_UPDATE, O::Colours, kAny, nullptr, nullptr, "Property > Highlight", "Update"},
    {CMD_HIGHLIGHT_RESET, O::Colours, kAny, nullptr, nullptr, "Property > Highlight", "Reset"},
    {CMD_IMMEDIATE_CLEAR, O::Shell, kAny, nullptr, nullptr, "Immediate", "Clear"},
    {CMD_IMMEDIATE_SELECT_ALL, O::Shell, kAny, nullptr, nullptr, "Immediate", "Select All"},
    {CMD_IMMEDIATE_COPY, O::Shell, kAny, nullptr, nullptr, "Immediate", "Copy"},
    {CMD_PROPERTY_FIND_ALL, O::Outline, kAny, nullptr, nullptr, "Property", "&Find All"},
    {CMD_HELP_FIRST, O::ContextHelp, kAny, nullptr, nullptr, nullptr, nullptr},
    {CMD_HELP_SECOND, O::ContextHelp, kAny, nullptr, nullptr, nullptr, nullptr},
};

// Evaluated at compile time by the static_assert below, so the order costs nothing at run time and
// a misplaced row stops the build instead of making a lookup fail.
constexpr bool AscendingById() {
    // Starts at 1 because each row is compared with the one before it. The test is >=, so a number
    // used twice fails as well as a falling one: 10002 then 10003 passes, while 10003 then 10002,
    // or 10003 twice, returns false.
    for (size_t i = 1; i < std::size(kCommands); ++i)
        if (kCommands[i - 1].id >= kCommands[i].id) return false;
    // Comparing neighbours is enough: if each number is greater than the one before it, the whole
    // table rises and no number occurs twice.
    return true;
}
// A binary search over unsorted rows could miss a command that is present. A new row therefore
// goes where its number belongs, not beside its menu neighbours: CMD_VIEW_IMMEDIATE (10085) is a
// View item but stands between CMD_FORMAT_INDENT (10084) and CMD_INSERT_INCLUDE (10086). The check
// covers kCommands alone; the order of kToolTips, which is searched the same way, has to be kept
// by hand.
static_assert(AscendingById(), "the command table must stay sorted for FindCommand");

// Short names for the modifier column below, combined with |. Ctrl+Shift is C | S = 0x08 | 0x04 =
// 0x0C, and Ctrl+Alt is C | A = 0x18. The result of | is an int, but as a constant that fits in
// eight bits it may stand in a braced row without a cast.
constexpr uint8_t S = ACCEL_SHIFT, C = ACCEL_CONTROL, A = ACCEL_ALT;
// Turns the number printed on a function key into its virtual-key code; the - 1 is there because
// F1 itself is the base. F(4) is 0x70 + 4 - 1 = 0x73 and F(12) is 0x7B. The sum is an int, hence
// the cast to the width of the key field. The number is not checked, so keep n within 1 to 12.
constexpr uint16_t F(int n) { return static_cast<uint16_t>(kVkF1 + n - 1); }

// Letters must be upper case, since a virtual-key code is not a character code: 'F' is the F key,
// but 'f' (0x66) would be 6 on the numeric keypad. A combination of modifiers and key stands here
// once. The shortcut text in kCommands is only a label, so changing a shortcut means changing both
// places. Some labels, such as Ctrl+Z and Alt+F4, have no row here, while CMD_LAST_TAB and the two
// help commands have a key but no menu item.
constexpr Accelerator kAccelerators[] = {
    {C, 'F', CMD_FIND},
    {C, 'R', CMD_REPLACE},
    {C, 'N', CMD_NEW_CODE_FILE},
    {C, 'O', CMD_OPEN},
    {C, 'S', CMD_SAVE},
    {C | A, 'S', CMD_SAVE_AS},
    {0, F(4), CMD_CLOSE},
    {C, F(4), CMD_CLOSE_ALL},
    {C | S, 'S', CMD_SAVE_ALL},
    {0, F(3), CMD_FIND_NEXT},
    {C, F(3), CMD_FIND_PREVIOUS},
    {C, 'G', CMD_GOTO_LINE},
    {0, F(1), CMD_HELP_FIRST},
    {C, F(1), CMD_HELP_SECOND},
    {0, F(5), CMD_COMPILE},
    {C, F(5), CMD_GO},
    {S, F(5), CMD_RUN},
    {C | S, 'B', CMD_BLOCK_MODE},
    {C, 'B', CMD_BLOCK_INSERT},
    {0, F(9), CMD_COMMENT},
    {C, F(9), CMD_UNCOMMENT},
    {S, F(8), CMD_TOGGLE_BOOKMARK},
    {0, F(8), CMD_NEXT_BOOKMARK},
    {C, F(8), CMD_PREVIOUS_BOOKMARK},
    {C | S, F(8), CMD_DELETE_ALL_BOOKMARKS},
    {C | A, 'N', CMD_NEW_RESOURCE_FILE},
    {C | S, 'N', CMD_NEW_PROJECT},
    {C | S, 'O', CMD_OPEN_PROJECT},
    {C | S, F(4), CMD_CLOSE_PROJECT},
    {C, kVkTab, CMD_NEXT_TAB},
    {C | S, kVkTab, CMD_PREVIOUS_TAB},
    {C | S, F(5), CMD_QUICK_RUN},
    {C | S, F(9), CMD_CLEAR_ERRORS},
    {S, F(9), CMD_NEXT_ERROR},
    {0, F(2), CMD_FIND_DECLARE},
    {C, F(2), CMD_RETURN},
    {C, 'U', CMD_UPPERCASE},
    {C, 'L', CMD_LOWERCASE},
    {C, 'W', CMD_FULL_SCREEN},
    {0, F(12), CMD_LAST_TAB},
    {C, 'E', CMD_EXPAND_COLLAPSE},
    {C, F(12), CMD_CASE_CONVERT},
    {C | S, F(12), CMD_FORMAT_INDENT},
    {0, F(6), CMD_VIEW_OUTPUT},
    {C | S, 'D', CMD_DUAL_PANE},
};

// The image -1 marks a separator, because 0 is a real image (Cut). All separators share command 0,
// which no fixed command uses, so a search for a command number cannot land on one.
constexpr ToolbarButton Sep() { return {-1, 0, false}; }
// An ordinary push button that keeps no pressed state. The image is an index into the toolbar
// bitmap and has nothing to do with the button's place in the row; int8_t is wide enough for the
// indexes 0 to 29 and for the separator's -1.
constexpr ToolbarButton Button(int8_t image, uint16_t command) { return {image, command, false}; }
// Differs from Button only in the check flag. It is used for the four buttons that show or hide a
// pane (output, immediate, project and property), whose pressed look has to follow whether the
// pane is visible.
constexpr ToolbarButton Check(int8_t image, uint16_t command) { return {image, command, true}; }

// The size is written out and must change together with the list: 27 buttons and 9 separators make
// 36. One entry too many does not compile, but one too few does, and the place left over is filled
// with zeros. That is image 0 with command 0, not a separator. Image numbers need not rise from
// left to right: the previous-bookmark button (18) stands before the next-bookmark button (17).
constexpr std::array<ToolbarButton, 36> kToolbar = {
    Sep(),
    Button(6, CMD_NEW_CODE_FILE), Button(7, CMD_OPEN), Button(8, CMD_SAVE), Button(11, CMD_SAVE_ALL),
    Sep(),
    Button(0, CMD_CUT), Button(1, CMD_COPY), Button(2, CMD_PASTE), Button(5, CMD_DELETE),
    Sep(),
    Button(3, CMD_UNDO), Button(4, CMD_REDO),
    Sep(),
    Button(9, CMD_FIND), Button(10, CMD_REPLACE),
    Sep(),
    Button(16, CMD_TOGGLE_BOOKMARK), Button(18, CMD_PREVIOUS_BOOKMARK), Button(17, CMD_NEXT_BOOKMARK),
    Button(19, CMD_DELETE_ALL_BOOKMARKS),
    Sep(),
    Button(25, CMD_INDENT), Button(24, CMD_OUTDENT), Button(26, CMD_COMMENT), Button(27, CMD_UNCOMMENT),
    Sep(),
    Check(21, CMD_VIEW_OUTPUT), Check(29, CMD_VIEW_IMMEDIATE), Check(22, CMD_VIEW_PROJECT),
    Check(23, CMD_VIEW_PROPERTY),
    Sep(),
    Button(12, CMD_COMPILE), Button(14, CMD_RUN), Button(15, CMD_GO),
    Sep(),
};

// Ascending by id; ToolTipString relies on it.
constexpr StringTableEntry kToolTips[] = {
    {CMD_NEW_CODE_FILE, "New file"},
    {CMD_OPEN, "Open file"},
    {CMD_SAVE, "Save file"},
    {CMD_SAVE_ALL, "Save All files"},
    {CMD_UNDO, "Undo"},
    {CMD_REDO, "Redo"},
    {CMD_CUT, "Cut"},
    {CMD_COPY, "Copy"},
    {CMD_PASTE, "Paste"},
    {CMD_DELETE, "Delete"},
    {CMD_FIND, "Find"},
    {CMD_REPLACE, "Replace"},
    {CMD_INDENT, "Indent"},
    {CMD_OUTDENT, "Outdent"},
    {CMD_COMMENT, "Comment"},
    {CMD_UNCOMMENT, "Uncomment"},
    {CMD_TOGGLE_BOOKMARK, "Toggle bookmark"},
    {CMD_NEXT_BOOKMARK, "Next bookmark"},
    {CMD_PREVIOUS_BOOKMARK, "Previous bookmark"},
    {CMD_DELETE_ALL_BOOKMARKS, "Delete all bookmarks"},
    {CMD_VIEW_IMMEDIATE, "Show / Hide Immediate window"},
    {CMD_VIEW_OUTPUT, "Show / Hide Output window"},
    {CMD_VIEW_PROJECT, "Show / Hide Project"},
    {CMD_VIEW_PROPERTY, "Show / Hide Properties"},
    {CMD_COMPILE, "Compile"},
    {CMD_RUN, "Run"},
    {CMD_GO, "Go"},
};

// Shared by the command table and the tool tips: it works for any row type with an id member,
// provided the rows are ascending by id. Row is deduced from a span, so a caller passes the
// accessor's result; a plain array would not match the parameter. The number is taken as 32 bits
// although the rows store 16, so 75538 (65536 + 10002) is not cut down to 10002 and is simply not
// found.
template <typename Row>
const Row* FindById(std::span<const Row> rows, uint32_t id) {
    // Finds the first row whose id is not less than the wanted one, in about eight comparisons for
    // the command table. The row found may belong to a larger number: 10008 has no row of its own
    // and stops at CMD_SAVE (10009).
    auto it = std::lower_bound(rows.begin(), rows.end(), id,
                               [](const Row& row, uint32_t want) { return row.id < want; });
    // The end test has to come first, because a number above the last row, such as 11000 in the
    // command table, leaves nothing to read. The equality test then turns away gaps like 10008.
    // &*it makes a plain pointer from the iterator; it points into the table itself, so it stays
    // valid for the whole run and must not be freed.
    return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

// A view of the static table, not a copy. The length comes from the array, so adding a row needs
// no count to be changed.
std::span<const CommandInfo> CommandTable() { return kCommands; }

// Lying between kFixedCommandFirst and kFixedCommandLast does not mean that a number has an entry:
// 10021 is the Edit popup and gives nullptr. A found entry may still have null menu texts, as
// CMD_LAST_TAB has for both menus, so check these before using them.
const CommandInfo* FindCommand(uint32_t id) { return FindById(CommandTable(), id); }

// The entries do not contain FVIRTKEY. Without it Windows reads the key as a character code, and
// F1 (0x70) would become the letter p. The rows are not sorted by command, so FindById cannot be
// used on them.
std::span<const Accelerator> AcceleratorTable() { return kAccelerators; }

// The position in the span is the position on the toolbar, separators included. Command numbers do
// not rise along it, so finding the button of a command takes a walk through the entries.
std::span<const ToolbarButton> ToolbarButtons() { return kToolbar; }

// Ordered by command number and not by toolbar position, with one text for each button that is not
// a separator. A new button needs its text inserted at the place its number gives it.
std::span<const StringTableEntry> ToolTipStrings() { return kToolTips; }

// Covers toolbar commands only: CMD_CLOSE (10012) is a fixed command but has no button, so the
// result is nullptr, as it is for a separator's command 0. The caller must be ready for that.
const char* ToolTipString(uint32_t id) {
    // The search yields the entire row, or nullptr when the command has no text.
    const StringTableEntry* entry = FindById(ToolTipStrings(), id);
    // The row is tested before its text is read, since a missing command is an ordinary result
    // here. The text is a string literal: it lives as long as the program, and the caller neither
    // frees nor changes it.
    return entry ? entry->text : nullptr;
}

}  // namespace corvane
