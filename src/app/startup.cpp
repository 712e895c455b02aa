// Start-up: loads the rich edit and controls libraries, creates the main window, runs the loop.
#include "app/startup.h"

#include "corvane_controls.h"

namespace corvane {
namespace {

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: {
            // The editor fills the client area until the real panes exist.
            CreateWindowExA(WS_EX_CLIENTEDGE, controls::kClassCodeEdit, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                            hwnd, reinterpret_cast<HMENU>(1001), GetModuleHandleA(nullptr), nullptr);
            return 0;
        }
        case WM_SIZE:
            MoveWindow(GetDlgItem(hwnd, 1001), 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace

void RunProgram(HINSTANCE instance) {
    HMODULE richEdit = LoadLibraryA("riched20.dll");
    HMODULE controls = LoadLibraryA("Corvane.dll");
    if (!controls) {
        MessageBoxA(nullptr, "Could not find Corvane.dll", "Corvane", MB_ICONERROR);
        if (richEdit) FreeLibrary(richEdit);
        return;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "MAINCORVANE";
    RegisterClassExA(&wc);
    HWND main = CreateWindowExA(0, "MAINCORVANE", "Corvane+", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                CW_USEDEFAULT, 900, 650, nullptr, nullptr, instance, nullptr);
    ShowWindow(main, SW_SHOWNORMAL);
    UpdateWindow(main);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    FreeLibrary(controls);
    if (richEdit) FreeLibrary(richEdit);
}

}  // namespace corvane
