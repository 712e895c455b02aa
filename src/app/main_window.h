// The main window (template 1000, class MAINCORVANE) and the full-screen frame (FULLSCREENCLASS), and
// what the rest of the program asks of them: the owner of its dialogs, a refresh, a new layout, the
// output and immediate panes.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace corvane {

inline constexpr int kMainWindowTemplate = 1000;
inline constexpr int kMainMenu = 10000;
inline constexpr int kMainIcon = 100;
inline constexpr int kAcceleratorTable = 1;
inline constexpr int kResourceHostTemplate = 1300;

// The child windows of template 1000. Add-ins and language files know them by these numbers.
enum MainChild : int {
    IDC_TOOLBAR = 1002,
    IDC_STATUSBAR = 1003,
    IDC_TABSTRIP = 1004,        // the open documents
    IDC_TABLINE = 1005,         // etched line above the tab strip
    IDC_FILEBROWSER = 1006,
    IDC_OUTPUT = 1007,
    IDC_PROPERTY = 1008,
    IDC_PROJECTSWITCH = 1011,   // "File" and "Project" tabs over the file browser and the project pane
    IDC_PROJECTPANE = 1012,
    IDC_CLOSEBUTTON = 10012,    // sends command 10012 (Close)
    IDC_EMPTYPANEL = 1014,      // fills the editing area while no document is shown
    IDC_TOOLBARLINE = 1015,     // etched line above the toolbar
    IDC_BUILDOPTIONS = 1016,
    IDC_SPLASH = 1017,
    IDC_IMMEDIATE = 1018,
    IDC_REGISTERS_REG = 1019,   // the registers pane's three display editors
    IDC_REGISTERS_FPU = 1020,
    IDC_REGISTERS_MMX = 1021,
    IDC_REGISTERSTAB = 1022,
};

// Control ids of the editors, read back with GWL_ID to tell their kinds apart.
enum EditorId : int {
    kTextEditorId = 1001,
    kResourceEditorId = 1100,  // the resource editor host dialog
    kCodeEditorId = 1200,
    kHexEditorId = 1300,
};

// The timer of the main window and its period.
inline constexpr UINT_PTR kMainTimerId = 200;
inline constexpr UINT kMainTimerPeriod = 200;

// What the main window owns besides the program-wide state: its resources, the popups it created and
// the switches add-ins may set.
struct MainWindowState {
    HWND resourceHost = nullptr;      // dialog 1300, a hidden child
    HWND codeComplete = nullptr;      // the completion list popup
    HWND codeTip = nullptr;           // the code tip popup
    bool fullScreenGuard = false;     // set while an editor moves itself in or out of the full-screen frame
    int splitterDrag = 0;             // 0 none, 1 vertical splitter, 2 horizontal splitter

    HFONT outputFont = nullptr;       // output, immediate and register panes
    HIMAGELIST projectImages = nullptr;  // bitmap 102: project pane and tab strip
    HIMAGELIST arrowImages = nullptr;    // bitmap 200
    HCURSOR verticalSplitter = nullptr;
    HCURSOR horizontalSplitter = nullptr;
    HICON icon = nullptr;
    HMENU contextMenuBar = nullptr;   // menu 20000
    HBITMAP closeButtonBitmap = nullptr;
    HBITMAP splashBitmap = nullptr;

    int toolbarWidth = 0;             // the toolbar's needed width, where the build option selector starts
    std::string lastFolder;           // [Win] Path: the Open dialog's last folder

    // Caret of the current editor for the status bar, from 0; kept by the editors' notifications.
    int caretLine = 0;
    int caretColumn = 0;

    // Switches for add-ins: the registers pane takes the lowest 224 pixels of the property area, and
    // an add-in places the bottom panes itself.
    bool registersRequested = false;
    int registersPage = 0;            // selected tab of 1022
    bool bottomAreaTaken = false;
};

MainWindowState& MainWindow();

// The class procedures; the dialog manager sends the main window WM_INITDIALOG.
LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;
LRESULT CALLBACK FullScreenProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;

// The owner of every dialog and message box: the full-screen frame while it exists, else the main window.
HWND GetDialogOwner();

// Has the next timer tick refresh menus, toolbar, status bar and outline.
void RequestRefresh();

// Lays the main window out again (WM_SIZE with SIZE_RESTORED and zero size).
void RequestLayout();

// Shows or hides the output and immediate panes through their View commands, only when they are not
// already as asked.
void ShowOutputPane(bool show);
void ShowImmediatePane(bool show);

// Takes the full-screen frame down, which gives its editor back to the main window; nothing while full
// screen is off.
void EndFullScreen();
// While full screen is on: an editor goes into the frame (filling it, focused), or back to the main window.
void MoveIntoFullScreen(HWND editor);
void MoveOutOfFullScreen(HWND editor);

// Fills the status bar from the current editor.
void UpdateStatusBar();

}  // namespace corvane
