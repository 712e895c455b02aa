// Closing the main window: the add-ins, the project and the documents may each refuse before anything is
// stored; once they agreed, the window remembers where it was and goes, and WM_DESTROY writes it down.
#include <windows.h>
#include <commctrl.h>

#include "addins/addin_manager.h"
#include "app/main_window.h"
#include "app/main_window_parts.h"
#include "app/program.h"
#include "app/settings_file.h"
#include "app/subsystem_calls.h"
#include "lang/core/language.h"
#include "options/editor_settings.h"
#include "options/resource_host.h"

namespace corvane {
namespace {

// Step 6. A maximised or minimised window keeps the restored rectangle it would come back to, which
// its placement holds; only that rectangle is worth finding again at the next start.
void StoreWindowPosition(HWND main) {
    Winpos& pos = Program().winpos;
    RECT r{};
    if (!IsIconic(main) && !IsZoomed(main)) {
        GetWindowRect(main, &r);
    } else {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (!GetWindowPlacement(main, &placement)) return;
        r = placement.rcNormalPosition;
        // The placement is in work-area coordinates; the stored rectangle is in screen coordinates.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor))
            OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
    }
    pos.Left() = r.left;
    pos.Top() = r.top;
    pos.Width() = r.right - r.left;
    pos.Height() = r.bottom - r.top;
}

void StoreCompleteListSize(HWND list) {
    if (!list) return;
    RECT r;
    GetWindowRect(list, &r);
    Winpos& pos = Program().winpos;
    pos.CompleteListWidth() = r.right - r.left;
    pos.CompleteListHeight() = r.bottom - r.top;
}

template <typename Handle, typename Free>
void Release(Handle& handle, Free free) {
    if (handle) free(handle);
    handle = nullptr;
}

}  // namespace

bool CloseMainWindow(HWND main, WPARAM wp, LPARAM lp) {
    if (CallAddins(main, HOOK_CLOSEREQUEST, wp, lp, HookBit(HOOK_CLOSEREQUEST))) return false;
    if (!CloseProjectForExit(main)) return false;
    if (!CloseAllDocuments(main)) return false;
    if (CallAddins(main, HOOK_CLOSE, wp, lp, HookBit(HOOK_CLOSE))) return false;
    StopQuickRun();

    Winpos& pos = Program().winpos;
    // The full-screen frame holds an editor; it goes back before the window measures itself.
    EndFullScreen();
    StoreWindowPosition(main);
    pos.Maximized() = IsZoomed(main) ? 1 : 0;
    MainWindowState& state = MainWindow();
    StoreCompleteListSize(state.codeComplete);

    Release(state.codeComplete, DestroyWindow);
    Release(state.codeTip, DestroyWindow);
    if (state.resourceHost) {
        SaveResourcePaneSizes(state.resourceHost, Program().ressize);
        Release(state.resourceHost, DestroyWindow);
    }
    DestroyWindow(main);
    return true;
}

void OnMainWindowDestroyed(HWND main) {
    ProgramState& program = Program();
    MainWindowState& state = MainWindow();
    KillTimer(main, kMainTimerId);
    FreeLanguage();

    Release(state.closeButtonBitmap, DeleteObject);
    Release(state.splashBitmap, DeleteObject);
    DeleteEditorFonts(ProgramEditorFonts());
    Release(state.outputFont, DeleteObject);
    Release(state.icon, DestroyIcon);
    Release(state.verticalSplitter, DestroyCursor);
    Release(state.horizontalSplitter, DestroyCursor);
    Release(state.projectImages, ImageList_Destroy);
    Release(state.arrowImages, ImageList_Destroy);
    Release(state.contextMenuBar, DestroyMenu);

    SaveFindHistory();
    SaveSettingsArray("Win", "Winpos", kWinposDescriptor, program.winpos.values, 0);
    SaveSettingsArray("Win", "ressize", kRessizeDescriptor, program.ressize.values, 0);
    WritePrivateProfileStringA("Win", "Path", state.lastFolder.c_str(), SettingsFilePath());
    if (program.mainWindow == main) program.mainWindow = nullptr;
    PostQuitMessage(0);
}

}  // namespace corvane
