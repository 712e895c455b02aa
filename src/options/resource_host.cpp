// The resource editor's host dialog: the control always fills it.
#include "options/resource_host.h"

#include "app/main_window.h"
#include "app/program.h"
#include "corvane_controls.h"

namespace corvane {
namespace {

using namespace controls;

// Creates the dialog around the resource editor control, resizes the control with it, and passes
// the pane sizes between the caller's record and the control. The sizes go in once, right after
// creation, and come back only through SaveResourcePaneSizes, which does nothing for a null host.
// The control gets a bare pointer to the values, so the two structures must at least agree in
// size.
static_assert(sizeof(ResourcePaneSizes) == sizeof(Ressize));

void FillHost(HWND host) {
    HWND control = GetDlgItem(host, kResourceEditorControl);
    if (!control) return;
    RECT client;
    GetClientRect(host, &client);
    MoveWindow(control, 0, 0, client.right, client.bottom, TRUE);
}

INT_PTR CALLBACK HostProc(HWND host, UINT msg, WPARAM, LPARAM) noexcept {
    try {
        switch (msg) {
            case WM_INITDIALOG: FillHost(host); return FALSE;
            case WM_SIZE: FillHost(host); return TRUE;
            default: return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

}  // namespace

HWND CreateResourceEditorHost(HWND mainWindow, Ressize& paneSizes) {
    HWND host =
        CreateDialogParamA(Program().instance, MAKEINTRESOURCEA(kResourceHostTemplate), mainWindow, HostProc, 0);
    if (!host) return nullptr;
    // A dialog template has no field for the dialog's own id, so it is set once the window exists.
    SetWindowLongA(host, GWL_ID, kResourceEditorId);
    if (HWND control = GetDlgItem(host, kResourceEditorControl)) {
        SendMessageA(control, RSM_SETPANESIZES, 0, reinterpret_cast<LPARAM>(paneSizes.values));
        SendMessageA(control, RSM_SETSTATUSBAR, reinterpret_cast<WPARAM>(GetDlgItem(mainWindow, IDC_STATUSBAR)), 0);
    }
    return host;
}

void SaveResourcePaneSizes(HWND host, Ressize& paneSizes) {
    if (HWND control = host ? GetDlgItem(host, kResourceEditorControl) : nullptr)
        SendMessageA(control, RSM_GETPANESIZES, 0, reinterpret_cast<LPARAM>(paneSizes.values));
}

}  // namespace corvane
