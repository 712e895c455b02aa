// Building the main window's interface while it handles WM_INITDIALOG. The order is fixed: settings
// records before the fonts made from them, panes before the colours and menus that reach into them, the
// timer and menus before the add-ins, which may add menu items and read every pane.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>

#include "app/command_ui.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "app/subsystem_calls.h"
#include "corvane_controls.h"
#include "documents/tab_strip.h"
#include "images.h"
#include "lang/core/language.h"
#include "options/editor_settings.h"
#include "options/resource_host.h"

namespace corvane {
namespace {

using namespace controls;

constexpr int kTextFileTab = 100;     // "File"
constexpr int kTextProjectTab = 101;  // "Project"
constexpr int kTextUpOneLevel = 5011;
constexpr int kTextFileFilter = 5012;
constexpr char kBrowserFilter[] = ".bas.bi.rc.txt.fbp.";
constexpr int kOutputFontHeight = -11;
constexpr char kOutputFontFace[] = "Courier New";

HWND Child(HWND main, int id) { return GetDlgItem(main, id); }

void SetFont(HWND window, HFONT font) {
    if (window && font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void InsertTab(HWND tabs, int index, const std::string& text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(tabs, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
}

HBITMAP LoadBitmapResource(int id, UINT flags = 0) {
    return static_cast<HBITMAP>(LoadImageA(Program().instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, flags));
}

// An image list from a strip of 16x16 pictures; null when the picture is missing.
HIMAGELIST ImageListFromBitmap(int id, UINT colourFlags, int count, uint32_t mask) {
    HBITMAP strip = LoadBitmapResource(id);
    if (!strip) return nullptr;
    HIMAGELIST list = ImageList_Create(kImageSize, kImageSize, colourFlags | ILC_MASK, count, 0);
    if (list) ImageList_AddMasked(list, strip, static_cast<COLORREF>(mask));
    DeleteObject(strip);
    return list;
}

HCURSOR LoadCursorResource(int id) {
    return static_cast<HCURSOR>(LoadImageA(Program().instance, MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, 0));
}

// The output panes' font: the editor's character set and the line numbers' weight, in a face and size
// that fit many lines of compiler output.
HFONT CreateOutputFont(const EditorRecords& records) {
    return CreateFontA(kOutputFontHeight, 0, 0, 0, records.lineNumberFont.weight, FALSE, FALSE, FALSE,
                       static_cast<DWORD>(records.codeFont.charset & 0xFF), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, kOutputFontFace);
}

void CreateFonts(HWND main) {
    EditorRecords records = ProgramEditorRecords();
    records.lineNumberFont.italic = 0;  // line numbers never lean, whatever the record says
    EditorFonts& fonts = ProgramEditorFonts();
    DeleteEditorFonts(fonts);
    fonts = CreateEditorFonts(records);
    MainWindowState& state = MainWindow();
    if (state.outputFont) DeleteObject(state.outputFont);
    state.outputFont = CreateOutputFont(records);
    for (int id : {IDC_OUTPUT, IDC_IMMEDIATE, IDC_REGISTERS_REG, IDC_REGISTERS_FPU, IDC_REGISTERS_MMX})
        SetFont(Child(main, id), state.outputFont);
}

void CreatePopups(HWND main) {
    MainWindowState& state = MainWindow();
    const Winpos& pos = Program().winpos;
    state.codeComplete = CreateWindowExA(0, kClassCodeComplete, "",
                                         WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_THICKFRAME | kPopupOwnStyle,
                                         0, 0, pos.CompleteListWidth(), pos.CompleteListHeight(), main, nullptr,
                                         Program().instance, nullptr);
    state.codeTip = CreateWindowExA(0, kClassToolTip, "",
                                    WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | kPopupOwnStyle, 0, 0, 0,
                                    0, main, nullptr, Program().instance, nullptr);
    const HFONT tools = ProgramEditorFonts().tools;
    for (HWND w : {state.codeComplete, state.codeTip, Child(main, IDC_PROPERTY), Child(main, IDC_PROJECTPANE),
                   Child(main, IDC_FILEBROWSER), Child(main, IDC_PROJECTSWITCH), Child(main, IDC_TABSTRIP)})
        SetFont(w, tools);
}

void SetUpFileBrowser(HWND browser) {
    if (!browser) return;
    const std::string root = Folders().projects;
    SendMessageA(browser, FBM_SETROOT, 0, reinterpret_cast<LPARAM>(root.c_str()));
    SendMessageA(browser, FBM_SETFILTER, 0, reinterpret_cast<LPARAM>(kBrowserFilter));
    SendMessageA(browser, FBM_SETUP, 1, 1);
    const std::string up = GetInternalString(kTextUpOneLevel);
    const std::string filter = GetInternalString(kTextFileFilter);
    SendMessageA(browser, FBM_SETBUTTONTIP, 1, reinterpret_cast<LPARAM>(up.c_str()));
    SendMessageA(browser, FBM_SETBUTTONTIP, 2, reinterpret_cast<LPARAM>(filter.c_str()));
}

// A rectangle read from a settings file may be anything: a window without size gets the built-in size,
// and one that no monitor shows moves to the built-in corner, so the window can always be seen.
RECT RestoredRectangle(const Winpos& pos) {
    int width = pos.Width(), height = pos.Height();
    if (width <= 0 || height <= 0) {
        width = kDefaultWinpos.Width();
        height = kDefaultWinpos.Height();
    }
    RECT r = {pos.Left(), pos.Top(), pos.Left() + width, pos.Top() + height};
    if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) r = {0, 0, width, height};
    return r;
}

// Step 14: the stored place, then the panes and bars of the view flags with their toolbar buttons.
void PlaceAndShow(HWND main) {
    const Winpos& pos = Program().winpos;
    const RECT r = RestoredRectangle(pos);
    SetWindowPos(main, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Maximising shows the window; the restored rectangle just set stays its place for un-maximising.
    if (pos.Maximized()) ShowWindow(main, SW_SHOWMAXIMIZED);
    for (int32_t flag : {kViewOutput, kViewProject, kViewProperty, kViewToolbar, kViewTabStrip, kViewStatusBar,
                         kViewImmediate})
        if (pos.Shows(flag)) ShowViewWindows(main, flag, true);
    HWND toolbar = Child(main, IDC_TOOLBAR);
    const std::array<std::pair<int, int32_t>, 4> checks = {
        {{10092, kViewOutput}, {10085, kViewImmediate}, {10093, kViewProject}, {10094, kViewProperty}}};
    for (const auto& [command, flag] : checks)
        SendMessageA(toolbar, TB_CHECKBUTTON, command, MAKELPARAM(pos.Shows(flag) ? TRUE : FALSE, 0));
}

}  // namespace

void BuildInterface(HWND main) {
    ProgramState& program = Program();
    MainWindowState& state = MainWindow();
    const HINSTANCE instance = program.instance;
    RegisterMainWindowCommands();

    // 1. The handle and data records of the add-ins name this window, the colours and Winpos.
    program.mainWindow = main;
    program.timer = MainTimerState{};
    state.splitterDrag = 0;

    // 2. Themes and every other editor record, read in one pass.
    EditorRecords& records = ProgramEditorRecords();
    LoadEditorSettings(records);

    // 3.
    SetUpStatusBar(main);
    state.closeButtonBitmap = LoadBitmapResource(kCloseButtonBitmap, LR_LOADMAP3DCOLORS);
    if (state.closeButtonBitmap)
        SendDlgItemMessageA(main, IDC_CLOSEBUTTON, BM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(state.closeButtonBitmap));

    // 4.
    char lastFolder[MAX_PATH] = {};
    GetPrivateProfileStringA("Win", "Path", "", lastFolder, sizeof lastFolder, SettingsFilePath());
    state.lastFolder = lastFolder;
    ResolveFolderSettings();
    LoadRunAndResourceSettings();

    // 5.
    FillBuildOptions(Child(main, IDC_BUILDOPTIONS));

    // 6.
    SetUpToolbar(Child(main, IDC_TOOLBAR));
    if (HWND tabStrip = Child(main, IDC_TABSTRIP)) {
        SetWindowLongA(tabStrip, GWL_ID, IDC_TABSTRIP);
        SubclassTabStrip(tabStrip);
    }
    SubclassBottomPanes(main);
    HWND registers = Child(main, IDC_REGISTERSTAB);
    InsertTab(registers, 0, "REG");
    InsertTab(registers, 1, "FPU");
    InsertTab(registers, 2, "MMX");

    // 7.
    LoadFindHistory();
    CreateFonts(main);

    // 8.
    SendSharedEditorSettings(Child(main, IDC_OUTPUT));

    // 9. The main menu is the class menu; the language may translate it and the context menus.
    if (state.contextMenuBar) DestroyMenu(state.contextMenuBar);
    state.contextMenuBar = LoadContextMenuBar(instance);
    LoadLanguageFile(main);

    // 10.
    HWND projectSwitch = Child(main, IDC_PROJECTSWITCH);
    InsertTab(projectSwitch, 0, GetInternalString(kTextFileTab));
    InsertTab(projectSwitch, 1, GetInternalString(kTextProjectTab));
    HWND projectPane = Child(main, IDC_PROJECTPANE);
    SubclassProjectPane(projectPane);
    if (state.projectImages) ImageList_Destroy(state.projectImages);
    state.projectImages = ImageListFromBitmap(kProjectBitmap, ILC_COLOR8, kProjectImageCount, kProjectMask);
    if (state.projectImages) {
        SendMessageA(projectPane, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(state.projectImages));
        SendDlgItemMessageA(main, IDC_TABSTRIP, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(state.projectImages));
    }

    // 11.
    SetUpFileBrowser(Child(main, IDC_FILEBROWSER));
    SetUpPropertyPane(Child(main, IDC_PROPERTY));

    // 12.
    CreatePopups(main);

    // 13.
    LoadPageSetup();

    // 14.
    PlaceAndShow(main);

    // 15.
    if (state.arrowImages) ImageList_Destroy(state.arrowImages);
    state.arrowImages = ImageListFromBitmap(kArrowBitmap, ILC_COLOR4, kArrowImageCount, kArrowMask);

    // 16.
    state.resourceHost = CreateResourceEditorHost(main, program.ressize);
    ApplyEditorColours(main);
    BuildToolsAndHelpMenus(main);
    LoadApiFiles();
    FinishColourSetUp(main);

    // 17.
    SetTimer(main, kMainTimerId, kMainTimerPeriod, nullptr);

    // 18.
    UpdateWindowTitle(main);
    state.verticalSplitter = LoadCursorResource(kVerticalSplitterCursor);
    state.horizontalSplitter = LoadCursorResource(kHorizontalSplitterCursor);
    state.icon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(kProgramIcon), IMAGE_ICON, 0, 0, 0));
    BuildRecentMenus(main);
    RequestRefresh();
    LoadAddins(main);

    // 19. The tab strip waits for the first document.
    ShowWindow(Child(main, IDC_TABSTRIP), SW_HIDE);
    SetUpSplashPanel(main);
    SetFocus(main);

    // 20.
    FillMessageCallTable();
}

}  // namespace corvane
