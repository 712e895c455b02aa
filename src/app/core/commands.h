// Every WM_COMMAND number of the main window, the numbers of the menus' submenus and the ranges of
// the menu items the program builds at run time.
#pragma once

#include <cstdint>

namespace corvane {

// Fixed commands of menus 10000 and 20000, the accelerator table and the toolbar. The numbers are
// stored in language files, add-ins and user habits, so they never move.
enum Command : uint16_t {
    CMD_NEW_PROJECT = 10002,
    CMD_OPEN_PROJECT = 10003,
    CMD_CLOSE_PROJECT = 10004,
    CMD_NEW_CODE_FILE = 10005,
    CMD_NEW_RESOURCE_FILE = 10006,
    CMD_OPEN = 10007,
    CMD_SAVE = 10009,
    CMD_SAVE_ALL = 10010,
    CMD_SAVE_AS = 10011,
    CMD_CLOSE = 10012,  // also the id of the small close button at the end of the tab strip
    CMD_CLOSE_ALL = 10013,
    CMD_EXIT = 10014,
    CMD_PAGE_SETUP = 10015,
    CMD_PRINT = 10016,
    CMD_LANGUAGE = 10017,
    CMD_SET_MAIN_FILE = 10018,
    CMD_TOGGLE_MODULE = 10019,
    CMD_VIEW_TOOLBAR = 10020,
    CMD_UNDO = 10022,
    CMD_REDO = 10023,
    CMD_CUT = 10024,
    CMD_COPY = 10025,
    CMD_PASTE = 10026,
    CMD_DELETE = 10027,
    CMD_SELECT_ALL = 10028,
    CMD_GOTO_LINE = 10029,
    CMD_FIND = 10030,
    CMD_FIND_NEXT = 10031,
    CMD_FIND_PREVIOUS = 10032,
    CMD_REPLACE = 10033,
    CMD_FIND_DECLARE = 10034,
    CMD_RETURN = 10035,
    CMD_EXPAND_COLLAPSE = 10036,
    CMD_INDENT = 10038,
    CMD_OUTDENT = 10039,
    CMD_COMMENT = 10040,
    CMD_UNCOMMENT = 10041,
    CMD_TRIM_TRAILING_SPACES = 10042,
    CMD_INDENT_TO_SPACES = 10044,
    CMD_INDENT_TO_TABS = 10045,
    CMD_UPPERCASE = 10046,
    CMD_LOWERCASE = 10047,
    CMD_BLOCK_MODE = 10048,
    CMD_BLOCK_INSERT = 10049,
    CMD_TOGGLE_BOOKMARK = 10051,
    CMD_NEXT_BOOKMARK = 10052,
    CMD_PREVIOUS_BOOKMARK = 10053,
    CMD_DELETE_ALL_BOOKMARKS = 10054,
    CMD_NEXT_ERROR = 10056,
    CMD_CLEAR_ERRORS = 10057,
    CMD_VIEW_TABSELECT = 10058,
    CMD_VIEW_STATUSBAR = 10059,
    CMD_OPEN_AS_HEX = 10060,
    CMD_LOCK_CONTROLS = 10062,
    CMD_SEND_TO_BACK = 10063,
    CMD_BRING_TO_FRONT = 10064,
    CMD_SHOW_GRID = 10065,
    CMD_SNAP_TO_GRID = 10066,
    CMD_ALIGN_LEFT = 10068,
    CMD_ALIGN_CENTER = 10069,
    CMD_ALIGN_RIGHT = 10070,
    CMD_ALIGN_TOP = 10071,
    CMD_ALIGN_MIDDLE = 10072,
    CMD_ALIGN_BOTTOM = 10073,
    CMD_SAME_WIDTH = 10075,
    CMD_SAME_HEIGHT = 10076,
    CMD_SAME_SIZE_BOTH = 10077,
    CMD_CENTER_HORIZONTAL = 10079,
    CMD_CENTER_VERTICAL = 10080,
    CMD_SET_TABINDEX = 10081,
    CMD_AUTO_RENUMBER_IDS = 10082,
    CMD_CASE_CONVERT = 10083,
    CMD_FORMAT_INDENT = 10084,
    CMD_VIEW_IMMEDIATE = 10085,
    CMD_INSERT_INCLUDE = 10086,
    CMD_EMPTY_UNDO_BUFFER = 10087,
    CMD_VIEW_OUTPUT = 10092,
    CMD_VIEW_PROJECT = 10093,
    CMD_VIEW_PROPERTY = 10094,
    CMD_PREVIEW_DIALOG = 10095,
    CMD_SPLIT_SCREEN = 10096,
    CMD_FULL_SCREEN = 10097,
    CMD_DUAL_PANE = 10098,
    CMD_ADD_NEW_FILE = 10103,
    CMD_ADD_NEW_MODULE = 10104,
    CMD_ADD_EXISTING_FILES = 10106,
    CMD_ADD_EXISTING_MODULES = 10107,
    CMD_REMOVE_SELECTED = 10108,
    CMD_RENAME_SELECTED = 10109,
    CMD_PROJECT_OPTIONS = 10110,
    CMD_CREATE_TEMPLATE = 10111,
    CMD_ADD_DIALOG = 10122,
    CMD_ADD_MENU = 10123,
    CMD_ADD_ACCELERATORS = 10124,
    CMD_ADD_STRINGTABLE = 10125,
    CMD_ADD_VERSIONINFO = 10126,
    CMD_ADD_XP_MANIFEST = 10127,
    CMD_ADD_RCDATA = 10128,
    CMD_RES_LANGUAGE = 10129,
    CMD_RES_INCLUDE_FILES = 10130,
    CMD_RES_RESOURCES = 10131,
    CMD_RES_NAMES = 10132,
    CMD_RES_EXPORT_NAMES = 10133,
    CMD_RES_REMOVE = 10134,
    CMD_RES_UNDO_REMOVE = 10135,
    CMD_COMPILE = 10142,
    CMD_RUN = 10143,
    CMD_GO = 10144,
    CMD_RUN_WITH_DEBUG = 10145,
    CMD_COMPILE_MODULES = 10146,
    CMD_QUICK_RUN = 10147,
    CMD_EXPORT_PROPERTIES = 10152,
    CMD_OPTIONS_CODE_EDITOR = 10162,
    CMD_OPTIONS_DIALOG_EDITOR = 10163,
    CMD_OPTIONS_PATHS = 10164,
    CMD_OPTIONS_DEBUG = 10165,
    CMD_OPTIONS_BUILD = 10166,
    CMD_OPTIONS_EXTERNAL_FILES = 10167,
    CMD_ADDIN_MANAGER = 10168,
    CMD_OPTIONS_TOOLS_MENU = 10169,
    CMD_OPTIONS_HELP_MENU = 10170,
    CMD_ABOUT = 10182,
    CMD_LOCK_TAB = 10201,
    CMD_UNLOCK_ALL_TABS = 10202,
    CMD_CLOSE_ALL_BUT_CURRENT = 10203,
    CMD_NEXT_TAB = 10204,
    CMD_PREVIOUS_TAB = 10205,
    CMD_SPLIT_TAB = 10206,
    CMD_LAST_TAB = 10207,  // F12: back to the tab used before the current one; no menu item
    CMD_OUTPUT_CLEAR = 10211,
    CMD_OUTPUT_SELECT_ALL = 10212,
    CMD_OUTPUT_COPY = 10213,
    CMD_PROPERTY_GOTO_DECLARE = 10221,
    CMD_PROPERTY_COPY_TO_CODE = 10222,
    CMD_HIGHLIGHT_UPDATE = 10224,
    CMD_HIGHLIGHT_RESET = 10225,
    CMD_IMMEDIATE_CLEAR = 10226,
    CMD_IMMEDIATE_SELECT_ALL = 10227,
    CMD_IMMEDIATE_COPY = 10228,
    CMD_PROPERTY_FIND_ALL = 10229,
    CMD_HELP_FIRST = 10231,   // F1: the word at the caret in help file [Help] 1; no menu item
    CMD_HELP_SECOND = 10232,  // Ctrl+F1: the same in [Help] 2; no menu item
};

// Submenus that carry a number of their own, so that they can be found, enabled and translated by it.
// Every popup has one: a language file names a popup's caption by it, and the translation skips items
// numbered 0 together with their submenus.
enum MenuPopup : uint16_t {
    POPUP_FILE = 10001,
    POPUP_RECENT_FILES = 10008,
    POPUP_EDIT = 10021,
    POPUP_BLOCK = 10037,
    POPUP_CONVERT = 10043,
    POPUP_BOOKMARK = 10050,
    POPUP_ERROR = 10055,
    POPUP_FORMAT = 10061,
    POPUP_ALIGN_CONTROLS = 10067,  // enabled only while several controls are selected
    POPUP_SAME_SIZE = 10074,       // likewise
    POPUP_CENTER_IN_DIALOG = 10078,
    POPUP_VIEW = 10091,
    POPUP_PROJECT = 10101,
    POPUP_ADD_NEW = 10102,
    POPUP_ADD_EXISTING = 10105,
    POPUP_RESOURCE = 10121,
    POPUP_MAKE = 10141,
    POPUP_TOOLS = 10151,
    POPUP_OPTIONS = 10161,
    POPUP_HELP = 10181,
    POPUP_HIGHLIGHT = 10223,
    POPUP_CONTEXT_TABTOOL = 20001,
    POPUP_CONTEXT_PROJECT = 20002,
    POPUP_CONTEXT_OUTPUT = 20003,
    POPUP_CONTEXT_PROPERTY = 20004,
    POPUP_CONTEXT_FORMAT = 20005,
    POPUP_CONTEXT_IMMEDIATE = 20006,
};

// The other senders of WM_COMMAND.
enum CommandSender : uint16_t {
    ID_BUILD_OPTION_SELECTOR = 1016,  // CBN_SELCHANGE of the combo box beside the toolbar
    ID_EXPAND_ALL = 65533,            // the code editor's fold buttons send -3 and -4 as 16-bit numbers
    ID_COLLAPSE_ALL = 65532,
};

// Ranges of numbers. First and last are both inside the range.
inline constexpr uint16_t kFixedCommandFirst = 10002;
inline constexpr uint16_t kFixedCommandLast = 10232;
inline constexpr uint16_t kToolsItemFirst = 11000;  // [Tools] key k has 10999 + k; 11000 is also "(Empty)"
inline constexpr uint16_t kToolsItemLast = 11019;
inline constexpr uint16_t kHelpItemFirst = 12000;   // [Help] key k has 11999 + k; 12000 is also "(Empty)"
inline constexpr uint16_t kHelpItemLast = 12019;
inline constexpr uint16_t kRecentProjectBase = 14000;  // entry k has base + k
inline constexpr int kRecentProjectCount = 4;
inline constexpr uint16_t kRecentFileBase = 15000;     // entry k has base + k; 15001 is also "(Empty)"
inline constexpr int kRecentFileCount = 9;
inline constexpr uint16_t kAddinIdCounterStart = 21000;  // the first number handed to an add-in is 21001
inline constexpr uint16_t kResourceItemFirst = 22000;
inline constexpr uint16_t kResourceItemLast = 22032;
inline constexpr uint16_t kResourceItemOffset = 21968;  // the resource editor gets n - 21968 with message 5031

// Which handler a fixed command belongs to. The name is the subject of the handler, not a window.
enum class CommandOwner : uint8_t {
    Shell,             // main window: exit, view commands, output and immediate panes
    Printing,
    ContextHelp,
    Tabs,              // open documents and their tab strip
    Files,             // new, open, save
    EditorWindows,     // split view inside an editor
    Editing,           // the editing commands of the current editor
    Outline,           // the property pane's own commands
    CaseConversion,
    Formatting,
    Navigation,        // find declaration and return
    ProjectLifecycle,  // open and close a project
    ProjectPane,       // adding, removing and renaming project files
    ProjectWizard,     // new projects and templates
    ProjectOptions,
    Build,
    BuildErrors,
    ModuleBuild,
    Running,           // run, go, quick run, debug
    PathOptions,       // path, debug and external-program options
    Find,              // text find, and byte find when the hex editor is current
    Colours,
    MenuEditor,        // Tools, Help and build option lists
    ResourceEditor,
    ExportProperties,
    About,
    CodeEditorOptions,
    Addins,
    Language,
};

}  // namespace corvane
